/*
 * Plays the current player character's footstep when the event begins. A short ray down finds the
 * floor's renderer, the triangle it hit leads to a sub-mesh and its material, and a property of
 * that material gives the ground type. The map turns this and the player's mount type into an
 * effect name and a sound id, and each is played on its own terms.
 */
#include "actors/movement/FootStepEvent.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterParameter.h"
#include "actors/players/PlayerParameter.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "ingame/map/MapManager.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(FootStepEvent) {}

namespace {

// The id is built at the first call and kept, so footsteps don't construct it from the string each
// time.
PropertyId GroundTypeProperty() {
    static const PropertyId id("_GroundType");
    return id;
}

/// Shared by every footstep; footsteps run on the main thread only.
std::array<RaycastHit, 2> s_CachedHits;

} // namespace

std::optional<FootStepData::GroundType> FootStepEvent::GroundTypeUnder(Vector3 position) {
    // The ray starts 0.5 above the point and is 1 long, so it reaches 0.5 below it; a floor
    // slightly above the feet is still met.
    const int count = Physics::Raycast(Ray{position + RAY_OFFSET, Vector3::Down()}, s_CachedHits, RAY_LENGTH);
    if (count <= 0)
        return std::nullopt;
    // The nearer of two hits wins without relying on their order: distances of 0.6 and 0.4 pick
    // the second. With a count of 1 the second slot is no result of this ray and must not be read.
    const RaycastHit& hit =
        count > 1 && s_CachedHits[1].distance <= s_CachedHits[0].distance ? s_CachedHits[1] : s_CachedHits[0];
    const Handle<MeshRenderer> renderer = hit.collider ? hit.collider->GetComponent<MeshRenderer>() : nullptr;
    if (!renderer || !renderer->mesh)
        return std::nullopt;
    const int subMesh = renderer->mesh->SubMeshOfTriangle(hit.triangleIndex);
    const std::vector<Ptr<Material>>& materials = renderer->SharedMaterials();
    // The index is tested at both ends before use, as a renderer's material list need not match
    // its mesh's sub-meshes, and a slot may be empty.
    if (subMesh < 0 || subMesh >= std::ssize(materials) || !materials[subMesh] ||
        !materials[subMesh]->HasProperty(GroundTypeProperty()))
        return std::nullopt;
    return static_cast<FootStepData::GroundType>(materials[subMesh]->GetInt(GroundTypeProperty()));
}

void FootStepEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    if (!character || !CharacterManager::IsValid() || CharacterManager::I()->CurrentPlayerCharacter() != character ||
        !character->IsGrounded())
        return;
    const std::optional<FootStepData::GroundType> ground = GroundTypeUnder(character->GetTransform()->Position());
    const Ptr<CharacterParameter> parameter = character->Parameter();
    const Ptr<PlayerParameter> player = parameter ? parameter->PlayerParameter.Pin() : nullptr;
    if (!ground || !player)
        return;
    const Handle<Transform> target = FindNodeOrReport(*character, m_NodeName);
    if (!target || !MapManager::IsValid())
        return;
    std::string effectName;
    int32_t soundId = -1;
    MapManager::I()->GetEffectAndSound(*ground, player->MountType, effectName, soundId);
    if (!effectName.empty() && EffectManager::IsValid())
        EffectManager::I()->Play(EffectManager::NameToHash(effectName), target->Position(),
                                 character->GetTransform()->Rotation());
    // Independent of the effect, so a step with an empty effect name can still sound. The -1 of a
    // failed lookup and a 0 in the table both stay silent.
    if (soundId > 0)
        SoundManager::PlaySE(soundId, 1, 1, /*isLoop=*/false, target, SoundDef::TYPE::SE, /*isRequirePlayback=*/false);
}

} // namespace Velk
