#pragma once

namespace Velk {

/// The layouts that pass from screen to screen without closing.
VELK_ENUM(SharedUIType, UIInGameMenuBG = 0, UIUpgradeAccessoryMenu = 1, UIUpgradeMonsterMenu = 2,
          UIUpgradeWeaponMenu = 3, UIOutGameCommonItemHeader = 4, UIItemStatusFrame = 5, UIUpgradeItemStatusFrame = 6,
          UIOutGameHeader = 7, UICommonBlurBg = 8, UIUpgradeEquipmentItemStatusFrame = 9, UIBossEncountDirection = 10,
          RankingQuestBg = 11);

namespace SharedUIExtensions {

/// The layout's path in the built-in resources; empty for an unknown type.
std::string AssetName(SharedUIType type);

inline bool IsMatch(SharedUIType type, SharedUIType target) {
    return type == target;
}

bool IsMatchAny(SharedUIType type, std::same_as<SharedUIType> auto... targets) {
    return ((type == targets) || ...);
}

} // namespace SharedUIExtensions

/// For an AppGameScene that takes shared layouts with GetSharedUI.
class IRequireSharedSceneUI {
public:
    virtual ~IRequireSharedSceneUI() = default;
    virtual bool IsRequire(SharedUIType type) const = 0;
};

} // namespace Velk
