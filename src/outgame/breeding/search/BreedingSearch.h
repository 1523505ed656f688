#pragma once

#include "data/GameEnums.h"
#include "outgame/breeding/Breeding.h"

// What the breeding search screens share: the wanted child's conditions and their texts.

namespace Velk {

/// The children of interest: a generation, mount types and elements, the element None standing for monsters without
/// one. Each screen visit starts from the defaults.
class BreedingSearchCondition final : public Object {
public:
    int32_t Grade() const { return m_Grade; }
    /// Tells of a change only.
    void SetGrade(int32_t grade);
    const std::set<MountType>& MountTypes() const { return m_MountTypes; }
    const std::set<ElementalType>& ElementalTypes() const { return m_ElementalTypes; }
    /// Adds or removes it, and tells of a change only.
    void Set(MountType type, bool enable);
    void Set(ElementalType type, bool enable);

    Action<int32_t> OnChangeGrade;
    Action<std::set<MountType>> OnChangeMountTypes;
    Action<std::set<ElementalType>> OnChangeElementalTypes;

private:
    int32_t m_Grade = 2;
    std::set<MountType> m_MountTypes{MountType::Strike, MountType::Power, MountType::Wide, MountType::HeavyMagic};
    std::set<ElementalType> m_ElementalTypes{ElementalType::None, ElementalType::Fire, ElementalType::Wind,
                                             ElementalType::Thunder, ElementalType::Water};
};

namespace BreedingSearchText {
std::string Search();
std::string SearchTimeAttention();
std::string SearchNotFound();
} // namespace BreedingSearchText

} // namespace Velk
