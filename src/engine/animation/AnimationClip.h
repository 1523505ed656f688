#pragma once

#include "engine/animation/KeyTrack.h"
#include "engine/math/Curve.h"
#include "engine/scene/Asset.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// One number over time.
struct FieldTrack {
    /// As in a node track.
    std::string path;
    /// The registered class of a component on the node, whose `field` is driven: "m_Alpha", "m_Color.a".
    /// "SceneObject" has the field "active", and "Transform" also has "angles.x", "angles.y" and "angles.z". Without a
    /// component the track is a named float of the animator.
    std::string component;
    std::string field;
    Curve curve;
};

/// Calls the registered method `functionName` on the components beside the animator, passing `stringParameter` if it
/// takes a text and `intParameter` if it takes an integer.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0;
};

struct ClipData {
    std::vector<NodeTrack> nodes;
    std::vector<FieldTrack> fields;
    std::vector<AnimationEvent> events;
    bool loop = false;
    /// The least length. The clip also lasts until its last key and its last event.
    float length = 0;
    /// The path of the node whose position and rotation keys are root motion: the animator reports them as a delta,
    /// and the node stays at its first key. The node's parent must be placed like the animator's object.
    std::optional<std::string> rootMotion;
};

/// A movement and a turn, in the space of where it starts.
struct RootDelta {
    Vector3 position;
    Quaternion rotation;

    /// This delta and then the other.
    RootDelta Then(const RootDelta& next) const {
        return {position + rotation * next.position, rotation * next.rotation};
    }
    RootDelta Reversed() const { return {rotation.Inverse() * -position, rotation.Inverse()}; }
    bool IsNone() const { return position == Vector3::Zero() && rotation == Quaternion::Identity(); }
};

/// Where a clip's root stood at a time within a pass, as a motion from its first key.
struct RootPose {
    /// Never equal to a time while nothing is held.
    float time = std::numeric_limits<float>::quiet_NaN();
    RootDelta pose;
    /// Where the searches for the root's keys begin: see KeyTrack::Sample.
    std::uint32_t positionKey = 0;
    std::uint32_t rotationKey = 0;
    /// The play time that the last step of a looping clip ended at, and its pass: the next step begins there.
    double playTime = std::numeric_limits<double>::quiet_NaN();
    double pass = 0;
};

/// Samples a root's position at the end of a step, as `KeyTrack::Sample(time, key)` does. Defined in ClipStepping.h.
struct RootEndSample {
    [[gnu::always_inline]] inline Vector3 operator()(const KeyTrack<Vector3>& keys, float time,
                                                     std::uint32_t& key) const;
};

/// Keyed motion for a hierarchy of scene objects. Any number of animators share it, so leave its data alone once it is
/// made.
class AnimationClip : public Asset, public ClipData {
public:
    AnimationClip() = default;
    /// Throws when a track is malformed, or when there is no track for the root motion's node.
    explicit AnimationClip(ClipData data);

    float Length() const { return length; }
    bool IsLooping() const { return loop; }
    /// In order of time.
    const std::vector<AnimationEvent>& Events() const { return events; }
    const std::vector<NodeTrack>& NodeTracks() const { return nodes; }
    const std::vector<FieldTrack>& FieldTracks() const { return fields; }

    /// Where in the clip a play time falls: wrapped for a looping clip, else clamped.
    float LocalTime(double time) const;
    /// The root's motion between two play times, through any number of loops in either direction.
    RootDelta RootMotionBetween(double from, double to) const;
    /// The same motion, taking the pose at `from` from `last` when it holds that time, and leaving the last pose it
    /// worked out there: a clock that runs on begins each step where the one before ended.
    RootDelta RootMotionBetween(double from, double to, RootPose& last) const;
    /// The same, inline, for the clocks that run a clip on every frame. Defined in ClipStepping.h, which only the files
    /// that step them include. `sampleEnd` samples the root's position at the end of a step within one pass, as
    /// `RootEndSample` does: a pose that finds the same keys at the same time can lend them.
    template <class SampleEnd = RootEndSample>
    [[gnu::always_inline]] inline RootDelta RootMotionOfStep(double from, double to, RootPose& last,
                                                             const SampleEnd& sampleEnd = {}) const;

    void FieldsWritten() override;

private:
    friend class Rig;

    void SplitOffRootMotion(const std::string& path);
    /// Within one pass, from the earlier `from` to `to`. Inline, with the two below.
    template <class SampleEnd = RootEndSample>
    [[gnu::always_inline]] inline RootDelta RootMotionWithinPass(float from, float to, RootPose& last,
                                                                 const SampleEnd& sampleEnd = {}) const;
    /// The same, for a root whose turn is held, as a walk's or a run's mostly is.
    template <class SampleEnd>
    [[gnu::always_inline]] inline RootDelta HeldRootMotionWithinPass(float from, float to, RootPose& last,
                                                                     const SampleEnd& sampleEnd) const;
    /// The same, for a root that turns. Out of line, as are the two below, so that a walk's step within one pass
    /// works out its motion with the fewest calls.
    [[gnu::noinline]] RootDelta TurningRootMotionWithinPass(float from, float to, RootPose& last) const;
    /// Backwards from `from` to the earlier `to`.
    [[gnu::noinline]] RootDelta RootMotionBackwards(double from, double to, RootPose& last) const;
    /// From `from` in a pass, through `wrapCount` wraps, to `to` in the last pass.
    [[gnu::noinline]] RootDelta RootMotionOverPasses(float from, int wrapCount, float to, RootPose& last) const;
    /// Begins the searches for the keys at the pose's.
    RootDelta RootPoseAt(float time, RootPose& keys) const;

    std::optional<NodeTrack> m_RootMotion;
    /// Turns the root's rotation at the start of the clip back, so that the motion's turns begin from none.
    Quaternion m_UndoFirstRootRotation;
    /// The root's turn at every time, when its rotation keys hold one value or none.
    std::optional<Quaternion> m_HeldRootRotation;
    /// Then the turn of every step, that held turn undone and made again.
    Quaternion m_HeldRootStepTurn;
    /// Whether that held turn has no axis, as a turn undone by itself has.
    bool m_IsHeldRootTurnAxisless = false;
    /// What binding the clip into a rig without nodes gives apart from the nodes found, made at the first such binding.
    mutable Ptr<const Object> m_RigLayout;
};

} // namespace Engine
