#pragma once

#include "app/scenes/PlaceholderScene.h"

namespace Velk {

struct UserPartyUnitModel;

/// What the flick skills of a unit are shown for.
class ProfilePartyUnitSkillDetailSceneParameter final : public Object {
public:
    Ptr<UserPartyUnitModel> model;
};

/// The flick skills of the profile's unit, each opening its detail with the unit's character and mount monster as
/// the preview.
class ProfilePartyUnitSkillDetailScene : public PlaceholderSceneOf<ProfilePartyUnitSkillDetailSceneParameter> {
public:
    using Parameter = ProfilePartyUnitSkillDetailSceneParameter;

private:
    VELK_REFLECT(ProfilePartyUnitSkillDetailScene);
};

} // namespace Velk
