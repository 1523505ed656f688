#pragma once

#include "app/scenes/UIScene.h"
#include "data/stages/StageEnums.h"

namespace Velk {

class UITutorialDisplay;
class UITutorialHand;

struct InGameTutorialSceneParam final : Object {
    InGameTutorialType type{};
    /// The actions to do; 0 shows no count.
    int32_t maxCount = 0;
    /// The panel and the animated hand, each once its layout has loaded.
    Action<Handle<UITutorialDisplay>> onInitDisplay;
    Action<Handle<UITutorialHand>> onInitHand;
    /// After the panel has closed.
    Action<> onFinish;
};

/// Lays a tutorial panel and an animated hand over play while the player performs the taught action; closes when
/// told, once its panel has closed. Play's HUD stays in view under it, and Escape does not close it.
class InGameTutorialScene : public UIScene<InGameTutorialSceneParam> {
public:
    using SceneParam = InGameTutorialSceneParam;
    VELK_MEMBER_ENUM(Event, EndTutorial = 0);

    static constexpr const char* DISPLAY_LAYOUT = "New/InGameTutorial/UITutorialDisplay";
    static constexpr const char* HAND_LAYOUT = "New/InGameTutorial/UITutorial_hand";

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    bool HideUIOnPause() const override { return false; }
    bool IsEnableEscape() const override { return false; }
    bool ActiveInputBlock() const override { return false; }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::NONE; }

private:
    VELK_REFLECT(InGameTutorialScene);
    void StartImpl() override;
    bool EndTutorial(const Value& param = {});

    Handle<UITutorialDisplay> m_TutorialDisplay;
    Handle<UITutorialHand> m_TutorialHand;
};

} // namespace Velk
