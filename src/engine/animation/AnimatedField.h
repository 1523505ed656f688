#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// One number in a scene object, found by name: a registered field of a component or a member of such a field, an
/// angle of the transform, or whether the object is active. Whole numbers are rounded; a flag is set from 0.5 up.
class AnimatedField {
public:
    AnimatedField() = default;
    /// Unbound when the object has no such component. Also warns when the names can never be right.
    AnimatedField(const Handle<SceneObject>& object, std::string_view component, std::string_view field);

    bool IsBound() const { return static_cast<bool>(m_Owner); }
    /// The component whose field it is; none for an object's activity or a transform's angle, or when unbound.
    Handle<Component> OwnerComponent() const;
    float Get() const;
    /// Runs no code of the owner's; `Announce` does that.
    void Set(float value);
    /// Lets the owner act on a value that `Set` has changed. The field may be moved or destroyed during the call.
    void Announce();

private:
    enum class Kind {
        Registered,
        Active,
        Angle
    };

    bool BindRegistered(Component& component, std::string_view field);

    Handle<Object> m_Owner;
    Kind m_Kind = Kind::Registered;
    /// Inside the owner, and touched only while that is there.
    void* m_Address = nullptr;
    const TypeInfo* m_Type = nullptr;
    int m_Axis = 0;
    float m_Value = 0;
    bool m_IsChanged = false;
};

} // namespace Engine
