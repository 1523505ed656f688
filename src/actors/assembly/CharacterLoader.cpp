/*
 * Turns a weapon record or an egg request into an asset name and asks the resource manager for the
 * template. A request that cannot start returns a loading already cancelled, not null.
 */
#include "actors/assembly/CharacterLoader.h"

#include "assets/resources/ResourceManager.h"
#include "data/equipment/WeaponRecords.h"
#include "engine/scene/SceneObject.h"

namespace Velk {

namespace {

Ptr<ResourceLoading<Ptr<SceneObject>>> Canceled() {
    const auto loading = Make<ResourceLoading<Ptr<SceneObject>>>(nullptr);
    loading->Cancel();
    return loading;
}

Ptr<ResourceLoading<Ptr<SceneObject>>> LoadTemplate(const AssetPath::AssetPathData& name) {
    if (!ResourceManager::IsValid())
        return Canceled();
    return ResourceManager::I()->Load<SceneObject>(name);
}

} // namespace

Ptr<ResourceLoading<Ptr<SceneObject>>> CharacterLoader::LoadWeapon(const Ptr<WeaponModel>& weapon) const {
    // Ids start at 1: for 0 or -1 no name is built.
    if (!weapon || weapon->ModelId <= 0)
        return Canceled();
    return LoadTemplate(AssetPath::Weapon::NameData(weapon->ModelId));
}

Ptr<ResourceLoading<Ptr<SceneObject>>> CharacterLoader::LoadEgg(int32_t /*modelId*/) const {
    return LoadTemplate(AssetPath::Gimmick::NameData(EGG_MODEL_NAME));
}

} // namespace Velk
