/*
 * Turns a list of values into dropdown options and a chosen index back into a value.
 * DropdownViewModel keeps the values, publishes their texts through the base class as a
 * DropdownSettingModel, and maps the index arriving through "SelectChange" onto its own list.
 * Options and values share their order, so an index means the same in both.
 */
#pragma once

#include "app/binding/BindingNames.h"
#include "engine/ui/widgets/Dropdown.h"
#include "framework/binding/model/ViewModel.h"

namespace Velk {

class UIDropdown;

/// The options of a dropdown, and which of them is chosen.
struct DropdownSettingModel {
    /// The last element that meets the condition is chosen. Without `optionName` an element shows its own text form.
    template <class T>
    void Setup(const std::vector<T>& array, const std::type_identity_t<Func<std::string(T)>>& optionName,
               const std::type_identity_t<Func<bool(T)>>& selectedCondition) {
        m_OptionData.clear();
        for (const T& element : array) {
            if (selectedCondition(element)) {
                // The size before the push is this element's own index: with matches at 0 and 2,
                // it becomes 0 and then 2.
                m_CurrentSelection = static_cast<int>(m_OptionData.size());
            }
            m_OptionData.push_back(optionName ? optionName(element) : Value(element).ToString());
        }
    }

    void Apply(Dropdown& dropdown) const;
    void Apply(UIDropdown& dropdown) const;
    bool operator==(const DropdownSettingModel&) const = default;

    std::vector<std::string> m_OptionData;
    int m_CurrentSelection = 0;
};

/// Publishes "Dropdown", and hears of a choice through "SelectChange".
class DropdownViewModelBase : public ViewModel {
public:
    void Setup(const DropdownSettingModel& model) { m_Dropdown.Set(model); }
    virtual void OnSelectChange(int index) { OnIndexChange(index); }

    Action<int> OnIndexChange;

private:
    Property<DropdownSettingModel> m_Dropdown{this, "Dropdown"};
    EventMethod m_SelectChange{this, "SelectChange", &DropdownViewModelBase::OnSelectChange};
};

/// A choice among values.
template <class T>
class DropdownViewModel : public DropdownViewModelBase {
public:
    void Setup(std::vector<T> array, const Func<std::string(T)>& optionName, const Func<bool(T)>& selectCondition) {
        m_DropdownItemList = std::move(array);
        DropdownSettingModel model;
        model.Setup(m_DropdownItemList, optionName, selectCondition);
        DropdownViewModelBase::Setup(model);
        for (const T& element : m_DropdownItemList) {
            // Tests the same condition in the same order as the model, so the last match wins here
            // too.
            if (selectCondition(element)) {
                m_CurrentSelection = element;
            }
        }
    }

    const T& CurrentSelection() const { return m_CurrentSelection; }

    void OnSelectChange(int index) override {
        // Index listeners are told first and get the index even when it is out of range.
        DropdownViewModelBase::OnSelectChange(index);
        if (index >= 0 && index < std::ssize(m_DropdownItemList)) {
            // A copy, so that it outlives the list if a listener calls Setup again.
            const T chosen = m_DropdownItemList[index];
            OnSelectionChange(chosen);
            // Set after the event, so listeners can still read the former choice from
            // CurrentSelection.
            m_CurrentSelection = chosen;
        }
    }

    Action<T> OnSelectionChange;

private:
    std::vector<T> m_DropdownItemList;
    T m_CurrentSelection{};
};

} // namespace Velk
