#pragma once

#include "content/generators/modelling/GlbWriter.h"

#include "engine/math/Math.h"

#include <span>

namespace ContentBuilder {

/// A node of a generated skeleton: its name, the index of its parent among the skeleton's nodes, and where it stands
/// in the model's space.
struct BoneSpec {
    const char* name;
    int parent;
    Vector3 position;
};

/// Adds the skeleton's nodes in their order; their indices.
std::vector<int> AddSkeleton(GlbWriter& model, std::span<const BoneSpec> skeleton);

/// How many keys a second a sampled clip has.
constexpr float SAMPLED_KEYS_PER_SECOND = 30;

/// Samples a motion, whose phase runs from 0 to 1, into the clip's keys over `seconds`, at least two of them: the root
/// node's travel, and its turn about y where the pose has a `turn`; the body node's place, its rest moved by the
/// offset that `bodyOffset` names; and the turns of the body node and of every node after it, by the pose's Euler
/// `angles`.
template <class TPose>
void AddSampledClip(GlbWriter& model, GlbWriter::Clip clip, float seconds, TPose (*motion)(float), int root, int body,
                    Vector3 TPose::* bodyOffset) {
    const int steps = std::max(1, Math::RoundToInt(seconds * SAMPLED_KEYS_PER_SECOND));
    for (int step = 0; step <= steps; ++step) {
        const float phase = static_cast<float>(step) / steps;
        const auto addKey = [&](auto& track, auto value) {
            track.times.push_back(phase * seconds);
            track.values.push_back(value);
        };
        const TPose pose = motion(phase);
        addKey(clip.tracks[root].position, pose.travel);
        if constexpr (requires { pose.turn; })
            addKey(clip.tracks[root].rotation, Quaternion::Euler(0, pose.turn, 0));
        addKey(clip.tracks[body].position, model.LocalPosition(body) + pose.*bodyOffset);
        for (int bone = body; bone < static_cast<int>(pose.angles.size()); ++bone)
            addKey(clip.tracks[bone].rotation, Quaternion::Euler(pose.angles[bone]));
    }
    model.AddClip(clip);
}

} // namespace ContentBuilder
