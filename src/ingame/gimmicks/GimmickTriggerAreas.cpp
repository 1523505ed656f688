/*
 * Gives gimmicks two kinds of trigger volume, one that reports only the current player character
 * and one that passes on any collider, and three reactions started through a common `Run`. The
 * material and light reactions prepare at creation what `Run` later needs: the material to
 * recolour and the intensity to put back. Targets that are not set are skipped, so a partly
 * filled-in component does less instead of failing.
 */
#include "ingame/gimmicks/GimmickTriggerAreas.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "engine/core/Clock.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/render/Material.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/renderers/MeshRenderer.h"

namespace Velk {
namespace {

const PropertyId MAIN_COLOR{"_MainColor"};

} // namespace

VELK_REGISTER(GimmickActionPoint) {}
VELK_REGISTER(GimmickExtraTriggerArea) {}
VELK_REGISTER(ChangeEffectAdditionalGimmickBehaviour) {
    VELK_FIELDS(m_BeforeEffectObjs, m_AfterEffectObjs);
}
VELK_REGISTER(ChangeMaterialColorAdditionalGimmickBehaviour) {
    VELK_FIELDS(m_TargetMeshRenderer, m_TargetMaterial, m_ChangedColor, m_Duration);
}
VELK_REGISTER(LightOnAdditionalGimmickBehaviour) {
    VELK_FIELDS(m_TargetLight, m_IntensityOnAwake);
}

void GimmickActionPoint::WhenCreated() {
    if (const Handle<Collider> collider = GetComponent<Collider>())
        collider->SetTrigger(true);
}

// Shared by the three trigger callbacks, which differ only in the action they pass. The player is
// looked up anew at each event, so an event from a character that is not the current one at that
// moment reaches no listener.
void GimmickActionPoint::Report(const Handle<Collider>& other, const Action<Handle<Character>>& listeners) {
    if (!other || !CharacterManager::IsValid())
        return;
    const Handle<Character> player = CharacterManager::I()->CurrentPlayerCharacter();
    // A collider on a child of the character does not count.
    if (player && other->GetSceneObject() == player->GetSceneObject())
        listeners.Invoke(player);
}

void GimmickExtraTriggerArea::Setup(Vector3 position, float range) {
    GetTransform()->SetPosition(position);
    // The radius is set before the collider is enabled, so the sphere is not switched on with its
    // former size.
    if (const Handle<SphereCollider> sphere = GetComponent<SphereCollider>()) {
        sphere->SetRadius(range);
        sphere->SetEnabled(true);
    }
}

void ChangeEffectAdditionalGimmickBehaviour::Run() {
    for (const Handle<SceneObject>& object : m_BeforeEffectObjs) {
        if (object)
            object->SetActive(false);
    }
    for (const Handle<SceneObject>& object : m_AfterEffectObjs) {
        if (object)
            object->SetActive(true);
    }
}

void ChangeMaterialColorAdditionalGimmickBehaviour::WhenCreated() {
    if (!m_TargetMeshRenderer || !m_TargetMaterial)
        return;
    for (const Ptr<Material>& material : m_TargetMeshRenderer->Materials()) {
        // A substring match, so a renderer material named "Glow (Instance)" is found for a target
        // named "Glow". The first match is kept, and `Run` changes only that one.
        if (material && material->Name().find(m_TargetMaterial->Name()) != std::string::npos) {
            m_CopiedMaterial = material;
            return;
        }
    }
}

void ChangeMaterialColorAdditionalGimmickBehaviour::Run() {
    if (!m_CopiedMaterial)
        return;
    // A duration of zero or less sets the colour directly, which also keeps `Fade` from dividing
    // by zero.
    if (m_Duration > 0)
        StartRoutine(Fade());
    else
        m_CopiedMaterial->SetColor(MAIN_COLOR, m_ChangedColor);
}

Routine ChangeMaterialColorAdditionalGimmickBehaviour::Fade() {
    const double start = Clock::Time();
    const double end = start + m_Duration;
    const Color from = m_CopiedMaterial->GetColor(MAIN_COLOR);
    while (Clock::Time() < end) {
        // With a start at 10 and a duration of 2, time 10.5 gives t = 0.25, a quarter of the way
        // from the starting colour.
        const auto t = static_cast<float>((Clock::Time() - start) / m_Duration);
        m_CopiedMaterial->SetColor(MAIN_COLOR, Color::LerpUnclamped(from, m_ChangedColor, t));
        co_await NextFrame();
    }
    // The last pass of the loop falls short of the end by up to a frame, so the exact colour is
    // set here.
    m_CopiedMaterial->SetColor(MAIN_COLOR, m_ChangedColor);
}

void LightOnAdditionalGimmickBehaviour::WhenCreated() {
    if (!m_TargetLight)
        return;
    // Must be read before the next line overwrites it, as `Run` restores this value.
    m_IntensityCache = m_TargetLight->intensity;
    m_TargetLight->intensity = m_IntensityOnAwake;
}

void LightOnAdditionalGimmickBehaviour::Run() {
    if (m_TargetLight)
        m_TargetLight->intensity = m_IntensityCache;
}

} // namespace Velk
