#include "actors/movement/CharacterPhysics.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterTransform.h"
#include "actors/character/OptionalModule.h"
#include "actors/movement/GroundProjection.h"
#include "actors/movement/LookDirection.h"
#include "actors/movement/ObjectOffsetModule.h"
#include "actors/movement/Pushback.h"
#include "actors/movement/RootMotion.h"
#include "app/utility/hierarchy/TransformExtension.h"
#include "engine/core/Clock.h"
#include "engine/core/FrameHook.h"
#include "engine/core/Prefetch.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/containers/InlineVector.h"
#include "engine/math/Math.h"
#include "engine/math/VectorBits.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/ComponentChanges.h"
#include "ingame/LayerDefine.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/map/MapManager.h"
#include "presentation/sequences/SequencePlayer.h"

#include <algorithm>

namespace Velk {

namespace {

constexpr float CAST_RAISE = 0.5f;
constexpr float MIN_CAST_RADIUS = 0.1f;
constexpr float LANDING_HEIGHT = 0.1f;
constexpr float NO_GROUND_HEIGHT = 3;
constexpr float FALL_MOTION_HEIGHT = 2;

/// The x of the transform's lossy scale, without working out the other two: the ground test needs only the width.
/// Out of line, so that the kept scale is read without saving registers for it.
[[gnu::noinline]] float ScaleAlongRight(const Transform& transform) {
    return Vector3::Dot(transform.Right(), transform.TransformVector(Vector3::Right()));
}

float Finite(float value) {
    return std::isnan(value) ? 0 : value;
}

} // namespace

CharacterPhysics::PlacedList& CharacterPhysics::s_PlacedForMove = *new PlacedList();
std::size_t CharacterPhysics::s_PendingPlacements = 0;
const ProcessReset CharacterPhysics::s_ResetPlacedForMove([] { s_PlacedForMove.clear(); });

bool CharacterPhysics::Unplace(bool& placed) {
    if (!placed)
        return false;
    placed = false;
    --s_PendingPlacements;
    return true;
}

CharacterPhysics::~CharacterPhysics() {
    Unplace(m_IsPlacedForMove);
    PlacedList& placed = s_PlacedForMove;
    for (std::size_t index = 0; index < placed.size(); ++index)
        if (placed[index] == this)
            placed[index] = nullptr;
}

void CharacterPhysics::Initialize(Handle<Engine::CharacterController> characterController) {
    m_CharacterController = std::move(characterController);
    m_ControllerTransform = m_CharacterController ? m_CharacterController->GetTransform() : nullptr;
    m_WidthScaleAxesVersion = NO_AXES_VERSION;
    if (m_CharacterController)
        m_SlopeLimitCos = std::cos(m_CharacterController->SlopeLimit() * Math::DEG_TO_RAD);
    // The slopes that slide may have changed.
    m_GroundAsTested = m_GroundCast.Changes() - 1;
}

float CharacterPhysics::ControllerWidthScale(const Transform& transform) {
    // The scale reads only the world rotation and the matrix's axes, which stay as they were while their version does.
    const std::uint32_t axes = transform.AxesVersion();
    if (axes != m_WidthScaleAxesVersion) {
        // Noted first, so that the move keeps no register for it across the call.
        m_WidthScaleAxesVersion = axes;
        m_WidthScale = ScaleAlongRight(transform);
    }
    return m_WidthScale;
}

bool CharacterPhysics::LeaveGround() {
    m_IsSlideSlope = false;
    if (IsGrounded) {
        IsGrounded = false;
        onUnGround.Invoke();
    }
    return false;
}

void CharacterPhysics::FindNoGround() {
    m_GroundAsTested = m_GroundCast.Changes() - 1;
    HeightFromGround = NO_GROUND_HEIGHT;
    LeaveGround();
}

void CharacterPhysics::TestGround(const Vector3& position) {
    // Rising, the test reads no transform.
    if (m_Velocity.y > 0 || !m_CharacterController) {
        FindNoGround();
        return;
    }
    TestGroundWith(*m_CharacterController, ControllerWidthScale(*m_ControllerTransform), position);
}

void CharacterPhysics::TestGroundWith(const Engine::CharacterController& controller, float widthScale,
                                      const Vector3& position) {
    if (m_Velocity.y > 0) {
        FindNoGround();
        return;
    }
    const float radius = std::max(MIN_CAST_RADIUS, controller.Radius() * widthScale);
    Vector3 origin = position + Vector3(0, CAST_RAISE, 0);
    origin.y += radius - controller.SkinWidth() * widthScale;
    if (!m_GroundCast.CastIfRepeat(origin, radius)) [[unlikely]] {
        TestGroundCasting(origin, radius, position);
        return;
    }
    TestGroundCast(position);
}

[[gnu::noinline]] void CharacterPhysics::TestGroundCasting(Vector3 origin, float radius, const Vector3& position) {
    m_GroundCast.CastUnrepeated(origin, radius);
    TestGroundCast(position);
}

[[gnu::always_inline]] inline void CharacterPhysics::TestGroundCast(const Vector3& position) {
    // The same ground as the last test found it, and found the character grounded on: only the point under the sphere
    // moves across, at the height where the last one met it.
    const std::uint32_t changes = m_GroundCast.Changes();
    if (changes == m_GroundAsTested && IsGrounded) {
        m_PrevGroundedPosition = position;
        return;
    }
    TestGroundOnHits(position, changes);
}

[[gnu::noinline]] void CharacterPhysics::TestGroundOnHits(const Vector3& position, std::uint32_t changes) {
    m_GroundAsTested = changes - 1;
    const std::span<const RaycastHit> hits = m_GroundCast.Hits();
    if (hits.empty()) {
        FindNoGround();
        return;
    }
    const RaycastHit* chosen = &hits[0];
    if (hits.size() > 1)
        for (const RaycastHit& hit : hits.subspan(1)) {
            if (hit.distance != 0 && (chosen->distance == 0 || chosen->distance > hit.distance))
                chosen = &hit;
        }
    HeightFromGround = chosen->distance - CAST_RAISE;
    m_HitNormal = chosen->normal;
    m_HitHeight = chosen->point.y;
    if (HeightFromGround > LANDING_HEIGHT) {
        LeaveGround();
        return;
    }
    const float c = Vector3::Dot(m_HitNormal, Vector3::Up());
    m_IsSlideSlope = c < m_SlopeLimitCos;
    if (m_IsSlideSlope) {
        const Vector3 level = Vector3(m_HitNormal.z, 0, -m_HitNormal.x).Normalized();
        m_SlideAcceleration = Vector3::Cross(level, m_HitNormal) * (-(1 - std::abs(c)) * m_Gravity);
    }
    if (!IsGrounded) {
        if (m_IsSlideSlope || HeightFromGround >= LANDING_HEIGHT)
            return;
        m_IsFall = false;
        IsGrounded = true;
        onGrounded.Invoke();
        if (!IsGrounded)
            return;
    } else if (hits.size() == 1 && !m_IsSlideSlope) {
        // Grounded on one hit, off the slopes that slide: a test that finds the same again ends alike.
        m_GroundAsTested = changes;
    }
    m_PrevGroundedPosition = position;
}

[[gnu::always_inline]] inline void CharacterPhysics::MoveBy(Vector3& d) {
    if (!m_CharacterController)
        return;
    const Handle<Transform>& controllerTransform = m_ControllerTransform;
    // Whether the model is turned is as it was before the ground test's events; the displacement is the caller's own,
    // which they do not reach, so its rise is read after them.
    const bool isModelTurned = m_IsModelTurned;
    // A placement's ground test is this one.
    const bool placed = Unplace(m_IsPlacedForMove);
    {
        // The controller first, whose check the one above holds while no call comes between.
        const Engine::CharacterController& controller = *m_CharacterController;
        const Transform& transform = *controllerTransform;
        const Vector3 position = transform.Position();
        TestGroundWith(controller, ControllerWidthScale(transform), position);
    }
    const float wantY = isModelTurned ? 0 : d.y;
    const bool grounded = IsGrounded && m_Velocity.y <= 0 && wantY <= 0;
    const float dt = Engine::Clock::DeltaTime() * m_TimeScale;
    if (m_IsSlideSlope) {
        const float k = Vector3::Dot(m_Velocity, m_HitNormal);
        if (k < 0)
            m_Velocity -= m_HitNormal * k;
        m_Velocity.x += dt * m_SlideAcceleration.x;
        m_Velocity.z += dt * m_SlideAcceleration.z;
        if (!enableGravity)
            m_Velocity.y += dt * m_SlideAcceleration.y;
    }
    if (grounded) {
        m_Velocity.y = 0;
        if (m_IsSlideSlope) {
            const Vector3 level = Vector3(m_HitNormal.z, 0, -m_HitNormal.x).Normalized();
            m_DeltaPosition = m_Velocity * dt + level * Vector3::Dot(level, d);
        } else {
            if (enableGroundFriction) {
                const Vector3& g = m_GroundDamping;
                m_DeltaPosition = {(m_Velocity.x + 0.5f * g.x * dt) * dt, 0.5f * g.y * dt * dt,
                                   (m_Velocity.z + 0.5f * g.z * dt) * dt};
                m_Velocity = {m_Velocity.x * g.x, 0, m_Velocity.z * g.z};
            } else {
                m_DeltaPosition = {m_Velocity.x * dt, 0, m_Velocity.z * dt};
            }
            m_DeltaPosition = ProjectOnGround(m_DeltaPosition + d, m_HitNormal);
        }
    } else {
        m_DeltaPosition = {m_Velocity.x * dt, 0, m_Velocity.z * dt};
    }
    if (enableGravity)
        m_DeltaPosition.y += dt * (m_Velocity.y + dt * m_Gravity * 0.5f);
    // What the controller is given, worked on apart from the caller's displacement, which is written once.
    Vector3 moved;
    if (grounded) {
        moved = m_DeltaPosition;
    } else {
        moved = d + m_DeltaPosition;
        m_DeltaPosition = moved;
        if (enableGravity) {
            if (m_Velocity.y < 0 && m_CharacterController->Velocity() == Vector3()) {
                // Stuck in the air: nudged toward the last grounded spot, at the height that the ground test casts
                // from. Raised here, where a stuck character reads it, rather than at every grounded test.
                const Vector3 raised = m_PrevGroundedPosition + Vector3(0, CAST_RAISE, 0);
                const Vector3 back = raised - controllerTransform->Position();
                if (back.SqrMagnitude() > 0)
                    m_Velocity += back.Normalized();
            }
            m_Velocity.y += dt * m_Gravity;
            if (m_Velocity.y < 0 && !m_IsFall && onFallStart) {
                m_IsFall = true;
                onFallStart.Invoke();
            }
        }
    }
    if (isInPushbackArea && PushbackCollider) {
        const Vector3 wanted = moved;
        moved = PushbackCollider->Pushback(wanted);
    }
    moved = {Finite(moved.x), Finite(moved.y), Finite(moved.z)};
    d = moved;
    // A move of a bounded length syncs the controller, or finds it out of the world, disabled; whatever else the
    // character carries moved with the placement. The move tells nobody of anything, so the controller that made it is
    // still there for the sync.
    Engine::CharacterController* bounded = nullptr;
    if (Engine::IsOtherThanZero(moved)) {
        Engine::CharacterController& controller = *m_CharacterController;
        if (controller.Move(moved))
            bounded = &controller;
    }
    if (placed)
        m_OwnColliders.SyncTransforms(controllerTransform, bounded);
    ResolvePushbackPose();
    if (controllerTransform->Position().y < FORCE_RESET_MIN_Y_POS)
        onReturnToSafe.Invoke();
}

void CharacterPhysics::CalcMove(Character& /*character*/, Vector3& displacement) {
    MoveBy(displacement);
}

void CharacterPhysics::FollowRootMotion(Character& character) {
    Vector3 displacement;
    const Ptr<LookDirection>& look = character.Look();
    Quaternion turn = character.IsEnabled() && look ? look->GetDeltaRotation() : Quaternion::Identity();
    // The sequence player and the root motion are made with the character and never replaced: known to be there.
    const bool plays = character.GetSequencePlayer().Known().isPlaying();
    character.GetRootMotion().Known().Follow(character.RootTransform(), plays, displacement, turn);
    MoveBy(displacement);
}

std::size_t CharacterPhysics::MoveAddresses(std::span<const void*> out) const {
    // The controller's and its transform's first lines, then its own through the ground cast, which a grounded frame's
    // test reads and writes.
    const char* const begin = reinterpret_cast<const char*>(this);
    const char* const end = reinterpret_cast<const char*>(&m_GroundCast + 1);
    const void* const more[] = {m_CharacterController.Address(), m_ControllerTransform.Address()};
    std::size_t written = 0;
    for (const void* address : more)
        if (address && written < out.size())
            out[written++] = address;
    for (const char* line = begin; line < end && written < out.size(); line += Engine::CACHE_LINE)
        out[written++] = line;
    return written;
}

// Inline in the move, its only caller, which every moving character makes on every frame.
[[gnu::always_inline]] inline void CharacterPhysics::ResolvePushbackPose() {
    const CharacterPushbackCollider* collider = PushbackCollider.Get();
    // Without a capsule now or when last found, as most characters have none, there is none to place, and nothing is
    // found again: the next capsule differs from none.
    if (!collider && !m_PushbackPlacementOf)
        return;
    if (collider != m_PushbackPlacementOf || m_PushbackPlacementFoundAt != Engine::TransformsRetired()) {
        m_PushbackPlacement = collider && collider->Capsule() ? &*collider->Capsule()->GetTransform() : nullptr;
        m_PushbackPlacementOf = collider;
        m_PushbackPlacementFoundAt = Engine::TransformsRetired();
    }
    if (m_PushbackPlacement)
        m_PushbackPlacement->LocalToWorld();
}

void CharacterPhysics::SetPosition(const Vector3& position) {
    const Handle<Transform> transform = m_CharacterController ? m_CharacterController->GetTransform() : m_Transform;
    if (!transform)
        return;
    transform->SetPosition(position);
    // Only this character has moved: the rest of the world is as the last sync left it.
    m_OwnColliders.SyncTransforms(transform);
    TestGround(position);
    Unplace(m_IsPlacedForMove);
}

void CharacterPhysics::FinishPlacement() {
    if (!Unplace(m_IsPlacedForMove) || !m_ControllerTransform)
        return;
    m_OwnColliders.SyncTransforms(m_ControllerTransform);
    TestGround(m_ControllerTransform->Position());
}

void CharacterPhysics::FinishPlacements() {
    // A placement's own events may place others.
    PlacedList& placed = s_PlacedForMove;
    if (s_PendingPlacements == 0) {
        placed.clear();
        return;
    }
    for (std::size_t index = 0; index < placed.size(); ++index) {
        CharacterPhysics* const physics = placed[index];
        // One that its move has finished has nothing left to do.
        if (!physics || !physics->m_IsPlacedForMove)
            continue;
        // Kept while its events run, which may drop the character.
        const Ptr<CharacterPhysics> kept(physics);
        physics->FinishPlacement();
    }
    placed.clear();
}

namespace {
const FrameHook finishPlacements(FramePhase::AfterFrame, &CharacterPhysics::FinishPlacements);
} // namespace

void CharacterPhysics::SetVelocity(const Vector3& velocity) {
    m_Velocity = velocity;
    if (velocity.y > 0)
        m_IsFall = false;
}

void CharacterPhysics::SetEnableCharacterController(bool enabled) {
    if (m_CharacterController)
        m_CharacterController->SetEnabled(enabled);
}

Vector3 CharacterPhysics::ControllerCenter() const {
    return m_CharacterController ? m_CharacterController->Center() : Vector3();
}

float CharacterPhysics::ControllerRadius() const {
    return m_CharacterController ? m_CharacterController->Radius() : 0;
}

void CharacterPhysics::SetEnablePushbackCapsule(bool enabled) {
    if (PushbackCollider)
        PushbackCollider->SetEnableCapsuleCollider(enabled);
}

bool CharacterPhysics::EnablePushback() const {
    return PushbackCollider && PushbackCollider->EnablePush;
}

void CharacterPhysics::SetEnablePushback(bool enable) {
    if (PushbackCollider)
        PushbackCollider->EnablePush = enable;
}

bool CharacterPhysics::DontRecievePush() const {
    return PushbackCollider && PushbackCollider->DontRecievePush;
}

void CharacterPhysics::SetDontRecievePush(bool dontReceive) {
    if (PushbackCollider)
        PushbackCollider->DontRecievePush = dontReceive;
}

void CharacterPhysics::SetPushbackCollider(const Handle<CapsuleCollider>& capsule, bool overlappedCollider,
                                           CharacterGroup group) {
    if (!capsule)
        return;
    capsule->SetTrigger(true);
    int mask = (1 << LayerDefine::Player) | (1 << LayerDefine::Enemy) | (1 << LayerDefine::CharacterNoDamage);
    if (overlappedCollider) {
        capsule->GetSceneObject()->SetLayer(LayerDefine::OverlapPushback);
        mask = 1 << LayerDefine::OverlapPushback;
    }
    PushbackCollider = Make<CharacterPushbackCollider>(capsule, mask, group);
}

void CharacterPhysics::CreatePushbackCollider(int layer) {
    if (!m_CharacterController)
        return;
    const Handle<Transform> controller = m_CharacterController->GetTransform();
    const Handle<Transform> height = TransformExtension::FindChildByName(controller, CharacterTransform::HEIGHT_NODE);
    // Created under its parent by its local pose, which starts reset: position zero, rotation identity, scale one.
    const Handle<SceneObject> object = SceneObject::Create("PushbackCollider", height ? height : controller);
    object->SetLayer(layer);
    const Handle<CapsuleCollider> capsule = object->AddComponent<CapsuleCollider>();
    capsule->SetHeight(m_CharacterController->Height());
    capsule->SetRadius(m_CharacterController->Radius());
    capsule->SetCenter(m_CharacterController->Center());
    capsule->SetDirection(CapsuleAxis::Y);
    SetPushbackCollider(capsule, false, layer == LayerDefine::Player ? CharacterGroup::Player : CharacterGroup::Enemy);
}

Vector3 CharacterPhysics::BulletTargetPosition(const Vector3& position) const {
    return PushbackCollider ? PushbackCollider->WorldCenter() : position;
}

// Fall.

void Fall::OnAttach(Character& character) {
    m_Character = Handle<Character>(&character);
    Enabled = true;
    // Kept for the character's life rather than taken at each fall, so that a fall subscribes and allocates nothing.
    // They name this module, and go with the physics, which is the character's own.
    character.Physics()->onUnGround.Add(this, [this] {
        if (!m_Character || m_Character->IsDead())
            return;
        const CharacterState state = m_Character->State();
        if (state != CharacterState::Blow && state != CharacterState::Down)
            SetActive(true);
    });
    character.Physics()->onGrounded.Add(this, [this] {
        if (IsActive())
            SetActive(false);
    });
}

void Fall::OnActive() {
    m_FallTime = 0;
}

void Fall::OnDeactive() {
    m_Fall = false;
}

void Fall::Update() {
    if (!Enabled || !m_Character)
        return;
    const CharacterState state = m_Character->State();
    if (state == CharacterState::Attack || state == CharacterState::Step)
        return;
    const MapType mapType = MapManager::IsValid() ? MapManager::I()->GetMapType() : MapType::None;
    if (mapType == MapType::None || mapType == MapType::Town)
        return;
    if (!m_Fall) {
        if (m_Character->Physics()->HeightFromGround > FALL_MOTION_HEIGHT) {
            m_Character->PlayAction(MotionKey::Fall, 0, false, nullptr);
            m_Fall = true;
        }
        return;
    }
    if (m_FallTime > FORCE_RESET_POSITION_TIME) {
        m_Character->Physics()->ReturnToSafePotision();
        m_FallTime = 0;
    } else {
        m_FallTime += Engine::Clock::DeltaTime();
    }
}

void GroundingSlopeModule::OnAttach(Character& character) {
    m_Character = &character;
}

void GroundingSlopeModule::OnDeactive() {
    if (const Ptr<ObjectOffsetModule>& offset =
            m_Character ? m_Character->Optional().ObjectOffsetModule.Module() : nullptr)
        offset->ResetRotation();
}

void GroundingSlopeModule::Update() {
    if (!m_Character)
        return;
    // The body's own transform: as a target the character may stand where a decoy stands, but it tilts to the ground
    // under itself.
    const Transform& root = *m_Character->RootTransform();
    m_SmoothSlopeValue = Vector3::Up();
    if (m_Character->Physics()->IsGrounded) {
        const Vector3 normal = InGameManager::GetGroundNormal(root.Position());
        if (Vector3::Angle(normal.Normalized(), Vector3::Up()) <= GROUNDING_THRESHOLD)
            m_SmoothSlopeValue = normal;
    }
    m_CurrentSlopeValue = Vector3::Lerp(m_CurrentSlopeValue, m_SmoothSlopeValue, SMOOTH_RATE);
    const Ptr<ObjectOffsetModule>& offset = m_Character->Optional().ObjectOffsetModule.Module();
    if (!offset)
        return;
    const Quaternion toLocal = root.Rotation().Inverse();
    offset->SetRotation(Quaternion::FromToRotation(Vector3::Up(), toLocal * m_CurrentSlopeValue));
}

} // namespace Velk
