/*
 * Holds the parts of the challenge zone settings that don't depend on the template: converting
 * between a zone's range and its box collider's size, and testing whether a dungeon part suits a
 * challenge.
 */
#include "ingame/challenge/ChallengeZoneSetting.h"

#include "data/gimmicks/GimmickModel.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/SceneObject.h"
#include "ingame/dungeon/DungeonPartData.h"

namespace Velk {

namespace ChallengeZone {

Vector3 RangeOf(const Handle<Engine::BoxCollider>& collider) {
    return collider ? collider->Size() * 0.5f : Vector3::Zero();
}

// The inverse of RangeOf: a range of (3, 2, 5) gives a size of (6, 4, 10), which reads back as (3,
// 2, 5).
void SetRange(const Handle<Engine::BoxCollider>& collider, Vector3 range) {
    if (collider)
        collider->SetSize(range * 2.0f);
}

// Null without a scene object or without a box collider on it; RangeOf and SetRange both accept
// that.
Handle<Engine::BoxCollider> FindCollider(const Component& setting) {
    return setting.GetSceneObject() ? setting.GetSceneObject()->GetComponent<Engine::BoxCollider>() : nullptr;
}

uint64_t MapIdOf(const GimmickModel& model) {
    return model.MapId;
}

bool IsInstallableGimmickPart(const DungeonPartData& part, std::span<const DungeonPartType> types,
                              std::span<const DungeonPartCategory> categories) {
    const Ptr<DungeonPartModelData>& model = part.ModelData();
    if (!model)
        return false;
    return std::ranges::find(categories, model->Category()) != categories.end() &&
           std::ranges::find(types, model->Type()) != types.end() && model->Gates().size() > 1;
}

} // namespace ChallengeZone

} // namespace Velk
