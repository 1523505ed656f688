#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Velk {

class SimpleAnimationController;

/// What the unlock belts share: the belt shows, then a full-screen tap target and its prompt appear; the tap hides
/// the belt and then reports the end. A tap before the belt has shown does nothing.
class UIUnlockTextDirection : public Component {
public:
    static constexpr const char* SHOW = "show";
    static constexpr const char* HIDE = "hide";

    /// Whether the tap target is shown, that is whether the direction waits for the tap.
    bool IsActiveTapScreen() const;

protected:
    /// Plays the belt; `onTapScreenActivated` once the tap target is shown, `onComplete` once the tap has hidden it.
    void PlayText(Action<> onComplete, Action<> onTapScreenActivated = {});
    /// Shown beside the tap target by the directions that have one.
    virtual Handle<SceneObject> TapAnimationObject() const { return nullptr; }

private:
    VELK_REFLECT(UIUnlockTextDirection);

    void ActivateTapScreen(const Action<>& onTapScreenActivated);
    void OnTap();
    void ShowTapTarget(bool show) const;

    Handle<SimpleAnimationController> m_Animation;
    Handle<Button> m_Button;
    Handle<SceneObject> m_TapScreenText;
    Action<> m_OnComplete;
};

} // namespace Velk
