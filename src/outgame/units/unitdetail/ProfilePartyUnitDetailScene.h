#pragma once

#include "app/scenes/PlaceholderScene.h"

namespace Velk {

struct UserPartyUnitModel;

/// What the profile's unit detail shows.
class ProfilePartyUnitDetailSceneParameter final : public Object {
public:
    Ptr<Velk::UserPartyUnitModel> UserPartyUnitModel;
};

/// The detail of the profile's unit: its tabs and the full-screen model.
class ProfilePartyUnitDetailScene : public PlaceholderSceneOf<ProfilePartyUnitDetailSceneParameter> {
public:
    using Parameter = ProfilePartyUnitDetailSceneParameter;

private:
    VELK_REFLECT(ProfilePartyUnitDetailScene);
};

} // namespace Velk
