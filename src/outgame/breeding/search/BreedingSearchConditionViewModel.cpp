#include "outgame/breeding/search/BreedingSearchConditionViewModel.h"

#include "outgame/breeding/search/BreedingSearch.h"

namespace Velk {
namespace {

constexpr ElementalType ELEMENTS[] = {ElementalType::Fire,  ElementalType::Wind,  ElementalType::Thunder,
                                      ElementalType::Water, ElementalType::Light, ElementalType::Dark,
                                      ElementalType::None};
constexpr MountType MOUNT_TYPES[] = {MountType::Strike, MountType::Power, MountType::Wide, MountType::HeavyMagic,
                                     MountType::RapidMagic};

} // namespace

VELK_REGISTER(BreedingSearchConditionViewModel) {}

Property<bool>& BreedingSearchConditionViewModel::ToggleOf(ElementalType type) {
    switch (type) {
    case ElementalType::Fire:
        return m_Fire;
    case ElementalType::Wind:
        return m_Wind;
    case ElementalType::Thunder:
        return m_Thunder;
    case ElementalType::Water:
        return m_Water;
    case ElementalType::Light:
        return m_Light;
    case ElementalType::Dark:
        return m_Dark;
    default:
        return m_NoElement;
    }
}

Property<bool>& BreedingSearchConditionViewModel::ToggleOf(MountType type) {
    switch (type) {
    case MountType::Power:
        return m_Power;
    case MountType::Wide:
        return m_Wide;
    case MountType::HeavyMagic:
        return m_HeavyMagic;
    case MountType::RapidMagic:
        return m_RapidMagic;
    default:
        return m_Strike;
    }
}

void BreedingSearchConditionViewModel::Setup(const Ptr<BreedingSearchCondition>& condition) {
    m_Grade.Set(condition->Grade());
    for (const ElementalType type : ELEMENTS)
        ToggleOf(type).Set(condition->ElementalTypes().contains(type));
    for (const MountType type : MOUNT_TYPES)
        ToggleOf(type).Set(condition->MountTypes().contains(type));
    m_Grade.Observe(this, [condition](int32_t grade) { condition->SetGrade(grade); });
    for (const ElementalType type : ELEMENTS)
        ToggleOf(type).Observe(this, [condition, type](bool on) { condition->Set(type, on); });
    for (const MountType type : MOUNT_TYPES)
        ToggleOf(type).Observe(this, [condition, type](bool on) { condition->Set(type, on); });
}

void BreedingSearchConditionViewModel::SetElement(ElementalType type, bool on) {
    ToggleOf(type).Set(on);
}

void BreedingSearchConditionViewModel::SetMountType(MountType type, bool on) {
    ToggleOf(type).Set(on);
}

} // namespace Velk
