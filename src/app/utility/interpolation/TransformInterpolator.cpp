/*
 * Animates a transform's position, rotation and scale through three independent channels.
 * Translate, Rotate and Scaling each start their channel from the current local value and return
 * the component for chaining. UpdateStep then advances the playing channels and writes each value
 * through the channel's own setter. Looking at a target comes first in a step, so the channels
 * have the last word. Turning play off freezes the channels and also lets a Wait finish.
 */
#include "app/utility/interpolation/TransformInterpolator.h"

namespace Velk {

VELK_REGISTER(TransformInterpolator) {
    VELK_FIELDS(play);
}

TransformInterpolator& TransformInterpolator::Translate(float duration, Vector3 target, const Curve& ease, Vector3 add,
                                                        const Curve& addCurve) {
    Animate(m_Translate, duration, GetTransform()->LocalPosition(), target, ease, add, addCurve);
    return *this;
}

TransformInterpolator& TransformInterpolator::Rotate(float duration, Vector3 target, const Curve& ease, Vector3 add,
                                                     const Curve& addCurve, bool angleMode) {
    // Choosing afresh on each call keeps an earlier mode from lingering. Null makes Animate create
    // a plain Vector3Interpolator, which goes from 350 to 10 by way of 180.
    m_Rotate.interpolator = angleMode ? std::make_unique<AngleVector3Interpolator>() : nullptr;
    Animate(m_Rotate, duration, GetTransform()->LocalEulerAngles(), target, ease, add, addCurve);
    return *this;
}

TransformInterpolator& TransformInterpolator::Scaling(float duration, Vector3 target, const Curve& ease, Vector3 add,
                                                      const Curve& addCurve) {
    Animate(m_Scaling, duration, GetTransform()->LocalScale(), target, ease, add, addCurve);
    return *this;
}

void TransformInterpolator::Animate(Channel& channel, float duration, Vector3 current, Vector3 target,
                                    const Curve& ease, Vector3 add, const Curve& addCurve) {
    // Without a duration the target is applied at once, even while play is off, and the old
    // animation is discarded so that it cannot overwrite the target later.
    if (duration <= 0) {
        channel.interpolator.reset();
        (*GetTransform().*channel.set)(target);
        return;
    }
    // An interpolator that is already there is reused and keeps its loopType.
    if (!channel.interpolator)
        channel.interpolator = std::make_unique<Vector3Interpolator>();
    channel.interpolator->Set(duration, current, target, ease, add, addCurve);
    // Set leaves the clock where it was, so Play is needed to start from 0.
    channel.interpolator->Play();
}

TransformInterpolator& TransformInterpolator::LookAt(Handle<Transform> target) {
    // One variant holds either a transform or a point, so this replaces an earlier point, and a
    // null target ends the looking.
    m_LookAt = std::move(target);
    return *this;
}

TransformInterpolator& TransformInterpolator::LookAt(Vector3 point) {
    m_LookAt = point;
    return *this;
}

bool TransformInterpolator::IsPlaying() const {
    return play && (m_Translate.IsPlaying() || m_Rotate.IsPlaying() || m_Scaling.IsPlaying());
}

RoutineHandle TransformInterpolator::Wait() {
    return StartRoutine(WaitWhilePlaying());
}

Routine TransformInterpolator::WaitWhilePlaying() {
    // The condition covers all channels, so an animation started during the wait prolongs it.
    co_await WaitWhile([this] { return IsPlaying(); });
}

void TransformInterpolator::UpdateStep() {
    Transform& transform = *GetTransform();
    if (const auto* point = std::get_if<Vector3>(&m_LookAt))
        transform.LookAt(*point);
    else if (const auto& target = std::get<Handle<Transform>>(m_LookAt))
        transform.LookAt(target->Position());

    for (Channel* channel : {&m_Translate, &m_Rotate, &m_Scaling}) {
        if (play && channel->IsPlaying())
            (transform.*channel->set)(channel->interpolator->Update());
    }
}

} // namespace Velk
