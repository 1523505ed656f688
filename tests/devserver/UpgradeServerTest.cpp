/*
 * Checks level-ups, limit breaks, favourites and a tutorial's favourite mark by sending requests
 * to a running service and reading the account back from its SQLite store. Upgrade and LimitBreak
 * build the request bodies, and the Stored helpers fetch what was kept. Refusal tests take a
 * snapshot first and compare it after each refused request. The resend tests call Start a second
 * time over the same directory, so what they find afterwards has come through the store.
 */
#include "devserver/Store.h"
#include "support/game/ServiceTest.h"

#include <set>

using namespace DevServer;

namespace {

/// The farm's breeding tutorial, which marks the monster it gave from the detail popup.
constexpr int FARM_BREED_TUTORIAL = 10;

/// A veteran's account: eight characters at level 1 but the last (at its limit of 20) and a pool of 300.
struct UpgradeServerTest : Testing::ServiceTest {
    UpgradeServerTest() {
        Start();
        // The start state has to be set before Register, since the account gets its characters,
        // companions and pool when it is made.
        service->SetStartState("veteran");
        userId = Register().at("data").at("userDataSet").at("userAttribute").at("userId");
        leader = userId + "-character";
    }

    // Reads the whole account record from the database file at each call, so values compared
    // before and after a request need two calls.
    Json Stored() const { return Store(directory / "server.sqlite").ReadAccounts().at(userId); }
    Json StoredCharacter(const std::string& id) const {
        // The account is held in a local because at() returns references into it; looping over a
        // temporary would leave them dangling.
        const Json stored = Stored();
        for (const Json& character :
             stored.at("data").at("userDataSet").at("userGeneralItemDataSet").at("userCharacters"))
            if (character.value("userCharacterId", "") == id)
                return character;
        // An unknown id gives JSON null, on which value() throws, so a missing character cannot
        // pass as one with default values.
        return nullptr;
    }
    long long Pool() const {
        return Stored().at("data").at("userDataSet").at("userAttribute").value("characterExp", 0LL);
    }
    // Builds the request by hand so that the test picks the idempotency key. Two calls with the
    // same key and body stand for a client that sends again after losing the answer.
    Answer SendKeyed(const std::string& path, const Json& body, const std::string& key) {
        Request request{.method = "POST", .path = path, .target = path};
        request.headers.Set("Idempotency-Key", key);
        request.headers.Set("Authorization", token);
        request.body = Pack(body);
        return service->Respond(request);
    }
    // The last argument is the experience the client believes the character has. It must agree
    // with the server's: 5 for a character that has 0 is refused.
    Json Upgrade(const std::string& character, long long consumed, long long stored) const {
        return {{"userCharacterId", character}, {"consumedCharacterExp", consumed}, {"currentStoredExp", stored}};
    }

    std::string userId;
    /// Rarity 3: level 2 costs ceil(2^1.7) + 10 = 14, level 3 ceil(3^1.7) + 10 = 17.
    std::string leader;
};

// The companions' skills change at their limit-break steps, so the limit-break screens have lines to show.
TEST_F(UpgradeServerTest, TheUpgradeInfoCarriesEachSampleCompanionSkillsStepChanges) {
    const Json info = Call("GET", "/api/menu/upgrade-info");
    // The set drops repeats, so the comparison below proves which skills appear, with none missing
    // and none extra, but not how often each one does.
    std::set<long long> skills;
    for (const Json& upgrade : info.at("optionMonsterSkillUpgrades")) {
        skills.insert(upgrade.at("optionMonsterSkillId").get<long long>());
        EXPECT_FALSE(upgrade.at("details").empty());
        for (const Json& detail : upgrade.at("details"))
            EXPECT_TRUE(detail.contains("limitBreakStep") && detail.contains("category") && detail.contains("value"));
    }
    EXPECT_EQ(skills, (std::set<long long>{61000001, 61000002}));
    EXPECT_EQ(info.at("weaponUpgrades"), Json::array());
}

TEST_F(UpgradeServerTest, ALevelUpPaysForWholeLevelsFromThePoolAndRaisesTheStatusOnItsLines) {
    ASSERT_EQ(Pool(), 300);
    // The two levels cost 14 + 17 = 31, paid in one request. The character's experience is the
    // running total, so it becomes 31 while the pool falls from 300 to 269.
    const Json answer = Call("POST", "/api/character/upgrade", Upgrade(leader, 31, 0));
    const Json& character = answer.at("userCharacter");
    EXPECT_EQ(character.value("level", 0), 3);
    EXPECT_EQ(character.value("exp", 0), 31);
    // Level 3 of 1 to 20 on the way from 300 to 900: 300 + floor(600 / 19 * 2).
    EXPECT_EQ(character.value("hp", 0), 363);
    EXPECT_EQ(character.value("attack", 0), 40 + 12);
    EXPECT_EQ(character.value("playerSkillLevel", 0), 1) << "no skill step is reached below level 10";
    EXPECT_EQ(answer.at("userAttribute").value("characterExp", 0), 269);
    EXPECT_EQ(Pool(), 269);
    // Compares the whole record, so a field that is answered but not stored, or stored
    // differently, fails here.
    EXPECT_EQ(StoredCharacter(leader), character);

    // A character of rarity 2 reaches its first flick-skill step at level 5.
    const std::string fifth = userId + "-character5";
    // Each level's cost is rounded up before it is added: 14 + 16 + 20 + 24 = 74 for levels 2 to
    // 5, which leaves 195 in the pool. Rounding only the sum would give another total, one that
    // pays for no whole level.
    long long cost = 0;
    for (int level = 2; level <= 5; ++level)
        cost += static_cast<long long>(std::ceil(std::pow(static_cast<float>(level), 1.6f))) + 10;
    const Json raised = Call("POST", "/api/character/upgrade", Upgrade(fifth, cost, 0)).at("userCharacter");
    EXPECT_EQ(raised.value("level", 0), 5);
    EXPECT_EQ(raised.value("playerSkillLevel", 0), 2);
    EXPECT_EQ(Pool(), 269 - cost);
}

TEST_F(UpgradeServerTest, EveryRefusalChangesNothing) {
    // Taken once before the loop, so a change that slips through in one case also fails the cases
    // after it.
    const Json before = Stored();
    struct Case {
        const char* what;
        Json body;
    };
    // The amounts sit next to valid ones: 15 lies between the totals for level 2 (14) and level 3
    // (31), and 301 is one more than the pool. The cases that send 14 would pay for a level if
    // their other fields were right.
    const Case refused[] = {
        {"not a whole level", Upgrade(leader, 15, 0)},
        {"more than the pool", Upgrade(leader, 301, 0)},
        {"nothing", Upgrade(leader, 0, 0)},
        {"less than nothing", Upgrade(leader, -14, 0)},
        {"a stale stored experience", Upgrade(leader, 14, 5)},
        {"no stored experience", Json{{"userCharacterId", leader}, {"consumedCharacterExp", 14}}},
        {"a character at its limit", Upgrade(userId + "-character8", 14, 0)},
        {"someone else's character", Upgrade("someone-character", 14, 0)},
    };
    for (const Case& test : refused) {
        const Answer answer = Send("POST", "/api/character/upgrade", test.body);
        EXPECT_NE(answer.status, 200) << test.what;
        EXPECT_EQ(Json::from_msgpack(answer.body, true, false).value("type", 0), 1) << test.what;
        EXPECT_EQ(Stored().at("data"), before.at("data")) << test.what;
    }
}

TEST_F(UpgradeServerTest, AResendAfterARestartCreditsNothingTwice) {
    const Answer first = SendKeyed("/api/character/upgrade", Upgrade(leader, 14, 0), "level-up");
    ASSERT_EQ(first.status, 200);
    // Starts the service again on the same directory, so the key and its answer must have been
    // stored to be found. The account and its token carry over as well.
    Start();
    const Answer again = SendKeyed("/api/character/upgrade", Upgrade(leader, 14, 0), "level-up");
    EXPECT_EQ(again.body, first.body);
    EXPECT_EQ(StoredCharacter(leader).value("level", 0), 2);
    EXPECT_EQ(Pool(), 300 - 14);
}

} // namespace

namespace {

/// The veteran's companions: the first and second ride with the first party's leader; the third and fourth are free
/// duplicates of the first, the fifth and sixth of the second.
struct LimitBreakServerTest : UpgradeServerTest {
    std::string Companion(int number) const { return userId + "-opmon" + std::to_string(number); }
    // Finds a companion by its number. Consumed ones are still found, since their records stay in
    // the list with a changed status.
    Json StoredCompanion(int number) const {
        const Json stored = Stored();
        for (const Json& companion :
             stored.at("data").at("userDataSet").at("userGeneralItemDataSet").at("userOptionMonsters"))
            if (companion.value("userOptionMonsterId", "") == Companion(number))
                return companion;
        return nullptr;
    }
    long long Money() const { return Stored().at("data").at("userDataSet").at("userAttribute").value("money", 0LL); }
    // The materials go out as given, repeats included, so that a test can send a list the server
    // must refuse.
    Json LimitBreak(int target, std::vector<int> materials) const {
        // Made an array from the start, so that no materials are sent as an empty list and not as
        // null.
        Json ids = Json::array();
        for (const int material : materials)
            ids.push_back(Companion(material));
        // The client's money and step are not the server's business.
        return {{"userOptionMonsterId", Companion(target)},
                {"consumedUserOptionMonsterIds", ids},
                {"consumedMoney", 1},
                {"currentLimitBreakStep", 3}};
    }
};

TEST_F(LimitBreakServerTest, ALimitBreakConsumesAFreeDuplicateOfTheSameStepAndTheServersPrice) {
    const long long money = Money();
    // Both companions are free and at step 0. The body offers a price of 1, yet 1000 is taken,
    // which shows that the server sets the price itself.
    const Json answer = Call("POST", "/api/option-monster/limit-break", LimitBreak(3, {4}));
    EXPECT_EQ(answer.at("userOptionMonster").value("limitBreakStep", 0), 1);
    ASSERT_EQ(answer.at("consumedUserOptionMonsters").size(), 1u);
    // The record must still be there: had it been removed, the lookup would give null and value()
    // would throw.
    EXPECT_EQ(StoredCompanion(4).value("status", 0), 1) << "deleted";
    EXPECT_EQ(StoredCompanion(3).value("limitBreakStep", 0), 1);
    // Rarity 1 from step 0 costs 1000.
    EXPECT_EQ(Money(), money - 1000);
    EXPECT_EQ(answer.at("userAttribute").value("money", 0LL), Money());
}

// The same limit break sent again with its key after a restart raises the step once and pays once.
TEST_F(LimitBreakServerTest, AResendAfterARestartBreaksOnce) {
    const long long money = Money();
    const Answer first = SendKeyed("/api/option-monster/limit-break", LimitBreak(3, {4}), "limit-break");
    ASSERT_EQ(first.status, 200);
    Start();
    // Handled afresh, this body would be refused, because companion 4 is already consumed. An
    // equal answer therefore means that the first one was given again.
    const Answer again = SendKeyed("/api/option-monster/limit-break", LimitBreak(3, {4}), "limit-break");
    EXPECT_EQ(again.body, first.body);
    EXPECT_EQ(StoredCompanion(3).value("limitBreakStep", 0), 1);
    EXPECT_EQ(Money(), money - 1000);
}

TEST_F(LimitBreakServerTest, EveryRefusalChangesNothing) {
    // A favourite cannot be consumed: the fourth is marked, and then unmarked again.
    EXPECT_TRUE(Call("POST", "/api/option-monster/favorite", {{"userOptionMonsterId", Companion(4)}})
                    .at("userOptionMonster")
                    .value("isFavorite", false));
    // Taken after the favourite is marked, so the mark belongs to the state that the refusals must
    // leave alone.
    const Json before = Stored().at("data");
    struct Case {
        const char* what;
        Json body;
    };
    // Companions 3 and 4 copy the first, 5 and 6 the second. Using 6 twice on 5 is thus wrong only
    // in the repetition, while 5 on 3 is wrong only in the kind.
    const Case refused[] = {
        {"a favourite", LimitBreak(3, {4})},
        {"one in a party", LimitBreak(3, {1})},
        {"another monster", LimitBreak(3, {5})},
        {"no material", LimitBreak(3, {})},
        {"too many", LimitBreak(6, {5, 2})},
        {"itself", LimitBreak(3, {3})},
        {"the same twice", LimitBreak(5, {6, 6})},
        {"someone else's",
         Json{{"userOptionMonsterId", "someone-opmon"}, {"consumedUserOptionMonsterIds", {Companion(6)}}}},
    };
    for (const Case& test : refused) {
        const Answer answer = Send("POST", "/api/option-monster/limit-break", test.body);
        EXPECT_NE(answer.status, 200) << test.what;
        EXPECT_EQ(Stored().at("data"), before) << test.what << ": nothing changes";
    }
    // The same request switches the mark off again, which frees companion 4 for the limit break
    // below. The default is true here and false above, so a missing field fails both checks.
    EXPECT_FALSE(Call("POST", "/api/option-monster/favorite", {{"userOptionMonsterId", Companion(4)}})
                     .at("userOptionMonster")
                     .value("isFavorite", true));
    // Once consumed, a material is gone.
    Call("POST", "/api/option-monster/limit-break", LimitBreak(3, {4}));
    const Json broken = Stored().at("data");
    EXPECT_NE(Send("POST", "/api/option-monster/limit-break", LimitBreak(3, {4})).status, 200) << "consumed already";
    EXPECT_EQ(Stored().at("data"), broken);
}

TEST_F(LimitBreakServerTest, FavouritesAreTheOwnersOnly) {
    // One body carries all four ids, so it serves each path whichever id that path reads.
    for (const char* path : {"/api/weapon/favorite", "/api/accessory/favorite", "/api/mount-monster/favorite",
                             "/api/option-monster/favorite"})
        EXPECT_NE(Send("POST", path,
                       {{"userWeaponId", "someone"},
                        {"userAccessoryId", "someone"},
                        {"userMountMonsterId", "someone"},
                        {"userOptionMonsterId", "someone"}})
                      .status,
                  200)
            << path;
    // The player's own weapon is accepted on the same path, so the refusal above came from the id
    // and not from the path.
    EXPECT_TRUE(Call("POST", "/api/weapon/favorite", {{"userWeaponId", userId + "-weapon1"}})
                    .at("userWeapon")
                    .value("isFavorite", false));
}

} // namespace

TEST_F(UpgradeServerTest, TheBreedingTutorialMarksTheMonsterItGaveAndAnotherTutorialChangesNothing) {
    // The lambda returns by value, so the monster is copied out before the temporary account it
    // came from is gone.
    const auto lastMonster = [this] {
        return Stored().at("data").at("userDataSet").at("userGeneralItemDataSet").at("userMountMonsters").back();
    };
    // The tutorial is made pending before the request, which names the same tutorial by its
    // number, 10.
    MakeTutorialPending(userId, FARM_BREED_TUTORIAL);
    const Json before = lastMonster();
    const Json marked =
        Call("POST", "/api/tutorial/mount-monster-favorite", {{"tutorialType", 10}, {"tutorialStep", 0}});
    EXPECT_EQ(marked.at("userMountMonster").value("userMountMonsterId", ""), before.value("userMountMonsterId", ""));
    // Compared with the earlier mark and not with true, since the request flips whatever was
    // there.
    EXPECT_EQ(marked.at("userMountMonster").value("isFavorite", false), !before.value("isFavorite", false));
    EXPECT_EQ(lastMonster().value("isFavorite", false), !before.value("isFavorite", false)) << "kept";

    // A new snapshot, because the accepted request above has already changed the account.
    const Json stored = Stored().at("data");
    EXPECT_NE(Send("POST", "/api/tutorial/mount-monster-favorite", {{"tutorialType", 3}, {"tutorialStep", 0}}).status,
              200);
    EXPECT_EQ(Stored().at("data"), stored) << "a refusal stores nothing";
}
