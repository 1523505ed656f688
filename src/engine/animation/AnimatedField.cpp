/*
 * Binds a component and field name to one number in a scene object, then reads and writes it as a
 * float. Writing has two steps: `Set` stores the value and remembers whether it changed anything,
 * and `Announce` later lets the owner act on it. Registered fields are written in memory by `Set`,
 * while an object's activity and a transform's angles wait for `Announce`, since their setters run
 * the owner's code.
 */
#include "engine/animation/AnimatedField.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Engine {
namespace {

// In the order of the axes, as the position found here becomes the index into the Euler angles.
constexpr std::array<std::string_view, 3> ANGLE_FIELDS{"angles.x", "angles.y", "angles.z"};
constexpr float FLAG_THRESHOLD = 0.5f;

bool IsNumber(TypeKind kind) {
    return kind == TypeKind::Float || kind == TypeKind::Integer || kind == TypeKind::Bool || kind == TypeKind::Enum;
}

} // namespace

AnimatedField::AnimatedField(const Handle<SceneObject>& object, std::string_view component, std::string_view field) {
    if (component == "SceneObject" && field == "active") {
        m_Kind = Kind::Active;
        m_Owner = object;
        return;
    }
    if (const auto angle = std::ranges::find(ANGLE_FIELDS, field);
        component == "Transform" && angle != ANGLE_FIELDS.end()) {
        m_Kind = Kind::Angle;
        m_Axis = static_cast<int>(angle - ANGLE_FIELDS.begin());
        m_Owner = object->GetTransform();
        return;
    }

    const TypeInfo* type = TypeRegistry::Find(component);
    const Handle<Component> found = type ? object->GetComponent(*type) : nullptr;
    // A component that is merely absent from this object leaves the field unbound without a
    // warning. An unknown class or a field that does not resolve to a number is reported.
    if (!type || (found && !BindRegistered(*found, field))) {
        EngineLog::Warning("A clip cannot drive " + std::string(component) + "." + std::string(field), object.Get());
    }
}

// Follows a dotted path one member at a time: "m_Color.a" steps to m_Color, then to a within it,
// moving the address and the type together.
bool AnimatedField::BindRegistered(Component& component, std::string_view field) {
    m_Address = dynamic_cast<void*>(&component);
    m_Type = &component.GetTypeInfo();
    while (!field.empty()) {
        const std::string_view name = field.substr(0, field.find('.'));
        // The minimum covers the last name, which has no dot after it to remove.
        field.remove_prefix(std::min(name.size() + 1, field.size()));
        const FieldInfo* member = m_Type->FindField(name);
        if (!member) {
            return false;
        }
        m_Address = member->Address(m_Address);
        m_Type = &member->Type();
    }
    // The owner is set only here, so a path that ends on anything but a number stays unbound.
    if (IsNumber(m_Type->Kind())) {
        m_Owner = &component;
    }
    return IsBound();
}

Handle<Component> AnimatedField::OwnerComponent() const {
    return m_Kind == Kind::Registered && m_Owner ? m_Owner.As<Component>() : nullptr;
}

float AnimatedField::Get() const {
    switch (m_Kind) {
    case Kind::Active:
        return static_cast<SceneObject&>(*m_Owner).IsActiveSelf() ? 1 : 0;
    case Kind::Angle:
        return static_cast<Transform&>(*m_Owner).LocalEulerAngles()[m_Axis];
    default:
        return m_Type->Kind() == TypeKind::Float ? static_cast<float>(m_Type->ReadFloat(m_Address))
                                                 : static_cast<float>(m_Type->ReadInteger(m_Address));
    }
}

void AnimatedField::Set(float value) {
    const float before = Get();
    m_Value = value;
    if (m_Kind != Kind::Registered) {
        m_IsChanged |= value != before;
        return;
    }

    if (m_Type->Kind() == TypeKind::Float) {
        m_Type->WriteFloat(m_Address, value);
    } else {
        m_Type->WriteInteger(m_Address,
                             m_Type->Kind() == TypeKind::Bool ? value >= FLAG_THRESHOLD : Math::RoundToInt(value));
    }
    // Compared after the write, because rounding can swallow a change: 2.3 written to an integer
    // that holds 2 changes nothing.
    m_IsChanged |= Get() != before;
}

void AnimatedField::Announce() {
    // The flag is cleared before the owner is told, and no member is touched after that call, as
    // it may destroy this field.
    if (!std::exchange(m_IsChanged, false) || !m_Owner) {
        return;
    }

    Object& owner = *m_Owner;
    if (m_Kind == Kind::Active) {
        static_cast<SceneObject&>(owner).SetActive(m_Value >= FLAG_THRESHOLD);
    } else if (m_Kind == Kind::Angle) {
        auto& transform = static_cast<Transform&>(owner);
        // The angles are read afresh, so that fields driving the other axes of this transform keep
        // what they have just set.
        Vector3 angles = transform.LocalEulerAngles();
        angles[m_Axis] = m_Value;
        transform.SetLocalEulerAngles(angles);
    } else {
        owner.FieldsWritten();
    }
}

} // namespace Engine
