#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Keeps the tips of the spring bones that list it out of a ball about its object. Unknown to the collision world.
class SpringSphereCollider : public Component {
public:
    /// The nearest place outside for a ball of that radius.
    Vector3 PushOut(Vector3 center, float ballRadius) const;

    float radius = 0.1f;
};

/// The same for a capsule whose axis runs `height` up the object's y axis.
class SpringCapsuleCollider : public Component {
public:
    Vector3 PushOut(Vector3 center, float ballRadius) const;

    float radius = 0.1f;
    float height = 0.3f;
};

/// Keeps the tips in front of a rectangle of `width` by `height` about its object, in its x-y plane, facing +z.
class SpringPanelCollider : public Component {
public:
    Vector3 PushOut(Vector3 center, float ballRadius) const;

    float width = 0.3f;
    float height = 0.3f;
};

/// Something that pushes spring bones. It acts while it is enabled.
class SpringForceProvider : public Component {
public:
    virtual Vector3 AccelerationAt(Vector3 position) const = 0;
};

/// Gusts that travel along the object's forward axis, everywhere.
class WindVolume : public SpringForceProvider {
public:
    Vector3 AccelerationAt(Vector3 position) const override;

    /// At the height of a gust.
    float strength = 4;
    /// The seconds and the distance from one gust to the next.
    float period = 2;
    float wavelength = 3;
};

} // namespace Engine
