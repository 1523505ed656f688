/*
 * Connects a character's spring bones to the ground, the wind and the mount's body, and settles
 * them after sudden movement. The builder entries queue a set-up that finds the spring manager of
 * the main or the sub model, adds a component that copies the ground height into it on each
 * update, and may add the wind. The stabiliser works apart from this: it takes the manager of its
 * own object and compares the transform with the values saved in the previous frame.
 */
#include "actors/appearance/SpringBones.h"

#include "actors/assembly/CharacterBuilder.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterTransform.h"
#include "actors/movement/CharacterPhysics.h"
#include "engine/animation/SpringBone.h"
#include "engine/math/Math.h"
#include "presentation/graphics/GraphicsManager.h"

namespace Velk {

VELK_REGISTER(SpringBoneGroundUpdater) {}
VELK_REGISTER(SpringStabilizer) {
    VELK_FIELDS(m_DoStableSpeed, m_DoStableEulerAngleSpeed);
}

namespace {

Handle<SpringManager> OwnManager(const Handle<Transform>& model) {
    // A missing model and a model without a manager both give null, so callers need only one
    // check.
    return model ? model->GetSceneObject()->GetComponent<SpringManager>() : nullptr;
}

} // namespace

void SpringBoneSetup::Process(const Handle<Character>& character) {
    const Ptr<CharacterTransform> transforms = character->Transforms();
    if (!m_HasSub) {
        if (const Handle<SpringManager> manager = OwnManager(transforms->MainCharacter()))
            Prepare(manager, character);
        return;
    }
    const Handle<SpringManager> manager = OwnManager(transforms->SubCharacter());
    if (!manager)
        return;
    // The rider's hair and cloth collide with the mount's body, after their own colliders.
    if (const Handle<Transform> mount = transforms->MainCharacter()) {
        const auto capsules =
            mount->GetSceneObject()->GetComponentsInChildren<SpringCapsuleCollider>(Inactive::Include);
        const auto spheres = mount->GetSceneObject()->GetComponentsInChildren<SpringSphereCollider>(Inactive::Include);
        // Appends without looking for duplicates: a bone with 2 capsules on a mount with 3 ends up
        // with 5, and a second pass would make it 8.
        for (const Handle<SpringBone>& bone : manager->Bones()) {
            bone->capsuleColliders.insert(bone->capsuleColliders.end(), capsules.begin(), capsules.end());
            bone->sphereColliders.insert(bone->sphereColliders.end(), spheres.begin(), spheres.end());
        }
    }
    Prepare(manager, character);
}

void SpringBoneSetup::Prepare(const Handle<SpringManager>& manager, const Handle<Character>& character) const {
    // Added before the wind test, whose early return would otherwise leave the manager without its
    // ground height.
    manager->GetSceneObject()->AddComponent<SpringBoneGroundUpdater>()->Initialize(manager, character);
    if (!m_IsApplyWindVolume || !GraphicsManager::IsValid())
        return;
    if (const Handle<WindVolume>& wind = GraphicsManager::I()->GetWindVolume())
        manager->externalForces.push_back(wind);
}

void SpringBoneSetupExtensions::SpringBoneSetup(CharacterBuilder& builder, bool sub) {
    // Needs the Velk:: qualifier, since the plain name finds this function before the class.
    builder.AddSetup(Make<Velk::SpringBoneSetup>(sub, false));
}

void SpringBoneSetupExtensions::SpringBoneSetupWithWindVolume(CharacterBuilder& builder, bool sub) {
    builder.AddSetup(Make<Velk::SpringBoneSetup>(sub, true));
}

void SpringBoneGroundUpdater::Initialize(Handle<SpringManager> manager, Handle<Character> character) {
    m_SpringManager = std::move(manager);
    m_Character = std::move(character);
}

void SpringBoneGroundUpdater::UpdateStep() {
    if (m_SpringManager && m_Character)
        m_SpringManager->groundHeight = m_Character->Physics()->HitGroundHeight();
}

void SpringStabilizer::WhenStarted() {
    m_SpringManager = GetComponent<SpringManager>();
    m_PrevForward = GetTransform()->Forward();
}

void SpringStabilizer::AfterFrameStep() {
    if (!m_SpringManager)
        return;
    const Vector3 position = GetTransform()->Position();
    const Vector3 forward = GetTransform()->Forward();
    bool over = Vector3::Distance(position, m_PrevWorldPosition) > m_DoStableSpeed;
    // A larger angle has a smaller cosine, hence the "less than". With 10 degrees the limit is
    // about 0.985: a turn of 15 degrees gives 0.966 and counts, one of 5 degrees gives 0.996 and
    // does not.
    if (m_DoStableAngle &&
        std::abs(Vector3::Dot(m_PrevForward, forward)) < std::cos(m_DoStableEulerAngleSpeed * Math::DEG_TO_RAD))
        over = true;
    if (over) {
        // Moves of 0.5, 0.5 and 0 against a limit of 0.1 settle on the first and third frames, not
        // on the second.
        if (!m_ShouldStable)
            m_SpringManager->Settle();
        m_ShouldStable = true;
    } else if (m_ShouldStable) {
        m_ShouldStable = false;
        m_SpringManager->Settle();
    }
    // Saved on every pass, so both limits apply to the change since the last frame, not since the
    // jump began.
    m_PrevWorldPosition = position;
    m_PrevForward = forward;
}

} // namespace Velk
