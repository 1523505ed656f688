#pragma once

#include "app/systemui/Alert.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Canvas;
class Text;
} // namespace Engine

namespace Velk {

class UITransitionAnimationController;

/// The view of an alert. Only the first press of a button counts.
class UIAlert : public Component {
public:
    /// `onClose` is told whether the game goes on, as opposed to back to the title.
    void Setup(const Alert& alert, Action<bool> onClose);
    void PressContinue();
    void PressCancel();

private:
    VELK_REFLECT(UIAlert);

    void UpdateStep() override { FollowSystemCamera(); }
    void FollowSystemCamera();
    void Finish(Action<> action, bool goesOn);

    Handle<SceneObject> m_TitleObject;
    Handle<Text> m_TitleLabel;
    Handle<Text> m_MessageLabel;
    Handle<Text> m_SubmitButtonLabel;
    Handle<Button> m_SubmitButton;
    Handle<Button> m_CancelButton;
    Handle<UITransitionAnimationController> m_Transition;
    Handle<Canvas> m_Canvas;

    Action<> m_ContinueAction;
    Action<> m_CancelAction;
    Action<bool> m_OnClose;
    /// As of Setup: the action tests false once its owner is gone.
    bool m_HasContinueAction = false;
    bool m_BackToTitleOnCancel = true;
};

} // namespace Velk
