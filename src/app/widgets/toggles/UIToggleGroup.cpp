/*
 * Lets one member of a group be on at a time, for toggles and for plain buttons. UIToggleGroup
 * only calls Set on its members; its own index follows from their callbacks in OnToggle.
 */
#include "app/widgets/toggles/UIToggleGroup.h"

#include "app/widgets/toggles/IUIToggle.h"

namespace Velk {

VELK_REGISTER(UIToggleGroup) {
    VELK_FIELDS(m_Toggles);
    VELK_METHODS(Select, ResetToggle);
}

void UIToggleGroup::WhenCreated() {
    for (int index = 0; index < std::ssize(m_Toggles); ++index) {
        m_Toggles[index].Cast<IUIToggle>()->AddOnToggle({this, [this, index](bool isOn) { OnToggle(index, isOn); }});
    }
    if (m_Toggles.empty()) {
        m_CurrentActiveIndex = NONE;
    } else {
        Set(0, true);
    }
}

void UIToggleGroup::Set(int index, bool isOn) {
    m_Toggles.at(index).Cast<IUIToggle>()->Set(isOn);
}

void UIToggleGroup::Select(int index) {
    // Going from 0 to 2, toggle 0 goes off first and the index passes through NONE before toggle 2
    // sets it.
    for (int other = 0; other < std::ssize(m_Toggles); ++other) {
        Set(other, other == index);
    }
}

void UIToggleGroup::OnToggle(int index, bool isOn) {
    if (isOn) {
        // Must be stored before the others go off: their reports come back into this method, and
        // the old toggle would otherwise still match and reset the index to NONE.
        m_CurrentActiveIndex = index;
        for (int other = 0; other < std::ssize(m_Toggles); ++other) {
            if (other != index) {
                Set(other, false);
            }
        }
    } else if (index == m_CurrentActiveIndex) {
        m_CurrentActiveIndex = NONE;
    }
    onChangeToggle(index, isOn);
}

VELK_REGISTER(UIToggleButtonGruop) {
    VELK_FIELDS(m_Buttons, m_DeafultTabIndex);
    VELK_STORED_EVENT(onToggle);
    VELK_METHODS(OnClickButton);
}

void UIToggleButtonGruop::WhenCreated() {
    for (int index = 0; index < std::ssize(m_Buttons); ++index) {
        m_Buttons[index]->onClick.Add(this, [this, index] { OnClickButton(index); });
        // The default is chosen as if clicked, so onToggle is raised during creation; an index
        // outside the list chooses nothing.
        if (index == m_DeafultTabIndex) {
            OnClickButton(index);
        }
    }
}

void UIToggleButtonGruop::OnClickButton(int index) {
    onToggle(index);
    for (int other = 0; other < std::ssize(m_Buttons); ++other) {
        m_Buttons[other]->SetInteractable(other != index);
    }
}

} // namespace Velk
