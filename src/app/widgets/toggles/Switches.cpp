/*
 * Turns an integer index into what is visible: one object of a list, or one canvas group that
 * shows and takes input while the rest do neither.
 */
#include "app/widgets/toggles/Switches.h"

namespace Velk {

VELK_REGISTER(UIActiveIndexSceneObject) {
    VELK_FIELDS(m_Targets);
    VELK_METHODS(Set);
}

void UIActiveIndexSceneObject::Set(int value) {
    // With no targets, even the fallback index 0 would be out of range for at().
    if (m_Targets.empty()) {
        return;
    }
    for (int index = 0; index < std::ssize(m_Targets); ++index) {
        SetActive(false, index);
    }
    // With three targets, both 5 and -1 show target 0.
    SetActive(true, value >= 0 && value < std::ssize(m_Targets) ? value : 0);
}

void UIActiveIndexSceneObject::SetActive(bool active, int index) {
    if (m_Targets.at(index)) {
        m_Targets[index]->SetActive(active);
    }
}

VELK_REGISTER(UICanvasGroupSwitch) {
    VELK_FIELDS(m_CanvasGroups);
    VELK_METHODS(Switch);
}

void UICanvasGroupSwitch::Switch(int index) {
    // An index outside the list matches no group, so all of them go off.
    for (int other = 0; const Handle<CanvasGroup>& group : m_CanvasGroups) {
        const bool isOn = other++ == index;
        group->SetInteractable(isOn);
        group->SetBlocksRaycasts(isOn);
        group->SetAlpha(isOn ? 1 : 0);
    }
}

VELK_REGISTER(UIPlatformSwitchObject) {}

} // namespace Velk
