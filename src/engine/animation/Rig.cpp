#include "engine/animation/Rig.h"

#include "engine/animation/AloneRootMotion.h"
#include "engine/animation/ClipStepping.h"
#include "engine/animation/KeyTrackSampling.h"
#include "engine/math/Floats4.h"

#include "engine/scene/ComponentChanges.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace Engine {
namespace {

static_assert(sizeof(Rig::KeyedChannel) == 16, "a pose reads four channels from a line of memory");

float Blend(float from, float to, float t) {
    return Math::Lerp(from, to, t);
}
Vector3 Blend(Vector3 from, Vector3 to, float t) {
    return Vector3::Lerp(from, to, t);
}
Quaternion Blend(Quaternion from, Quaternion to, float t) {
    return Quaternion::Lerp(from, to, t);
}

/// The channel's keys at the time, the search for them begun where the last one ended.
template <class T>
[[gnu::always_inline]] inline T SampleAt(const KeyTrack<T>& keys, float time, const Rig::KeyedChannel& channel) {
    std::uint32_t key = channel.key;
    const T value = keys.Sample(time, key);
    channel.key = static_cast<std::uint16_t>(std::min<std::uint32_t>(key, std::numeric_limits<std::uint16_t>::max()));
    return value;
}

/// Whether a part of a transform that holds `size` floats holds the value already, by the same comparison of each
/// float as its setter makes, side by side: a skeleton's held bones are compared on every frame.
template <std::size_t size>
bool IsHeld(const void* part, const std::array<float, 4>& value) {
    Floats4 now{};
    Floats4 held{};
    std::memcpy(&now, part, size * sizeof(float));
    std::memcpy(&held, value.data(), size * sizeof(float));
    const auto differs = now != held;
    return (differs[0] | differs[1] | differs[2] | differs[3]) == 0;
}

/// The four by four floats with rows for columns.
inline std::array<Floats4, 4> Transposed(const std::array<Floats4, 4>& rows) {
    const Floats4 low01 = __builtin_shufflevector(rows[0], rows[1], 0, 4, 1, 5);
    const Floats4 high01 = __builtin_shufflevector(rows[0], rows[1], 2, 6, 3, 7);
    const Floats4 low23 = __builtin_shufflevector(rows[2], rows[3], 0, 4, 1, 5);
    const Floats4 high23 = __builtin_shufflevector(rows[2], rows[3], 2, 6, 3, 7);
    return {__builtin_shufflevector(low01, low23, 0, 1, 4, 5), __builtin_shufflevector(low01, low23, 2, 3, 6, 7),
            __builtin_shufflevector(high01, high23, 0, 1, 4, 5), __builtin_shufflevector(high01, high23, 2, 3, 6, 7)};
}

/// What a blend between two neighbouring shared keys takes of four channels' keys, as `Detail::Between` decides it
/// for each pair: the sign bit of each part of a later key turned more than half a turn from the earlier one, which
/// blends its negation, and the channels whose keys lie so far apart that they are turned along the arc. And the parts
/// that stand still: a bone turned about one axis, as most of a walk's and a run's are, keys the other two parts of its
/// rotation zero. Where both keys of every channel are finite and hold a part at zero, not both zeros negative once
/// negated, the blend gives that part a positive zero at any share, which adds nothing to the length, and which the
/// length leaves as it is: those parts are neither blended nor squared.
struct alignas(16) TurnSpan {
    Ints4 flip{};
    std::uint32_t far = 0;
    /// Bit 0 for the x parts, bit 1 for y and bit 2 for z.
    std::uint32_t still = 0;
};

/// A blend of four channels between two neighbouring shared keys as a pose reads it, in one place: the keys of the four
/// at both ends, laid side by side as `BlendFour` reads them, and what the blend takes of them.
struct alignas(16) TurnPair {
    std::array<Floats4, 4> from;
    std::array<Floats4, 4> to;
    TurnSpan span;
};

/// The parts that `TurnSpan::still` can hold at zero.
constexpr std::size_t STILL_PARTS = 3;

/// Four channels' rotations between two neighbouring keys, each as `Detail::Between` blends it, from their keys laid
/// side by side: the x parts of the four, then the y, z and w parts, so that each of the four adds its products in the
/// order of the parts, as one blend adds them. Negating a part is exact, so the later key's negated part by the share
/// is the part by the negated share. The parts of `still` are the positive zeros that the blend gives them, and their
/// squares, positive zeros too, are left out of the sum, which they would leave as it is. A skeleton's moving bones are
/// blended through this on every frame. Gives the rotation of each channel.
template <std::uint32_t still>
[[gnu::always_inline]] inline std::array<Floats4, 4> BlendFour(const Floats4* from, const Floats4* to,
                                                               const TurnSpan& span, float t, float fromShare) {
    const auto isStill = [](std::size_t part) { return (still >> part & 1) != 0; };
    const auto blend = [&](std::size_t part) {
        return isStill(part)
                   ? Floats4{}
                   : from[part] * fromShare + std::bit_cast<Floats4>(std::bit_cast<Ints4>(to[part]) ^ span.flip) * t;
    };
    const std::array<Floats4, 4> blended = {blend(0), blend(1), blend(2), blend(3)};
    Floats4 squares = blended[3] * blended[3];
    if constexpr (still != 0b111) {
        // In the order of the parts, from the first that moves.
        std::size_t part = 0;
        while (isStill(part))
            ++part;
        Floats4 sum = blended[part] * blended[part];
        for (++part; part < 4; ++part)
            if (part == 3 || !isStill(part))
                sum = sum + blended[part] * blended[part];
        squares = sum;
    }
    const Floats4 scale = 1 / __builtin_elementwise_sqrt(squares);
    const auto unit = [&](std::size_t part) { return isStill(part) ? Floats4{} : blended[part] * scale; };
    return Transposed({unit(0), unit(1), unit(2), unit(3)});
}

/// What `act` gives with the parts that stand still, as `TurnSpan::still` holds them, known at compile time.
template <class Act>
[[gnu::always_inline]] inline decltype(auto) WithStill(std::uint32_t still, Act&& act) {
    switch (still) {
    case 0b001:
        return act.template operator()<0b001>();
    case 0b010:
        return act.template operator()<0b010>();
    case 0b011:
        return act.template operator()<0b011>();
    case 0b100:
        return act.template operator()<0b100>();
    case 0b101:
        return act.template operator()<0b101>();
    case 0b110:
        return act.template operator()<0b110>();
    case 0b111:
        return act.template operator()<0b111>();
    default:
        return act.template operator()<0>();
    }
}

/// The same, with the parts that stand still known only as the pose runs.
[[gnu::always_inline]] inline std::array<Floats4, 4> BlendFour(const Floats4* from, const Floats4* to,
                                                               const TurnSpan& span, float t, float fromShare) {
    return WithStill(span.still, [&]<std::uint32_t still>() __attribute__((always_inline)) {
        return BlendFour<still>(from, to, span, t, fromShare);
    });
}

/// The channel's target, which is there when every channel's is.
template <bool isEveryTargetFound>
[[gnu::always_inline]] inline Transform* TargetOf(const Rig::KeyedChannel& channel) {
    Transform* const target = channel.target;
    if constexpr (isEveryTargetFound)
        __builtin_assume(target != nullptr);
    return target;
}

/// The rotation of a lane of `BlendFour`.
inline Quaternion RotationOf(const Floats4& unit) {
    static_assert(sizeof(Quaternion) == sizeof(Floats4));
    Quaternion rotation;
    std::memcpy(&rotation, &unit, sizeof(rotation));
    return rotation;
}

Handle<Transform> FindNode(const Handle<Transform>& root, std::string_view path) {
    return path.empty() ? root : root->Find(path);
}

/// The track's keyed parts, as channels of the node.
void AddChannels(const NodeTrack& track, std::size_t index, std::size_t node, std::vector<Rig::KeyedChannel>& channels,
                 std::vector<std::uint32_t>& nodes) {
    const auto keyed = [&](const auto& keys, Rig::Part part) {
        if (!keys.IsEmpty()) {
            channels.push_back({.track = static_cast<std::uint32_t>(index), .part = part});
            nodes.push_back(static_cast<std::uint32_t>(node));
        }
    };
    keyed(track.position, Rig::Part::Position);
    keyed(track.rotation, Rig::Part::Rotation);
    keyed(track.scale, Rig::Part::Scale);
}

} // namespace

template <class T>
void Rig::Channel<T>::Add(const T& sample, float sampleWeight) {
    value = weight > 0 ? Blend(value, sample, sampleWeight / (weight + sampleWeight)) : sample;
    weight += sampleWeight;
}

template <class T>
bool Rig::Channel<T>::Resolve(float totalWeight, const T& rest) {
    const float added = std::exchange(weight, 0.0f);
    if (added > 0 && added < totalWeight) {
        value = Blend(rest, value, added / totalWeight);
    }
    return added > 0;
}

struct Rig::Layout final : Object {
    struct NodeEntry {
        /// In `paths`.
        std::uint32_t offset;
        std::uint32_t length;
        /// Of the last name in the path, which the node's object bears under its parent's.
        std::uint32_t nameLength;
        /// The node of the parent's path, when a track before names it; else NO_PARENT.
        std::size_t parent;
    };

    /// A value of four floats, a position or scale in the first three, read side by side.
    struct alignas(16) Value {
        std::array<float, 4> floats;
    };

    std::string paths;
    /// Sorted by path.
    std::vector<NodePath> index;
    /// In the order of the nodes.
    std::vector<NodeEntry> nodes;
    std::vector<KeyedChannel> channels;
    std::vector<std::uint32_t> channelNodes;

    // A clip played alone poses each channel by its kind. A sampled skeleton's clip keys all its moving bones at the
    // same times, so their keys are found once, and most of its bones keep one value throughout. Sorted, the channels
    // come in the order that a pose writes them: those that hold one value, then those blended linearly between keys
    // at the times that such channels share, then the rest; each kind by its part, rotations first, then positions and
    // scales. Unsorted when two channels drive the same part of a node, which are then posed in their order.
    /// What each held channel holds, in the channels' order.
    std::vector<Value> held;
    /// How many of the held channels turn, move and scale their nodes, and all of them.
    std::array<std::uint32_t, 3> heldCounts{};
    std::uint32_t heldCount = 0;
    /// The times that the first linear track with keys of its own is keyed at, in the clip's data.
    const std::vector<float>* sharedTimes = nullptr;
    /// How many spans lie between neighbouring shared times, for a straight layout.
    std::uint32_t sharedSpans = 0;
    /// The track's values of each channel keyed at the shared times, Quaternion or Vector3 by the part, one for each
    /// of the times, in the channels' order after the held ones.
    std::vector<const void*> shared;
    std::array<std::uint32_t, 3> sharedCounts{};
    /// The blends of the shared channels that turn, four channels at a time, for `BlendFour`: for each of the times
    /// after the first, and each four of the channels in their order, the blend from the time before. The keys of each
    /// end are the x parts of the four, then their y, z and w parts; the last four repeats its last channel where it
    /// falls short.
    std::vector<TurnPair> turnPairs;
    /// How many fours of channels those are: each time's blend takes one of `turnPairs` for each.
    std::size_t turnGroups = 0;
    /// Whether every blend between neighbouring keys of every four takes them near, none along the arc, and keeps the
    /// same parts still, `alikeStill`, as a walk's and a run's bones turned about one axis mostly do: a pose then
    /// chooses its blend once for all of them.
    bool isTurnedAlike = false;
    std::uint32_t alikeStill = 0;
    /// Whether a pose sorts the channels as above; else it poses them all in their order.
    bool isSorted = false;
    /// Whether the clip's root motion moves its root linearly between keys at the shared times, as a sampled
    /// skeleton's clip does: the root's position at a time is found between the same keys as the shared channels'.
    bool isRootAtSharedTimes = false;
    /// Whether a step within a pass can be stepped and posed straight through, as `StepWithinSpan` does: the root is
    /// at the shared times, the clip loops with a length, its root holds a turn without an axis, and every channel is
    /// held or keyed at the shared times.
    bool isStraight = false;
};

struct Rig::SharedSpan {
    /// The first of the shared times after the time, and the one before it, or the first if there is none.
    std::uint32_t next;
    std::uint32_t from;
    /// The share of the way from `from` to `next`, 0 unless the time lies between two of them.
    float t;
    bool isBetween;
    /// Whether the pose takes the layout's one blend for all its turns where it has one, and finds each turn's keys by
    /// its place among them rather than stepping them beside the channels. Only the straight step does: its few turns
    /// pay for each group's asking, where a sorted pose's clips mostly differ group by group.
    bool isTurnedAlikeChosen = false;

    /// Found as a track's own search finds its keys, with the search begun at `key`, which is left there.
    [[gnu::always_inline]] static SharedSpan Find(const std::vector<float>& times, float time, std::uint32_t& key) {
        const std::uint32_t next = Detail::NextKeyFrom(times, time, key);
        const std::size_t count = times.size();
        const bool isBetween = next != 0 && next != count;
        const float t = isBetween ? (time - times[next - 1]) / (times[next] - times[next - 1]) : 0;
        return {next, next == 0 ? 0 : next - 1, t, isBetween, false};
    }
};

namespace {

/// The parts that a blend from one key to the next gives a positive zero at any share, as `TurnSpan::still` holds
/// them: zero in both keys, the later one negated if `isFlipped`, not both negative. Only between finite keys near
/// unit length, as a clip's are, whose blend is long enough that its length leaves a zero as it is.
inline std::uint32_t StillParts(const Quaternion& from, const Quaternion& to, bool isFlipped) {
    const std::array<float, 4> earlier = {from.x, from.y, from.z, from.w};
    const std::array<float, 4> later = {to.x, to.y, to.z, to.w};
    constexpr float leastSquaredLength = 0.5f;
    const auto isNearUnit = [&](const std::array<float, 4>& parts, const Quaternion& rotation) {
        return std::ranges::all_of(parts, [](float part) { return std::isfinite(part); }) &&
               Detail::BlendDot(rotation, rotation) >= leastSquaredLength;
    };
    if (!isNearUnit(earlier, from) || !isNearUnit(later, to))
        return 0;
    std::uint32_t still = 0;
    for (std::size_t part = 0; part < STILL_PARTS; ++part) {
        const float toward = isFlipped ? -later[part] : later[part];
        if (earlier[part] == 0 && toward == 0 && !(std::signbit(earlier[part]) && std::signbit(toward)))
            still |= 1u << part;
    }
    return still;
}

/// Lays the keys of the shared channels that turn four channels at a time, with what each blend between two of their
/// keys takes of them, as `BlendFour` reads them.
template <class Layout>
void LayTurnsSideBySide(Layout& layout) {
    const std::size_t count = layout.sharedCounts[0];
    if (count == 0)
        return;
    const std::size_t times = layout.sharedTimes->size();
    const std::size_t groups = (count + 3) / 4;
    layout.turnGroups = groups;
    const auto keysOf = [&](std::size_t channel) {
        return static_cast<const Quaternion*>(layout.shared[std::min(channel, count - 1)]);
    };
    // Each time's keys and the span from the time before, then the pairs of them.
    std::vector<Floats4> turns(times * groups * 4);
    std::vector<TurnSpan> spans(times * groups);
    for (std::size_t key = 0; key < times; ++key) {
        for (std::size_t group = 0; group < groups; ++group) {
            Floats4* const parts = &turns[(key * groups + group) * 4];
            TurnSpan& span = spans[key * groups + group];
            std::uint32_t still = key == 0 ? 0 : (1u << STILL_PARTS) - 1;
            for (std::size_t lane = 0; lane < 4; ++lane) {
                const Quaternion* const keys = keysOf(group * 4 + lane);
                const Quaternion value = keys[key];
                parts[0][lane] = value.x;
                parts[1][lane] = value.y;
                parts[2][lane] = value.z;
                parts[3][lane] = value.w;
                if (key == 0)
                    continue;
                const float dot = Detail::BlendDot(keys[key - 1], value);
                if (dot < 0)
                    span.flip[lane] = std::numeric_limits<std::int32_t>::min();
                if (Detail::IsFarBlend(dot))
                    span.far |= 1u << lane;
                still &= StillParts(keys[key - 1], value, dot < 0);
            }
            span.still = still;
        }
    }
    for (std::size_t key = 1; key < times; ++key) {
        for (std::size_t group = 0; group < groups; ++group) {
            TurnPair& pair = layout.turnPairs.emplace_back();
            std::copy_n(&turns[((key - 1) * groups + group) * 4], 4, pair.from.begin());
            std::copy_n(&turns[(key * groups + group) * 4], 4, pair.to.begin());
            pair.span = spans[key * groups + group];
        }
    }
    if (!layout.turnPairs.empty()) {
        const std::uint32_t still = layout.turnPairs.front().span.still;
        layout.isTurnedAlike = std::ranges::all_of(
            layout.turnPairs, [&](const TurnPair& pair) { return pair.span.far == 0 && pair.span.still == still; });
        layout.alikeStill = still;
    }
}

/// Whether two tracks are keyed at the same times, to the bit.
bool IsSameTimes(const std::vector<float>& times, const std::vector<float>& others) {
    return std::ranges::equal(times, others, [](float time, float other) {
        return std::bit_cast<std::uint32_t>(time) == std::bit_cast<std::uint32_t>(other);
    });
}

/// Sorts the clip's channels for a pose, in the layout that holds them.
template <class Layout, class Value = typename Layout::Value>
void SortForPose(const AnimationClip& clip, Layout& layout) {
    const std::vector<NodeTrack>& tracks = clip.NodeTracks();
    std::vector<std::pair<std::uint32_t, Rig::Part>> driven;
    for (std::size_t index = 0; index < layout.channels.size(); ++index)
        driven.emplace_back(layout.channelNodes[index], layout.channels[index].part);
    std::ranges::sort(driven);
    if (std::ranges::adjacent_find(driven) != driven.end())
        return;

    // Each channel's place among the sorted: by its kind, then by its part, then in the clip's order.
    constexpr std::size_t HELD = 0;
    constexpr std::size_t SHARED = 3;
    constexpr std::size_t OTHER = 6;
    const auto partOrder = [](Rig::Part part) -> std::size_t {
        return part == Rig::Part::Rotation ? 0 : part == Rig::Part::Position ? 1 : 2;
    };
    struct Sorted {
        std::size_t group;
        std::uint32_t channel;
        Value held;
        const void* shared;
    };
    std::vector<Sorted> sorted;
    for (std::size_t index = 0; index < layout.channels.size(); ++index) {
        const auto channel = static_cast<std::uint32_t>(index);
        const Rig::Part part = layout.channels[index].part;
        const NodeTrack& track = tracks[layout.channels[index].track];
        const auto sort = [&]<class T>(const KeyTrack<T>& keys) {
            if (keys.times.size() == 1) {
                // As a sample of it gives: a spline key's value follows its in-tangent.
                const T value = keys.values[keys.interpolation == KeyInterpolation::CubicSpline ? 1 : 0];
                Value held{};
                std::memcpy(held.floats.data(), &value, sizeof(T));
                sorted.push_back({HELD + partOrder(part), channel, held, nullptr});
                return;
            }
            if (keys.interpolation == KeyInterpolation::Linear) {
                if (!layout.sharedTimes)
                    layout.sharedTimes = &keys.times;
                if (IsSameTimes(keys.times, *layout.sharedTimes)) {
                    sorted.push_back({SHARED + partOrder(part), channel, {}, keys.values.data()});
                    return;
                }
            }
            sorted.push_back({OTHER, channel, {}, nullptr});
        };
        switch (part) {
        case Rig::Part::Position:
            sort(track.position);
            break;
        case Rig::Part::Rotation:
            sort(track.rotation);
            break;
        case Rig::Part::Scale:
            sort(track.scale);
            break;
        }
    }
    std::ranges::stable_sort(sorted, {}, &Sorted::group);

    const std::vector<Rig::KeyedChannel> channels = std::move(layout.channels);
    const std::vector<std::uint32_t> nodes = std::move(layout.channelNodes);
    layout.channels.clear();
    layout.channelNodes.clear();
    for (const Sorted& each : sorted) {
        layout.channels.push_back(channels[each.channel]);
        layout.channelNodes.push_back(nodes[each.channel]);
        if (each.group < SHARED) {
            layout.held.push_back(each.held);
            ++layout.heldCounts[each.group - HELD];
            ++layout.heldCount;
        } else if (each.group < OTHER) {
            layout.shared.push_back(each.shared);
            ++layout.sharedCounts[each.group - SHARED];
        }
    }
    LayTurnsSideBySide(layout);
    layout.isSorted = true;
}

} // namespace

const Rig::Layout& Rig::LayoutOf(const AnimationClip& clip) {
    // Clips are bound on the thread that runs the frame, so the layout is made by one binding at a time.
    if (clip.m_RigLayout) {
        return static_cast<const Layout&>(*clip.m_RigLayout.Get());
    }
    // Laid out by a rig of its own, through the same index as any rig's.
    Rig rig;
    const auto layout = Make<Layout>();
    const std::vector<NodeTrack>& tracks = clip.NodeTracks();
    for (std::size_t track = 0; track < tracks.size(); ++track) {
        const std::string_view path = tracks[track].path;
        const auto at = rig.LowerBound(path);
        const bool isNew = at == rig.m_NodeIndices.end() || rig.PathOf(*at) != path;
        const std::size_t node = isNew ? layout->nodes.size() : at->index;
        if (isNew) {
            std::size_t parent = NO_PARENT;
            const std::size_t slash = path.rfind('/');
            if (slash != std::string_view::npos) {
                if (const auto above = rig.FindIndex(path.substr(0, slash)); above != rig.m_NodeIndices.end())
                    parent = above->index;
            }
            const auto offset = static_cast<std::uint32_t>(rig.m_NodePaths.size());
            const auto length = static_cast<std::uint32_t>(path.size());
            const auto nameLength = static_cast<std::uint32_t>(path.size() - (slash + 1));
            rig.m_NodeIndices.insert(at, {offset, length, node});
            rig.m_NodePaths.append(path);
            layout->nodes.push_back({offset, length, nameLength, parent});
        }
        AddChannels(tracks[track], track, node, layout->channels, layout->channelNodes);
    }
    layout->paths = std::move(rig.m_NodePaths);
    layout->index = std::move(rig.m_NodeIndices);
    SortForPose(clip, *layout);
    const auto isRootAtSharedTimes = [&](const KeyTrack<Vector3>& root) {
        return root.interpolation == KeyInterpolation::Linear && root.times.size() > 1 && layout->sharedTimes &&
               IsSameTimes(root.times, *layout->sharedTimes);
    };
    layout->isRootAtSharedTimes =
        layout->isSorted && clip.m_RootMotion && isRootAtSharedTimes(clip.m_RootMotion->position);
    if (layout->sharedTimes)
        layout->sharedSpans = static_cast<std::uint32_t>(layout->sharedTimes->size() - 1);
    layout->isStraight = layout->isRootAtSharedTimes && clip.IsLooping() && clip.Length() > 0 &&
                         clip.m_HeldRootRotation && clip.m_IsHeldRootTurnAxisless &&
                         layout->heldCount + layout->shared.size() == layout->channels.size();
    clip.m_RigLayout = layout;
    return *layout;
}

[[gnu::always_inline]] inline void Rig::PoseChannel(const std::vector<NodeTrack>& tracks, const KeyedChannel& channel,
                                                    float time) {
    Transform* const transform = channel.target;
    if (!transform)
        return;
    const NodeTrack& track = tracks[channel.track];
    switch (channel.part) {
    case Part::Position:
        transform->PoseLocalPosition(SampleAt(track.position, time, channel));
        break;
    case Part::Rotation:
        transform->PoseLocalUnitRotation(SampleAt(track.rotation, time, channel));
        break;
    case Part::Scale:
        transform->PoseLocalScale(SampleAt(track.scale, time, channel));
        break;
    }
}

void Rig::Bind(Handle<Transform> root, const AnimationClip& clip, Binding& binding, const Binding* known) {
    // Binding again would find each track's node by its path, holding the target it holds: a character that plays a
    // clip again, as each does its idle when it is reset, keeps what it or its other input found, and only what a pose
    // keeps is found anew.
    const bool isBound = IsBoundAsBefore(clip, binding);
    if (isBound || (known && IsBoundAsBefore(clip, *known))) {
        if (!isBound)
            binding = *known;
        binding.targetsAt = 0;
        binding.isEveryTargetFound = false;
        binding.sharedKey = 0;
        return;
    }
    if (m_Nodes.empty()) {
        BindFirst(root, clip, binding);
    } else {
        // Each track's node, bound in the clip's order, as a clip names a bone's parent before the bone.
        m_TrackNodes.clear();
        for (const NodeTrack& track : clip.NodeTracks())
            m_TrackNodes.push_back(static_cast<std::uint32_t>(BindNode(root, track.path)));
        // The channels come in the layout's order, whatever the nodes are.
        const Layout& layout = LayoutOf(clip);
        binding.channels.clear();
        binding.nodes.clear();
        for (const KeyedChannel& channel : layout.channels) {
            binding.channels.push_back({.track = channel.track, .part = channel.part});
            binding.nodes.push_back(m_TrackNodes[channel.track]);
        }
        binding.layout = Ptr<const Layout>(&layout);
    }
    binding.targetsAt = 0;
    binding.isEveryTargetFound = false;
    binding.sharedKey = 0;
    binding.fields.clear();
    for (const FieldTrack& track : clip.FieldTracks()) {
        binding.fields.push_back(BindField(root, track));
    }
}

bool Rig::IsBoundAsBefore(const AnimationClip& clip, const Binding& binding) {
    const Object* const layout = binding.layout.Get();
    return !m_Nodes.empty() && layout && layout == clip.m_RigLayout.Get() && clip.FieldTracks().empty() &&
           binding.fields.empty() && !binding.nodes.empty() &&
           std::ranges::all_of(binding.nodes, [this](std::uint32_t node) { return Target(node) != nullptr; });
}

void Rig::BindFirst(const Handle<Transform>& root, const AnimationClip& clip, Binding& binding) {
    const Layout& layout = LayoutOf(clip);
    m_Layout = Ptr<const Layout>(&layout);
    m_NodePaths.clear();
    m_NodeIndices.clear();
    const std::size_t count = layout.nodes.size();
    m_Nodes.resize(count);
    m_RestPoses.resize(count);
    m_Held.resize(count);
    m_Targets.resize(count);
    // In order, so that a parent is found before the nodes under it.
    for (std::size_t node = 0; node < count; ++node) {
        const Layout::NodeEntry& entry = layout.nodes[node];
        const std::string_view path(layout.paths.data() + entry.offset, entry.length);
        if (Transform* const found = FindNodeAt(root, path, entry.parent, path.substr(entry.length - entry.nameLength)))
            Hold(node, *found);
    }
    binding.channels = layout.channels;
    binding.nodes = layout.channelNodes;
    binding.layout = Ptr<const Layout>(&layout);
}

const std::string& Rig::NodePaths() const {
    return m_Layout ? m_Layout->paths : m_NodePaths;
}

const std::vector<Rig::NodePath>& Rig::NodeIndices() const {
    return m_Layout ? m_Layout->index : m_NodeIndices;
}

void Rig::OwnNodeIndex() {
    if (const Ptr<const Layout> layout = std::exchange(m_Layout, nullptr)) {
        m_NodePaths = layout->paths;
        m_NodeIndices = layout->index;
    }
}

std::vector<Rig::NodePath>::const_iterator Rig::LowerBound(std::string_view path) const {
    return std::ranges::lower_bound(NodeIndices(), path, {}, [this](const NodePath& entry) { return PathOf(entry); });
}

std::vector<Rig::NodePath>::const_iterator Rig::FindIndex(std::string_view path) const {
    const auto at = LowerBound(path);
    return at != NodeIndices().end() && PathOf(*at) == path ? at : NodeIndices().end();
}

Transform* Rig::FindNodeAt(const Handle<Transform>& root, std::string_view path) const {
    std::size_t parent = NO_PARENT;
    const std::size_t slash = path.rfind('/');
    if (slash != std::string_view::npos) {
        if (const auto above = FindIndex(path.substr(0, slash)); above != NodeIndices().end())
            parent = above->index;
    }
    return FindNodeAt(root, path, parent, path.substr(slash + 1));
}

Transform* Rig::FindNodeAt(const Handle<Transform>& root, std::string_view path, std::size_t parent,
                           std::string_view name) const {
    // Found under the parent's node, it is the node that a search from the root finds first: the first child of
    // that name, as a search looks at children in order.
    if (parent != NO_PARENT) {
        if (const Transform* above = m_Targets[parent]; above && !above->IsDestroyed() && !name.empty()) {
            for (const Ptr<SceneObject>& child : above->GetSceneObject()->Children()) {
                if (child->Name() == name)
                    return child->GetTransform().Get();
            }
        }
    }
    return FindNode(root, path).Get();
}

std::size_t Rig::BindNode(const Handle<Transform>& root, std::string_view path) {
    const auto at = LowerBound(path);
    const bool isNew = at == NodeIndices().end() || PathOf(*at) != path;
    const std::size_t index = isNew ? m_Nodes.size() : at->index;
    if (isNew) {
        const auto place = at - NodeIndices().begin();
        OwnNodeIndex();
        const auto offset = static_cast<std::uint32_t>(m_NodePaths.size());
        m_NodeIndices.insert(m_NodeIndices.begin() + place, {offset, static_cast<std::uint32_t>(path.size()), index});
        m_NodePaths.append(path);
        m_Nodes.emplace_back();
        m_RestPoses.emplace_back();
        m_Held.emplace_back();
        m_Targets.emplace_back();
    } else if (Target(index)) {
        return index;
    }

    if (Transform* const found = FindNodeAt(root, path)) {
        Hold(index, *found);
    }
    return index;
}

Rig::~Rig() {
    for (const Ptr<Transform>& transform : m_Held) {
        if (transform)
            LetGo(*transform);
    }
}

void Rig::Hold(std::size_t node, Transform& found) {
    ++m_TargetsChanged;
    // A rectangle's position is placed by a rule of its own, which the held compares do not follow.
    if (!found.m_HeldChanges && !found.IsRect()) {
        found.m_HeldChanges = &m_HeldChanges;
    } else {
        if (found.m_HeldChanges)
            *found.m_HeldChanges |= SHARED;
        m_HeldChanges |= SHARED;
    }
    m_Held[node] = Ptr<Transform>(&found);
    m_Nodes[node] = {};
    m_Targets[node] = &found;
    m_RestPoses[node] = {found.LocalPosition(), found.LocalRotation(), found.LocalScale()};
}

std::size_t Rig::BindField(const Handle<Transform>& root, const FieldTrack& track) {
    const bool isNamedFloat = track.component.empty();
    // Made in kept room: clips are bound again each time they start.
    std::string& key = m_FieldKey;
    key.assign(isNamedFloat ? "" : track.path);
    if (!isNamedFloat)
        key.append(":").append(track.component).append(":");
    key.append(track.field);
    const auto [entry, isNew] = m_FieldIndices.try_emplace(key, m_Fields.size());
    Field& field = isNew ? m_Fields.emplace_back() : m_Fields[entry->second];
    if (isNamedFloat || field.target.IsBound()) {
        return entry->second;
    }

    if (const Handle<Transform> found = FindNode(root, track.path)) {
        field.target = AnimatedField(found->GetSceneObject(), track.component, track.field);
    }
    if (field.target.IsBound()) {
        field.rest = field.target.Get();
    }
    return entry->second;
}

void Rig::Sample(const AnimationClip& clip, const Binding& binding, float time, float weight) {
    const std::vector<NodeTrack>& tracks = clip.NodeTracks();
    for (std::size_t index = 0; index < binding.channels.size(); ++index) {
        const KeyedChannel& channel = binding.channels[index];
        const NodeTrack& track = tracks[channel.track];
        Node& node = m_Nodes[binding.nodes[index]];
        switch (channel.part) {
        case Part::Position:
            node.position.Add(SampleAt(track.position, time, channel), weight);
            break;
        case Part::Rotation:
            node.rotation.Add(SampleAt(track.rotation, time, channel), weight);
            break;
        case Part::Scale:
            node.scale.Add(SampleAt(track.scale, time, channel), weight);
            break;
        }
    }
    SampleFields(clip, binding, time, weight);
}

void Rig::SampleFields(const AnimationClip& clip, const Binding& binding, float time, float weight) {
    for (std::size_t index = 0; index < binding.fields.size(); ++index) {
        m_Fields[binding.fields[index]].channel.Add(clip.FieldTracks()[index].curve.Evaluate(time), weight);
    }
}

void Rig::LetGo(Transform& transform) const {
    if (transform.m_HeldChanges == &m_HeldChanges)
        transform.m_HeldChanges = nullptr;
}

void Rig::NotePosed(const Binding* binding) {
    // Each pose counts, so that another binding's next pose compares its held values. A shared count never matches.
    const std::uint64_t count = ++m_HeldChanges;
    if (binding)
        binding->heldAt = count & ~SHARED;
}

void Rig::Pose(const AnimationClip& clip, const Binding& binding, float time) {
    PoseOnce(clip, binding, time, IsSortedNow(clip, binding), nullptr);
}

bool Rig::IsSortedNow(const AnimationClip& clip, const Binding& binding) {
    // A clip whose tracks were written again since it was bound has a layout of its new tracks, or none yet.
    const Object* const layout = binding.layout.Get();
    return layout && layout == clip.m_RigLayout.Get() && binding.layout->isSorted;
}

void Rig::PoseOnce(const AnimationClip& clip, const Binding& binding, float time, bool isSorted,
                   const SharedSpan* found) {
    // A write reaches no other code, so the nodes stay as they are through the pass, and are checked once, and so do
    // the fields.
    if (m_CheckedAt != TransformsRetired() || binding.targetsAt != m_TargetsChanged) [[unlikely]] {
        RefreshNodes(binding);
    }
    // A rig that no clip has given a field has none to write: most skeletons' clips drive their bones alone, and are
    // posed in one call, the fields apart.
    if (!m_Fields.empty()) [[unlikely]] {
        return PoseWithFields(clip, binding, time, isSorted);
    }
    if (isSorted)
        PoseSorted(clip, *binding.layout, binding, time, binding.heldAt == m_HeldChanges, found);
    else
        PoseEach(clip, binding, time);
    NotePosed(&binding);
}

bool Rig::StepWithinSpan(ClipInstance& instance, const Binding& binding, float seconds, RootDelta& pending) {
    // Everything is worked out and checked before anything is written: a step that is not so is stepped by the
    // general way from where it was. Each value is worked out as that way works it out, to the bit.
    const Layout& layout = *binding.layout;
    if (!layout.isStraight || instance.m_IsPaused || !binding.isEveryTargetFound || binding.heldAt != m_HeldChanges ||
        m_CheckedAt != TransformsRetired() || binding.targetsAt != m_TargetsChanged || !m_Fields.empty())
        return false;
    const AnimationClip& clip = *instance.m_Clip.Get();
    RootPose& last = instance.m_LastRootPose;
    // The clock, run on from where the last step ended within the same pass: the pass is the floor of the quotient
    // while the quotient lies strictly above it and below the next, and a pass of zero is a positive one.
    // A clock set since the last step is not where that step ended, and the general way finds the pass of its start
    // anew, by the start's quotient. Such a start that the other checks let through is in the last pass all the same:
    // it lies below the end, whose quotient is below the next pass, and its time within the last pass is the last
    // step's end there, which is no earlier than the pass's start. So the check of where the last step ended changes
    // no result; it turns a clock that was set away before the rest is worked out.
    const double from = instance.m_Time;
    const double to = from + static_cast<double>(seconds) * instance.m_Speed;
    const double length = clip.Length();
    const double pass = last.pass;
    const double quotient = to / length;
    if (!(to > from) || !(to - from < std::numeric_limits<double>::infinity()) || from != last.playTime ||
        !(quotient > pass && quotient < pass + 1))
        return false;
    const double toPass = pass + 0.0;
    const float fromLocal = static_cast<float>(from - pass * length);
    const float toLocal = static_cast<float>(to - toPass * length);
    if (last.time != fromLocal)
        return false;
    // The end between the keys found for the last step or the next ones, as the search from them finds them.
    const float* const times = layout.sharedTimes->data();
    // Keys come more slowly than frames, so the end mostly lies past the hint on every other step: the key after it is
    // taken where the end lies at or past the hint's key, without a branch, and asked alone. A hint that lies after the
    // end leaves the step to the general way.
    std::uint32_t next = binding.sharedKey;
    if (!(next - 1 < layout.sharedSpans && times[next - 1] <= toLocal))
        return false;
    next += static_cast<std::uint32_t>(toLocal >= times[next]);
    if (!(next - 1 < layout.sharedSpans && toLocal < times[next]))
        return false;
    const float t = (toLocal - times[next - 1]) / (times[next] - times[next - 1]);
    const std::vector<Vector3>& rootKeys = clip.m_RootMotion->position.values;
    const Vector3 end = Detail::Between(rootKeys[next - 1], rootKeys[next], t);
    const Vector3 start = last.pose.position;
    // A movement between two ends is finite only where both ends are.
    const Vector3 step = -start + end;
    if (!Detail::IsFinite(step))
        return false;

    instance.m_Time = to;
    instance.MoveEventCursorToNow();
    last.playTime = to;
    last.pass = toPass;
    last.time = toLocal;
    last.positionKey = next;
    binding.sharedKey = next;
    last.pose.position = end;
    last.pose.rotation = *clip.m_HeldRootRotation;
    // The held turn has no axis, and both ends are finite. Joined before the pose, which then keeps nothing of it.
    Detail::JoinWholeFinite(pending, {step, clip.m_HeldRootStepTurn});
    // Noted before the pose, which then keeps neither the rig nor the binding: the pose writes bones alone and counts
    // no change. A rig that holds a rectangle, whose moves count one, shares its count, which no pose matches.
    const KeyedChannel* const shared = binding.channels.data() + layout.heldCount;
    NotePosed(&binding);
    PoseShared<true>(layout, shared, {next, next - 1, t, true, true});
    return true;
}

void Rig::StepAndPose(ClipInstance& instance, const Binding& binding, float seconds, RootDelta& pending) {
    const AnimationClip& clip = *instance.Clip();
    // Each way knows whether its pose sorts, so that none keeps it across the step.
    const auto stepThenPose = [&](bool isSorted) __attribute__((always_inline)) {
        const RootDelta own = instance.AdvanceWithoutEvents(seconds);
        PoseOnce(clip, binding, instance.LocalTime(), isSorted, nullptr);
        pending = Detail::JoinedWhole(pending, own);
    };
    if (!IsSortedNow(clip, binding))
        return stepThenPose(false);
    if (!binding.layout->isRootAtSharedTimes)
        return stepThenPose(true);
    if (StepWithinSpan(instance, binding, seconds, pending))
        return;
    // The root's end within a pass, between the shared keys found for it, as its own track's sample blends them. That
    // end is the instance's local time once stepped, which the pose takes the same keys at.
    const std::vector<float>& times = *binding.layout->sharedTimes;
    SharedSpan span{};
    float end = 0;
    bool isFound = false;
    const RootDelta own = instance.AdvanceWithoutEvents(
        seconds, [&](const KeyTrack<Vector3>& keys, float time, std::uint32_t& key) __attribute__((always_inline)) {
            span = SharedSpan::Find(times, time, binding.sharedKey);
            end = time;
            isFound = true;
            key = span.next;
            return span.isBetween ? Detail::Between(keys.values[span.from], keys.values[span.next], span.t)
                                  : keys.Sample(time, key);
        });
    if (isFound)
        PoseOnce(clip, binding, end, true, &span);
    else
        PoseOnce(clip, binding, instance.LocalTime(), true, nullptr);
    pending = Detail::JoinedWhole(pending, own);
}

void Rig::RefreshNodes(const Binding& binding) {
    if (m_CheckedAt != TransformsRetired())
        DropDestroyed();
    if (binding.targetsAt != m_TargetsChanged)
        CopyTargets(binding);
}

void Rig::PoseWithFields(const AnimationClip& clip, const Binding& binding, float time, bool isSorted) {
    if (isSorted)
        PoseSorted(clip, *binding.layout, binding, time, binding.heldAt == m_HeldChanges);
    else
        PoseEach(clip, binding, time);
    // Before the fields, which may reach the nodes through other code.
    NotePosed(&binding);
    constexpr float whole = 1;
    SampleFields(clip, binding, time, whole);
    ApplyFields(whole);
}

template <bool isEveryTargetFound>
inline const Rig::KeyedChannel* Rig::PoseShared(const Layout& layout, const KeyedChannel* channel,
                                                const SharedSpan& found) {
    // As `Transform::PoseLocalUnitRotation` turns a bone, but passing by the marks of one whose placement and rotation
    // are stale already, as a skeleton's bones mostly are when it is posed: marking them again would change nothing.
    // The rotations are compared part by part side by side, as the setter compares them one after another. A bone noted
    // plain is marked as well, which drops the note.
    // The marks are called keeping every register, so that the blends need not be kept in memory across the rare call.
    const auto markTurned = [](Transform& bone) __attribute__((noinline, preserve_all)) { bone.Invalidate(); };
    const auto turnBone = [&](Transform& bone, const Quaternion& rotation) __attribute__((always_inline)) {
        Floats4 now;
        Floats4 value;
        std::memcpy(&now, &bone.m_LocalRotation, sizeof(now));
        std::memcpy(&value, &rotation, sizeof(value));
        const Ints4 differs = now != value;
        if (differs[0] | differs[1] | differs[2] | differs[3]) {
            std::memcpy(&bone.m_LocalRotation, &value, sizeof(value));
            if ((bone.m_Stale & (Transform::TURNED | Transform::PLAIN)) != Transform::TURNED) [[unlikely]]
                markTurned(bone);
        }
    };
    // As `Transform::PoseLocalPosition` moves a bone, without a call where its placement is stale already. The call
    // takes the position by value, so that the stale bone's compare and write take it where the blend left it.
    const auto movePlacedBone = [](Transform& bone, Vector3 position)
                                    __attribute__((noinline)) { bone.PoseLocalPosition(position); };
    const auto moveBone = [&](Transform& bone, Vector3 position) __attribute__((always_inline)) {
        if (bone.m_IsRect || !(bone.m_Stale & Transform::PLACEMENT)) [[unlikely]] {
            movePlacedBone(bone, position);
        } else if (position != bone.m_LocalPosition) {
            bone.m_LocalPosition = position;
        }
    };
    // Written as they are sampled, as the setters write them: a value that the bone holds already changes nothing. The
    // channels come in the layout's order, by kind and part, each kind's values listed in the same order. Mostly every
    // channel has its bone, and none is asked whether it has.
    const auto targetOf = [](const KeyedChannel& each) { return TargetOf<isEveryTargetFound>(each); };
    // The keys of all of them, found once as each track's own search finds them, and blended as each track's sample
    // blends them.
    const std::size_t next = found.next;
    const std::size_t from = found.from;
    const bool isBetween = found.isBetween;
    const float t = found.t;
    const void* const* values = layout.shared.data();
    const auto eachShared = [&]<class T>(std::uint32_t count, auto write) __attribute__((always_inline)) {
        for (const KeyedChannel* const end = channel + count; channel != end; ++channel, ++values) {
            if (Transform* const transform = targetOf(*channel)) {
                const T* keys = static_cast<const T*>(*values);
                write(*transform, isBetween ? Detail::Between(keys[from], keys[next], t) : keys[from]);
            }
        }
    };
    const auto turn = [&](const KeyedChannel& each, const Quaternion& rotation) __attribute__((always_inline)) {
        if (Transform* const transform = targetOf(each))
            turnBone(*transform, rotation);
    };
    if (isBetween) {
        // Four at a time from the keys laid side by side, each blended as one rotation's keys blend: whole
        // groups, then what is left of the last one; a last one alone, which takes fewer instructions than a
        // blend of four.
        const std::size_t groups = layout.turnGroups;
        const TurnPair* pair = layout.turnPairs.data() + from * groups;
        const float fromShare = 1 - t;
        const KeyedChannel* const end = channel + layout.sharedCounts[0];
        // Where the span says so, the loops step the channels alone, and a channel's keys are found by its place.
        const bool isKeyedByPlace = found.isTurnedAlikeChosen;
        const KeyedChannel* const turns = channel;
        const void* const* const turnKeys = values;
        const std::size_t keysStepped = isKeyedByPlace ? 0 : 1;
        const auto keysOf = [&](std::size_t lane) __attribute__((always_inline)) {
            return static_cast<const Quaternion*>(isKeyedByPlace ? turnKeys[channel - turns + lane] : values[lane]);
        };
        // Keys far apart are turned along the arc: each of the group's channels is then posed as its own
        // keys blend, which the group's blend gives the near ones.
        const auto turnEach = [&](std::size_t lanes) __attribute__((always_inline)) {
            for (std::size_t lane = 0; lane < lanes; ++lane) {
                const Quaternion* const keys = keysOf(lane);
                turn(channel[lane], Detail::Between(keys[from], keys[next], t));
            }
        };
        // Where every group's keys are near and keep the same parts still, the blend is chosen once, and no group
        // asks of its span.
        const auto turnGroups = [&]<bool isAlike, std::uint32_t still>() __attribute__((always_inline)) {
            const auto blendFour = [&]() __attribute__((always_inline)) {
                if constexpr (isAlike)
                    return BlendFour<still>(pair->from.data(), pair->to.data(), pair->span, t, fromShare);
                else
                    return BlendFour(pair->from.data(), pair->to.data(), pair->span, t, fromShare);
            };
            for (; end - channel >= 4; channel += 4, values += 4 * keysStepped, ++pair) {
                if (!isAlike && pair->span.far) [[unlikely]] {
                    turnEach(4);
                    continue;
                }
                // Lane by lane from the registers that the blend leaves them in.
                const std::array<Floats4, 4> units = blendFour();
                turn(channel[0], RotationOf(units[0]));
                turn(channel[1], RotationOf(units[1]));
                turn(channel[2], RotationOf(units[2]));
                turn(channel[3], RotationOf(units[3]));
            }
            if (const auto lanes = static_cast<std::size_t>(end - channel); lanes > 1) {
                if (!isAlike && pair->span.far) [[unlikely]] {
                    turnEach(lanes);
                } else {
                    const std::array<Floats4, 4> units = blendFour();
                    turn(channel[0], RotationOf(units[0]));
                    turn(channel[1], RotationOf(units[1]));
                    if (lanes > 2)
                        turn(channel[2], RotationOf(units[2]));
                }
                channel += lanes;
                values += lanes * keysStepped;
            }
        };
        if (found.isTurnedAlikeChosen && layout.isTurnedAlike) {
            WithStill(layout.alikeStill, [&]<std::uint32_t still>() __attribute__((always_inline)) {
                turnGroups.template operator()<true, still>();
            });
        } else {
            turnGroups.template operator()<false, 0>();
        }
        if (channel != end) {
            const Quaternion* const keys = keysOf(0);
            turn(*channel, Detail::Between(keys[from], keys[next], t));
            ++channel;
            values += keysStepped;
        }
        if (isKeyedByPlace)
            values = turnKeys + (end - turns);
    } else {
        eachShared.template operator()<Quaternion>(layout.sharedCounts[0],
                                                   [&](Transform& transform, const Quaternion& value)
                                                       __attribute__((always_inline)) { turnBone(transform, value); });
    }
    eachShared.template operator()<Vector3>(layout.sharedCounts[1],
                                            [&](Transform& transform, const Vector3& value)
                                                __attribute__((always_inline)) { moveBone(transform, value); });
    eachShared.template operator()<Vector3>(layout.sharedCounts[2],
                                            [](Transform& transform, const Vector3& value)
                                                __attribute__((always_inline)) { transform.PoseLocalScale(value); });
    return channel;
}

void Rig::PoseSorted(const AnimationClip& clip, const Layout& layout, const Binding& binding, float time,
                     bool isHeldAsPosed, const SharedSpan* found) {
    const auto pose = [&]<bool isEveryTargetFound>() {
        const KeyedChannel* channel = binding.channels.data();
        const Layout::Value* held = layout.held.data();
        const auto targetOf = [](const KeyedChannel& each) { return TargetOf<isEveryTargetFound>(each); };
        const auto eachHeld = [&](std::uint32_t count, auto write) {
            for (const KeyedChannel* const end = channel + count; channel != end; ++channel, ++held)
                if (Transform* const transform = targetOf(*channel))
                    write(*transform, held->floats);
        };
        // Mostly nothing has changed the bones since this binding last posed them, and the held values are passed by.
        if (isHeldAsPosed) {
            const std::uint32_t count = layout.heldCount;
            channel += count;
            held += count;
        } else {
            // Else mostly nothing else has turned them: they are all compared first, and posed one by one only if one
            // differs.
            Ints4 isTurned{};
#pragma clang loop unroll_count(4)
            for (std::uint32_t each = 0; each < layout.heldCounts[0]; ++each) {
                if (const Transform* const transform = targetOf(channel[each])) {
                    Floats4 now;
                    Floats4 value;
                    std::memcpy(&now, &transform->LocalRotation(), sizeof(now));
                    std::memcpy(&value, held[each].floats.data(), sizeof(value));
                    isTurned |= now != value;
                }
            }
            if (isTurned[0] | isTurned[1] | isTurned[2] | isTurned[3]) {
                eachHeld(layout.heldCounts[0], [](Transform& transform, const std::array<float, 4>& value) {
                    if (!IsHeld<4>(&transform.LocalRotation(), value))
                        transform.PoseLocalUnitRotation({value[0], value[1], value[2], value[3]});
                });
            } else {
                channel += layout.heldCounts[0];
                held += layout.heldCounts[0];
            }
            eachHeld(layout.heldCounts[1], [](Transform& transform, const std::array<float, 4>& value) {
                if (!IsHeld<3>(&transform.LocalPosition(), value))
                    transform.PoseLocalPosition({value[0], value[1], value[2]});
            });
            eachHeld(layout.heldCounts[2], [](Transform& transform, const std::array<float, 4>& value) {
                if (!IsHeld<3>(&transform.LocalScale(), value))
                    transform.PoseLocalScale({value[0], value[1], value[2]});
            });
        }

        if (!layout.shared.empty()) {
            SharedSpan span = found ? *found : SharedSpan::Find(*layout.sharedTimes, time, binding.sharedKey);
            span.isTurnedAlikeChosen = false;
            channel = PoseShared<isEveryTargetFound>(layout, channel, span);
        }

        const std::vector<NodeTrack>& tracks = clip.NodeTracks();
        for (const KeyedChannel* const end = binding.channels.data() + binding.channels.size(); channel != end;
             ++channel)
            PoseChannel(tracks, *channel, time);
    };
    if (binding.isEveryTargetFound)
        pose.template operator()<true>();
    else
        pose.template operator()<false>();
}

void Rig::PoseEach(const AnimationClip& clip, const Binding& binding, float time) {
    const std::vector<NodeTrack>& tracks = clip.NodeTracks();
    for (const KeyedChannel& channel : binding.channels)
        PoseChannel(tracks, channel, time);
}

Transform* Rig::Target(std::size_t node) {
    if (m_CheckedAt != TransformsRetired()) {
        DropDestroyed();
    }
    return m_Targets[node];
}

void Rig::CopyTargets(const Binding& binding) const {
    binding.targetsAt = m_TargetsChanged;
    // Other bones, or none where there were: the held values are compared afresh.
    binding.heldAt = 0;
    binding.isEveryTargetFound = true;
    for (std::size_t index = 0; index < binding.channels.size(); ++index) {
        binding.channels[index].target = m_Targets[binding.nodes[index]];
        binding.isEveryTargetFound &= binding.channels[index].target != nullptr;
    }
}

void Rig::DropDestroyed() {
    ++m_TargetsChanged;
    m_CheckedAt = TransformsRetired();
    for (std::size_t index = 0; index < m_Nodes.size(); ++index) {
        if (m_Targets[index] && m_Targets[index]->IsDestroyed()) {
            LetGo(*m_Targets[index]);
            m_Targets[index] = nullptr;
            m_Held[index] = nullptr;
        }
    }
}

void Rig::Apply(float totalWeight) {
    // By index: a notice may start another clip, which can grow the rig, or destroy a transform. The transform is
    // asked for afresh for each write.
    for (std::size_t index = 0; index < m_Nodes.size(); ++index) {
        const bool isMoved = m_Nodes[index].position.Resolve(totalWeight, m_RestPoses[index].position);
        const bool isTurned = m_Nodes[index].rotation.Resolve(totalWeight, m_RestPoses[index].rotation);
        const bool isScaled = m_Nodes[index].scale.Resolve(totalWeight, m_RestPoses[index].scale);
        if (isMoved) {
            if (Transform* transform = Target(index)) {
                transform->PoseLocalPosition(m_Nodes[index].position.value);
            }
        }
        if (isTurned) {
            if (Transform* transform = Target(index)) {
                transform->PoseLocalUnitRotation(m_Nodes[index].rotation.value);
            }
        }
        if (isScaled) {
            if (Transform* transform = Target(index)) {
                transform->PoseLocalScale(m_Nodes[index].scale.value);
            }
        }
    }
    // A blend is no binding's pose.
    NotePosed(nullptr);
    ApplyFields(totalWeight);
}

void Rig::ApplyFields(float totalWeight) {
    m_Animated.clear();
    for (Field& field : m_Fields) {
        if (field.channel.Resolve(totalWeight, field.rest) && field.target.IsBound()) {
            field.target.Set(field.channel.value);
            if (Handle<Component> owner = field.target.OwnerComponent();
                owner && std::ranges::find(m_Animated, owner) == m_Animated.end()) {
                m_Animated.push_back(std::move(owner));
            }
        }
    }
    for (std::size_t index = 0; index < m_Fields.size(); ++index) {
        m_Fields[index].target.Announce();
    }
    // By index, and each one asked for again: a notice may destroy a component or start another clip.
    for (std::size_t index = 0; index < m_Animated.size(); ++index) {
        if (const Handle<Component> owner = m_Animated[index]) {
            owner->WhenAnimated();
        }
    }
}

float Rig::FindNamedFloat(std::string_view name) const {
    const auto entry = m_FieldIndices.find(name);
    return entry == m_FieldIndices.end() ? 0 : m_Fields[entry->second].channel.value;
}

} // namespace Engine
