#pragma once

#include "app/sceneui/UIWindowBase.h"
#include "data/GameEnums.h"

namespace Engine {
class Button;
}

namespace Velk {

class SimpleAnimationController;
class UIEffectController;

/// The victory performance's window: its fades, its skip button and the screen effect of each mount type.
class UIVictoryMotion final : public UIWindowBase {
public:
    static constexpr const char* FADEOUT_ANIM_NAME = "fadeout";
    static constexpr const char* FADEIN_ANIM_NAME = "fadeIn";

    /// When the screen effect plays for a mount type, after the performance starts.
    struct EffectPlayInfo {
        MountType mountType{};
        float playAt = 0;
    };

    Routine PlayFadeOutAnimation();
    Routine PlayFadeInAnimation();
    /// Starts the fade-in when it is not playing, then jumps it to its end.
    void ImmediateEndFadeInAnimation();
    void SetInteractableSkipButton(bool interactable);
    /// Seconds; negative for a mount type without an effect.
    float GetEffectPlayTime(MountType mountType) const;
    /// Once.
    void PlayEffect();
    void StopEffect();
    bool IsStartedEffect() const { return m_IsStartedEffect; }
    /// The skip button's.
    void OnClickSkip();

private:
    VELK_REFLECT(UIVictoryMotion);
    Routine PlayAndWait(std::string name);

    Handle<SimpleAnimationController> m_AnimationController;
    Handle<UIEffectController> m_EffectCtrl;
    Handle<Button> m_SkipButton;
    std::vector<EffectPlayInfo> m_EffectPlayInfo;
    bool m_IsStartedEffect = false;
};

} // namespace Velk
