/*
 * Runs the position, rotation, scale and colour tweens of episode views and keeps a list of those
 * still running. The public Do methods pass their target to a shared helper or straight to Start,
 * which ends the running tween of the same kind on that target, then applies the end value or
 * starts a new tween. A finished tween takes itself off the list before it calls back. Callbacks
 * can therefore change the list while it is being walked, and the loops here are written for that.
 * Each controller has its own list, so it does not replace tweens that another controller started
 * on the same target.
 */
#include "episode/ui/EpisodeTweenControllers.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"

namespace Velk {

using Types = EpisodeTweenerList::Types;

// The list.

bool EpisodeTweenerList::Context::IsPlaying() const {
    return tweener && tweener->IsPlaying();
}

// Does nothing once the tween has ended, so a late call can't complete it a second time.
void EpisodeTweenerList::Context::Abort() {
    if (!IsPlaying())
        return;
    // The tweener is cleared only after Complete, because the completion finds its list entry by
    // comparing tweeners. The local pointer keeps the tween alive while its callbacks run.
    const Ptr<Tween> running = tweener;
    running->Complete();
    tweener = nullptr;
}

bool EpisodeTweenerList::TryAbort(Types type, const Handle<Component>& target) {
    bool found = false;
    for (std::size_t index = m_TweenerList.size(); index-- > 0;) {
        // Abort runs a callback that may remove several entries. If three entries shrink to one
        // while index 2 is handled, index 1 is out of range and is skipped, and index 0 is still
        // looked at.
        if (index >= m_TweenerList.size())
            continue;
        // A copy of the pointer, not a reference, so the context outlives its removal from the
        // list during Abort.
        const Ptr<Context> entry = m_TweenerList[index];
        if (!entry->IsMatch(type, target))
            continue;
        found = true;
        entry->Abort();
        // A playing tween has usually removed its entry on completion; this also drops an entry
        // whose tween had already stopped.
        std::erase(m_TweenerList, entry);
    }
    return found;
}

void EpisodeTweenerList::AbortAll() {
    // The loop walks a copy, because each completion erases from m_TweenerList.
    const std::vector<Ptr<Context>> entries = m_TweenerList;
    for (const Ptr<Context>& entry : entries)
        entry->Abort();
    m_TweenerList.clear();
}

Ptr<IEpisodeTweenContext> EpisodeTweenerList::Start(Types type, const Handle<Component>& target, float duration,
                                                    TweenEase easing, const Action<>& callback,
                                                    const Action<>& applyAtOnce, const Func<Ptr<Tween>(float)>& start) {
    // The old tween ends and calls back before the new value is applied, so the new value is the
    // one that stays.
    TryAbort(type, target);
    // Without a target only the callback runs, so the actions passed in may use their target
    // without a test. The callback is called even when it is the default empty one.
    if (duration <= 0 || !target) {
        if (target)
            applyAtOnce();
        callback();
        return nullptr;
    }
    const auto context = Make<Context>(target, type);
    // In fast-forward mode a tween of 2 seconds runs for 0.4. The mode is read only here, so
    // changing it leaves running tweens at their length.
    const Ptr<Tween> tween = start(IsFastforwardMode ? duration * FAST_FORWARD_MODE : duration);
    // The tween holds the completion below; a strong pointer to itself in there would keep it
    // alive for good.
    const Weak<Tween> self = tween;
    tween->SetEase(easing)->OnComplete(
        {this, [this, self, callback] {
             // The entry goes before the callback, so a callback that starts the same kind of
             // tween on the same target doesn't find the finished one.
             std::erase_if(m_TweenerList, [&](const Ptr<Context>& entry) { return self == entry->tweener; });
             callback();
         }});
    context->SetTweener(tween);
    m_TweenerList.push_back(context);
    // The caller gets a context of its own on the same tween. Aborting it clears only that
    // context's tweener, while the tween's completion removes the list's entry.
    const auto copy = Make<Context>(target, type);
    copy->SetTweener(tween);
    return copy;
}

// The operations that a rectangle and a plain transform share.

Ptr<IEpisodeTweenContext> EpisodeTweenerList::LocalMove(const Handle<Transform>& transform, float time,
                                                        Vector3 moveValue, TweenEase easeType,
                                                        const Action<>& callback) {
    return Start(
        Types::ChangePosition, transform, time, easeType, callback,
        {this, [transform, moveValue] { transform->SetLocalPosition(moveValue); }},
        {this, [transform, moveValue](float duration) { return Tweens::LocalMove(transform, moveValue, duration); }});
}

Ptr<IEpisodeTweenContext> EpisodeTweenerList::Rotate(const Handle<Transform>& transform, float time,
                                                     Quaternion rotValue, TweenEase easeType,
                                                     const Action<>& callback) {
    return Start(Types::ChangeRotation, transform, time, easeType, callback,
                 {this, [transform, rotValue] { transform->SetLocalRotation(rotValue); }},
                 {this, [transform, rotValue](float duration) {
                      // The start rotation is read through the first function, and each step is
                      // written through the second.
                      return Tweens::To(
                          transform, [transform] { return transform->Rotation(); },
                          [transform](const Quaternion& turned) { transform->SetRotation(turned); }, rotValue,
                          duration);
                  }});
}

Ptr<IEpisodeTweenContext> EpisodeTweenerList::Scale(const Handle<Transform>& transform, float time, Vector3 scale,
                                                    TweenEase easeType, const Action<>& callback) {
    // The scale is the final local scale, not a factor on the present one.
    return Start(Types::ChangeScale, transform, time, easeType, callback,
                 {this, [transform, scale] { transform->SetLocalScale(scale); }},
                 {this, [transform, scale](float duration) { return Tweens::Scale(transform, scale, duration); }});
}

Ptr<IEpisodeTweenContext> EpisodeTweenerList::PunchPosition(const Handle<Transform>& transform, float duration,
                                                            Vector3 strength, int vibrato, bool snapping,
                                                            TweenEase easeType, const Action<>& callback) {
    // A punch has no end value to apply, so the action for a duration of 0 is empty and only the
    // callback runs. It counts as a position tween: a move to x = 100 that is still running first
    // jumps to 100, and the shake starts from there.
    return Start(Types::ChangePosition, transform, duration, easeType, callback, {},
                 {this, [transform, strength, vibrato, snapping](float length) {
                      return Tweens::PunchPosition(transform, strength, length,
                                                   Swing{.vibrato = vibrato, .elasticity = 1, .snapping = snapping});
                  }});
}

// A rectangle.

Ptr<IEpisodeTweenContext> EpisodeTweenController::DoLocalMove(float time, Vector3 moveValue, TweenEase easeType,
                                                              Action<> callback) {
    return LocalMove(m_Transform, time, moveValue, easeType, callback);
}

Ptr<IEpisodeTweenContext> EpisodeTweenController::DoRotate(float time, Quaternion rotValue, TweenEase easeType,
                                                           Action<> callback) {
    return Rotate(m_Transform, time, rotValue, easeType, callback);
}

Ptr<IEpisodeTweenContext> EpisodeTweenController::DoScale(float time, Vector3 scale, TweenEase easeType,
                                                          Action<> callback) {
    return Scale(m_Transform, time, scale, easeType, callback);
}

Ptr<IEpisodeTweenContext> EpisodeTweenController::DoPunchPosition(float duration, Vector3 strength, int vibrato,
                                                                  bool snapping, TweenEase easeType,
                                                                  Action<> callback) {
    return PunchPosition(m_Transform, duration, strength, vibrato, snapping, easeType, callback);
}

Ptr<IEpisodeTweenContext> EpisodeTweenController::DoAnchorPos(float time, Vector3 moveValue, TweenEase easeType,
                                                              Action<> callback) {
    // The target is the same rectangle that DoLocalMove uses, so either move ends the other. Only
    // x and y count: (3, 4, 5) moves the anchor to (3, 4).
    const Handle<RectTransform> rect = m_Transform;
    const Vector2 position(moveValue.x, moveValue.y);
    return Start(Types::ChangePosition, rect, time, easeType, callback,
                 {this, [rect, position] { rect->SetAnchoredPosition(position); }},
                 {this, [rect, position](float duration) { return Tweens::AnchoredMove(rect, position, duration); }});
}

// A rectangle's graphic.

Color EpisodeTweenControllerImageBase::ValidateColor(const Color& current, float r, float g, float b, float a) {
    // Zero is a real value and only a negative one keeps the current component: with (0.2, 0.4,
    // 0.6, 1) as current, the arguments (-1, 0, -1, 0.5) give (0.2, 0, 0.6, 0.5).
    return {r < 0 ? current.r : r, g < 0 ? current.g : g, b < 0 ? current.b : b, a < 0 ? current.a : a};
}

Ptr<IEpisodeTweenContext> EpisodeTweenControllerImageBase::DoFade(float animTime, float to, TweenEase easeType,
                                                                  Action<> callback) {
    // Fades and recolours share one kind on the graphic, so a fade first brings a running recolour
    // to its end colour and then changes only the alpha.
    const Handle<Graphic> image = m_Image;
    return Start(Types::ChangeColor, image, animTime, easeType, callback, {this, [image, to] { image->SetAlpha(to); }},
                 {this, [image, to](float duration) { return Tweens::Fade(image, to, duration); }});
}

Ptr<IEpisodeTweenContext> EpisodeTweenControllerImageBase::DoFadeColor(float animTime, Color endColor,
                                                                       TweenEase easeType, Action<> callback) {
    const Handle<Graphic> image = m_Image;
    return Start(Types::ChangeColor, image, animTime, easeType, callback,
                 {this, [image, endColor] { image->SetColor(endColor); }},
                 {this, [image, endColor](float duration) { return Tweens::Recolor(image, endColor, duration); }});
}

Ptr<IEpisodeTweenContext> EpisodeTweenControllerImageBase::DoFadeColor(float animTime, float r, float g, float b,
                                                                       float a, TweenEase easeType, Action<> callback) {
    // White only fills in for a missing image; Start then finds no target and just calls back.
    const Color current = m_Image ? m_Image->GetColor() : Color::White();
    return DoFadeColor(animTime, ValidateColor(current, r, g, b, a), easeType, std::move(callback));
}

// A plain transform.

Ptr<IEpisodeTweenContext> EpisodeTweenControllerTransform::DoLocalMove(float time, Vector3 moveValue,
                                                                       TweenEase easeType, Action<> callback) {
    // Uses the same shared helper as the rectangle controller, so replacement, fast-forward and
    // callbacks work alike for both.
    return LocalMove(m_Transform, time, moveValue, easeType, callback);
}

Ptr<IEpisodeTweenContext> EpisodeTweenControllerTransform::DoRotate(float time, Quaternion rotValue, TweenEase easeType,
                                                                    Action<> callback) {
    return Rotate(m_Transform, time, rotValue, easeType, callback);
}

Ptr<IEpisodeTweenContext> EpisodeTweenControllerTransform::DoScale(float time, Vector3 scale, TweenEase easeType,
                                                                   Action<> callback) {
    return Scale(m_Transform, time, scale, easeType, callback);
}

Ptr<IEpisodeTweenContext> EpisodeTweenControllerTransform::DoPunchPosition(float duration, Vector3 strength,
                                                                           int vibrato, bool snapping,
                                                                           TweenEase easeType, Action<> callback) {
    // With a duration of 0 or less the transform is not shaken, though a position tween still
    // running on it is brought to its end first.
    return PunchPosition(m_Transform, duration, strength, vibrato, snapping, easeType, callback);
}

} // namespace Velk
