#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

namespace Velk {

/// A point in the world that a UI element can be anchored to.
class IWorldPositionProvider {
public:
    virtual ~IWorldPositionProvider() = default;
    virtual bool IsValid() const = 0;
    virtual Vector3 Position() const = 0;
};

class FixedPositionWorldPositionProvider final : public Object, public IWorldPositionProvider {
public:
    explicit FixedPositionWorldPositionProvider(Vector3 target) : m_Target(target) {}
    bool IsValid() const override { return true; }
    Vector3 Position() const override { return m_Target; }

private:
    Vector3 m_Target;
};

/// Valid while its transform exists.
class TransformWorldPositionProvider final : public Object, public IWorldPositionProvider {
public:
    explicit TransformWorldPositionProvider(Handle<Transform> target) : m_Target(std::move(target)) {}
    bool IsValid() const override { return static_cast<bool>(m_Target); }
    Vector3 Position() const override { return m_Target->Position(); }

private:
    Handle<Transform> m_Target;
};

/// The transform's position plus a fixed offset in the world.
class TransformOffsetWorldPositionProvider final : public Object, public IWorldPositionProvider {
public:
    TransformOffsetWorldPositionProvider(Handle<Transform> target, Vector3 offset)
        : m_Target(std::move(target)), m_Offset(offset) {}
    bool IsValid() const override { return static_cast<bool>(m_Target); }
    Vector3 Position() const override { return m_Target->Position() + m_Offset; }

private:
    Handle<Transform> m_Target;
    Vector3 m_Offset;
};

} // namespace Velk
