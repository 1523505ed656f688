#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"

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
    Property<bool>& ToggleOf(ElementalType type);
    Property<bool>& ToggleOf(MountType type);

    Property<int32_t> m_Grade{this, "Grade"};
    Property<bool> m_Fire{this, "Fire"};
    Property<bool> m_Wind{this, "Wind"};
    Property<bool> m_Thunder{this, "Thunder"};
    Property<bool> m_Water{this, "Water"};
    Property<bool> m_Light{this, "Light"};
    Property<bool> m_Dark{this, "Dark"};
    Property<bool> m_NoElement{this, "NoElement"};
    Property<bool> m_Strike{this, "Strike"};
    Property<bool> m_Power{this, "Power"};
    Property<bool> m_Wide{this, "Wide"};
    Property<bool> m_HeavyMagic{this, "HeavyMagic"};
    Property<bool> m_RapidMagic{this, "RapidMagic"};
    DataBinding::EventMethod m_ClickGrade{this, "ClickGrade", &BreedingSearchConditionViewModel::ClickGradeEvent};
    DataBinding::EventMethod m_ClickSubmit{this, "ClickSubmit", &BreedingSearchConditionViewModel::ClickSubmit};
};

} // namespace Velk
