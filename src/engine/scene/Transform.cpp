#include "engine/scene/Transform.h"

namespace Engine {
namespace {

/// Children kept without growing, as a scene object keeps room for them.
constexpr std::size_t KEPT_CHILDREN = 4;

Vector3 Unscale(const Vector3& vector, const Vector3& scale) {
    const auto divide = [](float value, float by) { return by == 0 ? 0 : value / by; };
    return {divide(vector.x, scale.x), divide(vector.y, scale.y), divide(vector.z, scale.z)};
}

/// `parent * local` for two placements, whose last rows are (0, 0, 0, 1): the products with that row add only zeros,
/// so they are left out. A deep hierarchy, such as a skeleton, multiplies once per node each time it moves.
Matrix4 Place(const Matrix4& parent, const Matrix4& local) {
    const auto& [x, y, z, offset] = parent.columns;
    const auto apply = [&](const Vector4& column) { return x * column.x + y * column.y + z * column.z; };
    const auto& [right, up, forward, position] = local.columns;
    return Matrix4::FromColumns(apply(right), apply(up), apply(forward), apply(position) + offset);
}

} // namespace

VELK_REGISTER(Transform) {
    VELK_FIELDS(m_LocalPosition, m_LocalRotation, m_LocalScale);
}

Transform::~Transform() {
    LinkParent(nullptr);
    for (Transform* child : m_ChildTransforms) {
        child->m_ParentTransform = nullptr;
    }
}

Vector3 Transform::LocalEulerAngles() const {
    return m_LocalRotation.EulerAngles();
}

void Transform::SetLocalPosition(const Vector3& position) {
    if (position != m_LocalPosition) {
        m_LocalPosition = position;
        Invalidate();
    }
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    SetLocalUnitRotation(rotation.Normalized());
}

void Transform::SetLocalUnitRotation(const Quaternion& rotation) {
    if (rotation != m_LocalRotation) {
        m_LocalRotation = rotation;
        Invalidate();
    }
}

void Transform::SetLocalScale(const Vector3& scale) {
    if (scale != m_LocalScale) {
        m_LocalScale = scale;
        Invalidate();
    }
}

void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    SetLocalRotation(Quaternion::Euler(degrees));
}

Vector3 Transform::Position() const {
    return LocalToWorld().Position();
}

Quaternion Transform::Rotation() const {
    if (m_IsRotationStale) {
        const Transform* parent = ParentOrNull();
        m_Rotation = parent ? parent->Rotation() * m_LocalRotation : m_LocalRotation;
        m_IsRotationStale = false;
    }
    return m_Rotation;
}

Vector3 Transform::EulerAngles() const {
    return Rotation().EulerAngles();
}

Vector3 Transform::LossyScale() const {
    return {Vector3::Dot(Right(), TransformVector(Vector3::Right())),
            Vector3::Dot(Up(), TransformVector(Vector3::Up())),
            Vector3::Dot(Forward(), TransformVector(Vector3::Forward()))};
}

void Transform::SetPosition(const Vector3& position) {
    const Transform* parent = ParentOrNull();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* parent = ParentOrNull();
    SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation : rotation);
}

void Transform::SetEulerAngles(const Vector3& degrees) {
    SetRotation(Quaternion::Euler(degrees));
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::Right() const {
    return TransformDirection(Vector3::Right());
}

Vector3 Transform::Up() const {
    return TransformDirection(Vector3::Up());
}

Vector3 Transform::Forward() const {
    return TransformDirection(Vector3::Forward());
}

void Transform::SetForward(const Vector3& direction) {
    SetRotation(Quaternion::LookRotation(direction, Vector3::Up()));
}

void Transform::LookAt(const Vector3& point, const Vector3& up) {
    if (point != Position()) {
        SetRotation(Quaternion::LookRotation(point - Position(), up));
    }
}

void Transform::Rotate(const Vector3& degrees) {
    SetLocalRotation(m_LocalRotation * Quaternion::Euler(degrees));
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    SetPositionAndRotation(point + turn * (Position() - point), turn * Rotation());
}

const Matrix4& Transform::LocalToWorld() const {
    Resolve();
    return m_LocalToWorld;
}

Matrix4 Transform::WorldToLocal() const {
    const Matrix4 own = Matrix4::Scale(Unscale(Vector3::One(), m_LocalScale)) *
                        Matrix4::Rotate(m_LocalRotation.Inverse()) * Matrix4::Translate(-m_LocalPosition);
    const Transform* parent = ParentOrNull();
    return parent ? own * parent->WorldToLocal() : own;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return LocalToWorld().TransformPoint(local);
}

Vector3 Transform::TransformVector(const Vector3& local) const {
    return LocalToWorld().TransformVector(local);
}

Vector3 Transform::TransformDirection(const Vector3& local) const {
    return Rotation() * local;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    const Transform* parent = ParentOrNull();
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return Unscale(m_LocalRotation.Inverse() * (inParent - m_LocalPosition), m_LocalScale);
}

Vector3 Transform::InverseTransformVector(const Vector3& world) const {
    const Transform* parent = ParentOrNull();
    return Unscale(m_LocalRotation.Inverse() * (parent ? parent->InverseTransformVector(world) : world), m_LocalScale);
}

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return Rotation().Inverse() * world;
}

std::uint32_t Transform::PoseVersion() const {
    Resolve();
    return m_PoseVersion;
}

Handle<Transform> Transform::Parent() const {
    const SceneObject* parent = GetSceneObject()->m_Parent;
    return parent ? parent->GetTransform() : nullptr;
}

Handle<Transform> Transform::Root() const {
    const Transform* parent = ParentOrNull();
    return parent ? parent->Root() : GetTransform();
}

void Transform::SetParent(const Handle<Transform>& parent, KeepPose keep) {
    GetSceneObject()->SetParent(parent ? parent->GetSceneObject() : nullptr, keep);
}

bool Transform::IsChildOf(const Handle<Transform>& ancestor) const {
    return GetSceneObject()->IsChildOf(*ancestor->GetSceneObject());
}

int Transform::ChildCount() const {
    return static_cast<int>(GetSceneObject()->Children().size());
}

Handle<Transform> Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw OutOfRangeException(GetSceneObject()->Path() + " has no child " + std::to_string(index));
    }
    return GetSceneObject()->Children()[static_cast<std::size_t>(index)]->GetTransform();
}

std::vector<Handle<Transform>> Transform::Children() const {
    std::vector<Handle<Transform>> children;
    for (const Ptr<SceneObject>& child : GetSceneObject()->Children()) {
        children.push_back(child->GetTransform());
    }
    return children;
}

Handle<Transform> Transform::Find(std::string_view path) const {
    const Handle<SceneObject> found = GetSceneObject()->Find(path);
    return found ? found->GetTransform() : nullptr;
}

int Transform::SiblingIndex() const {
    return GetSceneObject()->SiblingIndex();
}

void Transform::SetSiblingIndex(int index) {
    GetSceneObject()->SetSiblingIndex(index);
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Transform::FieldsWritten() {
    Component::FieldsWritten();
    Invalidate();
}

const Transform* Transform::ParentOrNull() const {
    return m_ParentTransform;
}

void Transform::ExpressUnder(const Transform* parent) {
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation : rotation);
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    // What the parent makes of a unit step along each of this object's axes.
    const auto stretch = [&](const Vector3& axis) {
        return parent ? Vector3::Dot(rotation * axis, parent->TransformVector(m_LocalRotation * axis)) : 1.f;
    };
    SetLocalScale(Unscale(scale, {stretch(Vector3::Right()), stretch(Vector3::Up()), stretch(Vector3::Forward())}));
}

void Transform::Invalidate() {
    const bool wasPlaced = !std::exchange(m_IsStale, true);
    const bool wasTurned = !std::exchange(m_IsRotationStale, true);
    if (!wasPlaced && !wasTurned) {
        return;
    }
    if (wasPlaced && m_IsRect) {
        WhenWorldPoseChanged();
    }
    for (Transform* child : m_ChildTransforms) {
        child->Invalidate();
    }
}

void Transform::LinkParent(Transform* parent) {
    if (m_ParentTransform) {
        std::erase(m_ParentTransform->m_ChildTransforms, this);
    }
    m_ParentTransform = parent;
    if (parent) {
        if (parent->m_ChildTransforms.capacity() < KEPT_CHILDREN) {
            parent->m_ChildTransforms.reserve(KEPT_CHILDREN);
        }
        parent->m_ChildTransforms.push_back(this);
    }
}

void Transform::Resolve() const {
    if (!m_IsStale) {
        return;
    }
    const Transform* parent = ParentOrNull();
    if (m_LocalRotation == Quaternion::Identity() && m_LocalScale == Vector3::One()) {
        // A translation alone, as most holders of other objects have: Place would give the same, through the
        // products with unit axes.
        m_LocalToWorld = parent ? parent->LocalToWorld() : Matrix4::Identity();
        const auto& [x, y, z, offset] = m_LocalToWorld.columns;
        m_LocalToWorld.columns[3] = x * m_LocalPosition.x + y * m_LocalPosition.y + z * m_LocalPosition.z + offset;
    } else {
        m_LocalToWorld = Matrix4::Compose(m_LocalPosition, m_LocalRotation, m_LocalScale);
        if (parent) {
            m_LocalToWorld = Place(parent->LocalToWorld(), m_LocalToWorld);
        }
    }
    ++m_PoseVersion;
    m_IsStale = false;
}

} // namespace Engine
