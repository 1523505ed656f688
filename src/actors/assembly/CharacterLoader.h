#pragma once

#include "assets/resources/ResourceHolder.h"

namespace Velk {

struct WeaponModel;

/// Loads the model templates that menus show beside characters: weapons and eggs.
class CharacterLoader final : public Object {
public:
    /// The one model every egg shows, whatever its id.
    static constexpr const char* EGG_MODEL_NAME = "fi191_egg01_01";

    /// The weapon's model template; a loading already cancelled without a record or a model id above 0.
    Ptr<ResourceLoading<Ptr<SceneObject>>> LoadWeapon(const Ptr<WeaponModel>& weapon) const;
    /// The egg's model template.
    Ptr<ResourceLoading<Ptr<SceneObject>>> LoadEgg(int32_t modelId) const;
};

} // namespace Velk
