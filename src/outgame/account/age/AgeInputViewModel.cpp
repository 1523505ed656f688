/*
 * Fills the year and month pickers from an age model's lists and texts, then turns a change of
 * either selection into one event.
 */
#include "outgame/account/age/AgeInputViewModel.h"

#include "outgame/account/age/AgeConfirm.h"

namespace Velk {

VELK_REGISTER(AgeInputItemViewModel) {}
VELK_REGISTER(AgeInputViewModel) {}

void AgeInputViewModel::Setup(const Ptr<AgeConfirm>& model) {
    m_Months.AddRange(model->GetMonthViewModels());
    m_Years.AddRange(model->GetYearViewModels());
    m_Title.Set(model->Title);
    m_Message.Set(model->Message);
    m_WarningMessage.Set(model->WarningMessage);
    // Only the year gets an explicit start here; the month keeps its property's initial value.
    m_SelectedYear.Set(model->BlankYearIndex());

    const auto announce = [this](int) { OnValueChange(); };
    m_SelectedYear.Observe(this, announce);
    m_SelectedMonth.Observe(this, announce);
}

} // namespace Velk
