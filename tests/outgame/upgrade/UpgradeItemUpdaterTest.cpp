/*
 * Checks which party units an upgrade marks and what the update then does with the marked ones.
 * Every test starts from the same party of three, whose records tie units to characters, equipment
 * and monsters by id. A test first tells an updater what was upgraded, then either reads the marks
 * and flags or runs the update over a few frames and compares the unit numbers left. Marking has
 * to come before the update, which works from the marks gathered so far. The last test takes the
 * same path through the menus' data container, which has an updater of its own.
 */
#include "outgame/upgrade/UpgradeItemUpdater.h"

#include "actors/character/CharacterManager.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "engine/scene/SceneObject.h"
#include "outgame/upgrade/UpgradeDataContainer.h"
#include "support/engine/Frames.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// A party of three in the field: the first holds character c1, weapon w1, accessory a1, mount m1 and companion o1 on
/// its left; the second character c2, accessory a2 in its second slot and companion o2 on its right; the third weapon
/// w3 and no character.
struct UpgradeItemUpdaterTest : testing::Test {
    UpgradeItemUpdaterTest() {
        // The database is shared by the whole process, so it is emptied first to keep records of
        // earlier tests out of the matching.
        Database::I().Clear();
        // The manager has to exist before the first AddUnit, which reaches the party through it.
        characters = SceneObject::Create("Managers")->AddComponent<CharacterManager>();
        // The unit records below name monsters by user id only. Their kinds, 11, 21 and 22, stand
        // in these stored records, and the rows about another kind depend on them.
        Store<UserMountMonsterModel>(R"({"UserMountMonsterId": "m1", "MountMonsterId": 11})");
        Store<UserOptionMonsterModel>(R"({"UserOptionMonsterId": "o1", "OptionMonsterId": 21})");
        Store<UserOptionMonsterModel>(R"({"UserOptionMonsterId": "o2", "OptionMonsterId": 22})");
        AddUnit(1, R"({"UserPartyUnitId": "u1", "No": 1, "UserCharacterId": "c1", "UserWeaponId": "w1",
            "UserAccessory1Id": "a1", "UserMountMonsterId": "m1", "LeftUserOptionMonsterId": "o1"})");
        AddUnit(2, R"({"UserPartyUnitId": "u2", "No": 2, "UserCharacterId": "c2", "UserAccessory2Id": "a2",
            "RightUserOptionMonsterId": "o2"})");
        // With no character in this unit, the update can remove it but has nothing to build again,
        // so its effect shows in the unit numbers alone.
        AddUnit(3, R"({"UserPartyUnitId": "u3", "No": 3, "UserWeaponId": "w3"})");
    }

    void AddUnit(int32_t number, const char* record) {
        // The number is given both here and as the record's No, and callers keep the two equal.
        // The other three arguments stay null, so the tests rest on the ids in the record.
        characters->PlayerUnitSet()->AddUnit(
            Make<PlayerUnit>(number, Record<UserPartyUnitModel>(record), nullptr, nullptr, nullptr));
    }

    // The numbers come in the set's own order, so comparing them checks the order of the units as
    // well as which ones remain.
    std::vector<int32_t> Numbers() const {
        std::vector<int32_t> numbers;
        for (const Ptr<PlayerUnit>& unit : characters->PlayerUnitSet()->PlayerUnits())
            numbers.push_back(unit->PartyUnitNo);
        return numbers;
    }

    Handle<CharacterManager> characters;
};

// Each kind marks the units that hold the upgraded thing, and raises its flag even when none does; a flag reads once.
TEST_F(UpgradeItemUpdaterTest, EachKindMarksTheUnitsThatHoldIt) {
    using Flag = bool (UpgradeItemUpdater::*)();
    // Each row pairs one marking call with the flag of the same kind, held as a member pointer, so
    // that one loop can check every kind.
    const struct {
        const char* what;
        std::function<void(UpgradeItemUpdater&)> upgrade;
        Flag flag;
        std::set<std::string> units;
    } cases[] = {
        {"a character in the party",
         [](UpgradeItemUpdater& updater) {
             updater.AddIfAssignUnitCharacter(*Record<UserCharacterModel>(R"({"UserCharacterId": "c1"})"));
         },
         &UpgradeItemUpdater::CheckUpgradeAndResetFlagCharacter,
         {"u1"}},
        {"a character in no unit",
         [](UpgradeItemUpdater& updater) {
             updater.AddIfAssignUnitCharacter(*Record<UserCharacterModel>(R"({"UserCharacterId": "c9"})"));
         },
         &UpgradeItemUpdater::CheckUpgradeAndResetFlagCharacter,
         {}},
        {"a weapon of a unit without a character",
         [](UpgradeItemUpdater& updater) {
             // Unit 3 is marked through its weapon alone: marking does not need the unit to have a
             // character.
             updater.AddIfAssignUnitWeapon(*Record<UserWeaponModel>(R"({"UserWeaponId": "w3"})"));
         },
         &UpgradeItemUpdater::CheckUpgradeAndResetFlagWeapon,
         {"u3"}},
        {"an accessory in the second slot",
         [](UpgradeItemUpdater& updater) {
             // Only the second slot of unit 2 holds a2, so a search of the first slot alone would
             // leave the set empty.
             updater.AddIfAssignUnitAccessory(*Record<UserAccessoryModel>(R"({"UserAccessoryId": "a2"})"));
         },
         &UpgradeItemUpdater::CheckUpgradeAndResetFlagAccessory,
         {"u2"}},
        {"the mount monster the unit rides",
         [](UpgradeItemUpdater& updater) {
             updater.AddIfAssignUnitMountMonster(
                 *Record<UserMountMonsterModel>(R"({"UserMountMonsterId": "m1", "MountMonsterId": 11})"));
         },
         &UpgradeItemUpdater::CheckUpgradeAndResetFlagMountMonster,
         {"u1"}},
        {"a mount monster of that id but another kind",
         [](UpgradeItemUpdater& updater) {
             // The id m1 is the one unit 1 holds, but kind 12 differs from the stored 11, so the
             // id alone is not enough for a mark.
             updater.AddIfAssignUnitMountMonster(
                 *Record<UserMountMonsterModel>(R"({"UserMountMonsterId": "m1", "MountMonsterId": 12})"));
         },
         &UpgradeItemUpdater::CheckUpgradeAndResetFlagMountMonster,
         {}},
        {"a companion on the right",
         [](UpgradeItemUpdater& updater) {
             updater.AddIfAssignUnitOptionMonster(
                 *Record<UserOptionMonsterModel>(R"({"UserOptionMonsterId": "o2", "OptionMonsterId": 22})"));
         },
         &UpgradeItemUpdater::CheckUpgradeAndResetFlagOptionMonster,
         {"u2"}},
        {"a companion of that id but another kind",
         [](UpgradeItemUpdater& updater) {
             // The same rule holds for companions: o1 is on the left of unit 1 with kind 21, and
             // 29 does not match it.
             updater.AddIfAssignUnitOptionMonster(
                 *Record<UserOptionMonsterModel>(R"({"UserOptionMonsterId": "o1", "OptionMonsterId": 29})"));
         },
         &UpgradeItemUpdater::CheckUpgradeAndResetFlagOptionMonster,
         {}},
    };
    for (const auto& test : cases) {
        // Each row gets a new updater, because marks and flags gathered by one row would otherwise
        // show up in the next.
        UpgradeItemUpdater updater(false);
        test.upgrade(updater);
        EXPECT_EQ(updater.ChangedUserUnitIds(), test.units) << test.what;
        // The first read returns true and clears the flag, so the same call on the next line
        // returns false.
        EXPECT_TRUE((updater.*test.flag)()) << test.what;
        EXPECT_FALSE((updater.*test.flag)()) << test.what << ": read once";
    }
}

// Nothing marked: the update only calls back, and the party stays as it was.
TEST_F(UpgradeItemUpdaterTest, AnUntouchedPartyOnlyCallsBack) {
    const auto updater = Make<UpgradeItemUpdater>(false);
    updater->AddIfAssignUnitCharacter(*Record<UserCharacterModel>(R"({"UserCharacterId": "c9"})"));
    int called = 0;
    // The routine goes on over the following frames and the callback refers to a local, so both
    // the updater and the counter must live until the frames have run.
    RoutineHost::Global().Start(updater->UpdateUpgradeUnit([&] { ++called; }));
    RunFrames(2);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Numbers(), (std::vector<int32_t>{1, 2, 3}));
}

// A marked unit without a character is taken out and not built again: nothing waits for it, and the update ends.
TEST_F(UpgradeItemUpdaterTest, AMarkedUnitWithoutACharacterIsRemovedAndNotRebuilt) {
    const auto updater = Make<UpgradeItemUpdater>(false);
    updater->AddIfAssignUnitWeapon(*Record<UserWeaponModel>(R"({"UserWeaponId": "w3"})"));
    int called = 0;
    RoutineHost::Global().Start(updater->UpdateUpgradeUnit([&] { ++called; }));
    RunFrames(2);
    EXPECT_EQ(called, 1);
    // Unit 3 is gone while units 1 and 2 keep their numbers: removal does not renumber the party.
    EXPECT_EQ(Numbers(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(updater->ChangedUserUnitIds(), std::set<std::string>{"u3"}) << "the marks are kept";
}

// The upgrade menus' data rebuilds, as they close, the units that their upgrades touched, and only those.
TEST_F(UpgradeItemUpdaterTest, TheMenusDataRebuildsTheTouchedUnitsWhenAsked) {
    const auto data = Make<UpgradeCharacterDataContainer>(nullptr);
    // This first call comes before any mark and covers the case of menus closed without an
    // upgrade.
    data->RefreshUpgradedUnits();
    RunFrames(2);
    EXPECT_EQ(Numbers(), (std::vector<int32_t>{1, 2, 3})) << "nothing touched, nothing rebuilt";
    // The mark goes to the container's own updater, as that is the one its refresh works from.
    // Weapon w3 is chosen because the removal of its unit can be seen in the numbers.
    data->ItemUpdater()->AddIfAssignUnitWeapon(*Record<UserWeaponModel>(R"({"UserWeaponId": "w3"})"));
    data->RefreshUpgradedUnits();
    // The refresh takes no callback here, so the frames are run before the party is read.
    RunFrames(2);
    EXPECT_EQ(Numbers(), (std::vector<int32_t>{1, 2})) << "the touched unit without a character is taken out";
}

} // namespace
} // namespace Velk
