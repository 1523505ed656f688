#include "engine/animation/AnimationMixer.h"

#include "engine/animation/AloneRootMotion.h"
#include "engine/animation/Animator.h"

namespace Engine {
bool AnimationMixer::IsValid() const {
    return static_cast<bool>(m_Animator);
}

void AnimationMixer::Play() {
    m_IsPlaying = IsValid();
    if (m_IsPlaying) {
        m_Animator->Wake();
    }
}

void AnimationMixer::Destroy() {
    m_IsPlaying = false;
    m_Animator = nullptr;
    m_Slots = {};
    m_Alone = nullptr;
    m_AloneClip = nullptr;
    onEvaluated.Clear();
    onNamedFloatsEvaluated.Clear();
}

void AnimationMixer::Connect(int input, Ptr<ClipInstance> instance) {
    Slot& slot = At(input);
    m_Alone = nullptr;
    m_AloneClip = nullptr;
    slot.instance = IsValid() ? std::move(instance) : nullptr;
    slot.boundClip = nullptr;
    if (slot.instance)
        Bind(*m_Animator, slot);
}

void AnimationMixer::Bind(Animator& animator, Slot& slot) {
    slot.boundClip = slot.instance->Clip();
    // A fade between two plays of one clip binds it in both inputs.
    const Slot& other = m_Slots[&slot == &m_Slots[0] ? 1 : 0];
    const bool isOtherOfClip = other.boundClip.Get() == slot.boundClip.Get();
    animator.m_Rig.Bind(animator.GetTransform(), *slot.boundClip, slot.binding,
                        isOtherOfClip ? &other.binding : nullptr);
}

void AnimationMixer::Evaluate(float seconds) {
    if (IsValid()) {
        EvaluateOn(*m_Animator, seconds);
    }
}

const AnimationMixer::Slot* AnimationMixer::Alone() const {
    const Slot& first = m_Slots[0];
    const Slot& second = m_Slots[1];
    const Slot* const alone = !first.instance ? &second : !second.instance ? &first : nullptr;
    // The share that a blend gives it, which is whole for any weight that counts but an infinite one.
    return alone && alone->instance && alone->weight > 0 && alone->weight / alone->weight == 1 &&
                   alone->instance->Clip()->Events().empty()
               ? alone
               : nullptr;
}

void AnimationMixer::EvaluateOn(Animator& animator, float seconds) {
    // A kept answer stands for as long as its input plays the clip it was found with.
    if (const Slot* const alone = m_Alone; alone && alone->instance.Get()->Clip().Get() == m_AloneClip.Get())
        return EvaluateAlone(animator, *alone, seconds);
    EvaluateUnkept(animator, seconds);
}

void AnimationMixer::EvaluateUnkept(Animator& animator, float seconds) {
    static_assert(INPUT_COUNT == 2, "a clip plays alone when the other input is empty");
    // The kept answer is taken only while its input plays the clip it was found with, which this binds it for.
    for (Slot& slot : m_Slots) {
        if (slot.instance && slot.instance->Clip().Get() != slot.boundClip.Get())
            Bind(animator, slot);
    }
    m_Alone = Alone();
    if (m_Alone) {
        if (m_AloneClip.Get() != m_Alone->instance->Clip().Get())
            m_AloneClip = m_Alone->instance->Clip();
        return EvaluateAlone(animator, *m_Alone, seconds);
    }
    EvaluateBlend(animator, seconds);
}

void AnimationMixer::EvaluateBlend(Animator& animator, float seconds) {
    const Ptr<AnimationMixer> keepAlive(this);
    // An event's handler may evaluate this mixer again, which then starts from an empty room of its own.
    std::vector<AnimationEvent> events = std::move(m_EventRoom);
    events.clear();
    RootDelta motion;
    // The first clip that counts takes the whole share: its own motion is blended in only if another clip counts too.
    RootDelta wholeMotion;
    bool isWhole = false;
    float totalWeight = 0;
    std::array<const Slot*, INPUT_COUNT> counted{};
    std::size_t countedCount = 0;
    for (const Slot& slot : m_Slots) {
        if (!slot.instance) {
            continue;
        }
        const std::size_t earlierEvents = events.size();
        const bool counts = slot.weight > 0;
        const RootDelta own = slot.instance->Advance(seconds, events, counts);
        if (!counts) {
            events.resize(earlierEvents);
            continue;
        }

        totalWeight += slot.weight;
        const float share = slot.weight / totalWeight;
        if (countedCount == 0 && share == 1) {
            wholeMotion = own;
            isWhole = true;
        } else {
            if (std::exchange(isWhole, false))
                motion = {Vector3::Lerp({}, wholeMotion.position, 1), Detail::WholeShareOf(wholeMotion.rotation)};
            motion = {Vector3::Lerp(motion.position, own.position, share),
                      Quaternion::Lerp(motion.rotation, own.rotation, share)};
        }
        counted[countedCount++] = &slot;
    }

    const auto localTime = [](const Slot& slot) { return slot.instance->LocalTime(); };
    if (countedCount == 1) {
        // Alone, a clip's values need no blending.
        animator.m_Rig.Pose(*counted[0]->instance->Clip(), counted[0]->binding, localTime(*counted[0]));
    } else {
        for (std::size_t index = 0; index < countedCount; ++index) {
            const Slot& slot = *counted[index];
            animator.m_Rig.Sample(*slot.instance->Clip(), slot.binding, localTime(slot), slot.weight);
        }
        animator.m_Rig.Apply(totalWeight);
    }

    animator.m_PendingMotion =
        isWhole ? Detail::JoinedWhole(animator.m_PendingMotion, wholeMotion) : animator.m_PendingMotion.Then(motion);
    if (!animator.m_PendingMotion.IsNone()) {
        animator.Wake();
    }
    onEvaluated();
    if (animator.m_Rig.HasFields())
        onNamedFloatsEvaluated();
    for (const AnimationEvent& event : events) {
        animator.Raise(event);
    }
    if (events.capacity() > m_EventRoom.capacity()) {
        events.clear();
        m_EventRoom = std::move(events);
    }
}

void AnimationMixer::EvaluateAlone(Animator& animator, const Slot& slot, float seconds) {
    static constexpr auto stepAndPose = [](Animator& animator, const Slot& slot, float seconds) {
        animator.m_Rig.StepAndPose(*slot.instance, slot.binding, seconds, animator.m_PendingMotion);
        if (!animator.m_PendingMotion.IsNone()) {
            animator.Wake();
        }
    };
    // The notices of the fields that a pose writes may let go of this mixer, which is kept alive for them and for
    // those told after them. That way is kept out of line, so that a rig of bones alone sets up nothing for it before
    // its step.
    if (animator.m_Rig.HasFields()) [[unlikely]] {
        [](AnimationMixer& mixer, Animator& animator, const Slot& slot, float seconds) __attribute__((noinline, cold)) {
            const Ptr<AnimationMixer> keepAlive(&mixer);
            stepAndPose(animator, slot, seconds);
            mixer.onEvaluated();
            if (animator.m_Rig.HasFields())
                mixer.onNamedFloatsEvaluated();
        }(*this, animator, slot, seconds);
        return;
    }
    // Without fields, stepping, posing and waking the animator call no other code: only those told after them may let
    // go of this mixer. A crowd's clips mostly drive bones alone, and its evaluations mostly have nobody to tell.
    stepAndPose(animator, slot, seconds);
    if (onEvaluated.IsEmpty())
        return;
    const Ptr<AnimationMixer> keepAlive(this);
    onEvaluated();
    if (animator.m_Rig.HasFields())
        onNamedFloatsEvaluated();
}

} // namespace Engine
