#pragma once

#include "engine/math/Floats4.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

class Rig;

/// A scene object's pose, and its place in the hierarchy. World values are worked out on demand and cached.
class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    /// Hands out a transform's memory from blocks that hold transforms alone, in the order they are made. An instance's
    /// bones then lie side by side in hierarchy order, each of their hot lines starting a line of memory, rather than
    /// scattered among the other objects that were made between them.
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void operator delete(void* memory, std::size_t size, std::align_val_t alignment) noexcept;

    /// Whether it is a UI rectangle: the canvas asks of every object on every frame, so this needs no cast.
    bool IsRect() const { return m_IsRect; }
    const Vector3& LocalPosition() const { return m_LocalPosition; }
    const Quaternion& LocalRotation() const { return m_LocalRotation; }
    const Vector3& LocalScale() const { return m_LocalScale; }
    Vector3 LocalEulerAngles() const;
    virtual void SetLocalPosition(const Vector3& position);
    void SetLocalRotation(const Quaternion& rotation);
    /// For a rotation that is already of unit length, as blends and products of unit rotations are: kept as it is.
    /// Inline: a skeleton's bones are turned through it, each of them on every frame.
    void SetLocalUnitRotation(const Quaternion& rotation) {
        if (rotation != m_LocalRotation) {
            NoteHeldChange();
            m_LocalRotation = rotation;
            Invalidate();
        }
    }
    void SetLocalScale(const Vector3& scale);
    void SetLocalEulerAngles(const Vector3& degrees);

    /// The reads below are inline while the cached world pose is current, as it mostly is when read: a skeleton's
    /// bones and a moving character's root are read several times between two moves.
    Vector3 Position() const { return LocalToWorld().Position(); }
    Quaternion Rotation() const {
        if (m_Stale & ROTATION) {
            ResolveRotation();
        }
        return m_Rotation;
    }
    Vector3 EulerAngles() const;
    /// Exact unless a rotated object lies under a non-uniform scale.
    Vector3 LossyScale() const;
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetEulerAngles(const Vector3& degrees);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 Right() const;
    Vector3 Up() const;
    Vector3 Forward() const;
    void SetForward(const Vector3& direction);
    void LookAt(const Vector3& point, const Vector3& up = Vector3::Up());
    /// About its own axes.
    void Rotate(const Vector3& degrees);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);

    const Matrix4& LocalToWorld() const {
        if (m_Stale & PLACEMENT) {
            Resolve();
        }
        return m_LocalToWorld;
    }
    Matrix4 WorldToLocal() const;
    Vector3 TransformPoint(const Vector3& local) const;
    /// Inline, and without placing it while only its ancestors' positions have changed since it was last placed: the
    /// axes of its placement are then what placing it would give, to the bit. A moving character's parts are asked
    /// for their axes after the character is moved.
    Vector3 TransformVector(const Vector3& local) const {
        if (m_Stale & AXES) {
            Resolve();
        }
        return m_LocalToWorld.TransformVector(local);
    }
    Vector3 TransformDirection(const Vector3& local) const;
    /// An axis whose scale is 0 gives 0.
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 InverseTransformVector(const Vector3& world) const;
    Vector3 InverseTransformDirection(const Vector3& world) const;

    /// Whether the world placement is worked out already, so that reading it works out nothing.
    bool IsPlaced() const { return !(m_Stale & PLACEMENT); }
    /// Where the world placement puts a local point, told without working the placement out.
    struct Ball {
        Vector3 center;
        /// The point is no farther from the center; infinite where the poses give no such bound.
        float radius = 0;
        /// At least the size of every value that working out the point's placement goes through, for its rounding.
        float extent = 0;
    };
    /// Made of the local poses up to the nearest ancestor whose placement is current, rather than by placing the
    /// stale transforms between: a translation moves the center, and a turn takes the center's distance into the
    /// radius. A pose that may lengthen a vector, by a scale or a rotation longer than one, gives no bound. For
    /// culling, which needs to place a bone only when its box is not well inside a view. Inline: culling asks it of a
    /// bone of every skinned mesh on every frame.
    /// What a ball's walk leaves of its way up past its last turn, for the next walk that meets the same turn while no
    /// pose changes: past a turn the ball restarts at the turn's position, and the unturned rest of the way leaves the
    /// center and the sizes as the earlier walk found them. That walk then ends at the turn, with the ball it would
    /// have worked out to the bit, rather than walking and placing the rest again. A skeleton's meshes are bound to
    /// bones of one chain, and culling asks for a ball about each of them in turn.
    struct BallTail {
        /// The last turn on the earlier walk's way, whose placement was stale; none when it met none, or was not placed
        /// under a current placement.
        const Transform* turned = nullptr;
        /// The center as the placement put it, in the first three lanes.
        Floats4 placed;
        /// How much the placement's axes may lengthen a vector.
        float lengthening = 0;
        /// The sizes of the positions past the turn, added.
        float sizes = 0;
        /// The size of the placement's offset.
        float offset = 0;
    };
    /// With `tail`, ends at its turn as above, and leaves in it the way up past its own last turn. The caller keeps it
    /// only while no pose changes.
    [[gnu::always_inline]] Ball BallAround(const Vector3& local, BallTail* tail = nullptr) const;

    /// Differs from an earlier reading if the world pose may have changed since.
    std::uint32_t PoseVersion() const {
        if (m_Stale & PLACEMENT) {
            Resolve();
        }
        return m_PoseVersion;
    }
    /// Differs from an earlier reading if the axes of the world placement may have changed since: only a turn or a
    /// scale of its own or of an ancestor's, or leaving a parent, changes them. What is worked out from the axes alone,
    /// as a controller's upright shape is, is kept while this stays the same.
    std::uint32_t AxesVersion() const {
        if (m_Stale & AXES) {
            Resolve();
        }
        return m_AxesVersion;
    }

    Handle<Transform> Parent() const;
    Handle<Transform> Root() const;
    void SetParent(const Handle<Transform>& parent, KeepPose keep = KeepPose::World);
    bool IsChildOf(const Handle<Transform>& ancestor) const;
    int ChildCount() const;
    Handle<Transform> GetChild(int index) const;
    /// A copy, which is safe to walk while the hierarchy changes.
    std::vector<Handle<Transform>> Children() const;
    /// A child by name or a descendant by "a/b", active or not.
    Handle<Transform> Find(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    void FieldsWritten() override;

protected:
    explicit Transform(bool isRect) : m_IsRect(isRect) {}

    /// The world pose of a rectangle is about to be out of date: called once between two readings of it. Other
    /// transforms, a skeleton's bones among them, are not told.
    virtual void WhenWorldPoseChanged() {}

private:
    VELK_REFLECT(Transform);
    friend class SceneObject;
    /// Poses its nodes through the writes below, which leave its count of others' changes as it was.
    friend class Rig;

    static constexpr std::size_t LINE = 64;

    const Transform* ParentOrNull() const;
    /// Rewrites the local pose so that under `parent` the world pose is the present one.
    void ExpressUnder(const Transform* parent);
    /// Moves this transform from its parent's list of child transforms to `parent`'s, at its end. Its placement may
    /// be current, as a root's is, so the parent's note that every child is stale is cleared. Every caller marks it
    /// stale right after, which notes it again: the clear keeps the note true by itself rather than by its callers.
    void LinkParent(Transform* parent);
    /// Takes this transform out of its parent's list of child transforms, and clears its link to the parent. What was
    /// worked out under the parent is then stale, here and below, as after a turn.
    void UnlinkFromParent();
    /// Links the transforms of the holder's children in their order, as its children, and clears its note that every
    /// child is stale, for the same reason as `LinkParent`.
    void LinkHolderChildren();

    /// Raises the count of the rig that holds this transform, if one does: a change that its poses did not make.
    void NoteHeldChange() {
        if (m_HeldChanges) {
            ++*m_HeldChanges;
        }
    }
    /// The rig's own writes, as the setters write but leaving its count as it was: the count tells a pose whether
    /// anything else has changed the bones that it holds still since it last posed them.
    void PoseLocalUnitRotation(const Quaternion& rotation) {
        if (rotation != m_LocalRotation) {
            m_LocalRotation = rotation;
            Invalidate();
        }
    }
    void PoseLocalPosition(const Vector3& position);
    void PoseLocalScale(const Vector3& scale);
    /// Moves it to a position that differs from the local one.
    void MoveTo(const Vector3& position);
    /// Scales it by a scale that differs from the local one.
    void ScaleBy(const Vector3& scale);
    /// The parts of the world pose that a change leaves out of date, each part a bit. A world rotation is the product
    /// of the local rotations alone, and the axes of a placement that of the local rotations and scales alone: a move
    /// leaves both as they were below it, and a scale the rotations. Leaving a parent leaves them all out of date, here
    /// and below, as a turn does.
    enum Stale : std::uint8_t {
        PLACEMENT = 1,
        AXES = 2,
        ROTATION = 4,
        MOVED = PLACEMENT,
        SCALED = PLACEMENT | AXES,
        TURNED = PLACEMENT | AXES | ROTATION,
    };
    /// Not a part of the world pose, but noted in the same bits, which a walk up the hierarchy reads anyway: the local
    /// rotation is known to be the identity and the scale one, so that placing the transform or a ball through it
    /// adds its position alone. It is noted by those that find it so, and dropped by every turn or scale of its own:
    /// its absence tells nothing.
    static constexpr std::uint8_t PLAIN = 0x40;
    /// Noted beside it by those that find the local pose turned or scaled, and dropped as `PLAIN` is, so that a ball's
    /// walk takes it as a turn without asking again. A rig's writes in place leave it: a pose it then leaves unturned
    /// is walked as a turn still, which bounds the ball as surely, if less tightly. Placing it never reads it.
    static constexpr std::uint8_t TURN_FOUND = 0x80;
    /// Whether the local pose is a translation alone, noting it where it is: as placing it has always told it, an
    /// identity rotation by its parts' values.
    bool IsPlain() const { return (m_Stale & PLAIN) || FindPlain(); }
    /// The same, asked of the pose itself, noting what it finds.
    bool FindPlain() const {
        Floats4 rotation;
        std::memcpy(&rotation, &m_LocalRotation, sizeof(rotation));
        const bool plain = m_IsUnscaled && LanesEqual(rotation, Floats4{0, 0, 0, 1});
        m_Stale |= plain ? PLAIN : TURN_FOUND;
        return plain;
    }
    /// The same out of line, keeping every register: a ball's walk asks it of a node it finds nothing noted of, once
    /// after each turn or scale.
    __attribute__((noinline, preserve_all)) bool FindPlainAside() const;
    /// Marks what the change leaves stale, here and below. The walk passes over what was already so, whose descendants
    /// are so too, and over all the children where this transform notes that the change's parts are stale in every
    /// one of them already. A change of the axes drops what was found of its own pose.
    /// Inline up to the walk: a pose sets each bone of a skeleton, most of them already stale.
    void Invalidate(Stale change = TURNED) {
        if (MarkStale(change, (change & AXES) ? PLAIN | TURN_FOUND : 0)) {
            InvalidateBelow(change);
        }
    }
    /// Marks what the change leaves stale, and drops the notes of `dropped`: whether its descendants must be marked
    /// too.
    bool MarkStale(Stale change, std::uint8_t dropped = 0) {
        const std::uint8_t was = std::exchange(m_Stale, static_cast<std::uint8_t>((m_Stale | change) & ~dropped));
        if (!(was & PLACEMENT) && m_IsRect) {
            WhenWorldPoseChanged();
        }
        return (was & change) != change;
    }
    /// For a local pose written in place, by a holder taking over another's: drops what was found of it.
    void ForgetPlain() { m_Stale &= static_cast<std::uint8_t>(~(PLAIN | TURN_FOUND)); }
    void InvalidateBelow(Stale change);
    /// Works out the placement of this stale transform and of its stale ancestors, the highest first.
    void Resolve() const;
    /// Works out the placement from the parent's, which is current.
    void ResolveUnder(const Transform* parent) const;
    void ResolveRotation() const;

    // What posing, invalidating and placing a bone reads and writes fills one line of memory, and its world placement
    // the next: a crowd poses every bone of every skeleton on every frame. The holder's children are linked through
    // their transforms, so that invalidation walks them without reaching through the scene objects or a list of its
    // own. The scene object keeps the links while it holds this transform.
    alignas(LINE) Transform* m_ParentTransform = nullptr;
    Transform* m_FirstChild = nullptr;
    Transform* m_NextSibling = nullptr;
    Quaternion m_LocalRotation = Quaternion::Identity();
    Vector3 m_LocalPosition = Vector3::Zero();
    mutable std::uint32_t m_PoseVersion = 0;
    /// The parts of the world pose that are out of date, of `Stale`. A part out of date here is so for all the
    /// descendants too. The placement and its axes are worked out together, the rotation apart. The bits above them
    /// note the parts that are out of date in every child, so that a second change walks none of them; a child that
    /// works a part out, or a child newly linked, clears the note of that part. The two highest bits are `TURN_FOUND`
    /// and `PLAIN`. So the byte is never assigned whole: each write sets or clears only its own bits (`|=`, `&=`, or an
    /// exchange for a value made from the byte itself), so that it keeps the others' notes.
    mutable std::uint8_t m_Stale = TURNED;
    const bool m_IsRect = false;
    /// Whether m_LocalScale is one on every axis, so that placing it reads no further.
    bool m_IsUnscaled = true;
    /// Raised whenever the placement is worked out with its axes out of date.
    mutable std::uint32_t m_AxesVersion = 0;

    alignas(LINE) mutable Matrix4 m_LocalToWorld;

    /// Worked out apart from the placement: a skeleton's bones are placed far more often than they are asked which
    /// way they face.
    mutable Quaternion m_Rotation;
    Vector3 m_LocalScale = Vector3::One();
    /// The scene object while it holds this transform, reached without checking a handle.
    SceneObject* m_Holder = nullptr;
    Transform* m_PreviousSibling = nullptr;
    Transform* m_LastChild = nullptr;
    /// The count of changes made by others that the rig holding this transform keeps, null while no rig does.
    std::uint64_t* m_HeldChanges = nullptr;
};

inline Transform::Ball Transform::BallAround(const Vector3& local, BallTail* tail) const {
    // The most that a stale pose may lengthen a vector: past it the placements' axes could grow through a chain
    // without a bound, and so could their rounding.
    constexpr float LONGEST_STRETCH = 1 + 1.0f / 1024;
    // The ball in the space of each transform on the way up, and the extent there, which is at least the length of
    // every point of the ball and of every value that placing the point goes through: the extent below the last turn,
    // lengthened by it, and the sizes of the positions since, part by part.
    Floats4 center = Lanes(local);
    Floats4 sizes = Abs(center);
    float radius = 0;
    float extent = 0;
    const Transform* lastTurn = nullptr;
    const Transform* node = this;
    for (; node && (node->m_Stale & PLACEMENT); node = node->m_ParentTransform) {
        // The position's three parts in the first lanes, read in one load with the four bytes after them (the pose
        // version, declared right after it), which take no part in the ball: its center and sizes are read from the
        // first three lanes alone.
        Floats4 position;
        std::memcpy(&position, &node->m_LocalPosition, sizeof(position));
        if ((node->m_Stale & PLAIN) || (!(node->m_Stale & TURN_FOUND) && node->FindPlainAside())) {
            center += position;
            sizes += Abs(position);
            continue;
        }
        Floats4 rotation;
        std::memcpy(&rotation, &node->m_LocalRotation, sizeof(rotation));
        // How much the turn and scale may lengthen a vector at most. The axes that a rotation of squared length s
        // gives, as `Matrix4::Compose` makes them, are (1 - s) times the identity's plus s times those of the unit
        // rotation along it, so they lengthen by at most |1 - s| + s. The squares add in the order in which
        // `Quaternion::Dot` adds them.
        const Floats4 squares = rotation * rotation;
        const float squared = squares[0] + squares[1] + squares[2] + squares[3];
        float stretch = std::abs(1 - squared) + squared;
        if (!node->m_IsUnscaled) {
            const Vector3& scale = node->m_LocalScale;
            stretch *= std::max(std::max(std::abs(scale.x), std::abs(scale.y)), std::abs(scale.z));
        }
        if (!(stretch <= LONGEST_STRETCH)) {
            return {{}, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
        }
        extent = stretch * (extent + SumOfLanes(sizes));
        if (tail && node == tail->turned) {
            // The rest as below, where the ball's radius and extent are this extent.
            return {{tail->placed[0], tail->placed[1], tail->placed[2]},
                    tail->lengthening * extent,
                    tail->offset + tail->lengthening * ((extent + tail->sizes) + 1)};
        }
        radius = extent;
        center = position;
        sizes = Abs(position);
        lastTurn = node;
    }
    const float pastTurn = SumOfLanes(sizes);
    extent += pastTurn;
    if (!node) {
        return {{center[0], center[1], center[2]}, radius, extent};
    }
    // The placement's axes take part too, which the stale poses below lengthen by little. Its columns' products add
    // from the first, as `Matrix4` adds them.
    const Matrix4& placement = node->m_LocalToWorld;
    const Floats4 x = Load(placement.columns[0]);
    const Floats4 y = Load(placement.columns[1]);
    const Floats4 z = Load(placement.columns[2]);
    const Floats4 offset = Load(placement.columns[3]);
    const Floats4 placed = x * center[0] + y * center[1] + z * center[2] + offset;
    const float lengthening = std::sqrt(SumOfLanes(x * x + y * y + z * z));
    const float offsetSize = SumOfLanes(Abs(offset));
    if (tail && lastTurn) {
        *tail = {lastTurn, placed, lengthening, pastTurn, offsetSize};
    }
    return {{placed[0], placed[1], placed[2]}, lengthening * radius, offsetSize + lengthening * (extent + 1)};
}

} // namespace Engine
