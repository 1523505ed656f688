/*
 * Chooses between the plain and the English copy of a built-in layout. A path goes in, is looked
 * up in a fixed list, and comes out unchanged or with a suffix, depending on the current language.
 * No choice is remembered here, so a change of language shows at the next call.
 */
#include "app/text/UILocalizationData.h"

#include "text/TextHolder.h"

namespace Velk {
namespace {

// An entry is compared whole and by exact spelling, case included, so it must equal the path that
// callers pass, without the suffix. A layout that is not listed loads its plain version in English
// as well. An entry also promises that a layout with the suffixed name exists, since that is not
// checked here. The order means nothing.
constexpr std::string_view LAYOUTS_WITH_ENGLISH_VARIANT[] = {
    "New/UISkipButton",
    "New/BreederMission/UIBreederMissionClassUp",
    "New/CharacterShop/CharacterShopBanner",
    "New/CharacterShop/UICharacterShop",
    "New/Dictionary/UIDictionaryMountMonster",
    "New/Episode/UIEpisode3D",
    "New/Farm/Breeding/UIBreedingAbility_New",
    "New/Farm/Breeding/UIBreedingResult",
    "New/Farm/Breeding/UIBreedingSearchChildChoice",
    "New/Farm/Breeding/UIBreedingTop",
    "New/Farm/Contact/UIFarmTrainingDeviceUpGrade",
    "New/Farm/Hatching/UIHatchingResult",
    "New/Farm/RedrawAbility/UIChangeAbilityTop",
    "New/Farm/Teaching/UISkillTrainingTop",
    "New/Farm/Top/UIFarmChangeBuddySkillTraining",
    "New/Farm/Top/UIFarmChangeBuddy",
    "New/Home/UIFarmSpecialTraining",
    "New/Home/UILoginBonus",
    "New/Home/UISpecialTrainingResult",
    "New/InGameMain/UIAdventureChallenge",
    "New/InGameMain/UICutInMessage",
    "New/InGameMain/UIEncountDirection",
    "New/InGameMain/UIItemGetLogContainer",
    "New/InGameMain/UIItemGetLogElement",
    "New/InGameMain/UIMergeChance",
    "New/InGameMain/UIMergeComplete",
    "New/InGameMain/UIMergeMountMonster",
    "New/InGameMain/UIRankedEnemyEncountDirection",
    "New/InGameMain/UIStatusWindowManager",
    "New/InGameMain/UIUnidentifiedMountMonster",
    "New/InGameMain/UIUnlockRemains",
    "New/InGameMain/Dungeon/UIBonusChallengeClear_New",
    "New/InGameMain/Dungeon/UIDungeonMissionChallenge",
    "New/InGameMain/Dungeon/UIDungeonMissionClearUnlockPopup",
    "New/InGameMain/Dungeon/UIDungeonMissionFailedPopup_New",
    "New/InGameMain/Dungeon/New/DungeonResult_New",
    "New/InGameMain/Dungeon/New/UIRankingQuestResultReward",
    "New/InGameMain/Dungeon/New/UIRankUpDifficulty",
    "New/InGameMain/Dungeon/New/UIRankUp",
    "New/InGameResult/MountMonsterLvUp_Text",
    "New/InGameResult/UIMountMonsterLvUp",
    "New/ItemRecipe/UIItemRecipeCreateDirection",
    "New/ItemRecipe/UIItemRecipeTop_New",
    "New/ItemRecipe/UIItemRecipe_Text_finish",
    "New/Library/UILibraryRegisterMonsterPopup",
    "New/OutGameCommon/UIAttributeDiagram",
    "New/Party/New/UIPartyEdit",
    "New/Party/New/UISimpleStatus_new2_MountMonsterBreeding",
    "New/Party/New/UISimpleStatus_new2_MountMonster",
    "New/Quest/CharacterQuestBadge",
    "New/Quest/ScenarioResult",
    "New/Quest/ScenarioResult_NoItem",
    "New/Quest/UIUnLockGeneration_3",
    "New/Quest/UIUnLockGeneration_4",
    "New/Quest/UIUnLockGeneration_5",
    "New/RankingQuest/UIRankingQuestTop",
    "New/Sale/UISaleList",
    "New/Upgrade/UILevelup",
    "New/Upgrade/UILimitBreak",
};

} // namespace

std::string UILocalizationData::GetPrefabPath(const std::string& path) {
    // Scans the whole list by value; a path entered twice would give the same result as one
    // entered once.
    const bool hasVariant = std::ranges::count(LAYOUTS_WITH_ENGLISH_VARIANT, path) > 0;
    // The whole && expression is the condition of the choice. In English "New/Home/UILoginBonus"
    // becomes "New/Home/UILoginBonus_en", in other languages it stays as it is, and the language
    // is asked for listed paths only.
    return hasVariant && TextHolder::CurrentLanguage() == Language::English ? path + "_en" : path;
}

} // namespace Velk
