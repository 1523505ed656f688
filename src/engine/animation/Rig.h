#pragma once

#include "engine/animation/AnimatedField.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Recycled.h"

#include <map>

namespace Engine {

class ClipInstance;

/// Everything that clips have driven under one animator, with the values being blended for it. Where only one of two
/// blended clips drives something, the value that it had when first bound stands in for the other. Rotations stay of
/// unit length throughout: clips make their keys so, and samples and blends keep them so.
class Rig {
    /// What binding a clip into a rig without nodes gives, whatever the rig drives: its nodes' paths in their index,
    /// each node's parent among them, and the clip's channels, sorted as a pose writes them.
    struct Layout;

public:
    enum class Part : std::uint8_t {
        Position,
        Rotation,
        Scale
    };

    /// A clip's keyed channel as a pose reads it. Most of a clip's nodes are turned and nothing else, so only the
    /// channels that have keys are listed. Four share a line of memory, as a pose reads them all every frame.
    struct KeyedChannel {
        /// The node's transform, null if it was not found, as the rig held it when the binding last looked.
        mutable Transform* target = nullptr;
        std::uint32_t track = 0;
        /// Where the last sample found its keys: only a hint, which stops at its largest value.
        mutable std::uint16_t key = 0;
        Part part = Part::Position;
    };

    /// For each of a clip's tracks, its place in the rig.
    struct Binding {
        std::vector<KeyedChannel> channels;
        /// The node of each channel, in the same order.
        std::vector<std::uint32_t> nodes;
        std::vector<std::size_t> fields;
        /// The rig's count of changes to its nodes' transforms when the channels' targets were last copied.
        mutable std::uint64_t targetsAt = 0;
        /// Whether every channel had a target when they were copied: a pose then compares the held bones without
        /// asking of each whether it is there.
        mutable bool isEveryTargetFound = false;
        /// The clip's layout when it was bound: a pose sorts the channels by it while the clip keeps it.
        Ptr<const Layout> layout;
        /// Where the last pose found the keys that the clip's tracks share: only a hint.
        mutable std::uint32_t sharedKey = 0;
        /// The rig's count of changes to its nodes when this binding last posed them, 0 until it has: while the count
        /// stays so, its held values are what the bones hold.
        mutable std::uint64_t heldAt = 0;
    };

    Rig() = default;
    /// The nodes point at the rig's count, which must not move.
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;
    ~Rig();

    /// A track whose target is missing does nothing; the target is looked for again at the next binding. `known`, a
    /// binding of the same rig that may be of the same clip, is taken over where it still holds.
    void Bind(Handle<Transform> root, const AnimationClip& clip, Binding& binding, const Binding* known = nullptr);
    void Sample(const AnimationClip& clip, const Binding& binding, float time, float weight);
    /// Writes what has been sampled since the last call.
    void Apply(float totalWeight);
    /// Poses the clip alone, as sampling it at any weight and applying that weight would, but writing each value as
    /// it is sampled: while no clip fades into another, a skeleton's bones are posed in one pass.
    void Pose(const AnimationClip& clip, const Binding& binding, float time);
    /// Steps a clip without events that plays alone, and poses it at its new time, as
    /// `ClipInstance::AdvanceWithoutEvents` and then `Pose` at its local time would, and joins the root's motion over
    /// the step to `pending` as a clip that takes a blend's whole share joins it. Where the clip keys its root at the
    /// times that its moving bones share, as a sampled skeleton's clip does, the root's end and the pose find those
    /// keys once.
    void StepAndPose(ClipInstance& instance, const Binding& binding, float seconds, RootDelta& pending);

    /// 0 until a clip has driven it. Most skeletons' clips drive no field, and their faces and eyes ask for their
    /// floats on every frame: the rig answers them without a call.
    float NamedFloat(std::string_view name) const { return m_FieldIndices.empty() ? 0 : FindNamedFloat(name); }
    /// Whether a clip bound into it drives a field or a named float: until one does, every named float reads 0.
    bool HasFields() const { return !m_Fields.empty(); }

private:
    template <class T>
    struct Channel {
        T value{};
        float weight = 0;

        void Add(const T& sample, float sampleWeight);
        /// Finishes the blend in `value`, with `rest` for the weight that was not added. False when nothing was.
        bool Resolve(float totalWeight, const T& rest);
    };

    /// What blending reads of a node, in one line of memory.
    struct alignas(64) Node {
        Channel<Vector3> position;
        Channel<Quaternion> rotation;
        Channel<Vector3> scale;
    };

    /// A node's pose when it was bound.
    struct RestPose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };

    struct Field {
        AnimatedField target;
        Channel<float> channel;
        float rest = 0;
    };

    /// A bound node's path, kept in `m_NodePaths`, and its place in `m_Nodes`.
    struct NodePath {
        std::uint32_t offset;
        std::uint32_t length;
        std::size_t index;
    };

    /// Where a time falls among the times that a sorted clip's moving bones share, found once for a pose.
    struct SharedSpan;

    /// The clip's layout, made at its first binding and kept with the clip.
    static const Layout& LayoutOf(const AnimationClip& clip);
    /// A rig's first clip takes the nodes of the clip's layout, and only looks for their transforms.
    void BindFirst(const Handle<Transform>& root, const AnimationClip& clip, Binding& binding);
    /// Whether the binding was made for the clip as it stands, which drives no fields, and each of its nodes still
    /// holds a target: binding it again would then give the same.
    bool IsBoundAsBefore(const AnimationClip& clip, const Binding& binding);
    std::size_t BindNode(const Handle<Transform>& root, std::string_view path);
    /// Drives the transform found as the node, from its present pose.
    void Hold(std::size_t node, Transform& found);
    /// Stops counting the changes of a transform that it held.
    void LetGo(Transform& transform) const;
    /// Notes that the binding has posed the nodes, or another way of posing them has, with 0 for none.
    void NotePosed(const Binding* binding);
    /// The first entry whose path is not before this one.
    std::vector<NodePath>::const_iterator LowerBound(std::string_view path) const;
    /// Where the node of that path lies, or `m_NodeIndices.end()`.
    std::vector<NodePath>::const_iterator FindIndex(std::string_view path) const;
    std::string_view PathOf(const NodePath& entry) const { return {NodePaths().data() + entry.offset, entry.length}; }
    const std::string& NodePaths() const;
    const std::vector<NodePath>& NodeIndices() const;
    /// Takes its own copy of the first clip's paths and index, before a node is added to them.
    void OwnNodeIndex();
    /// The node at the path, looked for under its parent's node when that is bound, as a clip names a bone's parent
    /// before the bone.
    Transform* FindNodeAt(const Handle<Transform>& root, std::string_view path) const;
    /// The same, with the parent's node given, NO_PARENT when it is not bound, and the path's last name.
    Transform* FindNodeAt(const Handle<Transform>& root, std::string_view path, std::size_t parent,
                          std::string_view name) const;
    static constexpr std::size_t NO_PARENT = std::numeric_limits<std::size_t>::max();
    float FindNamedFloat(std::string_view name) const;
    std::size_t BindField(const Handle<Transform>& root, const FieldTrack& track);
    /// The node's transform, unless it is destroyed: the nodes are checked only after transforms were destroyed.
    Transform* Target(std::size_t node);
    void DropDestroyed();
    /// Copies the nodes' transforms into the binding's channels.
    void CopyTargets(const Binding& binding) const;
    /// Whether a pose of the clip sorts its channels by the binding's layout: while the clip keeps the layout.
    static bool IsSortedNow(const AnimationClip& clip, const Binding& binding);
    /// Steps and poses as `StepAndPose` does, in one straight pass, where the step runs on within a pass of a looping
    /// clip whose root holds its turn, its end falls between the shared keys found for the last step or the next ones,
    /// nothing has changed the bones since the binding last posed them and every channel is held or keyed at the shared
    /// times: as a walk or a run is stepped on nearly every frame. False, having changed nothing, where the step is
    /// not so.
    [[gnu::always_inline]] inline bool StepWithinSpan(ClipInstance& instance, const Binding& binding, float seconds,
                                                      RootDelta& pending);
    /// Poses the channels keyed at the shared times, which begin at `channel`, between the keys of `span`: gives the
    /// channel after them. Inline, in both the sorted pose and the straight step.
    template <bool isEveryTargetFound>
    [[gnu::always_inline]] static inline const KeyedChannel* PoseShared(const Layout& layout,
                                                                        const KeyedChannel* channel,
                                                                        const SharedSpan& span);
    /// Poses as `Pose` does, with that worked out, and where the time falls among the shared times if already found.
    [[gnu::always_inline]] inline void PoseOnce(const AnimationClip& clip, const Binding& binding, float time,
                                                bool isSorted, const SharedSpan* found);
    /// Lets go of destroyed transforms, and copies the binding's targets again, as far as either has changed. Out of
    /// line, so that a pose that finds its nodes as they were calls nothing before the pass.
    [[gnu::noinline]] void RefreshNodes(const Binding& binding);
    /// Poses the bones and then the fields. Out of line, so that a pose of bones alone, as most skeletons' clips
    /// are, is one call from the pose.
    [[gnu::noinline]] void PoseWithFields(const AnimationClip& clip, const Binding& binding, float time, bool isSorted);
    /// Writes the channel's sample of its own track into its target, if it has one. Inline, as the sampling is: every
    /// keyed bone of every skeleton is posed through it on every frame.
    static void PoseChannel(const std::vector<NodeTrack>& tracks, const KeyedChannel& channel, float time);
    /// Each channel as its own track samples it, in the order of the tracks.
    static void PoseEach(const AnimationClip& clip, const Binding& binding, float time);
    /// The same values, by the layout's sorting: held values, then the tracks keyed at the shared times, then the rest.
    /// While `isHeldAsPosed`, nothing has changed the bones since the binding last posed them, and they hold its held
    /// values still: those are neither compared nor written. `found`, if not null, is where the time falls among the
    /// shared times, already found.
    static void PoseSorted(const AnimationClip& clip, const Layout& layout, const Binding& binding, float time,
                           bool isHeldAsPosed, const SharedSpan* found = nullptr);
    void SampleFields(const AnimationClip& clip, const Binding& binding, float time, float weight);
    void ApplyFields(float totalWeight);

    // What posing reads on every frame comes first, beside what its animator reads.
    /// Each node's transform, null if it was not found, kept readable by m_Held. A binding's channels hold copies,
    /// so that a clip that plays alone reads each bone from its channel: a crowd poses every bone of every skeleton
    /// on every frame.
    std::vector<Transform*> m_Targets;
    /// TransformsRetired() when the nodes last let go of destroyed transforms.
    std::uint64_t m_CheckedAt = 0;
    /// Counts every change of a node's transform, so that a binding knows when to copy its channels' targets again.
    std::uint64_t m_TargetsChanged = 1;
    /// Counts the changes to the nodes' local poses that others than its poses made, through the transforms, which
    /// point at it, and each pose. A node held by another rig too points at one count alone: both rigs are then
    /// marked by `SHARED`, and compare their held values on every pose.
    std::uint64_t m_HeldChanges = 1;
    static constexpr std::uint64_t SHARED = std::uint64_t{1} << 63;
    std::vector<Field> m_Fields;
    /// The components whose fields the last application wrote, kept to reuse its memory.
    std::vector<Handle<Component>> m_Animated;
    // Side by side, by node.
    std::vector<Node, RecycledAllocator<Node>> m_Nodes;
    std::vector<RestPose> m_RestPoses;
    std::vector<Ptr<Transform>> m_Held;
    /// The first clip's layout, whose paths and index stand for the rig's own until a later clip adds a node: the
    /// clips of one skeleton mostly drive the same bones, so most rigs never copy them.
    Ptr<const Layout> m_Layout;
    /// The bound paths, one after another, so that binding a rig's bones allocates once rather than once each.
    std::string m_NodePaths;
    /// Sorted by path.
    std::vector<NodePath> m_NodeIndices;
    /// Kept room for the node of each of a clip's tracks while a later clip is bound.
    std::vector<std::uint32_t> m_TrackNodes;
    /// By the name alone for a named float.
    std::map<std::string, std::size_t, std::less<>> m_FieldIndices;
    std::string m_FieldKey;
};

} // namespace Engine
