/*
 * Builds a bindable label for one trained status: Create makes the view model, and Setup fills
 * both of its properties from the same enum value, so type and name stay in step.
 */
#include "outgame/farm/buddy/TrainedStatusTypeLabelViewModel.h"

#include "outgame/lists/icons/IconWidgets.h"

namespace Velk {

VELK_REGISTER(TrainedStatusTypeLabelViewModel) {}

Ptr<TrainedStatusTypeLabelViewModel> TrainedStatusTypeLabelViewModel::Create(MonsterTrainedStatusType type) {
    const auto label = Make<TrainedStatusTypeLabelViewModel>();
    label->Setup(type);
    return label;
}

void TrainedStatusTypeLabelViewModel::Setup(MonsterTrainedStatusType type) {
    m_Type.Set(type);
    m_Name.Set(MonsterTrainedStatusTypeExtension::GetName(type));
}

} // namespace Velk
