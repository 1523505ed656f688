#pragma once

#include "engine/scene/Component.h"

namespace Velk {

class SimpleAnimationController;
class UIEffectController;

/// One defeat banner: its animation, its effect, and the defeat sound a moment later in game time, so that the
/// slow motion stretches the wait.
class UIBossDefeatAnimator : public Component {
public:
    static constexpr const char* BOSS_DEFEAT_ANIMATION = "BossDefeat";
    static constexpr float SOUND_DELAY = 0.15f;

    void Play();

private:
    VELK_REFLECT(UIBossDefeatAnimator);
    Routine PlaySound();

    Handle<SimpleAnimationController> m_AnimationController;
    Handle<UIEffectController> m_EffectController;
};

} // namespace Velk
