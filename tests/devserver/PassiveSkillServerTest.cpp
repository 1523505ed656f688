/*
 * These tests send training and draw requests to a development server and check each answer
 * against the account as it was saved. The fixture registers a fresh veteran account, and its
 * helpers build request bodies and reread the SQLite store, so an answer that was never written
 * down does not pass. Time stands still until a test moves the fixture's clock. Refusals are
 * proved by comparing the whole saved account before and after the request. Tests that need
 * another starting point switch the start state and register again, which points the helpers at
 * the new account.
 */
#include "devserver/Store.h"
#include "support/game/ServiceTest.h"

using namespace DevServer;

namespace {

/// The prices of the sample rows: Star3 costs 1000 and waits an hour, Star4 costs 3000; a minute of cool time costs
/// one orb; the money handle draws for 5000 plus 2000 a lock.
constexpr long long STAR3_PRICE = 1000;
constexpr long long STAR4_PRICE = 3000;
// In seconds, the unit of the fixture's clock, so it can be added to it directly.
constexpr long long STAR3_COOL_TIME = 3600;
constexpr int MONEY_HANDLE = 2;
constexpr int TICKET_HANDLE = 1;

/// A veteran's account on a clock of the test's: mount6 (Strike) has empty Star1, Star2 and Star3 slots and was
/// taught by character3; mount9 (Power) empty Star3, Star3 and Star4 slots; character (1001) teaches two Star3
/// skills to Strike mounts, character8 waits two hours; mount19 has three filled slots and an inactive one.
struct PassiveSkillServerTest : Testing::ServiceTest {
    // The clock lambda reads the member on each call, so a test moves the server's time by
    // changing it. Default member values are set before this body runs, so the clock has its start
    // value by then. The start state must be chosen before Register, because it shapes the account
    // that is registered next.
    PassiveSkillServerTest() {
        Start([this] { return now; });
        service->SetStartState("veteran");
        userId = Register().at("data").at("userDataSet").at("userAttribute").at("userId");
    }

    // Opens the database anew on each call and returns a copy, so a snapshot held by a test stays
    // as it was while later requests change the store. An unknown account makes the at call throw.
    Json Data() const { return DevServer::Store(directory / "server.sqlite").ReadAccounts().at(userId).at("data"); }
    long long Money() const { return Data().at("userDataSet").at("userAttribute").value("money", 0LL); }
    long long Gold() const {
        return Data().at("userDataSet").at("userGeneralItemDataSet").at("currentGold").value("gold", 0LL);
    }
    // The name is the part after the account's prefix, as in "mount6". Gives JSON null if the
    // account owns no such monster, and reading a field of that with at throws, which fails the
    // test.
    Json Monster(const std::string& name) const {
        // Held in a local because the loop walks references into it; looping over a member of the
        // temporary would leave them dangling.
        const Json data = Data();
        for (const Json& monster : data.at("userDataSet").at("userGeneralItemDataSet").at("userMountMonsters"))
            if (monster.value("userMountMonsterId", "") == userId + "-" + name)
                return monster;
        return nullptr;
    }
    // The slot is zero-based, and is Json instead of int so that a test can also send a slot of
    // the wrong type, such as the string "2".
    Json Train(const std::string& monster, const std::string& character, int rarity, Json slot) const {
        return {{"userMountMonsterId", userId + "-" + monster},
                {"userCharacterId", userId + "-" + character},
                {"rarity", rarity},
                {"slotNo", std::move(slot)}};
    }
    // The price and the balance come from the caller, not from the account, so that a test can
    // misstate either. Locks are zero-based slot indexes: {1} keeps the second slot.
    Json Lot(const std::string& monster, Json locks, long long count, long long current, int handle = MONEY_HANDLE) {
        return {{"passiveSkillGachaHandleId", handle},
                {"userMountMonsterId", userId + "-" + monster},
                {"lockPassiveSkillIndexList", std::move(locks)},
                {"userGeneralItems", Json::array({{{"type", 4}, {"count", count}, {"currentCount", current}}})},
                {"currentCount", 0},
                {"requiredCount", 0}};
    }

    std::int64_t now = 1'800'000'000;
    // Prefixes the ids that the helpers build and selects the account they read. A body built
    // before this changes still names the old account and has to be built again.
    std::string userId;
};

TEST_F(PassiveSkillServerTest, TrainingFillsTheSlotWithAFittingSkillChargesTheRowAndStartsTheCoolTime) {
    const long long before = Money();
    const Json answer = Call("POST", "/api/passive-skill-training/train", Train("mount6", "character", 3, 2));
    const int learned = answer.at("passiveSkillId");
    EXPECT_TRUE(learned == 5914 || learned == 5915) << "one of the trainer's two Star3 skills for a Strike mount";
    const Json monster = Monster("mount6");
    EXPECT_EQ(monster.at("passiveSkills").at(2).value("passiveSkillId", 0), learned);
    EXPECT_EQ(monster.at("passiveSkills").at(2).value("rarity", 0), 3) << "the slot keeps its rarity";
    // The fallback of -1 makes a missing field fail here, where a fallback of 0 would pass as an
    // empty slot.
    EXPECT_EQ(monster.at("passiveSkills").at(0).value("passiveSkillId", -1), 0) << "other slots stay empty";
    EXPECT_EQ(monster.at("trainedUserCharacterIds").back(), userId + "-character");
    EXPECT_EQ(answer.at("userMountMonster"), monster);
    EXPECT_EQ(Money(), before - STAR3_PRICE);
    EXPECT_EQ(answer.at("userAttribute").value("money", 0LL), Money());
    EXPECT_EQ(answer.at("userPassiveSkillTraining").value("endAt", 0LL), now + STAR3_COOL_TIME);
    EXPECT_EQ(answer.at("userPassiveSkillTraining").value("userCharacterId", ""), userId + "-character");

    // The same trainer may not train again while it waits, nor the same monster ever.
    EXPECT_NE(Send("POST", "/api/passive-skill-training/train", Train("mount9", "character", 3, 0)).status, 200);
    // Lands exactly on endAt, 1,800,003,600, so the request refused just above must pass at the
    // very second the wait ends, not one later.
    now += STAR3_COOL_TIME;
    EXPECT_EQ(Send("POST", "/api/passive-skill-training/train", Train("mount9", "character", 3, 0)).status, 200);
    EXPECT_NE(Send("POST", "/api/passive-skill-training/train", Train("mount6", "character", 3, 1)).status, 200);
}

TEST_F(PassiveSkillServerTest, EveryRefusedTrainingChangesNothing) {
    const Json before = Data();
    struct Case {
        const char* what;
        Json body;
    };
    // Rows based on mount6, character, rarity 3 and slot 2, a request the server accepts in the
    // test above, change one part of it, so the refusal has one cause. Three slots make 0 to 2 the
    // valid range, and 3 is the first number past it.
    const Case refused[] = {
        {"a slot out of range", Train("mount6", "character", 3, 3)},
        {"a negative slot", Train("mount6", "character", 3, -1)},
        {"a slot number that is no number", Train("mount6", "character", 3, "2")},
        {"a rarity that is not the slot's", Train("mount6", "character", 2, 2)},
        {"a filled slot", Train("mount12", "character2", 1, 0)},
        {"a trainer who taught this monster", Train("mount6", "character3", 3, 2)},
        {"a trainer in cool time", Train("mount6", "character8", 3, 2)},
        {"a trainer without a fitting skill", Train("mount6", "character2", 3, 2)},
        {"a skill for another mount type", Train("mount6", "character4", 3, 2)},
        {"someone else's monster",
         {{"userMountMonsterId", "someone-mount6"},
          {"userCharacterId", userId + "-character"},
          {"rarity", 3},
          {"slotNo", 2}}},
        {"a character that is not owned", Train("mount6", "nobody", 3, 2)},
    };
    for (const Case& test : refused) {
        EXPECT_NE(Send("POST", "/api/passive-skill-training/train", test.body).status, 200) << test.what;
        // The snapshot dates from before the loop, so a change that slips through is reported
        // first under the row that caused it.
        EXPECT_EQ(Data(), before) << test.what << ": nothing changes";
    }
    // The tutorial request is an ordinary training body with two more fields, wrapped under a key
    // of its own.
    Json tutorial = Train("mount6", "character", 3, 2);
    tutorial["tutorialType"] = 46;
    EXPECT_NE(
        Send("POST", "/api/tutorial/passive-skill-train", {{"tutorialRequestPassiveSkillTrain", tutorial}}).status, 200)
        << "another tutorial's type";
    tutorial["tutorialType"] = 43;
    tutorial["tutorialStep"] = 0;
    const Answer notUnderWay =
        Send("POST", "/api/tutorial/passive-skill-train", {{"tutorialRequestPassiveSkillTrain", tutorial}});
    EXPECT_EQ(notUnderWay.status, 422) << "the veteran has finished the training tutorial";
    // Has to come before the second Register, since the snapshot belongs to the veteran and Data
    // follows userId.
    EXPECT_EQ(Data(), before);

    service->SetStartState("training-tutorial");
    userId = Register().at("data").at("userDataSet").at("userAttribute").at("userId");
    // Built again because Train writes the new account's id into the body.
    tutorial = Train("mount6", "character", 3, 2);
    tutorial["tutorialType"] = 43;
    tutorial["tutorialStep"] = 0;
    const Json answer =
        Call("POST", "/api/tutorial/passive-skill-train", {{"tutorialRequestPassiveSkillTrain", tutorial}});
    EXPECT_GT(answer.value("passiveSkillId", 0), 0);
    // Unlike ordinary training, the tutorial's answer carries no cool time record.
    EXPECT_FALSE(answer.contains("userPassiveSkillTraining"));
}

TEST_F(PassiveSkillServerTest, ShorteningACoolTimeTakesTheServersPriceInWholeMinutes) {
    const std::string character = userId + "-character8";
    const long long gold = Gold();
    now += 61; // Two hours less 61 seconds are left: 119 minutes once rounded up.
    // 7200 - 61 = 7139 seconds, or 118 minutes and 59 seconds, which makes 119 orbs. Rounding down
    // would give 118, the very offer refused below, so that case also pins the direction of
    // rounding.
    const long long price = 119;
    const auto request = [&](long long current, long long required) {
        return Json{{"userCharacterId", character}, {"currentGoldCount", current}, {"requiredGoldCount", required}};
    };
    const Json before = Data();
    EXPECT_NE(Send("POST", "/api/passive-skill-training/reduce-cool-time", request(gold, price - 1)).status, 200)
        << "a lower price than the server's";
    EXPECT_NE(Send("POST", "/api/passive-skill-training/reduce-cool-time", request(gold + 1, price)).status, 200)
        << "gold that the account does not hold";
    // An offer of 0 would match a wait of no length, yet the request is refused instead of passing
    // as a free success.
    EXPECT_NE(Send("POST", "/api/passive-skill-training/reduce-cool-time",
                   {{"userCharacterId", userId + "-character"}, {"currentGoldCount", gold}, {"requiredGoldCount", 0}})
                  .status,
              200)
        << "a character without a cool time";
    EXPECT_EQ(Data(), before);

    // The offer is a ceiling: 169 is offered and 119 is taken.
    const Json answer = Call("POST", "/api/passive-skill-training/reduce-cool-time", request(gold, price + 50));
    EXPECT_EQ(Gold(), gold - price) << "the server's price, whatever the client offers above it";
    EXPECT_EQ(answer.at("currentGold").value("gold", 0LL), Gold());
    // The record stays, with its end moved to the present second, which already counts as over.
    EXPECT_EQ(answer.at("userPassiveSkillTraining").value("endAt", 0LL), now);
    EXPECT_EQ(Send("POST", "/api/passive-skill-training/train", Train("mount6", "character8", 3, 2)).status, 200)
        << "free to train again";
}

TEST_F(PassiveSkillServerTest, TheRecommendationPairsEachEmptySlotWithTheFirstEligibleUnusedCharacter) {
    const Json preview =
        Call("GET", "/api/passive-skill-training/auto-complete-preview?userMountMonsterId=" + userId + "-mount9");
    // The comparison depends on order: entries follow the monster's slots, Star3, Star3 and Star4,
    // and no character appears twice.
    const Json expected = Json::array({{{"rarity", 3}, {"userCharacterId", userId + "-character"}},
                                       {{"rarity", 3}, {"userCharacterId", userId + "-character3"}},
                                       {{"rarity", 4}, {"userCharacterId", userId + "-character5"}}});
    EXPECT_EQ(preview.at("passiveSkillTrainingCharacters"), expected)
        << "character4 teaches Power mounts but only its Star3 skill, and character8 waits";

    const long long money = Money();
    EXPECT_NE(Send("POST", "/api/passive-skill-training/auto-complete",
                   {{"userMountMonsterId", userId + "-mount9"}, {"currentMoney", money - 1}})
                  .status,
              200)
        << "money that the account does not hold";
    const Json answer = Call("POST", "/api/passive-skill-training/auto-complete",
                             {{"userMountMonsterId", userId + "-mount9"}, {"currentMoney", money}});
    // Two Star3 rows and one Star4 row: 2 * 1000 + 3000 = 5000.
    EXPECT_EQ(Money(), money - 2 * STAR3_PRICE - STAR4_PRICE);
    // Two trainers may teach the same skill, so 5914 fills both Star3 slots; a skill repeated on
    // one monster is allowed.
    EXPECT_EQ(answer.at("passiveSkillIds"), Json::array({5914, 5914, 5916}));
    const Json filled = Monster("mount9");
    for (const Json& slot : filled.at("passiveSkills"))
        EXPECT_GT(slot.value("passiveSkillId", 0), 0);
    // Sends the balance as it now stands, so the refusal cannot come from the money check.
    EXPECT_NE(Send("POST", "/api/passive-skill-training/auto-complete",
                   {{"userMountMonsterId", userId + "-mount9"}, {"currentMoney", Money()}})
                  .status,
              200)
        << "nothing is left to fill";
}

TEST_F(PassiveSkillServerTest, ADrawPaysCostAndLocksKeepsTheLockedSlotsAndRefusesWhatDoesNotAddUp) {
    const Json info = Call("GET", "/api/passive-skill-gacha/info");
    ASSERT_EQ(info.at("handles").size(), 2u);
    const Json before = Monster("mount19");
    const long long money = Money();
    // The base cost and one lock, for the single slot locked in the draw that succeeds.
    const long long price = 5000 + 2000;
    const Json refusedBefore = Data();
    struct Case {
        const char* what;
        Json body;
    };
    // The rows with two and three locks pay 9000 and 11000, the sum for that many entries, so it
    // is the list that is refused and not the price.
    const Case refused[] = {
        {"the ticket handle", Lot("mount19", {1}, price, money, TICKET_HANDLE)},
        {"a price without the lock", Lot("mount19", {1}, 5000, money)},
        {"money that the account does not hold", Lot("mount19", {1}, price, money + 1)},
        {"a lock twice", Lot("mount19", {1, 1}, 5000 + 4000, money)},
        {"a lock out of range", Lot("mount19", {3}, price, money)},
        {"every slot locked", Lot("mount19", {0, 1, 2}, 5000 + 6000, money)},
        {"someone else's monster", Lot("nobody", {}, 5000, money)},
    };
    for (const Case& test : refused) {
        EXPECT_NE(Send("POST", "/api/passive-skill-gacha/lot", test.body).status, 200) << test.what;
        EXPECT_EQ(Data(), refusedBefore) << test.what << ": nothing changes";
    }

    const Json answer = Call("POST", "/api/passive-skill-gacha/lot", Lot("mount19", {1}, price, money));
    EXPECT_EQ(Money(), money - price);
    const Json after = Monster("mount19");
    EXPECT_EQ(after.at("passiveSkills").at(1), before.at("passiveSkills").at(1)) << "the locked slot";
    EXPECT_EQ(after.at("inactivePassiveSkills"), before.at("inactivePassiveSkills"));
    EXPECT_EQ(answer.at("userMountMonster"), after);
    EXPECT_EQ(answer.at("userGeneralItemDataSet").at("userAttribute").value("money", 0LL), Money());
    // The two slots left unlocked. Each must hold a skill of the pool, but not a different one
    // from before, since a draw may repeat the old skill.
    for (const int slot : {0, 2}) {
        const int drawn = after.at("passiveSkills").at(slot).value("passiveSkillId", 0);
        EXPECT_TRUE(drawn == 5911 || drawn == 5912 || drawn == 5914 || drawn == 5916 || drawn == 5917 || drawn == 5915)
            << "from the pool of any mount and of Strike mounts: " << drawn;
    }
    Json tutorial = Lot("mount19", {0}, price, Money());
    tutorial["tutorialType"] = 46;
    tutorial["tutorialStep"] = 0;
    EXPECT_EQ(Send("POST", "/api/tutorial/passive-skill-gacha-lot", {{"tutorialRequestPassiveSkillGachaLot", tutorial}})
                  .status,
              422)
        << "the veteran has finished the ability-change tutorial";
    service->SetStartState("ability-change-tutorial");
    userId = Register().at("data").at("userDataSet").at("userAttribute").at("userId");
    // Money is read after userId has changed, so the body states the new account's own balance.
    tutorial = Lot("mount19", {0}, price, Money());
    tutorial["tutorialType"] = 46;
    tutorial["tutorialStep"] = 0;
    EXPECT_EQ(Send("POST", "/api/tutorial/passive-skill-gacha-lot", {{"tutorialRequestPassiveSkillGachaLot", tutorial}})
                  .status,
              200);
}

} // namespace
