#pragma once

#include "framework/binding/binders/Binder.h"
#include "outgame/party/edit/PartyEditUnitViewModel.h"

namespace Velk {

/// Shows a unit's assigned skills on the children of its object, one a skill in order, and hides the children left
/// over. Each child shows a flick as its "Arrow" turned that way and the long-tap skill as its "Hand", with the
/// skill's rank on its "Rank" label; a rank of 0 shows none.
class FlickSkillIconsBinder final : public Binder<PartyEditUnitViewModel::FlickSkillIcons> {
    VELK_REFLECT(FlickSkillIconsBinder);
    void OnValueChanged(const PartyEditUnitViewModel::FlickSkillIcons& icons) override;
};

} // namespace Velk
