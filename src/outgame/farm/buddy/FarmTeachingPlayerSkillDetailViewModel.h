#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/RecordsFwd.h"

namespace Velk {

/// A player skill that a mount monster can teach: its frame and its description.
class FarmTeachingPlayerSkillDetailViewModel final : public VelkViewModel {
public:
    /// None shows no skill.
    void Setup(const Ptr<PlayerSkillModel>& /*skill*/) {
        VELK_PENDING("FarmTeachingPlayerSkillDetailViewModel::Setup");
    }

private:
    VELK_REFLECT(FarmTeachingPlayerSkillDetailViewModel);
};

} // namespace Velk
