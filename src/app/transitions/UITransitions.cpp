/*
 * Starts a root's appearance or disappearance through the animation component that each transition
 * class looks for, then waits for its end. A missing component is not an error: the wait shrinks
 * to one frame, or to nothing for an animator. The coroutines take handles and strings by value,
 * because they outlive the call that creates them.
 */
#include "app/transitions/UITransitions.h"

#include "app/animation/SimpleAnimationController.h"
#include "app/transitions/UITransitionAnimationController.h"
#include "engine/animation/Animator.h"

namespace Velk {
namespace {

// PlayShow and PlayHide return null when the root has no controller, which tests false here and
// becomes the one-frame wait.
Routine WaitOrSkipFrame(Routine wait) {
    if (wait) {
        co_await wait;
    } else {
        co_await NextFrame();
    }
}

} // namespace

Handle<UITransitionAnimationController> TransitionAnimationUITransition::FindController(
    const Handle<SceneObject>& root) {
    return root->GetComponent<UITransitionAnimationController>();
}

Routine TransitionAnimationUITransition::PlayShow(const Handle<SceneObject>& root) {
    const auto controller = FindController(root);
    return controller ? controller->PlayShow() : nullptr;
}

Routine TransitionAnimationUITransition::PlayHide(const Handle<SceneObject>& root) {
    const auto controller = FindController(root);
    return controller ? controller->PlayHide() : nullptr;
}

Routine TransitionAnimationUITransition::Show(Handle<SceneObject> root) {
    co_await WaitOrSkipFrame(PlayShow(root));
}

Routine TransitionAnimationUITransition::Hide(Handle<SceneObject> root) {
    co_await WaitOrSkipFrame(PlayHide(root));
}

Handle<SimpleAnimationController> AnimationUITransition::FindController(const Handle<SceneObject>& root) {
    return root->GetComponent<SimpleAnimationController>();
}

RoutineHandle AnimationUITransition::Play(const Handle<SceneObject>& root, const std::string& clipName) {
    const auto controller = FindController(root);
    return controller ? controller->Play(clipName) : nullptr;
}

Routine AnimationUITransition::Run(Handle<SceneObject> root, std::string clipName) {
    // Started before the first suspension, so a single step of the routine is enough to set the
    // clip going.
    const RoutineHandle play = Play(root, clipName);
    co_await NextFrame();
    co_await play;
}

bool AnimatorUITransition::IsValid(const Handle<Animator>& animator, std::string_view stateName) {
    return !animator || (!animator->IsInTransition() && animator->CurrentState().IsName(stateName));
}

void AnimatorUITransition::Setup(const Handle<SceneObject>& root) {
    if (!m_Animator) {
        // Looked up once and kept, so a later call with another root still uses the first
        // animator.
        m_Animator = root->GetComponent<Animator>();
    }
    if (m_Animator) {
        m_lastStateHash = m_Animator->CurrentState().nameHash;
    }
}

bool AnimatorUITransition::IsPlay() const {
    if (!m_Animator || !m_Animator->States()) {
        return false;
    }
    const AnimatorStateInfo state = m_Animator->CurrentState();
    // A state noted at 0.4 of its length holds the wait until it reaches 1 or the hash changes,
    // whichever comes first. One that is already at 1 does not hold it.
    return state.nameHash == m_lastStateHash && state.normalizedTime < 1;
}

Routine AnimatorUITransition::Run(Handle<SceneObject> root, std::string trigger) {
    // The state has to be noted before the trigger is set, or the wait could be measured against
    // the state being entered.
    Setup(root);
    if (!m_Animator) {
        co_return;
    }
    m_Animator->SetTrigger(trigger);
    co_await NextFrame();
    co_await WaitWhile([&] { return IsPlay(); });
}

} // namespace Velk
