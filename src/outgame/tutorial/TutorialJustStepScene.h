#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/UIWindowBase.h"
#include "engine/math/Vector2.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Velk {

class Character;
class PlayerController;
class SimpleAnimationController;
struct TouchInfo;

struct TutorialJustStepSceneParam final : Object {
    /// Once the screen has gone.
    Action<> onFinish;
};

/// Asks the player to flick to the left over play, and turns the first such flick into a step; a tap on its start
/// button begins the wait.
class TutorialJustStepScene : public UIScene<TutorialJustStepSceneParam> {
public:
    using SceneParam = TutorialJustStepSceneParam;
    VELK_MEMBER_ENUM(Event, CloseWindow = 0, StartTutorial = 1);
    static constexpr const char* LAYOUT = "New/InGameMain/TutorialJustStep";

    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::NONE; }
    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    bool IsEnableEscape() const override { return false; }

private:
    VELK_REFLECT(TutorialJustStepScene);
    void StartImpl() override;
    void FinishImpl() override;
    void OnCompleteDestroyScene() override;
    bool CloseWindow();
    bool StartTutorial();

    Handle<class UITutorialJustStep> m_JustStep;
};

/// The just-step screen's UI: hidden until its tutorial starts, then it waits for a flick to the left that begins on
/// the left half of the screen.
class UITutorialJustStep : public Component {
public:
    void Setup(Handle<Character> character, Handle<PlayerController> playerController);
    /// Listens for flicks and lets touches reach the UI.
    void StartTutorial();
    void EndTutorial();
    /// Whether a flick of that start and vector is the step asked for.
    bool IsStepFlick(const TouchInfo& touch, Vector2 flick) const;
    bool IsWaiting() const { return m_IsWaiting; }

private:
    VELK_REFLECT(UITutorialJustStep);
    void OnFlick(const TouchInfo& touch, Vector2 flick);
    void SetShown(bool isShown);

    Handle<SimpleAnimationController> m_Animation;
    Handle<Image> m_BgImage;
    Handle<Image> m_HandImage;
    Handle<Character> m_Character;
    Handle<PlayerController> m_PlayerController;
    Subscription m_FlickSubscription;
    bool m_IsWaiting = false;
};

/// A tutorial's start window: a tap-to-start button, whose first tap alone is told, and a menu button.
class UITutorialStart : public UIWindowBase {
public:
    void Setup() {}
    void TapToStartEvent();
    void ClickMenuButton() { OnClickMenuButton.Invoke(); }

    Action<> OnTapToStart;
    Action<> OnClickMenuButton;

private:
    VELK_REFLECT(UITutorialStart);

    Handle<SceneObject> m_TapToStartButton;
};

} // namespace Velk
