/*
 * Maps each shared layout type to the path of its prefab through a table that the enum value
 * indexes directly.
 */
#include "app/sceneui/SharedUIType.h"

#include "app/utility/collections/ListExtension.h"

namespace Velk {

std::string SharedUIExtensions::AssetName(SharedUIType type) {
    // The order must follow SharedUIType: value 3, UIUpgradeWeaponMenu, reads the fourth entry,
    // the one that ends in UIUpgradeEquipmentLimitBreakMenu.
    static constexpr std::array PATHS = {
        "New/UIInGameMenuBG",
        "New/Upgrade/New/UIUpgradeAccessoryMenu",
        "New/Upgrade/New/UIUpgradeMonsterMenu",
        "New/Upgrade/UIUpgradeEquipmentLimitBreakMenu",
        "New/OutGameCommon/UIOutGameCommonItemHeader",
        "New/Upgrade/UIItemDetailLeftWindow",
        "New/Upgrade/UIUpgradeItemDetailLeftWindow",
        "New/Quest/Mvvm/UIOutGameHeader",
        "New/CommonBlurBg",
        "New/Upgrade/UIUpgradeEquipmentDetailLeftWindow",
        "New/InGameMain/UIEncountDirection",
        "New/RankingQuest/UIRankingQuestBg",
    };
    return ListExtension::SafeGet(PATHS, static_cast<int>(type), "");
}

} // namespace Velk
