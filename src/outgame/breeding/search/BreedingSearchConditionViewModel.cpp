/*
 * Ties the grade and the toggles of the layout to a search condition: Setup copies the condition
 * into the properties, and from then on their observers write each change back.
 */
#include "outgame/breeding/search/BreedingSearchConditionViewModel.h"

#include "outgame/breeding/search/BreedingSearch.h"

namespace Velk {
namespace {

constexpr auto& ELEMENTS = ElementMountTypeToggles::ELEMENTS;
constexpr auto& MOUNT_TYPES = ElementMountTypeToggles::MOUNT_TYPES;

} // namespace

VELK_REGISTER(BreedingSearchConditionViewModel) {}

void BreedingSearchConditionViewModel::Setup(const Ptr<BreedingSearchCondition>& condition) {
    // Values come first and observers after, so that filling the properties is not itself written
    // back to the condition.
    m_Grade.Set(condition->Grade());
    for (const ElementalType type : ELEMENTS)
        ToggleOf(type).Set(condition->ElementalTypes().contains(type));
    for (const MountType type : MOUNT_TYPES)
        ToggleOf(type).Set(condition->MountTypes().contains(type));
    // The observers hold the condition by its pointer, so it lives at least as long as they do.
    m_Grade.Observe(this, [condition](int32_t grade) { condition->SetGrade(grade); });
    for (const ElementalType type : ELEMENTS)
        ToggleOf(type).Observe(this, [condition, type](bool on) { condition->Set(type, on); });
    for (const MountType type : MOUNT_TYPES)
        ToggleOf(type).Observe(this, [condition, type](bool on) { condition->Set(type, on); });
}

void BreedingSearchConditionViewModel::SetElement(ElementalType type, bool on) {
    // Goes through the property, so a change made in code reaches the condition by the same
    // observer as a tap.
    ToggleOf(type).Set(on);
}

void BreedingSearchConditionViewModel::SetMountType(MountType type, bool on) {
    ToggleOf(type).Set(on);
}

} // namespace Velk
