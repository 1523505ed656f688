#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/monsters/MonsterEnums.h"

namespace Velk {

/// The label of a status that a mount monster trains: its type and the status's name.
class TrainedStatusTypeLabelViewModel final : public VelkViewModel {
public:
    /// A new label set up with the type.
    static Ptr<TrainedStatusTypeLabelViewModel> Create(MonsterTrainedStatusType /*type*/) {
        VELK_PENDING("TrainedStatusTypeLabelViewModel::Create");
        return Make<TrainedStatusTypeLabelViewModel>();
    }
};

} // namespace Velk
