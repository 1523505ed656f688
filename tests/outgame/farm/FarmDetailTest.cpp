/*
 * Adds up what a farm's buildings train, asks whether its monsters can still grow, and checks how
 * often the experience update may be requested. The helpers write records as JSON through Store
 * and hand them back, so a test can pass the record itself to FarmDetail or AllFarm while ids
 * inside it are looked up among the stored records. A building reaches its effects by its building
 * id and level, and a slot reaches its monster by id, so the monster or upgrade has to be stored
 * before the farm is asked. The updater tests need a signed-in session and a clock they can move.
 */
#include "outgame/farm/FarmDetail.h"
#include "data/farm/FarmRecords.h"
#include "data/farm/UserFarmRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "net/session/ServerTime.h"
#include "outgame/farm/MountMonsterExpUpdater.h"
#include "outgame/home/AllFarm.h"
#include "support/engine/Frames.h"
#include "support/services/NetworkTest.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;

// Written into each stored monster as ParameterMaxLevel, so a level of 10 in a case is exactly at
// the cap and 9 is one step below it.
constexpr int MAX_LEVEL = 10;

/// A monster of element Fire (1) or of none, with its six levels.
struct Levels {
    // The cases fill these by position, so the order matters: {max, max, max, max, 1, 1} leaves
    // magical defence and element at 1.
    int hp, sp, attack, physicalDefense, magicalDefense, element;
};

std::string Number(int value) {
    return std::to_string(value);
}

// The master id is 500 plus the element, so element 1 gives 501 and no element gives 500. Monsters
// of one element share a master record, and storing it again writes the same values.
Ptr<UserMountMonsterModel> StoreMonster(const std::string& id, int element, Levels levels) {
    const std::string masterId = Number(500 + element);
    Store<MountMonsterModel>(R"({"MountMonsterId": )" + masterId + R"(, "ElementalType": )" + Number(element) + "}");
    return Store<UserMountMonsterModel>(
        R"({"UserMountMonsterId": ")" + id + R"(", "MountMonsterId": )" + masterId + R"(, "ParameterMaxLevel": )" +
        Number(MAX_LEVEL) + R"(, "HpLevel": )" + Number(levels.hp) + R"(, "SpLevel": )" + Number(levels.sp) +
        R"(, "AttackLevel": )" + Number(levels.attack) + R"(, "PhysicalDefenseLevel": )" +
        Number(levels.physicalDefense) + R"(, "MagicalDefenseLevel": )" + Number(levels.magicalDefense) +
        R"(, "ElementalPointLevel": )" + Number(levels.element) + "}");
}

/// A building of level 1 whose effects are given as JSON.
Ptr<UserFarmBuildingModel> StoreBuilding(int buildingId, const std::string& effects, bool assigned = true) {
    // One number serves as upgrade id, building id and the end of the user's building id ("b1"),
    // so buildings that differ in their effects need different numbers.
    const std::string id = Number(buildingId);
    Store<FarmBuildingUpgradeModel>(R"({"FarmBuildingUpgradeId": )" + id + R"(, "FarmBuildingId": )" + id +
                                    R"(, "Level": 1, "Effects": )" + effects + "}");
    return Store<UserFarmBuildingModel>(R"({"UserFarmBuildingId": "b)" + id + R"(", "FarmBuildingId": )" + id +
                                        R"(, "Level": 1, "IsAssigned": )" + (assigned ? "true" : "false") + "}");
}

// An empty monster id makes a free slot. The assign id comes from the number, so slot 1 is "s1"
// each time it is stored.
Ptr<UserFarmMountMonsterModel> Slot(int no, const std::string& monsterId) {
    return Store<UserFarmMountMonsterModel>(R"({"UserFarmAssignId": "s)" + Number(no) + R"(", "No": )" + Number(no) +
                                            R"(, "UserMountMonsterId": ")" + monsterId + R"("})");
}

TEST(FarmExp, AddsOnlyTheTrainingEffectsOfTheBuildingsCurrentLevel) {
    // ExpHP 2, ExpAttack 3, ExpPhysicalDefense 4, ExpMagicalDefense 6, ExpElement 7 (to Water 4 and to the unknown 9),
    // ExpSP 8, and Love 9, which trains nothing.
    const auto building = StoreBuilding(1, R"([{"Type": 2, "Value": 5}, {"Type": 3, "Value": 4},
        {"Type": 4, "Value": 3}, {"Type": 6, "Value": 2}, {"Type": 7, "Value": 7, "TargetValue": 4},
        {"Type": 7, "Value": 50, "TargetValue": 9}, {"Type": 8, "Value": 1}, {"Type": 9, "Value": 80}])");
    // The same building stands twice, so each total is double its effect: HP 5 + 5 = 10, Water 7 +
    // 7 = 14.
    const FarmDetail farm(nullptr, {building, building}, {});
    EXPECT_EQ(farm.ExpHp(), 10);
    EXPECT_EQ(farm.ExpAttack(), 8);
    EXPECT_EQ(farm.ExpPhysicalDefense(), 6);
    EXPECT_EQ(farm.ExpMagicalDefense(), 4);
    EXPECT_EQ(farm.ExpSp(), 2);
    EXPECT_EQ(farm.ExpWaterElement(), 14);
    // The effect of 50 aimed at target 9 would show up here if it fell to one of the known
    // elements.
    EXPECT_EQ(farm.ExpFireElement() + farm.ExpWindElement() + farm.ExpThunderElement() + farm.ExpLightElement() +
                  farm.ExpDarkElement(),
              0);
    // An unknown target must not end up under None either.
    EXPECT_EQ(farm.Exp().GetElement(ElementalType::None), 0);
    // Multiply scales the totals: Water 14 times 3 is 42.
    EXPECT_EQ(FarmExp::Multiply(farm.Exp(), 3).Water(), 42);

    // Building 1 has an upgrade record for level 1 alone, so the lookup for level 7 finds no
    // effects.
    const auto unknownLevel = Store<UserFarmBuildingModel>(
        R"({"UserFarmBuildingId": "b99", "FarmBuildingId": 1, "Level": 7, "IsAssigned": true})");
    EXPECT_EQ(FarmDetail(nullptr, {unknownLevel}, {}).ExpHp(), 0) << "a level without its record trains nothing";
}

TEST(FarmDetail, AMonsterIsAtItsGrowLimitWhenNoParameterBelowTheMaximumIsTrained) {
    const int max = MAX_LEVEL;
    struct Case {
        const char* what;
        std::string effects;
        int element;
        Levels levels;
        bool atLimit;
    };
    // The levels outside the trained parameter are chosen to show that they don't matter. With HP
    // trained and already at 10, the other five stay at 1 and the monster still counts as limited,
    // because this farm can't raise them.
    const Case cases[] = {
        {"a farm that trains nothing", "[]", 1, {1, 1, 1, 1, 1, 1}, true},
        {"everything at the maximum",
         R"([{"Type": 2, "Value": 9}, {"Type": 8, "Value": 9},
            {"Type": 3, "Value": 9}, {"Type": 4, "Value": 9}, {"Type": 6, "Value": 9},
            {"Type": 7, "Value": 9, "TargetValue": 1}])",
         1,
         {max, max, max, max, max, max},
         true},
        {"HP trained below the maximum", R"([{"Type": 2, "Value": 1}])", 1, {max - 1, max, max, max, max, max}, false},
        {"HP trained, but at the maximum", R"([{"Type": 2, "Value": 1}])", 1, {max, 1, 1, 1, 1, 1}, true},
        {"magical defence trained below the maximum",
         R"([{"Type": 6, "Value": 1}])",
         0,
         {max, max, max, max, 1, 1},
         false},
        {"its own element trained",
         R"([{"Type": 7, "Value": 1, "TargetValue": 1}])",
         1,
         {max, max, max, max, max, 1},
         false},
        {"another element trained",
         R"([{"Type": 7, "Value": 1, "TargetValue": 2}])",
         1,
         {max, max, max, max, max, 1},
         true},
        {"no element of its own",
         R"([{"Type": 7, "Value": 5, "TargetValue": 1}])",
         0,
         {max, max, max, max, max, 1},
         true},
        {"a negative step trains nothing", R"([{"Type": 3, "Value": -2}])", 1, {1, 1, 1, 1, 1, 1}, true},
    };
    // Each case gets its own building and monster ids, so the records of earlier cases stay out of
    // its way.
    int id = 0;
    for (const Case& c : cases) {
        ++id;
        const auto building = StoreBuilding(id, c.effects);
        const auto monster = StoreMonster("m" + std::to_string(id), c.element, c.levels);
        // Only the middle slot leads to a monster record. The free slot and the id "absent" must
        // not count as limited, or the cases that expect false would fail; yet "absent" is still
        // an assigned id, which makes the count 2.
        const FarmDetail farm(nullptr, {building},
                              {Slot(1, ""), Slot(2, monster->UserMountMonsterId), Slot(3, "absent")});
        EXPECT_EQ(farm.HasGrowLimitMountMonster(), c.atLimit) << c.what;
        EXPECT_EQ(farm.CanGrowMountMonster(*monster), !c.atLimit) << c.what;
        EXPECT_EQ(farm.GetAssignedMountMonsterCount(), 2) << "the free slot counts for nothing";
    }
}

TEST(AllFarm, AskEachFarmWithItsStandingBuildingsAndEverySlot) {
    EXPECT_FALSE(AllFarm().HasGrowLimitMountMonster()) << "no farms";
    const auto monster = StoreMonster("young", 0, {1, 1, 1, 1, 1, 1});
    const auto slots = std::vector{Slot(1, monster->UserMountMonsterId)};
    const auto farm = Store<UserFarmModel>(R"({"UserFarmId": "farm1"})");
    const auto stored = StoreBuilding(1, R"([{"Type": 2, "Value": 3}])", false);
    EXPECT_TRUE(AllFarm({farm}, {stored}, slots).HasGrowLimitMountMonster()) << "a stored building trains nothing";
    // This one is assigned and trains HP, which the monster has at 1 of 10, so the limit reported
    // above is gone once it joins the unassigned building.
    const auto standing = StoreBuilding(2, R"([{"Type": 2, "Value": 3}])");
    EXPECT_FALSE(AllFarm({farm}, {stored, standing}, slots).HasGrowLimitMountMonster());
    EXPECT_FALSE(AllFarm({}, {}, slots).HasGrowLimitMountMonster()) << "slots without a farm";
}

// Signs in a freshly registered user, gives the updater a clock under the test's control, and then
// clears the request log so that signing in leaves no trace in the counts.
struct MountMonsterExpUpdaterTest : NetworkTest {
    MountMonsterExpUpdaterTest() {
        SignIn(Register());
        updater.SetServerTime(clock);
        server.ForgetRequests();
    }

    /// Asks and waits for the answer; whether a request went out.
    bool Sent(bool force) {
        // Comparing the count before and after makes the answer about this call alone. A request
        // held back by the interval must complete as well, or the wait below would fail.
        const size_t before = server.Requests("/api/farm/update").size();
        const auto updated = updater.RequestUpdate(force);
        EXPECT_TRUE(RunUntilInRealTime([&] { return updated->Completed(); }));
        return server.Requests("/api/farm/update").size() > before;
    }

    // Member initialisers run before the constructor's body, so the clock exists by the time it is
    // handed to the updater.
    Ptr<ServerTime> clock = Make<ServerTime>();
    MountMonsterExpUpdater& updater = MountMonsterExpUpdater::I();
};

TEST_F(MountMonsterExpUpdaterTest, AsksAtMostOnceAnIntervalUnlessForcedAndAFailureCountsToo) {
    updater.SetInterval(60);
    EXPECT_TRUE(Sent(false)) << "the first update always goes out";
    const DateTime last = updater.LastUpdateTime();
    clock->Set(last.AddSeconds(59.999));
    EXPECT_FALSE(Sent(false)) << "a millisecond before the interval is over";
    // The clock goes back to the same moment, so the forced call differs from the refused one by
    // its flag alone.
    clock->Set(last.AddSeconds(59.999));
    EXPECT_TRUE(Sent(true)) << "a forced update";
    // Read afresh, because the forced update has moved the last update time. The interval's end is
    // inclusive: 59.999 seconds are too few, 60 are enough.
    clock->Set(updater.LastUpdateTime().AddSeconds(60));
    EXPECT_TRUE(Sent(false)) << "exactly one interval on";

    server->Misbehave("/api/farm/update", Fault::Error(DevServer::ErrorType::Notification, "Try later"));
    clock->Set(updater.LastUpdateTime().AddSeconds(60));
    // Called directly and not through Sent, which would wait for completion while the alert still
    // needs an answer.
    const auto failed = updater.RequestUpdate(false);
    const NetworkAlert alert = TakeAlert();
    alert.onButton.Invoke();
    alert.onCancel.Invoke();
    EXPECT_TRUE(RunUntilInRealTime([&] { return failed->Completed(); }));
    EXPECT_FALSE(failed->GetValue());
    EXPECT_FALSE(Sent(false)) << "a failed update counts for the interval";
}

} // namespace
} // namespace Velk
