#pragma once

#include "app/binding/VelkViewModel.h"

namespace Velk {

struct PassiveSkillDetailModel;

/// One line of a passive skill's effects.
class PassiveSkillDetailTextViewModel final : public VelkViewModel {
public:
    void Setup(const Ptr<PassiveSkillDetailModel>& /*detail*/) {
        VELK_PENDING("PassiveSkillDetailTextViewModel::Setup");
    }

private:
    VELK_REFLECT(PassiveSkillDetailTextViewModel);
};

} // namespace Velk
