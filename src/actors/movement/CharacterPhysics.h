#pragma once

#include "actors/character/CharacterModule.h"
#include "actors/character/CharacterParameter.h"
#include "engine/core/Recycled.h"
#include "engine/core/containers/InlineVector.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"

namespace Engine {
class CapsuleCollider;
class ProcessReset;
} // namespace Engine

namespace Velk {

class CharacterPushbackCollider;

/// Moves a character: tests the ground below it, keeps its velocity under gravity, and turns the displacement that
/// a frame wants into one controller move (slopes, sliding, friction, gravity, push-back).
class CharacterPhysics final : public Object, public Recycled {
public:
    static constexpr float DEFAULT_GRAVITY = -60;
    static constexpr float FORCE_RESET_MIN_Y_POS = -1000;
    /// Default, Ground, Obstacles, AreaWall, Gimmick and ObstacleThroughCamera.
    static constexpr int GROUND_LAYER_MASK = 674817;

    ~CharacterPhysics() override;

    /// The character's own transform, which the controller moves.
    void SetTransform(Handle<Transform> transform) { m_Transform = std::move(transform); }
    void Initialize(Handle<Engine::CharacterController> characterController);
    /// Grounds the character, or lets it leave the ground, from a sphere cast below the position.
    void TestGround(const Vector3& position);
    /// One frame of movement: `displacement` comes in as what the frame wants and holds what the controller was
    /// given afterwards.
    void CalcMove(Character& character, Vector3& displacement);
    /// The frame's move of a character by its main animator's root motion: the look's turn and, while its sequence
    /// plays, the clips' own motion, as its root motion hands them over; the root turned by the turn; then the move
    /// that `CalcMove` makes of the displacement. One call, so that the displacement stays at hand.
    void FollowRootMotion(Character& character);
    /// A teleport: places the controller there, lets queries see it at once, and tests the ground there.
    void SetPosition(const Vector3& position);
    /// The same teleport for a character that its move is about to carry on from there within the frame: the move
    /// tests the ground there and lets queries see it, so the teleport does neither. A character that makes no move
    /// this frame has both done for it after the frame's animation step. Inline, and by value: a walk places its
    /// character on every frame.
    [[gnu::always_inline]] void PlaceForMove(Vector3 position) {
        if (!m_CharacterController) [[unlikely]] {
            SetPosition(position);
            return;
        }
        // Listed before it is placed, so that the walk holds nothing of this across the placement.
        Engine::CharacterController& controller = *m_CharacterController;
        Transform& transform = *m_ControllerTransform;
        if (!m_IsPlacedForMove) {
            m_IsPlacedForMove = true;
            ++s_PendingPlacements;
            s_PlacedForMove.push_back(this);
        }
        controller.Place(transform, position);
    }
    /// Finishes the placements that no move has finished: run after each frame's animation step.
    static void FinishPlacements();
    float VerticalVelocity() const { return m_Velocity.y; }
    void SetEnableCharacterController(bool enabled);
    /// The character controller's centre and radius, in the character's own space.
    Vector3 ControllerCenter() const;
    float ControllerRadius() const;
    /// The push-back capsule that keeps characters apart.
    void SetEnablePushbackCapsule(bool enabled);
    /// An upward velocity re-arms the fall start.
    void SetVelocity(const Vector3& velocity);
    const Vector3& Velocity() const { return m_Velocity; }
    void SetTimeScale(float scale) { m_TimeScale = scale; }
    void ResetTimeScale() { m_TimeScale = 1; }
    /// The grounded horizontal velocity then decays by 1 - friction a frame.
    void SetGroundFriction(float friction) { m_GroundDamping = {1 - friction, 1, 1 - friction}; }
    /// The object-offset module tells it while the model carries a rotation of its own: a frame's wanted rise is
    /// then not taken.
    void SetModelTurned(bool turned) { m_IsModelTurned = turned; }
    void SetGravity(float gravity) { m_Gravity = gravity; }
    void ResetGravity() { m_Gravity = DEFAULT_GRAVITY; }
    float Gravity() const { return m_Gravity; }
    const Vector3& DeltaPosition() const { return m_DeltaPosition; }
    float HitGroundHeight() const { return m_HitHeight; }
    const Vector3& HitNormal() const { return m_HitNormal; }
    bool IsSlideSlope() const { return m_IsSlideSlope; }
    void ReturnToSafePotision() { onReturnToSafe.Invoke(); }

    /// Without a push-back capsule these read false and writes are dropped.
    bool EnablePushback() const;
    void SetEnablePushback(bool enable);
    bool DontRecievePush() const;
    void SetDontRecievePush(bool dontReceive);
    void SetPushbackCollider(Ptr<CharacterPushbackCollider> collider) { PushbackCollider = std::move(collider); }
    /// Makes the capsule a trigger and the push-back collider that pushes for the group. A capsule that the model
    /// carries itself goes to the layer `OverlapPushback` and meets only capsules like it; any other meets the bodies
    /// of both sides and what pushes only.
    void SetPushbackCollider(const Handle<Engine::CapsuleCollider>& capsule, bool overlappedCollider,
                             CharacterGroup group);
    /// A new upright trigger capsule "PushbackCollider" of the controller's size on that layer, under the node
    /// "c_height" of the character or else under the controller, as the push-back collider: it pushes for the
    /// player's side on the player's layer and for enemies on any other. Nothing without a controller.
    void CreatePushbackCollider(int layer);
    /// The push-back capsule's centre in the world, or the position without one.
    Vector3 BulletTargetPosition(const Vector3& position) const;

    bool IsGrounded = false;
    bool enableGravity = true;
    bool enableReceivePushback = true;
    bool enableGroundFriction = true;
    /// Push-back between characters is applied only while set; the push-back enable areas set it.
    bool isInPushbackArea = false;
    /// From the feet down to the ground; 3 while rising or when no ground is found.
    float HeightFromGround = 3;
    Ptr<CharacterPushbackCollider> PushbackCollider;

private:
    bool LeaveGround();
    /// What a test that finds no ground below does: rising, or without a controller, or where the cast met nothing.
    void FindNoGround();
    /// What `CalcMove` does, inline in it and in `FollowRootMotion`.
    void MoveBy(Vector3& displacement);
    /// The controller's scale along its right, as the ground test sizes its cast by: worked out again only once the
    /// version of the controller's axes, which its world rotation goes with, differs from the one it was worked out
    /// for.
    float ControllerWidthScale(const Transform& controllerTransform);
    /// `TestGround` where the controller is known to be there, as the move knows it, with its width scale. Its usual
    /// path, where the cast repeats a fall, calls nothing: the rest of the test is in the functions below, each
    /// reached last.
    void TestGroundWith(const Engine::CharacterController& controller, float widthScale, const Vector3& position);
    /// The test where the cast from the origin, with the radius, repeats no fall.
    void TestGroundCasting(Vector3 origin, float radius, const Vector3& position);
    /// The test once the ground cast has been made: it ends early where the cast met the ground as at the last test
    /// that found the character grounded.
    void TestGroundCast(const Vector3& position);
    /// The rest of the test, on what the cast met: `changes` is the cast's count of them.
    void TestGroundOnHits(const Vector3& position, std::uint32_t changes);
    /// Syncs the colliders and tests the ground where the last `PlaceForMove` put the character, if no move has yet.
    void FinishPlacement();
    /// Works out the push-back capsule's world pose while the character's transforms are still at hand from its
    /// move, so that the next physics sync reads a ready pose rather than walking up the model's nodes once they have
    /// left the cache. What the collision world holds changes only at that sync, as before.
    void ResolvePushbackPose();
    friend class Character;
    /// Writes where the lines that `CalcMove` reads lie, its own and those of the controller and its transform, as
    /// many as fit; gives how many it wrote.
    std::size_t MoveAddresses(std::span<const void*> out) const;

    // What a frame's move reads, from the flags above on, before the hits and the events.
    bool m_IsModelTurned = false;
    Vector3 m_Velocity;
    float m_Gravity = DEFAULT_GRAVITY;
    Vector3 m_GroundDamping;
    Vector3 m_DeltaPosition;
    Handle<Engine::CharacterController> m_CharacterController;
    /// The controller's transform, reached without going through its scene object.
    Handle<Transform> m_ControllerTransform;
    Vector3 m_HitNormal = Vector3::Up();
    /// The height of the point where the last test that met the ground met it.
    float m_HitHeight = 0;
    float m_SlopeLimitCos = 0;
    float m_WidthScale = 1;
    /// The axes' version that the width scale was worked out for, or none: no version is that wide.
    static constexpr std::uint64_t NO_AXES_VERSION = ~std::uint64_t{0};
    std::uint64_t m_WidthScaleAxesVersion = NO_AXES_VERSION;
    bool m_IsSlideSlope = false;
    Vector3 m_SlideAcceleration;
    float m_TimeScale = 1;
    bool m_IsFall = false;
    Vector3 m_PrevGroundedPosition;
    /// The push-back capsule's transform, used unchecked while the capsule is the one it was found for and no
    /// transform has been destroyed since.
    const Transform* m_PushbackPlacement = nullptr;
    const CharacterPushbackCollider* m_PushbackPlacementOf = nullptr;
    std::uint64_t m_PushbackPlacementFoundAt = 0;
    Handle<Transform> m_Transform;
    /// How far below the raised centre the ground test looks.
    static constexpr float CAST_DISTANCE = 3.5f;
    /// Cast from about the same place at every move.
    Engine::Physics::DownwardSphereCast m_GroundCast{CAST_DISTANCE,
                                                     {.layerMask = GROUND_LAYER_MASK, .hitTriggers = false}};
    /// The ground cast's changes when the last test found the character grounded on the one hit, on no slope that
    /// slides, and any other count where the last test ended otherwise.
    std::uint32_t m_GroundAsTested = ~std::uint32_t{0};
    /// The colliders that a teleport syncs: the character's own, its weapons' and whatever else it carries.
    Engine::Physics::TreeColliders m_OwnColliders;
    /// Placed by `PlaceForMove`, and neither synced nor tested there since.
    bool m_IsPlacedForMove = false;
    /// Takes a mark of a placement off: whether it was there.
    static bool Unplace(bool& placed);
    /// Characters placed for a move in this frame, in the order they were placed. One that is destroyed first takes
    /// itself out, so the list needs no weak reference; it is never destroyed, as a character may outlive it at exit.
    /// A walk places its character on every frame: a crowd's fits in place.
    using PlacedList = Engine::InlineVector<CharacterPhysics*, 32>;
    static PlacedList& s_PlacedForMove;
    /// How many living characters are placed for a move and neither synced nor tested there since, each of them
    /// listed: once none is, as after a frame whose walks all moved, the frame's end has nothing to look for in the
    /// list. It follows the characters' own marks, which may outlive a reset, so no reset clears it.
    static std::size_t s_PendingPlacements;
    static const Engine::ProcessReset s_ResetPlacedForMove;

public:
    Action<> onGrounded;
    Action<> onUnGround;
    Action<> onFallStart;
    Action<> onReturnToSafe;
};

/// Plays the fall motion once a character is more than 2 above the ground, and sends one that falls too long back
/// to safety. Never in towns or without a map, nor during attacks and steps.
class Fall final : public CharacterModule, public ITickModule {
public:
    Fall() : CharacterModule(Starts::Off) {}

    static constexpr float FORCE_RESET_POSITION_TIME = 8;

    void Update() override;

    bool Enabled = false;

protected:
    void OnAttach(Character& character) override;
    void OnActive() override;
    void OnDeactive() override;

private:
    Handle<Character> m_Character;
    bool m_Fall = false;
    float m_FallTime = 0;
};

/// Tilts a monster's model to the slope of the ground under it, smoothly, through the object-offset module; ground
/// steeper than 20 degrees, or none, tilts it back upright.
class GroundingSlopeModule final : public CharacterModule, public ITickModule {
public:
    static constexpr float SMOOTH_RATE = 0.1f;
    static constexpr float GROUNDING_THRESHOLD = 20;

    void Update() override;
    /// Upright at once: at start points, a unit change, the quest result.
    void ForceResetSlopeValue() { m_CurrentSlopeValue = Vector3::Up(); }
    const Vector3& CurrentSlopeValue() const { return m_CurrentSlopeValue; }

protected:
    void OnAttach(Character& character) override;
    void OnDeactive() override;

private:
    Handle<Character> m_Character;
    Vector3 m_CurrentSlopeValue = Vector3::Up();
    Vector3 m_SmoothSlopeValue = Vector3::Up();
};

} // namespace Velk
