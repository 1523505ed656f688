/*
 * Compares list scenes with tables of the key, sorts, direction and dialog contents expected of
 * them. A scene is added as a component to an object of its own, asked for its list interfaces by
 * cast, and destroyed at the end of its turn. Its defaults reach the stored settings through the
 * push handler of SortFilterApplyController and are read back by a new SortFilterDirector, so the
 * check covers what was saved and not just what the scene answers. Rows run in table order, which
 * matters where two scenes share a key.
 */
#include "engine/scene/SceneObject.h"
#include "outgame/breeding/dictionary/MonsterDictionaryListScenes.h"
#include "outgame/breeding/friend/FriendBreedingInviteScene.h"
#include "outgame/breeding/parents/BreedingMountMonsterAssignScene.h"
#include "outgame/crafting/ItemRecipeMenuScene.h"
#include "outgame/farm/buddy/FarmBuddyAssignScene.h"
#include "outgame/friends/FriendListScene.h"
#include "outgame/limitbreak/UpgradeOptionMonsterTopScene.h"
#include "outgame/lists/sortfilter/SortFilterApplyController.h"
#include "outgame/lists/sortfilter/SortFilterConfig.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "outgame/quests/character/CharacterQuestGroupListScene.h"
#include "outgame/sale/SaleAccessorySelectScene.h"
#include "outgame/sale/SaleMaterialSelectScene.h"
#include "outgame/sale/SaleMountMonsterSelectScene.h"
#include "outgame/sale/SaleOptionMonsterSelectScene.h"
#include "outgame/sale/SaleWeaponSelectScene.h"
#include "outgame/units/abilitychange/ChangeAbilityTopScene.h"
#include "outgame/units/training/SkillTrainingCharacterSelectScene.h"
#include "outgame/units/training/SkillTrainingMountMonsterSelectScene.h"
#include "outgame/upgrade/UpgradeTopScene.h"
#include "support/services/ScratchKeys.h"

namespace Velk {
namespace {

using namespace Testing;

/// What a list screen stores on its first visit, and the preset its dialog offers.
struct ListScreen {
    const char* name;
    // Makes the scene on the holder it is given. A function is kept here because the scenes have
    // different types and one table has to hold them all.
    std::function<Ptr<SceneManagement::GameScene>(SceneObject&)> create;
    // Need not be unique: two rows share SkillTrainingMountMonsterSelect, and the loop allows for
    // that key alone.
    const char* key;
    // Compared as a whole, so order and repeats count. In Obtaining, Obtaining, Id the first is
    // the default sort and the other two are the option keys; the repeat is intended.
    std::vector<std::string> sorts;
    bool isDescending;
    /// Empty for a screen that answers its dialog's contents itself.
    std::string preset;
};

// Yields a maker for one scene type. It adds the scene to the holder and returns it as a pointer
// to the common base, which lets unlike scenes share one column of a table.
template <class TScene>
std::function<Ptr<SceneManagement::GameScene>(SceneObject&)> Creates() {
    return [](SceneObject& holder) { return Ptr<SceneManagement::GameScene>(holder.AddComponent<TScene>().Pin()); };
}

/// The preset that the screen declares, by name; empty when it declares none.
std::string PresetOf(const Object& screen) {
    const Ptr<IHasSortFilterDialogConfig> config = SortFilterConfig::CreateConfig(screen);
    // Checked ahead of the type tests, since a screen without a preset gives no config to test.
    if (!config)
        return {};
    if (config.Is<SortFilterConfig::Weapon>())
        return "Weapon";
    if (config.Is<SortFilterConfig::Accessory>())
        return "Accessory";
    if (config.Is<SortFilterConfig::MountMonster>())
        return "MountMonster";
    if (config.Is<SortFilterConfig::Character>())
        return "Character";
    if (config.Is<SortFilterConfig::OptionMonster>())
        return "OptionMonster";
    if (config.Is<SortFilterConfig::ItemRecipe>())
        return "ItemRecipe";
    // Matches no preset in the table. A config of a type that isn't tested above therefore fails
    // the comparison and can't pass for a screen without a preset.
    return "?";
}

// Each list screen's stored key, its default sort followed by its option sort keys, their direction and its preset:
// the keys are those of the player's stored settings, so a screen that changed one would lose what was stored.
TEST(ListScreenSortKeys, EachScreenStoresItsDefaultsUnderItsOwnKeyOnItsFirstVisit) {
    // Comes before any setting is read. A key already filled from elsewhere would send its row
    // into the else branch, where the stored defaults are not compared.
    UseScratchKeys();
    // The option keys shared by the rows that list mount monsters to choose from. The dictionary's
    // mount monster list sorts by MonsterIndexNo alone and spells out its own.
    const std::vector<std::string> monsterOptions{"Obtaining", "MonsterIndexNo", "UserModelId"};
    // Puts the default sort in front of the option keys. The list is taken by value, so
    // monsterOptions stays as it is for the next row: Obtaining before it gives Obtaining,
    // Obtaining, MonsterIndexNo, UserModelId.
    const auto after = [](std::string first, std::vector<std::string> rest) {
        rest.insert(rest.begin(), std::move(first));
        return rest;
    };
    // FarmBuddyAssignScene stands before SkillTrainingMountMonsterSelectScene and both use one
    // key, so the former stores the defaults and the latter finds them there. Another row that
    // reused a key would fail in the else branch unless it were allowed for there.
    const ListScreen screens[] = {
        {"BreedingMountMonsterAssignScene", Creates<BreedingMountMonsterAssignScene>(), "BreedingMountMonsterSelect",
         after("Obtaining", monsterOptions), true, ""},
        {"ChangeAbilityTopScene", Creates<ChangeAbilityTopScene>(), "ChangeAbilityMonsterSelect",
         after("PassiveSkillCount", monsterOptions), true, "MountMonster"},
        {"FarmBuddyAssignScene", Creates<FarmBuddyAssignScene>(), "SkillTrainingMountMonsterSelect",
         after("PassiveSkillCount", monsterOptions), true, "MountMonster"},
        {"SkillTrainingMountMonsterSelectScene", Creates<SkillTrainingMountMonsterSelectScene>(),
         "SkillTrainingMountMonsterSelect", after("PassiveSkillCount", monsterOptions), true, "MountMonster"},
        {"SkillTrainingCharacterSelectScene",
         Creates<SkillTrainingCharacterSelectScene>(),
         "SkillTrainingCharacterSelect",
         {"Obtaining", "Obtaining", "Id"},
         true,
         "Character"},
        {"FriendListScene",
         Creates<FriendListScene>(),
         "FriendList",
         {"LoginTime", "LoginTime", "Friend_Accepted"},
         true,
         ""},
        {"FriendBreedingInviteScene",
         Creates<FriendBreedingInviteScene>(),
         "FriendBreedingInviteList",
         {"LoginTime", "LoginTime", "Friend_Accepted"},
         true,
         ""},
        {"ItemRecipeMenuScene",
         Creates<ItemRecipeMenuScene>(),
         "ItemRecipe",
         {"AvailableItemCreate", "Id"},
         true,
         "ItemRecipe"},
        {"CharacterQuestGroupListScene",
         Creates<CharacterQuestGroupListScene>(),
         "CharacterQuest",
         {"RawCollection"},
         true,
         ""},
        {"SaleWeaponSelectScene",
         Creates<SaleWeaponSelectScene>(),
         "SaleWeapon",
         {"CombatPower", "Obtaining", "Id"},
         true,
         "Weapon"},
        {"SaleAccessorySelectScene",
         Creates<SaleAccessorySelectScene>(),
         "SaleAccessories",
         {"CombatPower", "Obtaining", "Id"},
         true,
         "Accessory"},
        {"SaleMountMonsterSelectScene", Creates<SaleMountMonsterSelectScene>(), "SaleMountMonster",
         after("Obtaining", monsterOptions), true, "MountMonster"},
        {"SaleOptionMonsterSelectScene",
         Creates<SaleOptionMonsterSelectScene>(),
         "SaleOptionMonster",
         {"Obtaining", "Obtaining", "MonsterIndexNo"},
         true,
         "OptionMonster"},
        {"SaleMaterialSelectScene", Creates<SaleMaterialSelectScene>(), "SaleMaterials", {"Id", "Id"}, false, ""},
        {"UpgradeTopScene",
         Creates<UpgradeTopScene>(),
         "UpgradeCharacter",
         {"Obtaining", "Obtaining", "Id"},
         true,
         "Character"},
        {"MonsterDictionaryMountMonsterListScene",
         Creates<MonsterDictionaryMountMonsterListScene>(),
         "MountMonsterIndex",
         {"MonsterIndexNo", "MonsterIndexNo"},
         false,
         ""},
        {"MonsterDictionaryOptionMonsterListScene",
         Creates<MonsterDictionaryOptionMonsterListScene>(),
         "OptionMonsterIndex",
         {"MonsterIndexNo", "MonsterIndexNo"},
         false,
         ""},
        {"UpgradeOptionMonsterTopScene",
         Creates<UpgradeOptionMonsterTopScene>(),
         "UpgradeOptionMonster",
         {"Obtaining", "Obtaining", "MonsterIndexNo"},
         true,
         "OptionMonster"},
    };
    // A push over the scene stack is what stores a list's defaults.
    const auto controller = Make<SortFilterApplyController>();
    for (const ListScreen& each : screens) {
        // Adds the scene's name to any failure in its turn, as the checks below read the same for
        // every row.
        SCOPED_TRACE(each.name);
        const Handle<SceneObject> holder = SceneObject::Create(each.name);
        const Ptr<SceneManagement::GameScene> screen = each.create(*holder);
        ASSERT_TRUE(screen);
        const auto list = screen.As<IHasSortFilterApplyCollection>();
        ASSERT_TRUE(list);
        // The key and the preset are checked before the stored settings come in, so they are
        // covered even for the scene that finds its shared key filled.
        EXPECT_EQ(list->KeyName(), each.key);
        EXPECT_EQ(PresetOf(*screen), each.preset);

        // New for each row, so no strategies read for an earlier screen can be mistaken for this
        // one's.
        const auto stored = Make<SortFilterDirector>();
        // Asked once before the push to learn whether this is the key's first visit. Without this
        // question, defaults left by the other scene with the same key would be taken for this
        // scene's own.
        if (!stored->TrySetStrategiesFromSaveData(each.key)) {
            (void)controller->OnStartPushTransition(screen, nullptr);
            // The same question must now succeed, and it also fills the director with the saved
            // strategies that the next two checks read.
            ASSERT_TRUE(stored->TrySetStrategiesFromSaveData(each.key));
            EXPECT_EQ(stored->GetSortStrategyName(), each.sorts);
            EXPECT_EQ(stored->CurrentSortOrderByDescending(), each.isDescending);
        } else {
            // Turned into a std::string so that the characters are compared; two plain char
            // pointers would be compared by address.
            EXPECT_EQ(each.key, std::string("SkillTrainingMountMonsterSelect"))
                << "only a shared key is stored already";
        }
        // Ends the scene along with its holder, so that scenes don't pile up while the table is
        // walked.
        Destroy(holder);
    }
}

// The sort cells of the screens that answer their dialog's contents themselves, in columns of four: a screen that
// offers a preset's cells lays them out as the preset does, empty cells included, so that each row holds what it
// holds in the preset's dialog.
TEST(ListScreenSortKeys, AScreensOwnSortCellsKeepTheirEmptyCells) {
    UseScratchKeys();
    // The sort name that marks an empty cell, spelled as the configs spell it. With four columns,
    // Name and MonsterIndexNo need two of them to fill their row.
    const std::string brank = "Brank";
    struct OwnCells {
        const char* name;
        std::function<Ptr<SceneManagement::GameScene>(SceneObject&)> create;
        std::vector<std::string> sorts;
    };
    // The breeding screen is held against the MountMonster preset itself, so a change to that
    // preset must be followed by the screen. The other rows are written out. The friend list ends
    // after three cells and has no filler.
    const OwnCells screens[] = {
        {"BreedingMountMonsterAssignScene", Creates<BreedingMountMonsterAssignScene>(),
         SortFilterConfig::MountMonster().ActiveSorts()},
        {"MonsterDictionaryMountMonsterListScene",
         Creates<MonsterDictionaryMountMonsterListScene>(),
         {"Name", "Rarity", "Grade", "MonsterIndexNo"}},
        {"MonsterDictionaryOptionMonsterListScene",
         Creates<MonsterDictionaryOptionMonsterListScene>(),
         {"Name", "MonsterIndexNo", brank, brank}},
        {"FriendListScene", Creates<FriendListScene>(), {"LoginTime", "Friend_Accepted", "Name"}},
    };
    for (const OwnCells& each : screens) {
        SCOPED_TRACE(each.name);
        const Handle<SceneObject> holder = SceneObject::Create(each.name);
        const Ptr<SceneManagement::GameScene> screen = each.create(*holder);
        // The scene itself is cast to the config here, as these screens supply their dialog's
        // contents without a preset class.
        const auto config = screen.As<IHasSortFilterDialogConfig>();
        ASSERT_TRUE(config);
        // Compared cell by cell: a dropped filler would make the list shorter, or move later sorts
        // into another column.
        EXPECT_EQ(config->ActiveSorts(), each.sorts);
        Destroy(holder);
    }
}

} // namespace
} // namespace Velk
