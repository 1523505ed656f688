/*
 * Checks the farm: monsters in slots, training as time passes, special training for money, and the
 * upgrade and placing of buildings. The fixtures register an account of their own for each test,
 * and the tests compare the server's answers with the account read back from the database. The
 * building and special training fixtures build on the slot fixture and share its veteran and id
 * helpers. The timed training has a separate fixture with its own clock, where time passes only
 * when the test moves it. After a refusal the stored state is usually read again to show that
 * nothing was charged or moved.
 */
#include "devserver/Store.h"
#include "support/game/ServiceTest.h"

using namespace DevServer;

namespace {

/// The farm's release tutorial, whose assignment the farm's own recommendation sends while it runs.
constexpr int FARM_RELEASE_TUTORIAL = 25;

// The veteran's farm has three slots: mount1 in slot 1, mount2 in slot 2 and slot 3 free.
struct FarmServerTest : Testing::ServiceTest {
    // The start state must be set before Register, which creates the account from it.
    FarmServerTest() {
        Start();
        service->SetStartState("veteran");
        userId = Register().at("data").at("userDataSet").at("userAttribute").at("userId");
    }

    // The account's record ids are the user id, a dash and a short name, so "mount1" here is this
    // player's own.
    std::string Id(const std::string& monster) const { return userId + "-" + monster; }
    // An empty target frees the slot.
    static Json Slot(int no, const std::string& target) { return {{"no", no}, {"targetId", target}}; }
    Answer Assign(Json slots) { return Send("POST", "/api/farm/assign", {{"slots", std::move(slots)}}); }

    /// The monster of each stored slot, by its number.
    std::map<int, std::string> StoredSlots() const {
        std::map<int, std::string> held;
        // The chain ends in a copy, made before the temporary accounts it reads from are gone.
        const Json slots = Store(directory / "server.sqlite")
                               .ReadAccounts()
                               .at(userId)
                               .at("data")
                               .at("userDataSet")
                               .at("userFarmAssignDataSet")
                               .at("userMountMonsters");
        for (const Json& slot : slots)
            held[slot.at("no").get<int>()] = slot.at("userMountMonsterId").get<std::string>();
        return held;
    }

    std::string userId;
};

TEST_F(FarmServerTest, AssignsFreesAndMovesAMonsterBetweenSlots) {
    const Json answer = Call("POST", "/api/farm/assign", {{"slots", {Slot(3, Id("mount3"))}}});
    const Json& answered = answer.at("userFarmAssignDataSet").at("userMountMonsters");
    ASSERT_EQ(answered.size(), 3u) << "every slot, the ones not named too";
    EXPECT_EQ(answered.at(2).at("userMountMonsterId"), Id("mount3"));
    EXPECT_TRUE(answer.at("userFarm").is_object());
    EXPECT_TRUE(answer.at("farmMotions").is_array());
    EXPECT_EQ(StoredSlots(), (std::map<int, std::string>{{1, Id("mount1")}, {2, Id("mount2")}, {3, Id("mount3")}}));

    // mount1 moves to slot 2, whose monster goes; slot 1 is left empty behind it.
    Call("POST", "/api/farm/assign", {{"slots", {Slot(2, Id("mount1"))}}});
    // A monster stands in one slot at most: putting it in slot 2 takes it out of slot 1 without
    // being asked to.
    EXPECT_EQ(StoredSlots(), (std::map<int, std::string>{{1, ""}, {2, Id("mount1")}, {3, Id("mount3")}}));

    // Two slots swap their monsters in one request; an empty id frees a slot.
    Call("POST", "/api/farm/assign", {{"slots", {Slot(2, Id("mount3")), Slot(3, Id("mount1")), Slot(1, "")}}});
    // The request counts as a whole. Taken entry by entry, mount3 would enter slot 2 while still
    // standing in slot 3. Freeing slot 1, which is empty already, is no error.
    EXPECT_EQ(StoredSlots(), (std::map<int, std::string>{{1, ""}, {2, Id("mount3")}, {3, Id("mount1")}}));
}

TEST_F(FarmServerTest, RefusesAnUnknownSlotOrMonsterAndChangesNothing) {
    const std::map<int, std::string> before = StoredSlots();
    // Some bodies begin with an entry that is fine by itself. In the one with a monster in two
    // slots, slot 1 is freed first, so a server that applied entries as it read them would leave
    // slot 1 empty and fail the comparison.
    const struct {
        Json slots;
        const char* what;
    } refused[] = {
        {{Slot(4, Id("mount3"))}, "a slot the farm does not have"},
        {{Slot(3, "someone-else-mount1")}, "a monster of another player"},
        {{Slot(3, Id("mount99"))}, "a monster the player does not have"},
        {{Slot(1, ""), Slot(3, Id("mount3")), Slot(2, Id("mount3"))}, "one monster in two slots"},
        {{Slot(3, ""), Slot(3, Id("mount3"))}, "one slot twice"},
        {{{{"targetId", Id("mount3")}}}, "a slot without its number"},
    };
    for (const auto& [slots, what] : refused) {
        EXPECT_NE(Assign(slots).status, 200) << what;
        EXPECT_EQ(StoredSlots(), before) << what;
    }
}

TEST_F(FarmServerTest, TheReleaseTutorialsAssignmentNamesItsTypeAndTheFirstFarm) {
    // Everything but the type and the farm is right here, so a refusal comes from one of those
    // two.
    const auto tutorial = [&](int type, const std::string& farm) {
        return Send("POST", "/api/tutorial/farm-assign",
                    {{"tutorialRequestFarmAssign",
                      {{"tutorialType", type},
                       {"tutorialStep", 0},
                       {"userFarmId", farm},
                       {"slots", {Slot(3, Id("mount5"))}}}}});
    };
    // Made pending first, so that the two refusals below are not simply those of a tutorial that
    // is not running.
    MakeTutorialPending(userId, FARM_RELEASE_TUTORIAL);
    EXPECT_NE(tutorial(10, userId + "-farm1").status, 200) << "another tutorial";
    EXPECT_NE(tutorial(25, userId + "-farm2").status, 200) << "not the first farm";
    // Neither refused request may have put mount5 into the free slot.
    EXPECT_EQ(StoredSlots().at(3), "");
    const Answer answer = tutorial(25, userId + "-farm1");
    ASSERT_EQ(answer.status, 200);
    EXPECT_EQ(StoredSlots(), (std::map<int, std::string>{{1, Id("mount1")}, {2, Id("mount2")}, {3, Id("mount5")}}));
}

/// A veteran's farm on a clock of the test's, updated last at registration: its standing buildings give HP 40,
/// attack 90 and physical defence 60 a step; SP and magical defence are trained by buildings kept in store.
struct FarmUpdateServerTest : Testing::ServiceTest {
    FarmUpdateServerTest() {
        // The server asks this function for the time, so moving the member moves the server's
        // clock. The member has its starting value before the constructor's body runs.
        Start([this] { return now; });
        service->SetStartState("veteran");
        userId = Register().at("data").at("userDataSet").at("userAttribute").at("userId");
    }

    // Looks in the answer, not in the database. An unknown monster gives null, on which the tests'
    // at() throws instead of comparing a wrong value.
    Json Monster(const Json& answer, const std::string& id) const {
        for (const Json& monster : answer.at("userGeneralItemDataSet").at("userMountMonsters"))
            if (monster.at("userMountMonsterId") == userId + "-" + id)
                return monster;
        return Json();
    }

    // In seconds; a training step is 60 of them.
    std::int64_t now = 1'781'524'800;
    std::string userId;
};

TEST_F(FarmUpdateServerTest, TrainsTheSlotsMonstersForTheWholeStepsSinceTheLastUpdateUpToTheMaximum) {
    const std::int64_t registered = now;
    // 630 seconds are 10 whole steps, with 30 seconds left over.
    now += 10 * 60 + 30;
    const Json answer = Call("POST", "/api/farm/update");
    // Moving the mark to the present instead would lose the 30 seconds, and a player who updates
    // often would never train.
    EXPECT_EQ(answer.at("userFarm").at("farmUpdatedAt"), registered + 10 * 60) << "moved by whole steps only";

    const Json trained = Monster(answer, "mount1");
    const struct {
        const char* level;
        int expected;
        const char* why;
    } rows[] = {
        {"hpLevel", 7, "from 3 (200 experience) by 10 steps of 40"},
        {"attackLevel", 10, "from 4 by 10 steps of 90, capped at the maximum"},
        {"physicalDefenseLevel", 8, "from 2 by 10 steps of 60"},
        {"spLevel", 2, "no standing building trains SP"},
        {"magicalDefenseLevel", 1, "nor magical defence"},
    };
    // For HP, 200 and 10 times 40 make 600 experience, where level 7 begins; level 8 would need
    // 700.
    for (const auto& row : rows)
        EXPECT_EQ(trained.at(row.level), row.expected) << row.level << ": " << row.why;
    EXPECT_EQ(trained.at("attackExp"), 900) << "the experience stops where the maximum level begins";
    EXPECT_EQ(Monster(answer, "mount5").at("hpLevel"), 4) << "a monster in no slot does not train";

    // The half step left over counts at the next update; an update within the same step trains nothing.
    now += 20;
    // Now 50 seconds past the mark, so there is no whole step yet and the mark stays.
    const Json again = Call("POST", "/api/farm/update");
    EXPECT_EQ(again.at("userFarm").at("farmUpdatedAt"), registered + 10 * 60);
    EXPECT_EQ(Monster(again, "mount1").at("hpLevel"), 7);
    // The 30, 20 and 10 seconds make one whole step of 40, although only 30 seconds have passed
    // since the first update.
    now += 10;
    EXPECT_EQ(Monster(Call("POST", "/api/farm/update"), "mount1").at("hpLevel"), 7) << "40 more: 640 of 700";
}

} // namespace

namespace {

// The veteran's buildings: building1 (level 1 of 3) and building2 (level 3 of 3) and building3 stand, building4 and
// building5 are stored. A level 1 to 2 upgrade takes 5000 money and two of material 1.
struct FarmBuildingServerTest : FarmServerTest {
    // Read from the database on each call, so the helpers below show what was saved.
    Json Stored() const {
        return Store(directory / "server.sqlite").ReadAccounts().at(userId).at("data").at("userDataSet");
    }
    long long Money() const { return Stored().at("userAttribute").value("money", 0LL); }
    long long Materials() const {
        // Held in a variable because the loop walks a reference into it.
        const Json stored = Stored();
        for (const Json& material : stored.at("userGeneralItemDataSet").at("userMaterials"))
            if (material.value("materialId", 0) == 1)
                return material.value("count", 0LL);
        return 0;
    }
    // Gives -1 for a building the player does not have, which no real level equals.
    int Level(const std::string& building) const {
        const Json stored = Stored();
        for (const Json& held : stored.at("userGeneralItemDataSet").at("userFarmBuildings"))
            if (held.at("userFarmBuildingId") == Id(building))
                return held.at("level").get<int>();
        return -1;
    }
    // Reads the account, stops the service, writes and starts again. The service must be down for
    // the write, and the new one then finds the changed money in the file.
    void SetMoney(long long money) {
        Json account = Store(directory / "server.sqlite").ReadAccounts().at(userId);
        account["data"]["userDataSet"]["userAttribute"]["money"] = money;
        service.reset();
        Store(directory / "server.sqlite").WriteAccount(userId, account);
        Start();
    }
    // The level is the one the client believes the building has. The server compares it with its
    // own, which keeps a repeated request from raising the building twice.
    Answer Upgrade(const std::string& building, int level) {
        return Send("POST", "/api/farm-building/upgrade",
                    {{"userFarmBuildingId", Id(building)}, {"currentLevel", level}});
    }
};

/// Special training on the veteran's farm: 600 seconds a count, 500 money a count for a monster of grade 1. mount1 and
/// mount2 (both grade 1) reach their maximum after 18 and 13 steps of 40 HP, 90 attack and 60 defence.
struct ForceFarmUpdateServerTest : FarmBuildingServerTest {
    // Type 4 is money. The payment is what the client expects to pay; it must match the price that
    // the server works out.
    static Json Training(int count, long long payment) {
        return {{"num", count}, {"userGeneralItems", {{{"type", 4}, {"count", payment}}}}};
    }
    // Gives the raw answer with its status, for requests that must be refused; Trained below gives
    // the body of one that must be served.
    Answer Train(int count, long long payment) { return Send("POST", PATH, Training(count, payment)); }
    Json Trained(int count, long long payment) { return Call("POST", PATH, Training(count, payment)); }

    static constexpr const char* PATH = "/api/farm/force-farm-update";
    // The level in the saved account, or -1 if the monster is not there.
    int MonsterLevel(const std::string& monster, const char* level) const {
        const Json stored = Stored();
        for (const Json& held : stored.at("userGeneralItemDataSet").at("userMountMonsters"))
            if (held.at("userMountMonsterId") == Id(monster))
                return held.at(level).get<int>();
        return -1;
    }
};

TEST_F(ForceFarmUpdateServerTest, TrainsTheSlotsAtOnceForItsOwnPriceChargingEachMonsterOnlyToItsMaximum) {
    const long long money = Money();
    // Enough for the two paid trainings below, so neither can fail for lack of money.
    ASSERT_GE(money, 3000);
    // One count is 10 steps: 500 for each of the two monsters.
    Json body = Trained(1, 1000);
    EXPECT_TRUE(body.at("isUpdated"));
    EXPECT_TRUE(body.at("isLevelUp"));
    EXPECT_EQ(body.at("dialogText"), "The special training is complete.");
    // 600 seconds are 10 steps of 60, paid as 500 for each of the two monsters in slots.
    EXPECT_EQ(Money(), money - 1000);
    EXPECT_EQ(body.at("userGeneralItemDataSet").at("userAttribute").at("money"), money - 1000);
    EXPECT_EQ(MonsterLevel("mount1", "hpLevel"), 7) << "200 experience and 10 steps of 40";
    EXPECT_EQ(MonsterLevel("mount1", "attackLevel"), 10);
    EXPECT_EQ(MonsterLevel("mount5", "hpLevel"), 4) << "a monster in no slot does not train";

    // Five more counts would be 50 steps, but mount1 lacks 8 steps and mount2 3: one count each.
    Trained(5, 1000);
    // After 10 steps mount1 lacks 8 of its 18 and mount2 3 of its 13. Both fit into one count of
    // 10, so the price is 2 times 500 and not the 5000 of five full counts.
    EXPECT_EQ(Money(), money - 2000);
    // HP takes mount1 longest: from 200 to the 900 of level 10 are 700, which at 40 a step needs
    // 18 steps.
    EXPECT_EQ(MonsterLevel("mount1", "hpLevel"), 10);
    EXPECT_EQ(MonsterLevel("mount2", "physicalDefenseLevel"), 10);

    // Nothing is left to train: it is free and changes nothing, and says so.
    body = Trained(1, 0);
    // Still answered with 200, because 0 is the right price once no monster has room left. SP and
    // magical defence do not count as room, as no standing building trains them.
    EXPECT_FALSE(body.at("isUpdated"));
    EXPECT_FALSE(body.at("isLevelUp"));
    EXPECT_EQ(body.at("dialogText"), "None of the monsters could be trained any further.");
    EXPECT_EQ(Money(), money - 2000);
}

TEST_F(ForceFarmUpdateServerTest, RefusesAPaymentThatDiffersOrIsNotCoveredAndChangesNothing) {
    // One below the 1000 that one count costs for two monsters.
    SetMoney(999);
    // The payment of 900 could be covered by the 999 held, so it is refused for differing from the
    // price. No count is refused even with the matching payment of 0.
    const struct {
        int count;
        long long payment;
        const char* what;
    } refused[] = {
        {1, 1000, "one coin short"}, {1, 900, "a payment below the price"}, {1, 1100, "a payment above the price"},
        {0, 0, "no count"},          {-2, 0, "a negative count"},
    };
    for (const auto& [count, payment, what] : refused) {
        EXPECT_NE(Train(count, payment).status, 200) << what;
        EXPECT_EQ(Money(), 999) << what;
        // Level 3 is where mount1 starts, so no refused request trained it.
        EXPECT_EQ(MonsterLevel("mount1", "hpLevel"), 3) << what;
    }
}

TEST_F(FarmBuildingServerTest, AnUpgradeChargesItsMoneyAndMaterialsOnceAndRaisesTheLevel) {
    const long long money = Money();
    const long long materials = Materials();
    // Checked first, so that a poorer start state shows up here and not as an unexplained refusal.
    ASSERT_GE(money, 5000);
    ASSERT_GE(materials, 2);
    const Json answer =
        Call("POST", "/api/farm-building/upgrade", {{"userFarmBuildingId", Id("building1")}, {"currentLevel", 1}});
    EXPECT_EQ(Level("building1"), 2);
    EXPECT_EQ(Money(), money - 5000);
    EXPECT_EQ(Materials(), materials - 2);
    EXPECT_EQ(answer.at("userGeneralItemDataSet").at("userAttribute").at("money"), money - 5000);
    EXPECT_TRUE(answer.at("userFarm").is_object());

    // The same request again names a level that is no longer the building's: it changes nothing.
    EXPECT_NE(Upgrade("building1", 1).status, 200);
    EXPECT_EQ(Level("building1"), 2);
    EXPECT_EQ(Money(), money - 5000);
}

TEST_F(FarmBuildingServerTest, RefusesAnUpgradeAtTheTopOfAnUnknownBuildingOrOneCoinShortAndChargesNothing) {
    // Names the building's true level, so the refusal comes from there being no level above 3.
    EXPECT_NE(Upgrade("building2", 3).status, 200) << "at its highest level";
    EXPECT_NE(Upgrade("building99", 1).status, 200) << "not the player's";

    SetMoney(4999);
    // Read after the restart in SetMoney and before the refused request, so that the comparison
    // below covers this request alone.
    const long long materials = Materials();
    EXPECT_NE(Upgrade("building1", 1).status, 200) << "one coin short";
    EXPECT_EQ(Level("building1"), 1);
    EXPECT_EQ(Money(), 4999);
    EXPECT_EQ(Materials(), materials);

    // One coin more than in the refused try and nothing else changed, which shows that the money
    // alone was missing.
    SetMoney(5000);
    EXPECT_EQ(Upgrade("building1", 1).status, 200) << "the price exactly";
    EXPECT_EQ(Money(), 0);
}

TEST_F(FarmBuildingServerTest, AStoredBuildingReplacesTheOneOnItsPositionWhichGoesToStore) {
    const Json top = Call("POST", "/api/farm/top", Json::object());
    const Json& positions = top.at("userFarmBuildingPositions");
    // Stored buildings have no entry here, so five buildings owned give three positions.
    ASSERT_EQ(positions.size(), 3u) << "one for each standing building";
    EXPECT_EQ(positions.at(0).at("no"), 1);
    EXPECT_EQ(positions.at(0).at("userFarmBuildingId"), Id("building1"));

    const Json answer = Call("POST", "/api/farm-building/assign", {{"userFarmBuildingId", Id("building4")}, {"no", 1}});
    EXPECT_EQ(answer.at("userFarmBuildingPosition").at("userFarmBuildingId"), Id("building4"));
    EXPECT_EQ(answer.at("userFarmBuildingPosition").at("no"), 1);
    // Reads the building's own flag from the saved account. The position list is saved beside
    // these flags, so a replacement has to change both.
    const auto assigned = [&](const std::string& building) {
        const Json stored = Stored();
        for (const Json& held : stored.at("userGeneralItemDataSet").at("userFarmBuildings"))
            if (held.at("userFarmBuildingId") == Id(building))
                return held.at("isAssigned").get<bool>();
        return false;
    };
    // Three things must agree afterwards: the new building's flag is set, the old one's is
    // cleared, and the position names the new one.
    EXPECT_TRUE(assigned("building4"));
    EXPECT_FALSE(assigned("building1"));
    EXPECT_EQ(Stored().at("userFarmBuildingPositions").at(0).at("userFarmBuildingId"), Id("building4"));

    // A building standing elsewhere, an unknown one and a position the farm lacks are refused.
    EXPECT_NE(Send("POST", "/api/farm-building/assign", {{"userFarmBuildingId", Id("building2")}, {"no", 1}}).status,
              200);
    EXPECT_NE(Send("POST", "/api/farm-building/assign", {{"userFarmBuildingId", Id("building99")}, {"no", 1}}).status,
              200);
    // The replacement put building1 into store, so it could be placed again; only position 9 is
    // wrong here.
    EXPECT_NE(Send("POST", "/api/farm-building/assign", {{"userFarmBuildingId", Id("building1")}, {"no", 9}}).status,
              200);
    // None of the three refusals moved the building placed before them.
    EXPECT_EQ(Stored().at("userFarmBuildingPositions").at(0).at("userFarmBuildingId"), Id("building4"));
}

struct FarmTopServerTest : Testing::ServiceTest {
    // Sets no start state, unlike the fixtures above, so the account registered here has no farm.
    FarmTopServerTest() { Start(); }
};

TEST_F(FarmTopServerTest, AnAccountWithoutAFarmHasNoGearPositions) {
    Register();
    const Json top = Call("POST", "/api/farm/top", Json::object());
    // An empty array, not null or a missing field, so a client can walk the list without asking
    // first whether there is a farm.
    EXPECT_EQ(top.at("userFarmBuildingPositions"), Json::array());
}

} // namespace
