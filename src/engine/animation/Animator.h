#pragma once

#include "engine/animation/AnimationMixer.h"
#include "engine/animation/AnimatorStates.h"
#include "engine/core/Prefetch.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentChanges.h"
#include "engine/scene/ComponentSteps.h"

namespace Engine {

class StatePlayer;

namespace Detail {
class RestingAnimators;
}

/// Animators pose their objects before the animation step of ordinary components.
inline constexpr int ANIMATOR_STEP_ORDER = -100;

/// For an enabled component beside an animator. Called after every frame's animation, also when nothing moved.
class IRootMotionListener {
public:
    virtual void WhenRootMoved() = 0;
    /// The addresses of the lines that `WhenRootMoved` will read, for the animator to prefetch them ahead of its step:
    /// they stay where they are while the listener lives and no scene object is destroyed, and are never read through,
    /// so that an address left from something gone is harmless. None by default.
    virtual const PrefetchBatch* RootMotionLines() const { return nullptr; }

protected:
    ~IRootMotionListener() = default;
};

/// Whether an animator that no camera sees still evaluates. Poses and root motion are one evaluation here, so a culled
/// update of transforms alone is the same as always animating.
VELK_ENUM(AnimatorCullingMode, AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2);

/// Lets clips drive its object and those under it. While enabled it evaluates its state machine, if it has one, and
/// then its playing mixers, once a frame in the animation step; with `CullCompletely` only while a renderer on or under
/// its object was seen in the last frame. One with nothing to do (no state machine, no playing mixer, no root motion
/// to hand over and nobody to hear it) leaves the step until a mixer plays, a state machine or a listener comes, or
/// an evaluation by hand moves the root.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    /// The CRC-32 of the text.
    static int StringToHash(std::string_view text);

    /// A stopped, empty mixer that lives until it or the animator is destroyed.
    Ptr<AnimationMixer> CreateMixer();
    /// A playing mixer with only this clip, on input 0.
    Ptr<AnimationMixer> PlayClip(Ptr<AnimationClip> clip);

    /// One frame's work by hand: evaluates by `seconds` and hands over the root motion.
    void Advance(float seconds);

    /// The last frame's root motion: the movement in world space, and the turn. Nothing applies them but the listeners.
    Vector3 DeltaPosition() const { return m_Delta.position; }
    Quaternion DeltaRotation() const { return m_Delta.rotation; }

    /// A clip's named float as last evaluated.
    float GetFloat(std::string_view name) const { return m_Rig.NamedFloat(name); }

    AnimatorCullingMode CullingMode() const { return m_CullingMode; }
    void SetCullingMode(AnimatorCullingMode mode) { m_CullingMode = mode; }
    /// Some renderer on or under its object was seen in the last frame.
    bool IsSeen() const;
    /// Out of the animation step for want of anything to do there.
    bool IsResting() const { return m_IsResting; }

    const Ptr<AnimatorStates>& States() const { return m_States; }
    /// The state machine starts over whenever the animator is disabled.
    void SetStates(Ptr<AnimatorStates> states);
    void FieldsWritten() override;
    /// The trigger stays set until a transition uses it.
    void SetTrigger(const std::string& trigger);
    void SetFlag(const std::string& flag, bool value);
    /// Enters a state from its start, without a fade.
    void Play(const std::string& state);
    AnimatorStateInfo CurrentState();
    bool IsInTransition() const;

protected:
    int StepOrder() const override { return ANIMATOR_STEP_ORDER; }
    void WhenDisabled() override;

private:
    VELK_REFLECT(Animator);
    friend class AnimationMixer;
    friend class Detail::RestingAnimators;

    void AnimationStep() override;
    void PrefetchStep(ComponentStep step, int depth) const override;
    /// Null without a state machine.
    Ptr<StatePlayer> StartedStates();
    void HandOverRootMotion();
    /// Looked for again only after components have come or gone.
    bool HasRootMotionListener();
    /// Out of line, so that a frame that finds the listeners as they were found calls nothing.
    [[gnu::noinline]] void FindRootMotionListeners();
    void NotifyRootMotionListeners();
    bool HasNothingToDo();
    void Rest();
    /// In place: every evaluation that moves the root asks for it, mostly of an animator in its own step.
    void Wake() {
        if (m_IsResting) [[unlikely]]
            Resume();
    }
    void Resume();
    void Raise(const AnimationEvent& event);

    /// Where its object's root motion listeners stand among the object's components, as they were found: a crowd's
    /// animators tell theirs every frame without asking every component what it is.
    struct RootMotionListener {
        std::size_t index;
        IRootMotionListener* listener;
        Component* component;
        const PrefetchBatch* lines;
    };
    const RootMotionListener& ListenerAt(std::size_t each) const {
        return each < m_FirstListeners.size() ? m_FirstListeners[each]
                                              : m_MoreListeners[each - m_FirstListeners.size()];
    }

    /// Its object's transform, kept from one hand-over to the next while no transform has been destroyed since, so
    /// that a frame reaches it without going through the object and two handles. Another kind of transform may take
    /// the old one's place, which then goes.
    Transform& Placement() {
        if (!m_Placement || m_PlacementFoundAt != TransformsRetired()) {
            m_Placement = &*GetTransform();
            m_PlacementFoundAt = TransformsRetired();
        }
        return *m_Placement;
    }

    // What every frame reads lies together, after the component's own fields, and the rig's next to it.
    AnimatorCullingMode m_CullingMode = AnimatorCullingMode::AlwaysAnimate;
    /// Whether its animation step is paused: only Rest and Resume pause and resume it.
    bool m_IsResting = false;
    Transform* m_Placement = nullptr;
    std::uint64_t m_PlacementFoundAt = 0;
    Ptr<AnimatorStates> m_States;
    Ptr<StatePlayer> m_StatePlayer;
    std::vector<Ptr<AnimationMixer>> m_Mixers;
    RootDelta m_PendingMotion;
    RootDelta m_Delta;
    std::optional<std::uint64_t> m_ListenersLookedFor;
    /// The transforms retired when they were: a listener's lines may lie in an object elsewhere, as those of the
    /// handler that it calls, which may have gone with its scene object since without any list of components changing.
    std::uint64_t m_ListenersRetired = 0;
    /// An object has one or two listeners, held here; any more follow in the list after them.
    std::array<RootMotionListener, 2> m_FirstListeners{};
    std::size_t m_ListenerCount = 0;
    std::vector<RootMotionListener> m_MoreListeners;
    Rig m_Rig;
};

} // namespace Engine
