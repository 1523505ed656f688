#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Tween;
}

namespace Velk {

class BreakModule;
class Character;
class SimpleAnimationController;
class UIEffectController;
class ZoomBlurControllData;

/// The cut-in of a boss's break: an effect, the clip "Break" and, after a delay of real time, a full-screen zoom
/// blur. A boss status window owns one for the boss it shows.
class UIIngameBossBreakCutin : public Component {
public:
    static constexpr const char* BREAK_ANIMATION = "Break";

    /// Follows the target's break, with callbacks for the start of the cut-in and for the end of its clip.
    void Setup(const Handle<Character>& target, Action<> onBreakStart, Action<> onBreakEnd);
    /// Lets go of the target, and drops a blur still waiting.
    void Dispose();
    void DestroyThis();
    /// Seconds of the "Break" clip; 0 without it.
    float EffectDirectionLength();
    void OnBreakEffect();

private:
    VELK_REFLECT(UIIngameBossBreakCutin);
    void WhenDestroyed() override { Dispose(); }
    void KillBlur();

    Handle<SimpleAnimationController> m_AnimationController;
    Handle<SceneObject> m_EffectRoot;
    Handle<UIEffectController> m_EffectController;
    Ptr<ZoomBlurControllData> m_ZoomBlurData;

    Handle<Character> m_Target;
    Ptr<BreakModule> m_TargetBreakModule;
    Action<> m_OnBreakStart;
    Action<> m_OnBreakEnd;
    std::optional<float> m_BreakAnimationLength;
    Ptr<Tween> m_Blur;
};

/// A window with a show and a hide clip.
class UICollectCutinPickup : public Component {
public:
    void ShowUI();
    void HideUI();

private:
    VELK_REFLECT(UICollectCutinPickup);

    Handle<SimpleAnimationController> m_AnimationCtrl;
};

} // namespace Velk
