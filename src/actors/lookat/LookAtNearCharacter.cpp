/*
 * Bends a character's spine, neck and head toward a target by adding a turn on top of the animated
 * pose. AfterFrame drives it: it moves the apply rate along, lets SearchTarget pick a target, lets
 * Aim turn the target's position into yaw and pitch destinations, and has three NodeRotators ease
 * toward them. Searches and aims run on a fraction of the ticks, the easing on each tick with a
 * target. Nothing moves until a character and setting data are present.
 */
#include "actors/lookat/LookAtNearCharacter.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/lookat/LookAtTargets.h"
#include "app/utility/hierarchy/TransformExtension.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/ProcessReset.h"
#include "engine/math/Math.h"
#include "engine/scene/ComponentSteps.h"

namespace Velk {

VELK_REGISTER(LookAtCurveSet) {
    VELK_FIELDS(head, neck, spine, headInterpolation, neckInterpolation, spineInterpolation);
}

VELK_REGISTER(LookAtNearCharacterSettingData) {
    VELK_FIELDS(m_YawCurve, m_PitchCurve, m_DistanceCurve, m_TargetUpdateTickWeight, m_LookAtTickWeight);
}

namespace {

// Used only modulo a tick weight, so consecutive ids spread modules over different ticks; two
// equal ids would merely share theirs.
int s_UniqueIdCounter = 0;
const ProcessReset reset([] { s_UniqueIdCounter = 0; });

float HorizontalSqrDistance(const Vector3& a, const Vector3& b) {
    const float x = a.x - b.x;
    const float z = a.z - b.z;
    return x * x + z * z;
}

/// Degrees in (-180, 180].
float Wrap(float angle) {
    // fmod keeps the sign and leaves a value between -360 and 360, so one correction is enough:
    // 350 becomes -10, and -180 becomes 180.
    angle = std::fmod(angle, 360.0f);
    if (angle > 180)
        angle -= 360;
    if (angle <= -180)
        angle += 360;
    return angle;
}

bool IsUsable(const Handle<LookAtCharacterTarget>& target) {
    return target && target->GetSceneObject()->IsActiveInHierarchy() && target->Character() && target->GetLookAtNode();
}

} // namespace

float LookAtCurveSet::MaxAngle() const {
    return std::max({head.EndTime(), neck.EndTime(), spine.EndTime()});
}

NodeRotator::NodeRotator(Handle<Transform> node, float yawInterpolation, float pitchInterpolation)
    : m_Node(std::move(node)), m_YawInterPolation(yawInterpolation), m_PitchInterPolation(pitchInterpolation) {}

void NodeRotator::SetDestination(float yaw, float pitch) {
    m_DestinationYaw = Quaternion::AngleAxis(yaw, LookAtNearCharacter::YawAxis);
    m_DestinationPitch = Quaternion::AngleAxis(pitch, LookAtNearCharacter::PitchAxis);
}

void NodeRotator::Update(float seconds) {
    // The step is a share of the turn still left, so the motion slows near the destination: 0.02 s
    // with an interpolation of 0.2 covers a tenth of the rest. An interpolation of 0 or less jumps
    // there and avoids the division.
    const auto step = [seconds](float interpolation) { return interpolation > 0 ? seconds / interpolation : 1.0f; };
    m_CurrentYaw = Quaternion::Slerp(m_CurrentYaw, m_DestinationYaw, step(m_YawInterPolation));
    m_CurrentPitch = Quaternion::Slerp(m_CurrentPitch, m_DestinationPitch, step(m_PitchInterPolation));
    // Multiplies onto the local rotation it finds, so the animation has to write a fresh pose
    // between two calls, or the turn would pile up.
    if (m_Node)
        m_Node->SetLocalRotation(m_CurrentYaw * m_CurrentPitch * m_Node->LocalRotation());
}

LookAtNearCharacter::LookAtNearCharacter(Type type, Ptr<LookAtNearCharacterSettingData> settingData)
    : m_SettingData(std::move(settingData)), m_Type(type), m_UniqueId(s_UniqueIdCounter++) {}

LookAtNearCharacter::~LookAtNearCharacter() = default;

void LookAtNearCharacter::OnAttach(Character& character) {
    m_Character = &character;
    // The character's after-frame step is where the module works; the character leaves it while none is on.
    Engine::ResumeStep(character, Engine::ComponentStep::AfterFrame);
    // Data given earlier is applied only now, since the bones can't be found before m_Character is
    // set.
    if (m_SettingData) {
        SetSettingData(m_SettingData);
        return;
    }
    const Ptr<AssetRequest> request =
        Resources::LoadAsync<LookAtNearCharacterSettingData>(LookAtNearCharacterSettingData::RESOURCES_ASSET_PATH);
    request->WhenDone({this, [this, request] {
                           if (const auto data = request->Result<LookAtNearCharacterSettingData>())
                               SetSettingData(data);
                       }});
}

void LookAtNearCharacter::OnActive() {
    if (m_Character)
        Engine::ResumeStep(*m_Character, Engine::ComponentStep::AfterFrame);
}

Handle<Transform> LookAtNearCharacter::FindBone(const char* name) const {
    return m_Character ? TransformExtension::FindChildByName(m_Character->GetSceneObject()->GetTransform(), name)
                       : nullptr;
}

void LookAtNearCharacter::SetSettingData(Ptr<LookAtNearCharacterSettingData> data) {
    // Null data puts the module to rest through the check in AfterFrame. Other data builds the
    // rotators anew, which drops a turn in progress.
    m_SettingData = std::move(data);
    if (!m_SettingData)
        return;
    m_TargetRangeMax = m_SettingData->m_DistanceCurve.EndTime();
    m_TargetAngleYawMax = m_SettingData->m_YawCurve.MaxAngle();
    m_TargetAnglePitchMax = m_SettingData->m_PitchCurve.MaxAngle();
    YawMaxDot = std::cos(m_TargetAngleYawMax * Math::DEG_TO_RAD);
    PitchMaxDot = std::cos(m_TargetAnglePitchMax * Math::DEG_TO_RAD);
    const LookAtCurveSet& yaw = m_SettingData->m_YawCurve;
    const LookAtCurveSet& pitch = m_SettingData->m_PitchCurve;
    m_Head = NodeRotator(FindBone(HEAD_NODE_NAME), yaw.headInterpolation, pitch.headInterpolation);
    m_Neck = NodeRotator(FindBone(NECK_NODE_NAME), yaw.neckInterpolation, pitch.neckInterpolation);
    m_Spine = NodeRotator(FindBone(SPINE_NODE_NAME), yaw.spineInterpolation, pitch.spineInterpolation);
}

void LookAtNearCharacter::UpdateLookTarget(Ptr<IHasLookAtNode> target) {
    if (m_Type == Type::Episode)
        m_Target = std::move(target);
}

void LookAtNearCharacter::SetApplyRateGradually(float rate, float duration) {
    // Starts from the rate in force, so a call in mid-fade goes on without a jump. AfterFrame does
    // the moving: from 1 to 0 over 2 s, the rate is 0.75 after 0.5 s.
    const double now = Clock::Time();
    m_ApplyRateInfo = ApplyRateProgressInfo{m_ApplyRate, rate, now, duration, now + duration};
}

Handle<Transform> LookAtNearCharacter::TargetNode() const {
    if (m_Target)
        return m_Target->GetLookAtNode();
    return m_CharacterTarget ? m_CharacterTarget->GetLookAtNode() : nullptr;
}

bool LookAtNearCharacter::IsSearchTick() const {
    // Held at 1 or more to avoid a modulo by zero. With weight 10, id 23 searches on ticks 3, 13
    // and 23; a missing or inactive node forces a search at once.
    const int weight = std::max(1, m_SettingData->m_TargetUpdateTickWeight);
    if (m_TickCount % weight == m_UniqueId % weight)
        return true;
    const Handle<Transform> node = TargetNode();
    return !node || !node->GetSceneObject()->IsActiveInHierarchy();
}

void LookAtNearCharacter::SearchTarget() {
    if (!CharacterManager::IsValid() || !m_Character)
        return;
    const auto& targets = CharacterManager::I()->LookAtTargetList();
    if (m_Type == Type::Player) {
        m_CharacterTarget = nullptr;
        // Squared distances spare the root. A range of 5 starts the bound at 25, so a target 3
        // away in x and 4 in z is just out; on a tie the earlier one in the list stays.
        float nearest = m_TargetRangeMax * m_TargetRangeMax;
        for (const Handle<LookAtCharacterTarget>& target : targets) {
            if (!IsUsable(target) || target->Character()->GroupType() != CharacterGroup::Npc)
                continue;
            const float distance =
                HorizontalSqrDistance(target->GetLookAtNode()->Position(), m_Character->RootTransform()->Position());
            if (distance < nearest) {
                nearest = distance;
                m_CharacterTarget = target;
            }
        }
    } else if (m_Type == Type::Npc) {
        // The target is kept while it stands for the controlled player, so a change of player
        // leads to a new pick. Range is left to Aim, which gives a far player no weight.
        if (m_CharacterTarget && m_CharacterTarget->Character() != CharacterManager::I()->CurrentPlayerCharacter())
            m_CharacterTarget = nullptr;
        if (m_CharacterTarget)
            return;
        for (const Handle<LookAtCharacterTarget>& target : targets) {
            if (IsUsable(target) && target->Character()->GroupType() == CharacterGroup::Player) {
                m_CharacterTarget = target;
                break;
            }
        }
    }
}

// Needs a target node, a character and setting data, all checked by AfterFrame. Without a head
// bone, or with the target out of range, the weight stays 0 and the destinations become zero
// turns, so the bones ease back to the animated pose.
void LookAtNearCharacter::Aim() {
    const Handle<Transform> node = TargetNode();
    const Handle<Transform>& head = m_Head.Node();
    float yaw = 0;
    float pitch = 0;
    float weight = 0;
    // From the body's root: as a target the character may stand where a decoy stands.
    const float distance = std::sqrt(HorizontalSqrDistance(node->Position(), m_Character->RootTransform()->Position()));
    if (head && distance < m_TargetRangeMax)
        weight = m_SettingData->m_DistanceCurve.Evaluate(distance);
    bool aimed = false;
    if (weight > 0) {
        const Vector3 forward = head->Forward();
        const Vector3 toTarget = node->Position() - head->Position();
        // Turns everything about the vertical until the head's level forward lies on +z, so that
        // yaw can be read in the x-z plane and pitch in the y-z plane. A head facing (1, 0, 0)
        // gives h = (0, 0, 1), and a target offset of (1, 0.5, 0) becomes (0, 0.5, 1).
        const Quaternion level = Quaternion::FromToRotation({forward.x, 0, forward.z}, WorldForward);
        const Vector3 h = level * forward;
        const Vector3 o = level * toTarget;
        if (h.x * o.x + h.z * o.z > YawMaxDot) {
            aimed = true;
            yaw = Wrap(Quaternion::FromToRotation({h.x, 0, h.z}, {o.x, 0, o.z}).EulerAngles().y);
            if (h.y * o.y + h.z * o.z > PitchMaxDot)
                pitch = Wrap(Quaternion::FromToRotation({0, h.y, h.z}, {0, o.y, o.z}).EulerAngles().x);
        }
    }
    const LookAtCurveSet& yawSet = m_SettingData->m_YawCurve;
    const LookAtCurveSet& pitchSet = m_SettingData->m_PitchCurve;
    const auto share = [&](const Curve& yawCurve, const Curve& pitchCurve, NodeRotator& rotator) {
        // The curve takes the absolute angle, so both sides share alike and the factor yaw brings
        // the sign: -40 degrees, a share of 0.5 and a weight of 0.8 give -16.
        const float boneYaw = aimed ? weight * yaw * yawCurve.Evaluate(std::abs(yaw)) : 0;
        const float bonePitch = aimed ? weight * pitch * pitchCurve.Evaluate(std::abs(pitch)) : 0;
        rotator.SetDestination(boneYaw * m_ApplyRate, bonePitch * m_ApplyRate);
    };
    share(yawSet.head, pitchSet.head, m_Head);
    share(yawSet.neck, pitchSet.neck, m_Neck);
    share(yawSet.spine, pitchSet.spine, m_Spine);
}

void LookAtNearCharacter::AfterFrame() {
    if (!m_SettingData || !m_Character)
        return;
    if (m_ApplyRateInfo) {
        const double now = Clock::Time();
        // A duration of 0 goes straight to the end rate. The clamp below lets a late frame land on
        // the end rate before the fade is dropped.
        const float progress = m_ApplyRateInfo->duration > 0
                                   ? static_cast<float>((now - m_ApplyRateInfo->startAt) / m_ApplyRateInfo->duration)
                                   : 1.0f;
        m_ApplyRate = Math::Lerp(m_ApplyRateInfo->startRate, m_ApplyRateInfo->endRate, Math::Clamp01(progress));
        if (now > m_ApplyRateInfo->endAt)
            m_ApplyRateInfo.reset();
    }
    if (IsSearchTick())
        SearchTarget();
    // Without a target the bones stay as animated and the rotators hold their last eased
    // rotations. Between aims they go on toward the last destination.
    if (TargetNode()) {
        const int weight = std::max(1, m_SettingData->m_LookAtTickWeight);
        if (m_TickCount % weight == m_UniqueId % weight)
            Aim();
        const float seconds = Clock::DeltaTime();
        m_Head.Update(seconds);
        m_Neck.Update(seconds);
        m_Spine.Update(seconds);
    }
    ++m_TickCount;
}

} // namespace Velk
