#pragma once

#include "app/scenes/UIScene.h"
#include "ingame/boss/UIBossDefeatController.h"

namespace Velk {

class BossDefeatDirectionController;
class Character;
class UIInstance;

struct BossDefeatSceneParameter final : Object {
    Handle<Character> Target;
    UIBossDefeatController::BossDefeatAnimType DefeatAnimType = UIBossDefeatController::BossDefeatAnimType::Boss;
    /// Once the direction has ended.
    Action<> onFinished;
};

/// The defeat direction of a boss over play: the HUD hides, the direction runs, the HUD comes back and the caller
/// goes on. Neither Escape nor the pad's navigation reach it.
class BossDefeatScene : public UIScene<BossDefeatSceneParameter> {
public:
    using Parameter = BossDefeatSceneParameter;
    static constexpr const char* DIRECTION_UI = "New/InGameMain/UIBossDefeat";

    BossDefeatScene();
    ~BossDefeatScene() override;

    bool IsEnableEscape() const override { return false; }
    bool IsUIPadInputEnable() const override { return false; }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::NONE; }

private:
    VELK_REFLECT(BossDefeatScene);
    Routine OnCreateSceneImpl() override;
    void StartImpl() override;
    Routine Direction();

    Ptr<UIInstance> m_Layout;
    Handle<class UIBossDefeat> m_Ui;
    Ptr<BossDefeatDirectionController> m_Ctrl;
    /// The direction waits for it as for the layout, whichever comes first.
    bool m_IsControllerLoaded = false;
};

} // namespace Velk
