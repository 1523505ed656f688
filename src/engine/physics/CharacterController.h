#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentChanges.h"
#include "engine/scene/Transform.h"

#include <array>
#include <limits>

namespace Engine {
namespace Geometry {
struct Capsule;
class Box;
} // namespace Geometry

/// An upright capsule that walks. It has no gravity of its own and comes to rest one skin width from what it meets.
/// Triggers and queries see it; controllers pass through each other.
class CharacterController final : public Collider {
public:
    /// Moves the object as far as it can along the motion: up walkable slopes and steps, and sliding along the rest.
    /// It may be called several times a frame, and does nothing while the controller is disabled. Gives whether the
    /// motion's squared length is finite: one whose is not is ignored, and leaves the controller unsynced.
    bool Move(Vector3 motion);
    /// Places its transform, which the caller holds, at a world position, as `Transform::SetPosition` does. A move
    /// that ends where the placement put the transform, nothing of its pose or of its ancestors' having changed since,
    /// leaves it as it is rather than setting the position again, which would give the local position that it holds:
    /// a character carried from place to place and moved there is placed once.
    /// Inline: a character carried from place to place is placed on every frame.
    void Place(Transform& transform, const Vector3& position) {
        transform.SetPosition(position);
        // A placement left to be worked out is not noted, so that noting it works nothing out.
        const bool holds = transform.IsPlaced() && !transform.IsRect();
        m_Placed.transform = holds ? &transform : nullptr;
        m_Placed.transformsRetired = TransformsRetired();
        m_Placed.poseVersion = holds ? transform.PoseVersion() : 0;
        m_Placed.position = position;
    }
    /// What the last move achieved, over the frame's time; exactly zero when it was stuck.
    Vector3 Velocity() const { return m_Velocity; }
    /// Whether the last move came down on something to stand on.
    bool IsGrounded() const { return m_IsGrounded; }
    /// Whether the last move was decided by the ground known around the controller, without a walk of the world: one
    /// straight down onto the ground that it rests on, the one collider about it.
    bool StayedOnKnownGround() const { return m_StayedOnKnownGround; }

    Vector3 Center() const { return m_Center; }
    void SetCenter(Vector3 center) { Reshape(m_Center, center); }
    float Radius() const { return m_Radius; }
    void SetRadius(float radius) { Reshape(m_Radius, radius); }
    float Height() const { return m_Height; }
    void SetHeight(float height) { Reshape(m_Height, height); }
    /// The three at once, with the collision world told of the new shape once.
    void SetShape(float height, float radius, Vector3 center) {
        m_Height = height;
        m_Radius = radius;
        Reshape(m_Center, center);
    }
    float SkinWidth() const { return m_SkinWidth; }
    void SetSkinWidth(float width) { m_SkinWidth = width; }
    /// The steepest slope that it walks up and stays on, in degrees.
    float SlopeLimit() const { return m_SlopeLimit; }
    void SetSlopeLimit(float degrees) { m_SlopeLimit = degrees; }
    /// The highest ledge that it steps onto.
    float StepOffset() const { return m_StepOffset; }
    void SetStepOffset(float height) { m_StepOffset = height; }

    Geometry::Volume VolumeAt(const Matrix4& toWorld) const override;
    /// The same, written into a volume that the collision world keeps, which then holds what `VolumeAt` gives.
    void PlaceVolume(const Matrix4& toWorld, Geometry::Volume& volume) const;

    /// What of its upright capsule the axes of its matrix and its own shape decide, kept for the next placement: a
    /// controller that moved without turning or stretching places the same capsule at its new place by an addition.
    struct UprightShape {
        static UprightShape Of(const Matrix4& toWorld, Vector3 scales, Vector3 center, float radius, float height);
        /// Whether it was worked out for these axes and this shape. Inline in the move, which asks it first.
        [[gnu::always_inline]] bool Fits(const Matrix4& toWorld, Vector3 center, float radius, float height) const;
        /// The capsule under a matrix whose axes are the shape's. Inline in the move.
        [[gnu::always_inline]] Geometry::Capsule At(const Matrix4& toWorld) const;

        std::array<Vector4, 3> axes;
        Vector3 center;
        float radius = 0;
        float height = 0;
        /// How much the axes stretch, as `AxisScales` gives them.
        Vector3 scales;
        Vector3 turnedCenter;
        Vector3 halfAxis;
        float worldRadius = 0;
        bool isKnown = false;
    };

    /// What a walk of the collision world's solids that the controller meets found in a region around it where a move
    /// came to rest: one collider alone, which may be the ground that it stands on, or none where it found none or
    /// more than one. While the solids and the layers that the controller meets stay as they were, a move whose reach
    /// lies within the region finds that collider alone, or nothing.
    struct KnownGround {
        /// Read only while the count of the solids' changes is `solidChanges`: removing the collider raises it, as the
        /// collision world's own record of a transform is read only while no transform has been destroyed.
        const CollisionProxy* alone = nullptr;
        std::uint64_t solidChanges = 0;
        Vector3 min;
        Vector3 max;
        int layer = 0;
        std::uint32_t meetingLayers = 0;
        bool isKnown = false;
        /// What decided the last move that stayed on the collider since the walk, where one did: the heights of the
        /// capsule's ends, its radius, the fall and the slope limit, which decide the same elsewhere over its face.
        bool hasStayed = false;
        std::array<float, 5> stayed{};
        /// Where it found more than one collider, or none: how many more falls within the region, while the solids
        /// change elsewhere, pass before it is walked again.
        int crowdedWaits = 0;
        /// What else decided the last stay on the collider since the walk, for a move made again alike: a controller
        /// carried over its ground falls as far at every move, with the same skin and limits, so its stay there is then
        /// decided by where it stands alone.
        struct KeptStay {
            Vector3 motion;
            /// The skin width, slope limit and step offset, and the scales of the upright shape's axes, bit for bit.
            std::array<float, 6> limits{};
            /// How the move's reach lay about the capsule's bounds.
            float growth = 0;
            float climb = 0;
            /// The collider's box, and the count of the hierarchy's changes when the collider was found not to be
            /// below the controller.
            const Geometry::Box* box = nullptr;
            std::uint64_t hierarchyChanges = 0;
            bool isKept = false;
            /// Where the stay so decided holds, found at the places where it was decided: the height, to the bit, and
            /// across, a span on each side within which every place stays as well, since with all else as it was the
            /// stay is decided across by each side's place alone, and each of its tests there holds up to a bound.
            /// Known again from the start once anything else that decides it changes.
            struct Places {
                float height = 0;
                std::array<float, 2> low{};
                std::array<float, 2> high{};
                bool isKnown = false;
                /// Whether the capsule of the upright shape that they were found for, placed anywhere at the height
                /// and within the spans, is a volume that is not empty, as `HoldVolumesOf` tells.
                bool holdVolumes = false;

                /// Whether the capsule of the upright shape, placed anywhere at the height and within the spans, has
                /// bounds that are finite, with a finite squared length of their diagonal: a volume that is not empty.
                /// Told by bounds on the places and the shape's parts, so that false says only that it is not known.
                bool HoldVolumesOf(const UprightShape& upright) const;
            };
            mutable Places places;
        };
        KeptStay kept;
    };

private:
    VELK_REFLECT(CharacterController);

    /// The upright shape for the matrix's axes and the controller's shape, worked out again only when either has
    /// changed; null when the axes' scales are not finite. Inline in the move and the placing of the volume, which ask
    /// it on every move.
    [[gnu::always_inline]] const UprightShape* FittedUpright(const Matrix4& toWorld) const;
    /// The skin width, slope limit and step offset, with the scales of the upright shape: what a kept stay keeps.
    std::array<float, 6> StayLimits(const UprightShape& upright) const {
        return {m_SkinWidth, m_SlopeLimit, m_StepOffset, upright.scales.x, upright.scales.y, upright.scales.z};
    }
    /// Whether a move with the kept motion stays on the known ground as the last did, being made again alike there
    /// with nothing else changed, where the controller stands alone deciding it: what the move's own decision gives,
    /// worked out again only where it changes. Carried out of the region known, it walks the region anew as the move
    /// would. Inline in the move, which asks it first, with the collision world's count of the solids' changes.
    [[gnu::always_inline]] bool StaysAsKept(const UprightShape& upright, const Matrix4& toWorld, int layer,
                                            std::uint32_t meetingLayers, std::uint64_t solidChanges);
    /// A move made again alike by a controller carried over the ground that it stays on, and left by the last `Place`
    /// where it stands: where its shape fits still and it stands within the places where the kept stay holds, with all
    /// else that decided it as it was, it stays, as the move would leave it, and gives true. Elsewhere it changes
    /// nothing and gives false. Inline in the move, which asks it first and reads what it needs once.
    [[gnu::always_inline]] bool StaysWherePlaced(const Vector3& motion);
    /// The move wherever the controller may be, out of line of the stay where it was placed.
    bool MoveAnywhere(Vector3 motion);
    /// Sets the transform's world position, unless it is the one that the last `Place` set and the transform's pose
    /// version is the one that placement left: the same position under the same poses gives the same local position,
    /// so setting it again would leave the transform as it is. A move's own placement is not noted, so that one that
    /// nothing places pays for no note. Whether it set the position.
    bool PlaceAt(Transform& transform, const Vector3& position);

    /// What the last `Place` set and left: the transform, unless it was left to be worked out or places itself by a
    /// rule of its own, as a rectangle does.
    struct Placed {
        const Transform* transform = nullptr;
        std::uint64_t transformsRetired = 0;
        std::uint32_t poseVersion = 0;
        Vector3 position;
    };

    Vector3 m_Center;
    float m_Radius = 0.5f;
    float m_Height = 2;
    float m_SkinWidth = 0.08f;
    float m_SlopeLimit = 45;
    float m_StepOffset = 0.3f;

    Vector3 m_Velocity;
    bool m_IsGrounded = false;
    bool m_StayedOnKnownGround = false;
    /// Whether the last move left the controller where it was, landed: the next may well do the same.
    bool m_HasStayed = false;
    KnownGround m_KnownGround;
    mutable UprightShape m_Upright;
    /// The cosine of the slope limit, and the limit it was worked out for: the limit is a field written from data.
    float m_CosineOfSlope = 0;
    float m_SlopeOfCosine = std::numeric_limits<float>::quiet_NaN();
    Placed m_Placed;
};

} // namespace Engine
