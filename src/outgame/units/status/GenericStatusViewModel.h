#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"

namespace Velk {

class StatusValueSet;
class UIGenericStatus;
struct IHasStatus;

/// The texts of a status panel: a character's values as percentages, any other's as plain numbers.
class GenericStatusViewModel final : public VelkViewModel {
public:
    /// Every text, and each none flag from whether its value is 0.
    void Setup(const Ptr<UIGenericStatus>& status);
    /// The values and the element as plain numbers; the values' none flags stay as they were.
    void Setup(const StatusValueSet& values);
    void Setup(const IHasStatus& record);

    static std::string ToStringStatus(int32_t value, bool isCharacter);
    const Ptr<UIGenericStatus>& Status() const { return m_Status; }

private:
    struct Texts {
        int32_t hp, sp, physicalAttack, physicalDefense, magicalAttack, magicalDefense;
        bool isCharacter;
    };
    void SetTexts(const Texts& texts);
    void SetElement(ElementalType type, int32_t value);

    Property<std::string> m_Hp{this, "HP"};
    Property<std::string> m_Sp{this, "SP"};
    Property<std::string> m_PhysicalAttack{this, "PhysicalAttack"};
    Property<std::string> m_PhysicalDefence{this, "PhysicalDefence"};
    Property<std::string> m_MagicalAttack{this, "MagicalAttack"};
    Property<std::string> m_MagicalDefence{this, "MagicalDefence"};
    Property<ElementalType> m_ElementalType{this, "ElementalType"};
    Property<std::string> m_ElementalValue{this, "ElementalValue"};
    Property<bool> m_IsNoneHp{this, "IsNoneHP"};
    Property<bool> m_IsNoneSp{this, "IsNoneSP"};
    Property<bool> m_IsNonePhysicalAttack{this, "IsNonePhysicalAttack"};
    Property<bool> m_IsNonePhysicalDefence{this, "IsNonePhysicalDefence"};
    Property<bool> m_IsNoneMagicalAttack{this, "IsNoneMagicalAttack"};
    Property<bool> m_IsNoneMagicalDefence{this, "IsNoneMagicalDefence"};
    Property<bool> m_IsNoneElementalValue{this, "IsNoneElementalValue"};
    Ptr<UIGenericStatus> m_Status;
};

} // namespace Velk
