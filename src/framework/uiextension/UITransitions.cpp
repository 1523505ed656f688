/*
 * Plays show and hide transitions by driving one eased value over time. Show and Hide go through
 * Play to Fade, which starts the coroutine and hands the values to the subclass's Apply. The state
 * changes in the start and finish callbacks, so a fade stopped halfway stays Showing or Hiding.
 */
#include "framework/uiextension/UITransitions.h"

#include "engine/core/Clock.h"

namespace Nivora::UIExtension {

// None permits both a show and a hide. After a show is killed halfway, CanShow stays false and
// CanHide is true.
bool UITransitionBase::CanShow() const {
    return CurrentState() != UITransitionState::Show && CurrentState() != UITransitionState::Showing;
}

bool UITransitionBase::CanHide() const {
    return CurrentState() != UITransitionState::Hide && CurrentState() != UITransitionState::Hiding;
}

void UITransitionBase::Fade(float duration, float from, float to, Ease::Type easeType, OnStartTransotion onStart,
                            OnUpdateTransotion onUpdate, OnCompleteTransotion onComplete) {
    // The old fade has to end first, or both would write values in turn.
    Kill();
    onStart();
    if (duration <= 0) {
        onUpdate(to);
        onComplete();
        return;
    }
    m_FadeCoroutine =
        StartRoutine(Interpolate(duration, from, to, easeType, std::move(onUpdate), std::move(onComplete)));
}

Routine UITransitionBase::Interpolate(float duration, float from, float to, Ease::Type easeType,
                                      OnUpdateTransotion onUpdate, OnCompleteTransotion onComplete) {
    const Ease::Execute curve = Ease::Resolve(easeType);
    // With a duration of 0.4 and frames of 0.15 the curve is read at 0, 0.15 and 0.3; the frame at
    // 0.45 leaves the loop and gets the exact end value.
    for (float timer = 0; timer <= duration;) {
        onUpdate(curve(from, to, timer / duration));
        timer += Clock::DeltaTime();
        co_await NextFrame();
    }
    onUpdate(to);
    onComplete();
}

VELK_REGISTER(UIValueTransition) {
    VELK_FIELDS(m_CurrentState, m_ShowDuration, m_HideDuration);
}

void UIValueTransition::Show(OnCompleteTransotion onComplete) {
    Play(true, std::move(onComplete));
}

void UIValueTransition::Hide(OnCompleteTransotion onComplete) {
    Play(false, std::move(onComplete));
}

void UIValueTransition::Play(bool isShowing, OnCompleteTransotion onComplete) {
    // A show requested before the start step takes the initial state now, so WhenStarted can't
    // reset the running transition later.
    PrepareOnce();
    const float from = isShowing ? 0 : 1;
    const auto start = [this, isShowing, from] {
        m_CurrentState = isShowing ? UITransitionState::Showing : UITransitionState::Hiding;
        // Set before activation, so the object doesn't appear with an old value.
        Apply(from);
        if (isShowing) {
            SetPresent(true);
        }
    };
    const auto finish = [this, isShowing, onComplete] {
        JumpTo(isShowing);
        onComplete();
    };
    Fade(isShowing ? m_ShowDuration : m_HideDuration, from, 1 - from, EaseOf(isShowing), {this, start},
         {this, &UIValueTransition::Apply}, {this, finish});
}

void UIValueTransition::JumpTo(bool isShown) {
    Apply(isShown ? 1 : 0);
    SetPresent(isShown);
    m_CurrentState = isShown ? UITransitionState::Show : UITransitionState::Hide;
}

void UIValueTransition::PrepareOnce() {
    if (!std::exchange(m_IsPrepared, true)) {
        Prepare();
    }
}

VELK_REGISTER(UITransitionAlphaFade) {
    VELK_FIELDS(m_CanvasGroup, m_IsInitialShow, m_EaseType);
}

VELK_REGISTER(UITransitionMove::Target) {
    VELK_FIELDS(m_Rect, m_Offset);
}

VELK_REGISTER(UITransitionMove) {
    VELK_FIELDS(m_TargetList, m_ShowEaseType, m_HideEaseType);
}

void UITransitionMove::Prepare() {
    for (Target& target : m_TargetList) {
        target.Initialize();
    }
    // Both ends derive from the positions just recorded: a rectangle at x 0 with an offset of -200
    // waits at -200.
    if (CurrentState() == UITransitionState::Hide) {
        Apply(0);
    }
}

void UITransitionMove::Apply(float value) {
    for (const Target& target : m_TargetList) {
        target.m_Rect->SetLocalPosition(Vector3::Lerp(target.HidePosition(), target.ShowPosition(), value));
    }
}

VELK_REGISTER(UITransitionScale) {
    VELK_FIELDS(m_IsInitialShow, m_TargetRect, m_EaseType);
}

void UITransitionScale::Apply(float value) {
    constexpr float MIN_SCALE = 0.001f;
    // Limits only the low end: 0 becomes 0.001, which keeps the scale invertible, while 1.1 passes
    // through.
    const float scale = std::max(value, MIN_SCALE);
    m_TargetRect->SetLocalScale({scale, scale, m_TargetRect->LocalScale().z});
}

} // namespace Nivora::UIExtension
