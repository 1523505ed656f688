#pragma once

#include "engine/core/Clock.h"
#include "engine/scene/Transform.h"

namespace Velk {

/// One effect that is to be shown.
struct EffectPlayInfo {
    /// The effect's hash.
    int id = 0;
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
    std::optional<Vector3> scale;
    Handle<Transform> parent;
    int layer = 0;
    /// When it was asked for.
    float time = static_cast<float>(Clock::Time());
    Action<Handle<Transform>> onCreateCallback;
};

/// Where an effect sits on a model.
struct EffectPosition {
    int id = 0;
    Vector3 position;
    Vector3 angle;
    Vector3 scale;
    std::string node;
};

/// Tells authoring tools that a field holds an effect's hash.
struct EffectIdAttribute {
    std::string labelName;
};

/// Tells authoring tools that a field holds an effect's name.
struct EffectNameAttribute {
    std::string labelName;
};

} // namespace Velk
