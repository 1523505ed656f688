#pragma once

#include "app/binding/BindingNames.h"
#include "engine/animation/Animator.h"
#include "framework/binding/binders/Binder.h"

namespace Velk {

class AnimationPlayer;
class SimpleAnimationController;

/// Plays the entry that the text names, while its object is active. An empty text does nothing, unless the layout
/// sets `endOnEmpty`, as the view of a SimpleAnimationControllerViewModel does: its stop empties the name, and a
/// playing entry then ends at once, so that a looping clip comes to rest. The controller is the one beside it unless
/// the layout names another, such as that of a row whose own context binder is beside it.
class PlaySimpleAnimationControllerBinder final : public Binder<std::string> {
    VELK_REFLECT(PlaySimpleAnimationControllerBinder);
    void OnAwake() override;
    void OnValueChanged(const std::string& entryName) override;

    Handle<SimpleAnimationController> m_AnimationController;
    bool m_EndOnEmpty = false;
};

/// Enters the animator state that the text names. An empty text disables the animator.
class AnimatorBinder final : public Binder<std::string> {
    void OnAwake() override { m_Animator = GetComponent<Animator>(); }
    void OnValueChanged(const std::string& state) override;

    Handle<Animator> m_Animator;
};

/// Cuts to the clip on the character animation player beside it.
class AnimationPlayerPlayBinder final : public Binder<Ptr<AnimationClip>> {
    void OnAwake() override;
    void OnValueChanged(const Ptr<AnimationClip>& clip) override;

    Handle<AnimationPlayer> m_Player;
};

} // namespace Velk
