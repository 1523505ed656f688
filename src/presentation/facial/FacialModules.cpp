#include "presentation/facial/FacialModules.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/character/CharacterTransform.h"
#include "app/utility/hierarchy/TransformExtension.h"
#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/math/Math.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "presentation/facial/EyeController.h"
#include "presentation/sequences/SequencePlayer.h"

namespace Velk {

VELK_REGISTER(EyeLookAtCharacterSettingData) {
    VELK_FIELDS(Yaw, Pitch);
}

void IPlayableNodeInjectModule::Inject(IPlayableNodeInjectModule& module, const Character& character) {
    const Ptr<SequencePlayer> player = character.GetSequencePlayer();
    if (player && player->MainAnimator())
        player->InjectLast(module.CreatePlayable(player->MainAnimator()));
}

// The jobs.

void EyeAnimationPropertyHandleJob::ProcessAnimation() {
    if (animator)
        uv = {animator->GetFloat(EYE_U), animator->GetFloat(EYE_V)};
}

std::optional<int> FacialAnimationPropertyHandleJob::WholeFace(float value) {
    // Beyond the whole numbers that a face can be, or undefined, a value shows none.
    constexpr float wholeLimit = 2147483648.0f;
    if (!(std::abs(value) < wholeLimit))
        return std::nullopt;
    // A clip mostly holds a face, a whole number, which is its own.
    if (static_cast<float>(static_cast<int>(value)) == value)
        return static_cast<int>(value);
    const float fraction = std::abs(value - std::trunc(value));
    if (fraction > WHOLE_TOLERANCE && fraction < 1 - WHOLE_TOLERANCE)
        return std::nullopt;
    // Within the tolerance of a whole number on either side of it, and of either sign: the nearest.
    return static_cast<int>(std::round(value));
}

bool FacialAnimationPropertyHandleJob::ProcessAnimation() {
    if (!animator)
        return false;
    const std::optional<int> face = WholeFace(animator->GetFloat(FACE_NUMBER));
    if (!face || *face == facialNum)
        return false;
    facialNum = *face;
    return true;
}

// The clips' eyes and faces.

void EyeControlModule::OnAttach(Character& character) {
    const Ptr<CharacterTransform> transforms = character.Transforms();
    const Handle<Transform> body = transforms ? transforms->MainCharacter() : nullptr;
    m_EyeController = body ? body->GetSceneObject()->GetComponent<EyeController>() : nullptr;
    if (m_EyeController)
        Inject(*this, character);
}

Action<> EyeControlModule::CreatePlayable(const Handle<Animator>& animator) {
    m_Job = std::make_shared<EyeAnimationPropertyHandleJob>();
    m_Job->animator = animator;
    SetActive(true);
    // Holding only the module, which owns the job, the callback is kept in place and called without a box: every
    // character's evaluation calls it.
    return {this, [this] { m_Job->ProcessAnimation(); }};
}

void EyeControlModule::Update() {
    if (m_Job && m_EyeController)
        m_EyeController->SetUV(m_Job->uv);
}

void FacialControlModule::OnAttach(Character& character) {
    // Listed anew, its tick is awake.
    m_Character = Handle<Character>(&character);
    m_IsAsleep = false;
    m_Renderer = character.GetCharacterRenderer();
    if (m_Renderer)
        Inject(*this, character);
}

// Called after every evaluation of every character that has a face: in place in the job's callback.
[[gnu::always_inline]] void FacialControlModule::ProcessFace() {
    if (m_Job->ProcessAnimation())
        Wake();
}

Action<> FacialControlModule::CreatePlayable(const Handle<Animator>& animator) {
    m_Job = std::make_shared<FacialAnimationPropertyHandleJob>();
    m_Job->animator = animator;
    Wake();
    SetActive(true);
    // Holding only the module, which owns the job, the callback is kept in place and called without a box: every
    // character's evaluation calls it.
    return {this, [this] { ProcessFace(); }};
}

void FacialControlModule::SetDefaultFacialBlinkEyes() {
    if (!m_IsDefaultFacialBlinkEyes)
        Wake();
    m_IsDefaultFacialBlinkEyes = true;
}

void FacialControlModule::Update() {
    // What it shows is made of the job's face and the blink flag alone, and what it showed last: until one of the
    // first two changes, another tick would show nothing.
    Sleep();
    if (!m_Job || !m_Renderer)
        return;
    int face = m_Job->facialNum;
    if (face == 0 && m_IsDefaultFacialBlinkEyes)
        face = static_cast<int>(CharacterFaceType::BlinkEye);
    if (face == m_PrevFacialNum)
        return;
    m_Renderer->SetFaceType(static_cast<CharacterFaceType>(face));
    m_PrevFacialNum = face;
}

void FacialControlModule::Sleep() {
    if (m_IsAsleep || !m_Character)
        return;
    m_IsAsleep = true;
    m_Character->SetTickDormant(*this, true);
}

[[gnu::noinline]] void FacialControlModule::Wake() {
    if (!m_IsAsleep || !m_Character)
        return;
    m_IsAsleep = false;
    m_Character->SetTickDormant(*this, false);
}

// Looking at a target.

namespace {

const Vector3 WORLD_FORWARD{0, 0, 1};
constexpr float HALF_TURN = 180;
constexpr float FULL_TURN = 360;

float Signed(float angle) {
    return angle > HALF_TURN ? angle - FULL_TURN : angle;
}

float SignOf(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

} // namespace

void EyeLookAtControl::OnAttach(Character& character) {
    const Ptr<CharacterTransform> transforms = character.Transforms();
    const Handle<Transform> body = transforms ? transforms->MainCharacter() : nullptr;
    m_EyeController = body ? body->GetSceneObject()->GetComponentInChildren<EyeController>() : nullptr;
    if (!m_EyeController) {
        SetActive(false);
        return;
    }
    m_HeadNode = TransformExtension::FindChildByName(character.GetSceneObject()->GetTransform(), HEAD_NODE_NAME);
    LoadSettings();
}

void EyeLookAtControl::LoadSettings() {
    const Ptr<AssetRequest> request =
        Resources::LoadAsync<EyeLookAtCharacterSettingData>(EyeLookAtCharacterSettingData::RESOURCES_ASSET_PATH);
    request->WhenDone({this, [this, request] { m_Settings = request->Result<EyeLookAtCharacterSettingData>(); }});
}

void EyeLookAtControl::SetTarget(Ptr<IHasLookAtNode> target) {
    m_Target = std::move(target);
    if (!m_EyeController || !m_EyeController->IsValid()) {
        SetActive(false);
        return;
    }
    m_EyeController->SetUV({0, 0});
}

Vector2 EyeLookAtControl::LookAngles(const Vector3& headForward, const Vector3& toTarget) {
    const Quaternion heading = Quaternion::FromToRotation({headForward.x, 0, headForward.z}, WORLD_FORWARD);
    const Vector3 forward = heading * headForward;
    const Vector3 target = heading * toTarget;
    const float yaw = Quaternion::FromToRotation({forward.x, 0, forward.z}, {target.x, 0, target.z}).EulerAngles().y;
    const float pitch = Quaternion::FromToRotation({0, forward.y, forward.z}, {0, target.y, target.z}).EulerAngles().x;
    return {yaw, pitch};
}

Vector2 EyeLookAtControl::EyeOffset(const EyeLookAtCharacterSettingData* settings, float yaw, float pitch) {
    if (!settings)
        return {0, 0};
    const float signedYaw = Signed(yaw);
    const float signedPitch = Signed(pitch);
    return {settings->Yaw.Evaluate(signedYaw) * SignOf(signedYaw),
            settings->Pitch.Evaluate(signedPitch) * SignOf(signedPitch)};
}

void EyeLookAtControl::Update() {
    if (!m_Target)
        return;
    if (!m_EyeController || !m_EyeController->IsValid()) {
        SetActive(false);
        return;
    }
    const Handle<Transform> node = m_Target->GetLookAtNode();
    if (!m_HeadNode || !node)
        return;
    const Vector3 toTarget = (node->Position() - m_HeadNode->Position()).Normalized();
    const Vector2 angles = LookAngles(m_HeadNode->Forward(), toTarget);
    m_EyeController->SetInterpolatedUV(EyeOffset(m_Settings.Get(), angles.x, angles.y));
}

} // namespace Velk
