/*
 * Holds the wanted child's grade, mount types and elements, and raises an action when a setter
 * really changes one of them; the functions at the end look up the texts of the search dialogs.
 */
#include "outgame/breeding/search/BreedingSearch.h"

#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

VELK_REGISTER(BreedingSearchCondition) {}

void BreedingSearchCondition::SetGrade(int32_t grade) {
    // The new grade is stored before the action runs, so a listener that calls Grade() reads the
    // new one.
    if (std::exchange(m_Grade, grade) != grade)
        OnChangeGrade(grade);
}

void BreedingSearchCondition::Set(MountType type, bool enable) {
    // insert and erase tell whether the set changed: enabling a type that is already in gives
    // false, and no listener is called.
    const bool changed = enable ? m_MountTypes.insert(type).second : m_MountTypes.erase(type) > 0;
    if (changed)
        OnChangeMountTypes(m_MountTypes);
}

void BreedingSearchCondition::Set(ElementalType type, bool enable) {
    const bool changed = enable ? m_ElementalTypes.insert(type).second : m_ElementalTypes.erase(type) > 0;
    if (changed)
        OnChangeElementalTypes(m_ElementalTypes);
}

namespace BreedingSearchText {

std::string Search() {
    return TextHolder::ButtonTxt(TextIdButton::Search);
}

std::string SearchTimeAttention() {
    return TextHolder::SystemTxt(TextIdSystem::SearchTimeAttention);
}

std::string SearchNotFound() {
    return TextHolder::SystemTxt(TextIdSystem::BreedingSearchNotFound);
}

} // namespace BreedingSearchText
} // namespace Velk
