#pragma once

#include "engine/core/Enum.h"
#include "engine/math/Quaternion.h"

#include <string>
#include <vector>

namespace Engine {

VELK_ENUM(KeyInterpolation, Linear = 0, Step = 1, CubicSpline = 2);

/// Vectors or rotations at ascending times, held before the first and after the last.
template <class T>
struct KeyTrack {
    std::vector<float> times;
    /// One for each time; for a cubic spline three: the in-tangent, the value and the out-tangent.
    std::vector<T> values;
    KeyInterpolation interpolation = KeyInterpolation::Linear;

    bool IsEmpty() const { return times.empty(); }
    /// Whether the times ascend and the values match them in number.
    bool IsWellFormed() const;
    float EndTime() const { return times.empty() ? 0 : times.back(); }
    /// Gives rotations unit length, and keeps only the first key of a track whose keys all hold one value, which
    /// samples alike with no search. The track must be well formed; its end time may come forward.
    void Simplify();
    /// The track must be well formed. An empty one gives zero, or no rotation.
    T Sample(float time) const;
    /// The same value, with the search for the keys around `time` begun at `key`, which is left there for the next
    /// call: a track sampled at times that move on a little each frame finds its keys at once. Defined in
    /// KeyTrackSampling.h, for the few files that sample a skeleton's tracks on every frame.
    [[gnu::always_inline]] inline T Sample(float time, std::uint32_t& key) const;

private:
    /// The first key after `time`, searched for from the start.
    std::uint32_t NextKey(float time) const;
    /// The value between the keys before and at `next`, the first key after `time`.
    T Interpolate(std::size_t next, float time) const;
};

extern template struct KeyTrack<Vector3>;
extern template struct KeyTrack<Quaternion>;

/// The local placement of one node. An empty channel is left alone.
struct NodeTrack {
    /// Child names from the animator's object down, joined by "/"; empty for that object itself.
    std::string path;
    KeyTrack<Vector3> position;
    KeyTrack<Quaternion> rotation;
    KeyTrack<Vector3> scale;
};

} // namespace Engine
