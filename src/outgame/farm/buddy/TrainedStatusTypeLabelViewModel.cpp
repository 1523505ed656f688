#include "outgame/farm/buddy/TrainedStatusTypeLabelViewModel.h"

#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

VELK_REGISTER(TrainedStatusTypeLabelViewModel) {}

Ptr<TrainedStatusTypeLabelViewModel> TrainedStatusTypeLabelViewModel::Create(MonsterTrainedStatusType type) {
    const auto label = Make<TrainedStatusTypeLabelViewModel>();
    label->Setup(type);
    return label;
}

void TrainedStatusTypeLabelViewModel::Setup(MonsterTrainedStatusType type) {
    m_Type.Set(type);
    m_Name.Set(GetName(type));
}

std::string TrainedStatusTypeLabelViewModel::GetName(MonsterTrainedStatusType type) {
    switch (type) {
    case MonsterTrainedStatusType::HP:
        return TextHolder::StatusTxt(TextIdStatus::Hp);
    case MonsterTrainedStatusType::SP:
        return TextHolder::StatusTxt(TextIdStatus::Sp);
    case MonsterTrainedStatusType::Attack:
        return TextHolder::StatusTxt(TextIdStatus::ATK1);
    case MonsterTrainedStatusType::PhysicalDefense:
        return TextHolder::StatusTxt(TextIdStatus::DEF1);
    case MonsterTrainedStatusType::MagicalDefense:
        return TextHolder::StatusTxt(TextIdStatus::MagicDEF1);
    case MonsterTrainedStatusType::Element:
        return TextHolder::StatusTxt(TextIdStatus::ElementValue);
    default:
        return {};
    }
}

} // namespace Velk
