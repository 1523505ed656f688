/*
 * Copies a dropdown's options and chosen index into either kind of widget.
 */
#include "app/widgets/dropdown/DropdownViewModel.h"

#include "app/widgets/dropdown/UIDropdown.h"

namespace Velk {

void DropdownSettingModel::Apply(Dropdown& dropdown) const {
    dropdown.SetOptions(m_OptionData);
    dropdown.SetValue(m_CurrentSelection);
}

void DropdownSettingModel::Apply(UIDropdown& dropdown) const {
    // The labels must be in place first, because Setup builds its items and button text from them.
    dropdown.labelList = m_OptionData;
    dropdown.Setup(static_cast<int>(m_OptionData.size()), m_CurrentSelection);
}

VELK_REGISTER(DropdownSettingModel) {
    VELK_FIELDS(m_OptionData, m_CurrentSelection);
}

} // namespace Velk
