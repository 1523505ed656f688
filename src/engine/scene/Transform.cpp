#include "engine/scene/Transform.h"

#include "engine/core/Poison.h"
#include "engine/math/Floats4.h"

#include <cstddef>
#include <mutex>
#include <new>

namespace Engine {
namespace {

/// Transforms' memory: blocks of transforms alone, cut in order, and a list of freed places, which the next
/// transforms take first. One per thread, like the recycled lists; a place freed on another thread joins that thread's
/// list. The blocks are kept for the life of the process, so a place stays usable wherever it was freed.
class TransformPool {
public:
    void* Take() {
        if (Free* place = m_Free) {
            VELK_UNPOISON(place, sizeof(Transform));
            m_Free = place->next;
            return place;
        }
        if (m_Next == m_End) {
            Grow();
        }
        return std::exchange(m_Next, m_Next + sizeof(Transform));
    }

    void Give(void* memory) {
        auto* place = static_cast<Free*>(memory);
        place->next = m_Free;
        m_Free = place;
        VELK_POISON(place, sizeof(Transform));
    }

private:
    static constexpr std::size_t PLACES_PER_BLOCK = 256;
    static constexpr std::align_val_t ALIGNMENT{alignof(Transform)};

    struct Free {
        Free* next;
    };

    void Grow() {
        constexpr std::size_t bytes = PLACES_PER_BLOCK * sizeof(Transform);
        m_Next = static_cast<std::byte*>(::operator new(bytes, ALIGNMENT));
        m_End = m_Next + bytes;
        // Reachable for the life of the process, so that leak checks see the blocks as kept, not lost.
        static std::mutex guard;
        static auto* blocks = new std::vector<void*>();
        const std::scoped_lock lock(guard);
        blocks->push_back(m_Next);
    }

    Free* m_Free = nullptr;
    std::byte* m_Next = nullptr;
    std::byte* m_End = nullptr;
};

[[gnu::tls_model("initial-exec")]] thread_local TransformPool pool;

constexpr Matrix4 IDENTITY = Matrix4::Identity();

/// Beside the parts of its own world pose that are stale, a transform keeps those that are stale in every one of its
/// children, the same bits shifted up by this much. A transform moved again before any child is read walks none of
/// them again: a character is moved more than once a frame.
constexpr int STALE_IN_CHILDREN = 3;

/// The bits that say a change's parts are stale in every child.
constexpr std::uint8_t InChildren(std::uint8_t parts) {
    return static_cast<std::uint8_t>(parts << STALE_IN_CHILDREN);
}

Vector3 Unscale(const Vector3& vector, const Vector3& scale) {
    const auto divide = [](float value, float by) { return by == 0 ? 0 : value / by; };
    return {divide(vector.x, scale.x), divide(vector.y, scale.y), divide(vector.z, scale.z)};
}

/// A parent's placement, its columns held side by side in vector registers.
struct Columns {
    Floats4 x, y, z, offset;

    explicit Columns(const Matrix4& placement)
        : x(Load(placement.columns[0])), y(Load(placement.columns[1])), z(Load(placement.columns[2])),
          offset(Load(placement.columns[3])) {}

    /// What the placement makes of a local axis, each column's products added from the first, as `Matrix4` adds
    /// them.
    Floats4 Apply(float alongX, float alongY, float alongZ) const { return x * alongX + y * alongY + z * alongZ; }

    void StoreInto(Matrix4& placement, Floats4 right, Floats4 up, Floats4 forward, Floats4 position) const {
        Store(placement.columns[0], right);
        Store(placement.columns[1], up);
        Store(placement.columns[2], forward);
        Store(placement.columns[3], position);
    }
};

/// The position column of a placement, under `parent` where there is one: what a local position moves to. Without
/// a parent, a transform that turns or scales is placed by its composed local pose, whose last column is the
/// position itself.
Floats4 PositionColumn(const Matrix4* parent, const Vector3& position, bool unitAxes) {
    if (!parent && !unitAxes) {
        return Floats4{position.x, position.y, position.z, 1};
    }
    const Columns base(parent ? *parent : IDENTITY);
    return base.Apply(position.x, position.y, position.z) + base.offset;
}

/// Whether a rotation is the identity, its four parts compared side by side.
bool IsIdentity(const Quaternion& rotation) {
    Floats4 parts;
    std::memcpy(&parts, &rotation, sizeof(parts));
    return LanesEqual(parts, Floats4{0, 0, 0, 1});
}

/// Whether every lane is finite.
bool IsFinite(Floats4 lanes) {
    const Ints4 finite = Abs(lanes) <= std::numeric_limits<float>::max();
    return (finite[0] & finite[1] & finite[2] & finite[3]) != 0;
}

constexpr Quaternion UNTURNED = Quaternion::Identity();

/// `UNTURNED.Inverse() * rotation`, to the bit, for a rotation whose parts are all finite. The inverse's parts are
/// negative zeros and one: each part of the product is the rotation's own part plus three zeros, whose signs are those
/// of the parts they multiply, turned where the product multiplies by a negative zero and subtracts nothing. A sum of
/// zeros is a negative zero only when every term is, so the order of the sums does not matter.
Quaternion UnderUnturned(Floats4 parts) {
    constexpr Floats4 NEGATIVE = {-0.f, -0.f, -0.f, 0.f};
    constexpr Floats4 POSITIVE = {0.f, 0.f, 0.f, 0.f};
    const Floats4 sum = parts + NEGATIVE * __builtin_shufflevector(parts, parts, 3, 3, 3, 0) +
                        NEGATIVE * __builtin_shufflevector(parts, parts, 2, 0, 1, 1) +
                        POSITIVE * __builtin_shufflevector(parts, parts, 1, 2, 0, 2);
    return {sum[0], sum[1], sum[2], sum[3]};
}

/// The first three lanes, the last a zero.
Floats4 FirstThree(Floats4 lanes) {
    return __builtin_bit_cast(Floats4, __builtin_bit_cast(Ints4, lanes) & Ints4{-1, -1, -1, 0});
}

/// One bit a lane, the first lane's lowest, set where the comparison that gave the lanes holds.
using Bits4 = bool __attribute__((ext_vector_type(4)));

/// Whether the first three lanes compare equal, as `==` compares floats: the last takes no part.
bool SameInFirstThree(Floats4 one, Floats4 other) {
    constexpr unsigned FIRST_THREE = 0b0111;
    return (__builtin_bit_cast(std::uint8_t, __builtin_convertvector(one != other, Bits4)) & FIRST_THREE) == 0;
}

/// The position column of a placement under an unturned, unscaled root, to the bit, for a local position whose lanes
/// are finite and none of them a negative zero, the last a zero. The root's axes are then the identity's to the bit,
/// as placing it and moving it leave them: the product with each gives the local part plus zeros, and a zero added to a
/// finite part that is not a negative zero leaves it as it is. The last lane adds zeros to the root's one.
Floats4 UnderUnturnedRoot(Floats4 local, const Matrix4& root) {
    return local + Load(root.columns[3]);
}

} // namespace

/// The way of `Transform::SetPosition` for any transform: the position that the parent's inverse takes it to is set as
/// the local one. Out of line, so that the way of a walking character saves no registers for it.
[[gnu::noinline]] static void SetPositionUnder(Transform& transform, const Transform* parent, const Vector3& position) {
    const Vector3 local = parent ? parent->InverseTransformPoint(position) : position;
    // Only a rectangle places itself by a rule of its own. Any other is set without the virtual call, which would
    // read a line of the transform that placing it does not need: a moving character is placed on every frame.
    if (transform.IsRect()) {
        transform.SetLocalPosition(local);
    } else {
        transform.Transform::SetLocalPosition(local);
    }
}

VELK_REGISTER(Transform) {
    VELK_FIELDS(m_LocalPosition, m_LocalRotation, m_LocalScale);
}

void* Transform::operator new(std::size_t size, std::align_val_t alignment) {
    // A kind of transform with fields of its own is rare, and takes the ordinary way.
    return size == sizeof(Transform) ? pool.Take() : ::operator new(size, alignment);
}

void Transform::operator delete(void* memory, std::size_t size, std::align_val_t alignment) noexcept {
    if (size == sizeof(Transform)) {
        pool.Give(memory);
    } else {
        ::operator delete(memory, alignment);
    }
}

Transform::~Transform() {
    UnlinkFromParent();
    while (m_FirstChild) {
        m_FirstChild->UnlinkFromParent();
    }
}

Vector3 Transform::LocalEulerAngles() const {
    return m_LocalRotation.EulerAngles();
}

void Transform::SetLocalPosition(const Vector3& position) {
    if (position == m_LocalPosition) {
        return;
    }
    NoteHeldChange();
    MoveTo(position);
}

void Transform::PoseLocalPosition(const Vector3& position) {
    // Through the rectangle's own rule where it is one.
    if (m_IsRect) {
        SetLocalPosition(position);
    } else if (position != m_LocalPosition) {
        MoveTo(position);
    }
}

void Transform::MoveTo(const Vector3& position) {
    m_LocalPosition = position;
    if ((m_Stale & PLACEMENT) || m_IsRect) {
        Invalidate(MOVED);
        return;
    }
    // A current placement, under a parent whose placement is current too, moves by its position column alone: it is
    // worked out at once, as placing it anew would give it, its axes staying as they were. A character that is moved
    // and then read again in one frame, as one that walks is, is placed once rather than twice.
    // Under a parent, as a character is, the column is the parent's placement of the position whatever the local
    // axes, which are not looked at.
    const Transform* parent = m_ParentTransform;
    const bool unitAxes = !parent && m_IsUnscaled && m_LocalRotation == Quaternion::Identity();
    Store(m_LocalToWorld.columns[3], PositionColumn(parent ? &parent->m_LocalToWorld : nullptr, position, unitAxes));
    ++m_PoseVersion;
    if (m_FirstChild) {
        InvalidateBelow(MOVED);
    }
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    SetLocalUnitRotation(rotation.Normalized());
}

void Transform::SetLocalScale(const Vector3& scale) {
    if (scale != m_LocalScale) {
        NoteHeldChange();
        ScaleBy(scale);
    }
}

void Transform::PoseLocalScale(const Vector3& scale) {
    if (scale != m_LocalScale) {
        ScaleBy(scale);
    }
}

void Transform::ScaleBy(const Vector3& scale) {
    m_LocalScale = scale;
    m_IsUnscaled = scale == Vector3::One();
    Invalidate(SCALED);
}

void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    SetLocalRotation(Quaternion::Euler(degrees));
}

void Transform::ResolveRotation() const {
    const Transform* parent = ParentOrNull();
    m_Rotation = parent ? parent->Rotation() * m_LocalRotation : m_LocalRotation;
    m_Stale &= ~ROTATION;
    if (parent) {
        parent->m_Stale &= ~InChildren(ROTATION);
    }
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
    // A placed transform under an unturned, unscaled root, as a walking character is on every frame, is moved by the
    // sums of the way below without its calls: the root's inverse takes its position alone, and the move places the
    // position column at once, as `MoveTo` does.
    if (parent && !parent->m_ParentTransform && !m_IsRect && !(m_Stale & PLACEMENT) && parent->IsPlain()) {
        // The local positions are read with the four bytes after them, which take no part: the root's are left out
        // as a zero, and this one's are not compared. Those are the pose version's, as `BallAround` reads them too:
        // the check holds the fields together, so that neither read runs past them.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winvalid-offsetof"
        static_assert(offsetof(Transform, m_PoseVersion) == offsetof(Transform, m_LocalPosition) + sizeof(Vector3) &&
                      sizeof(m_PoseVersion) == sizeof(float));
#pragma clang diagnostic pop
        Floats4 root;
        std::memcpy(&root, &parent->m_LocalPosition, sizeof(root));
        const Floats4 offset = Lanes(position) - FirstThree(root);
        if (IsFinite(offset)) [[likely]] {
            const Floats4 lanes = offset + Floats4{};
            Floats4 held;
            std::memcpy(&held, &m_LocalPosition, sizeof(held));
            if (SameInFirstThree(lanes, held)) {
                return;
            }
            NoteHeldChange();
            m_LocalPosition = {lanes[0], lanes[1], lanes[2]};
            Store(m_LocalToWorld.columns[3], UnderUnturnedRoot(lanes, parent->m_LocalToWorld));
            ++m_PoseVersion;
            // The walk's own first test, here: a transform moved again before its children are read walks none of them.
            if ((m_Stale & InChildren(MOVED)) != InChildren(MOVED) && m_FirstChild) {
                InvalidateBelow(MOVED);
            }
            return;
        }
    }
    SetPositionUnder(*this, parent, position);
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* parent = ParentOrNull();
    if (!parent) {
        SetLocalRotation(rotation);
        return;
    }
    const Quaternion turn = parent->Rotation();
    // Under a parent unturned to the bit, as a character under its scene's root is on every frame of a turn, the
    // product with the inverse is worked out side by side.
    if (SameBits<sizeof(Quaternion)>(&turn, &UNTURNED)) {
        Floats4 parts;
        std::memcpy(&parts, &rotation, sizeof(parts));
        if (IsFinite(parts)) [[likely]] {
            SetLocalRotation(UnderUnturned(parts));
            return;
        }
    }
    SetLocalRotation(turn.Inverse() * rotation);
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

Matrix4 Transform::WorldToLocal() const {
    const Matrix4 own = Matrix4::Scale(Unscale(Vector3::One(), m_LocalScale)) *
                        Matrix4::Rotate(m_LocalRotation.Inverse()) * Matrix4::Translate(-m_LocalPosition);
    const Transform* parent = ParentOrNull();
    return parent ? own * parent->WorldToLocal() : own;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return LocalToWorld().TransformPoint(local);
}

Vector3 Transform::TransformDirection(const Vector3& local) const {
    return Rotation() * local;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    const Transform* parent = ParentOrNull();
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    const Floats4 offset = Lanes(inParent) - Lanes(m_LocalPosition);
    // The identity's turn, whatever the signs of its zeros, gives a vector of finite parts as it is, to the bit, but
    // for its zeros, which all come out positive: a zero part comes out as the sum of itself and of two zeros turned
    // out of the axis, and those are never all negative together. Adding a positive zero does just that, so an
    // unturned transform, as most holders of others are, skips the turn. An infinite or NaN part makes every part NaN,
    // so those take it. The offset's fourth lane is a zero, which passes.
    const Floats4 local = IsIdentity(m_LocalRotation) && IsFinite(offset)
                              ? offset + Floats4{}
                              : Lanes(m_LocalRotation.Inverse() * Vector3{offset[0], offset[1], offset[2]});
    const Vector3 result{local[0], local[1], local[2]};
    // A division by one gives what it divides: an unscaled transform, as most are, skips it.
    return m_IsUnscaled ? result : Unscale(result, m_LocalScale);
}

Vector3 Transform::InverseTransformVector(const Vector3& world) const {
    const Transform* parent = ParentOrNull();
    return Unscale(m_LocalRotation.Inverse() * (parent ? parent->InverseTransformVector(world) : world), m_LocalScale);
}

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return Rotation().Inverse() * world;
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
    NoteHeldChange();
    m_IsUnscaled = m_LocalScale == Vector3::One();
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

void Transform::InvalidateBelow(Stale change) {
    if ((m_Stale & InChildren(change)) == InChildren(change)) {
        return;
    }
    m_Stale |= InChildren(change);
    // Depth first, in the children's order, through the links alone: down to the first child of one that was
    // current, else on to the next sibling, else back up to the next sibling of the nearest ancestor that has one.
    for (Transform* node = m_FirstChild; node;) {
        if (node->MarkStale(change) && node->m_FirstChild) {
            node = node->m_FirstChild;
            continue;
        }
        while (!node->m_NextSibling) {
            node = node->m_ParentTransform;
            if (node == this) {
                return;
            }
        }
        node = node->m_NextSibling;
    }
}

void Transform::LinkParent(Transform* parent) {
    UnlinkFromParent();
    m_ParentTransform = parent;
    if (parent) {
        // Its pose may be current.
        parent->m_Stale &= ~InChildren(TURNED);
        m_PreviousSibling = parent->m_LastChild;
        (m_PreviousSibling ? m_PreviousSibling->m_NextSibling : parent->m_FirstChild) = this;
        parent->m_LastChild = this;
    }
}

void Transform::UnlinkFromParent() {
    if (Transform* parent = std::exchange(m_ParentTransform, nullptr)) {
        (m_PreviousSibling ? m_PreviousSibling->m_NextSibling : parent->m_FirstChild) = m_NextSibling;
        (m_NextSibling ? m_NextSibling->m_PreviousSibling : parent->m_LastChild) = m_PreviousSibling;
        // What was worked out under the parent is stale here and below: alone, it is placed by its own pose. The
        // parts are marked as a turn marks them, but a rectangle is not told. One that is reparented is told by the
        // notice of its new parent; one whose tree is destroyed, or freed as the world is torn down, has nothing to
        // tell a canvas, which may be gone by then.
        const auto markStale = [](const auto& self, Transform& node) -> void {
            if ((std::exchange(node.m_Stale, static_cast<std::uint8_t>(node.m_Stale | TURNED)) & TURNED) != TURNED) {
                for (Transform* child = node.m_FirstChild; child; child = child->m_NextSibling) {
                    self(self, *child);
                }
            }
        };
        markStale(markStale, *this);
    }
    m_PreviousSibling = nullptr;
    m_NextSibling = nullptr;
}

void Transform::LinkHolderChildren() {
    m_Stale &= ~InChildren(TURNED);
    m_FirstChild = nullptr;
    m_LastChild = nullptr;
    for (const Ptr<SceneObject>& child : m_Holder->Children()) {
        Transform* transform = child->m_OwnTransform;
        transform->m_ParentTransform = this;
        transform->m_PreviousSibling = m_LastChild;
        transform->m_NextSibling = nullptr;
        (m_LastChild ? m_LastChild->m_NextSibling : m_FirstChild) = transform;
        m_LastChild = transform;
    }
}

void Transform::Resolve() const {
    if (const Transform* parent = ParentOrNull(); !parent || !(parent->m_Stale & PLACEMENT)) {
        ResolveUnder(parent);
        return;
    }
    // The stale ancestors are gathered first and placed from the highest down, each from its parent's placement just
    // stored, rather than each asking its parent in turn. A chain deeper than the list places its upper part first.
    constexpr int KEPT = 32;
    std::array<const Transform*, KEPT> chain;
    int count = 0;
    const Transform* parent = this;
    do {
        chain[static_cast<std::size_t>(count++)] = parent;
        parent = parent->ParentOrNull();
    } while (parent && (parent->m_Stale & PLACEMENT) && count < KEPT);
    if (parent && (parent->m_Stale & PLACEMENT)) {
        parent->Resolve();
    }
    while (count > 0) {
        const Transform* node = chain[static_cast<std::size_t>(--count)];
        node->ResolveUnder(parent);
        parent = node;
    }
}

bool Transform::FindPlainAside() const {
    return FindPlain();
}

void Transform::ResolveUnder(const Transform* parent) const {
    // The placement is `parent * local`, worked out in vector registers and stored once: a product read back from
    // the matrix just stored, part of one column and part of the next, waits for the stores to reach memory. Both
    // are placements, whose last rows are (0, 0, 0, 1): the products with that row add only zeros, so they are left
    // out. Each float is what the full product gives, to the bit.
    const Vector3& position = m_LocalPosition;
    if (IsPlain()) {
        // A translation alone, as most holders of other objects have: the products with unit axes would give the
        // parent's axes.
        const Columns base(parent ? parent->m_LocalToWorld : IDENTITY);
        base.StoreInto(m_LocalToWorld, base.x, base.y, base.z,
                       PositionColumn(parent ? &parent->m_LocalToWorld : nullptr, position, true));
    } else if (!parent) {
        m_LocalToWorld = Matrix4::Compose(position, m_LocalRotation, m_LocalScale);
    } else {
        // The local axes, as `Matrix4::Compose` makes them; a scale of one is left out, since a product with one
        // gives what it multiplies.
        const auto [x, y, z, w] = m_LocalRotation;
        float axes[3][3] = {{1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)},
                            {2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)},
                            {2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)}};
        if (!m_IsUnscaled) {
            const float scales[3] = {m_LocalScale.x, m_LocalScale.y, m_LocalScale.z};
            for (int axis = 0; axis < 3; ++axis) {
                for (float& part : axes[axis]) {
                    part *= scales[axis];
                }
            }
        }
        const Columns base(parent->m_LocalToWorld);
        base.StoreInto(m_LocalToWorld, base.Apply(axes[0][0], axes[0][1], axes[0][2]),
                       base.Apply(axes[1][0], axes[1][1], axes[1][2]), base.Apply(axes[2][0], axes[2][1], axes[2][2]),
                       PositionColumn(&parent->m_LocalToWorld, position, false));
    }
    ++m_PoseVersion;
    // Only what left the axes stale can have changed them.
    m_AxesVersion += (m_Stale & AXES) != 0;
    m_Stale &= ~(PLACEMENT | AXES);
    if (parent) {
        parent->m_Stale &= ~InChildren(PLACEMENT | AXES);
    }
}

} // namespace Engine
