#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"
#include "data/RecordsFwd.h"

namespace Velk {

/// The named frame of one ability, with its rarity and the mount type it is bound to, which a tap reports.
class AbilityFrameViewModel final : public VelkViewModel {
public:
    /// Without a mount-type restriction when `mountType` is none.
    void Setup(const Ptr<PassiveSkillModel>& /*skill*/, MountType /*mountType*/) {
        VELK_PENDING("AbilityFrameViewModel::Setup");
    }

    Action<> OnClick;

private:
    VELK_REFLECT(AbilityFrameViewModel);
};

} // namespace Velk
