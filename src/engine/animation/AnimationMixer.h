#pragma once

#include "engine/animation/ClipInstance.h"
#include "engine/animation/Rig.h"
#include "engine/core/Action.h"

#include <array>

namespace Engine {

class Animator;

/// Blends two clip instances onto an animator; get one from `Animator::CreateMixer`. The weights count in proportion to
/// each other. Whatever it no longer drives keeps its last pose.
class AnimationMixer : public Object {
public:
    static constexpr int INPUT_COUNT = 2;

    explicit AnimationMixer(Handle<Animator> animator) : m_Animator(animator) {}

    /// Null disconnects. The input keeps its weight, at first 0.
    void Connect(int input, Ptr<ClipInstance> instance);
    void Disconnect(int input) { Connect(input, nullptr); }
    const Ptr<ClipInstance>& Input(int input) const { return At(input).instance; }
    float Weight(int input) const { return At(input).weight; }
    void SetWeight(int input, float weight) {
        At(input).weight = weight;
        m_Alone = nullptr;
    }

    /// While it plays, its animator evaluates it every frame by the scaled time. It starts stopped.
    bool IsPlaying() const { return m_IsPlaying; }
    void Play();
    void Stop() { m_IsPlaying = false; }

    /// Advances the inputs, poses the objects and raises the clips' events: now, playing or not, active or not.
    /// The root motion joins that of the animator's next frame.
    void Evaluate(float seconds = 0);

    /// False once it or its animator is destroyed; it then does nothing.
    bool IsValid() const;
    void Destroy();

    /// Raised when an evaluation has posed the objects and set the named floats.
    Action<> onEvaluated;
    /// Raised after `onEvaluated` once a clip bound into its animator drives a field or a named float. Until then every
    /// named float reads 0 at each evaluation, as at the one before, so that a job which only reads them would find
    /// nothing new: a crowd's skeletons mostly carry none, and are evaluated on every frame.
    Action<> onNamedFloatsEvaluated;

private:
    friend class Animator;

    struct Slot {
        Ptr<ClipInstance> instance;
        Rig::Binding binding;
        /// The clip that `binding` was made for: an instance restarted on another clip is bound again before it is
        /// evaluated.
        Ptr<AnimationClip> boundClip;
        float weight = 0;
    };

    /// The same for the animator that plays it, which is known to stand.
    void EvaluateOn(Animator& animator, float seconds);
    /// The one input that plays, when the other is empty, it counts and its clip has no events: a character mostly
    /// plays one clip alone, which takes the whole share and needs no blending.
    const Slot* Alone() const;
    /// Binds again each input whose instance now plays another clip than it was bound for, then works out `Alone()`
    /// again and keeps it with the clip it found, bound for it, and evaluates by it. Out of line: a mixer mostly
    /// finds the answer it kept.
    [[gnu::noinline]] void EvaluateUnkept(Animator& animator, float seconds);
    /// Evaluates that input as the blend of one clip would, without gathering events or blending the motion.
    void EvaluateAlone(Animator& animator, const Slot& slot, float seconds);
    /// Evaluates every input, blending what more than one drives. Out of line, so that a clip played alone is one
    /// call from the animator.
    [[gnu::noinline]] void EvaluateBlend(Animator& animator, float seconds);
    /// Binds the input's instance's clip into the animator's rig.
    void Bind(Animator& animator, Slot& slot);
    Slot& At(int input) { return m_Slots.at(static_cast<std::size_t>(input)); }
    const Slot& At(int input) const { return m_Slots.at(static_cast<std::size_t>(input)); }

    Handle<Animator> m_Animator;
    std::array<Slot, INPUT_COUNT> m_Slots;
    /// The room that the events of an evaluation were gathered in, kept so that a clip whose events fire every cycle
    /// does not take memory each time.
    std::vector<AnimationEvent> m_EventRoom;
    /// `Alone()` as the last evaluation found it, or none, and the clip it then played. A connection or a weight
    /// forgets it; an instance restarted on another clip no longer plays the one kept, which clips' events, made once,
    /// are known by, and which its input's binding was made for.
    const Slot* m_Alone = nullptr;
    Ptr<AnimationClip> m_AloneClip;
    bool m_IsPlaying = false;
};

} // namespace Engine
