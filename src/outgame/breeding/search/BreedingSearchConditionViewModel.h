#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"
#include "outgame/lists/ElementMountTypeToggles.h"

namespace Velk {

class BreedingSearchCondition;

/// The conditions of the breeding search: the generation and a toggle for each element and mount type, each change
/// written through to the condition.
class BreedingSearchConditionViewModel final : public VelkViewModel {
public:
    void Setup(const Ptr<BreedingSearchCondition>& condition);

    int32_t Grade() const { return m_Grade.Get(); }
    void ClickGrade(int32_t grade) { m_Grade.Set(grade); }
    void SetElement(ElementalType type, bool on);
    void SetMountType(MountType type, bool on);

    Action<> OnClickSubmit;

private:
    VELK_REFLECT(BreedingSearchConditionViewModel);

    void ClickGradeEvent(int32_t grade) { ClickGrade(grade); }
    void ClickSubmit() { OnClickSubmit(); }
    Property<bool>& ToggleOf(ElementalType type) { return m_Toggles.Of(type); }
    Property<bool>& ToggleOf(MountType type) { return m_Toggles.Of(type); }

    Property<int32_t> m_Grade{this, "Grade"};
    ElementMountTypeToggles m_Toggles{this};
    DataBinding::EventMethod m_ClickGrade{this, "ClickGrade", &BreedingSearchConditionViewModel::ClickGradeEvent};
    DataBinding::EventMethod m_ClickSubmit{this, "ClickSubmit", &BreedingSearchConditionViewModel::ClickSubmit};
};

} // namespace Velk
