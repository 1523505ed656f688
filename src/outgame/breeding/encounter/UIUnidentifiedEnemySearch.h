#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Canvas;
class RectTransform;
} // namespace Engine

namespace Velk {

class Character;
class SimpleAnimationController;

/// The reticle that locks onto a mount monster not identified yet: it follows the point between the monster's body
/// and its status marker while the monster lies in front of the camera, and reports once its "start" clip has run
/// through, counting only frames that are not paused.
class UIUnidentifiedEnemySearch : public Component {
public:
    static constexpr const char* ASSET_PATH = "New/InGameMain/UIUnidentifiedReticleDirection";
    static constexpr const char* RETICLE_START_ANIMATION = "start";

    /// Locks onto the target; `onLockedOn` runs on the first unpaused frame after the clip's length. Without a reticle
    /// or a target it runs at once. A second call replaces the first.
    void StartLockOnDirection(const Handle<Character>& target, Action<> onLockedOn);
    /// Forgets the target: the reticle hides on its next frame.
    void StopLockOnDirection() { m_Target = nullptr; }
    void Pause();
    void Resume();
    /// Runs the pending report (once) and ends the lock-on.
    void ForceFinish();
    void HideImmediately();

    bool IsPaused() const { return m_IsPaused; }
    bool IsLockingOn() const { return m_LockOn.IsRunning(); }

private:
    VELK_REFLECT(UIUnidentifiedEnemySearch);
    Routine LockOnRoutine(float duration);
    bool StartClipIsCurrent();
    void SetVisible(bool visible);

    Handle<Canvas> m_ReticleCanvas;
    Handle<RectTransform> m_ReticleCanvasRect;
    Handle<RectTransform> m_ReticleRect;
    Handle<SimpleAnimationController> m_ReticleAnimation;

    Handle<Character> m_Target;
    Action<> m_OnLockedOn;
    RoutineHandle m_LockOn;
    bool m_IsPaused = false;
};

} // namespace Velk
