/*
 * Moves a bar to a rate at once, by a tween or after a reserve time, changing either its fill or
 * one side of its rectangle. SetValue picks the path: SetImmediate writes the bar directly,
 * Animate builds the tween kept in m_Animation, and a reserve adds an entry to m_Reserved whose
 * delayed call comes back through OnReservedDue. Before a new tween starts, the running one and
 * the pending entries are completed, so one slide can stand for a whole burst.
 */
#include "app/widgets/gauges/UIGauge.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"

#include <limits>

namespace Velk {

VELK_REGISTER(UIGauge) {
    VELK_FIELDS(m_GaugeImage, m_MaxSize, m_Direction, m_AnimationType, m_FillClampMinValue, m_FillClampMaxValue);
    VELK_METHODS(CompleteTween);
}

bool UIGauge::IsFillMode() const {
    return m_GaugeImage && m_GaugeImage->Type() == ImageType::Filled;
}

float UIGauge::ShownFill(float rate) const {
    // With clamp values 0.1 and 0.9, a rate of 0.25 shows a fill of 0.1 + 0.8 * 0.25 = 0.3, and a
    // rate of 2 shows 0.9.
    return Math::Lerp(m_FillClampMinValue, m_FillClampMaxValue, std::clamp(rate, 0.0f, 1.0f));
}

bool UIGauge::IsFillAmountGreaterThan(float rate) const {
    // Looks at the fill of this moment, which during a slide lies between the old and the new
    // value.
    return m_GaugeImage && m_GaugeImage->FillAmount() > ShownFill(rate);
}

bool UIGauge::IsFillAmountLessThan(float rate) const {
    return m_GaugeImage && m_GaugeImage->FillAmount() < ShownFill(rate);
}

float UIGauge::SizeOf(Vector2 size) const {
    return m_Direction == Direction::Horizontal ? size.x : size.y;
}

// The parameter is a copy, so the caller's vector stays as it was and the other side is carried
// through: (200, 20) with length 50 gives (50, 20) when horizontal.
Vector2 UIGauge::WithSize(Vector2 size, float length) const {
    (m_Direction == Direction::Horizontal ? size.x : size.y) = length;
    return size;
}

void UIGauge::SetImmediate(float rate) {
    if (!m_GaugeImage)
        return;
    if (IsFillMode()) {
        // Read before the write, because the comparison below needs the old fill.
        const float before = m_GaugeImage->FillAmount();
        m_GaugeImage->SetFillAmount(ShownFill(rate));
        // Measured against the rate, not the shown fill, as the edge markers have always been told.
        if (std::abs(before - rate) > std::numeric_limits<float>::denorm_min())
            OnFillChange();
        return;
    }
    const Handle<RectTransform> rect = m_GaugeImage->GetRectTransform();
    // The clamp values play no part in size mode: a rate of 0.5 with an m_MaxSize of 300 makes a
    // length of 150.
    rect->SetSizeDelta(WithSize(rect->SizeDelta(), m_MaxSize * rate));
}

void UIGauge::SetValue(float rate, float duration, Action<> onComplete) {
    if (duration != 0 && m_AnimationType != AnimationType::None) {
        Animate(rate, duration, IsFillMode(), std::move(onComplete));
        return;
    }
    // Must come before SetImmediate: a slide writes its own end value as it completes and would
    // overwrite the new one.
    CompleteTween(true);
    const bool fillMode = IsFillMode();
    SetImmediate(rate);
    if (fillMode)
        onComplete();
}

void UIGauge::SetValue(float rate, float duration, float reserveTime, Action<> onComplete) {
    if (m_AnimationType == AnimationType::None) {
        const bool fillMode = IsFillMode();
        SetImmediate(rate);
        if (fillMode)
            onComplete();
        return;
    }
    // Shared by all pending changes, so the first to come due slides to the rate asked for last:
    // 0.8 and then 0.5 within the reserve time make one slide to 0.5.
    m_UpdateRate = rate;
    // Room for the burst of a fight in which many blows land within the reserve time; the two lists trade places,
    // so each gets it once.
    constexpr std::size_t RESERVED_ROOM = 32;
    if (m_Reserved.capacity() < RESERVED_ROOM)
        m_Reserved.reserve(RESERVED_ROOM);
    // The delayed call finds its entry by this number, since positions in the list shift when an
    // entry is erased.
    const int serial = ++m_ReservedSerial;
    // A reserve of 0 still waits for the next tween step.
    const Ptr<Tween> call = Tweens::DelayedCall(reserveTime, {this, [this, serial] { OnReservedDue(serial); }})
                                ->SetUnscaled()
                                ->SetTarget(this);
    // The mode is recorded now, and Animate later uses this record instead of reading the image
    // type again.
    m_Reserved.push_back({serial, call, duration, IsFillMode(), std::move(onComplete)});
}

void UIGauge::OnReservedDue(int serial) {
    const auto due = std::ranges::find(m_Reserved, serial, &Reserved::serial);
    // An entry that was completed in the meantime has left the list, and its call then does
    // nothing.
    if (due == m_Reserved.end())
        return;
    // Taken out of the list before Animate runs, because Animate completes all entries still
    // pending; left in, this one's callback would run before its slide had begun.
    Reserved change = std::move(*due);
    m_Reserved.erase(due);
    // No tween starts on an inactive object, but the callback still runs so that its caller is not
    // left waiting.
    if (!GetSceneObject()->IsActiveInHierarchy()) {
        change.onComplete();
        return;
    }
    Animate(m_UpdateRate, change.duration, change.fillMode, std::move(change.onComplete));
}

void UIGauge::CompleteReserved(bool withCallbacks) {
    // The lists trade places, so that neither needs new room for the next change.
    std::vector<Reserved> pending = std::exchange(m_Reserved, std::move(m_SpareReserved));
    // The loop walks a local list, so a callback may reserve a new change: it goes into
    // m_Reserved, does not disturb the loop and stays pending.
    for (Reserved& change : pending) {
        change.call->Kill();
        if (withCallbacks)
            change.onComplete();
    }
    pending.clear();
    m_SpareReserved = std::move(pending);
}

void UIGauge::CompleteAnimations(bool withCallbacks) {
    // Emptied before completing, so a callback that comes back into CompleteTween finds no running
    // tween and cannot complete this one twice.
    const Ptr<Tween> running = std::exchange(m_Animation, nullptr);
    if (!running)
        return;
    // A tween of its own always calls back as it completes; without callbacks it first forgets its own.
    if (!withCallbacks)
        running->OnComplete({});
    running->Complete();
}

void UIGauge::CompleteTween(bool withCallbacks) {
    CompleteReserved(withCallbacks);
    CompleteAnimations(withCallbacks);
}

void UIGauge::Animate(float rate, float duration, bool fillMode, Action<> onComplete) {
    if (!m_GaugeImage)
        return;
    switch (m_AnimationType) {
    case AnimationType::Decrease:
        if (fillMode) {
            // Saved because CompleteTween makes a running slide jump to its end. Putting the value
            // back lets the new slide start where the bar was last seen: caught at 0.6 on its way
            // to 0.2, it goes on from 0.6.
            const float present = m_GaugeImage->FillAmount();
            CompleteTween(true);
            m_GaugeImage->SetFillAmount(present);
            const float end = ShownFill(rate);
            // The subscribers present now are the ones told on every step.
            const Action<> onFill = OnFillChange;
            const Handle<Image> image = m_GaugeImage;
            m_Animation = Tweens::Fill(image, end, duration)
                              ->SetTarget(this)
                              ->OnUpdate({this, [onFill] { onFill(); }})
                              ->OnComplete({this, [image, end, onComplete] {
                                                image->SetFillAmount(end);
                                                onComplete();
                                            }});
        } else {
            const Handle<RectTransform> rect = m_GaugeImage->GetRectTransform();
            // Saved and put back for the same reason as the fill above. The end size is also built
            // from it, so the side that is not animated keeps its length.
            const Vector2 present = rect->SizeDelta();
            const Vector2 end = WithSize(present, m_MaxSize * rate);
            CompleteTween(true);
            rect->SetSizeDelta(present);
            m_Animation =
                Tweens::SizeDelta(rect, end, duration)->SetTarget(this)->OnComplete({this, [rect, end, onComplete] {
                                                                                         rect->SetSizeDelta(end);
                                                                                         onComplete();
                                                                                     }});
        }
        break;
    // The bar keeps its old value while its alpha falls from 1 to 0, and the new rate is written
    // by the kill step. That step is separate from the completion callback, so CompleteAnimations
    // does not remove it when it runs without callbacks.
    case AnimationType::Fade: {
        CompleteTween(true);
        const Handle<Image> image = m_GaugeImage;
        image->SetAlpha(1);
        // The caller's callback is not called, and the bar stays clear until the next fade.
        m_Animation =
            Tweens::Fade(Handle<Graphic>(image), 0, duration)->SetTarget(this)->OnKill({this, [this, rate] {
                                                                                            SetImmediate(rate);
                                                                                        }});
        break;
    }
    case AnimationType::None:
        break;
    }
}

// Both parameters are taken by value, because the coroutine must own them across the wait.
Routine UIGauge::DelayInvoke(float delay, Action<> callback) {
    co_await WaitSeconds(delay);
    callback();
}

void UIGauge::WhenDestroyed() {
    // Stopped without completing.
    for (Reserved& change : m_Reserved)
        change.call->Kill();
    m_Reserved.clear();
    // Finds the tweens by their target, so a new tween made here must also call SetTarget(this) to
    // be stopped with the gauge.
    Tweens::Kill(this);
    m_Animation = nullptr;
}

} // namespace Velk
