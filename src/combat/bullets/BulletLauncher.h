#pragma once

#include "engine/core/Recycled.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace Velk {

class BulletData;
class BulletObject;
class BulletStatus;

/// Shoots a character's bullets.
class IBulletLauncher : public Object, public Recycled {
public:
    /// The bullet shot, or none when the manager has none for the definition.
    virtual Handle<BulletObject> Shot(const Ptr<BulletStatus>& status, const Ptr<BulletData>& definition,
                                      const Vector3& position, const Quaternion& rotation) = 0;
};

/// The launcher every character holds from its creation: it takes a bullet from the manager, shoots it and tells
/// `onShot`.
class BulletLauncher : public IBulletLauncher {
public:
    Handle<BulletObject> Shot(const Ptr<BulletStatus>& status, const Ptr<BulletData>& definition,
                              const Vector3& position, const Quaternion& rotation) override;

    Action<Handle<BulletObject>> onShot;
};

/// Shoots bullets that fly and look the same but hit nothing.
class DummyBulletLauncher final : public BulletLauncher {
public:
    Handle<BulletObject> Shot(const Ptr<BulletStatus>& status, const Ptr<BulletData>& definition,
                              const Vector3& position, const Quaternion& rotation) override;
};

} // namespace Velk
