/*
 * Keeps the state behind a year and month picker: two lists of labelled items, the selected
 * indices and the dialog's texts. Setup fills it from the model, and submit and cancel are passed
 * on as events.
 */
#pragma once

#include "app/binding/VelkViewModel.h"

namespace Velk {

class AgeConfirm;

class AgeInputItemViewModel : public VelkViewModel {
public:
    void Setup(std::string_view label) { m_Label.Set(label); }

private:
    Property<std::string> m_Label{this, "Label"};
};

/// The year and month pickers. Both start on their blank entries.
class AgeInputViewModel : public VelkViewModel {
public:
    // Adds to the lists without clearing them, so call it once per instance.
    void Setup(const Ptr<AgeConfirm>& model);

    /// Indices into the model's lists.
    int Year() const { return m_SelectedYear.Get(); }
    int Month() const { return m_SelectedMonth.Get(); }

    void Submit() { OnSubmit(); }
    void Cancel() { OnCancel(); }

    Action<> OnSubmit;
    Action<> OnCancel;
    // Raised for either picker and carries no value, so a listener reads Year() and Month()
    // itself.
    Action<> OnValueChange;

private:
    Collection<AgeInputItemViewModel> m_Years{this, "Years"};
    Collection<AgeInputItemViewModel> m_Months{this, "Months"};
    Property<int> m_SelectedYear{this, "SelectedYear"};
    Property<int> m_SelectedMonth{this, "SelectedMonth"};
    Property<std::string> m_Title{this, "Title"};
    Property<std::string> m_Message{this, "Message"};
    Property<std::string> m_WarningMessage{this, "WarningMessage"};
    EventMethod m_Submit{this, "OnSubmit", &AgeInputViewModel::Submit};
    EventMethod m_Cancel{this, "OnCancel", &AgeInputViewModel::Cancel};
};

} // namespace Velk
