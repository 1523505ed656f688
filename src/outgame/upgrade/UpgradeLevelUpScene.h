#pragma once

#include "app/dialogs/PopupScene.h"
#include "engine/ui/canvas/RectTransform.h"
#include "outgame/upgrade/UIUpgradeDirection.h"

#include <vector>

namespace Velk {

class SimpleAnimationController;

/// What the level-up direction plays over, and whom it tells.
class UpgradeLevelUpSceneParameter final : public Object {
public:
    Action<> OnCompleteScene;
    Action<> OnVisibleLevelUp;
    std::vector<Handle<SimpleAnimationController>> FadeAnimationCtl;
    Handle<RectTransform> TargetRect;
    Velk::UpgradeType UpgradeType = Velk::UpgradeType::Character;
};

/// A pop-up that only plays the level-up direction and closes when it ends. Escape and the pad's cursor wait for it.
class UpgradeLevelUpScene final : public PopupScene<UpgradeLevelUpSceneParameter> {
public:
    using Parameter = UpgradeLevelUpSceneParameter;
    using UpgradeType = Velk::UpgradeType;
    static constexpr const char* LAYOUT = "New/Upgrade/UILevelUp";
    static constexpr int LAYOUT_PRIORITY = 4;

    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::NONE; }
    bool IsEnableEscape() const override { return false; }
    bool IsUIPadInputEnable() const override { return false; }

protected:
    Routine OnCreateSceneImpl() override;
    void FinishImpl() override;

private:
    VELK_REFLECT(UpgradeLevelUpScene);
};

} // namespace Velk
