/*
 * Keeps a button's selected state apart from its looks: setting the state raises a stored event,
 * and the enhance component has methods of matching names that swap images. A click by itself
 * changes no state here; the bidirectional binder adds the flip.
 */
#include "app/widgets/buttons/UISelectableButton.h"

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(UISelectableButton) {
    VELK_FIELDS(m_IsSelected);
    VELK_STORED_EVENT(m_OnSelected);
    VELK_STORED_EVENT(m_OnNotSelected);
    VELK_STORED_EVENT(m_OnDeactivate);
    VELK_METHODS(Set, OnSelected, OnNotSelected, OnSwitchSelected, OnDeactivate, OnClick);
}

void UISelectableButton::Set(bool isSelected) {
    if (isSelected) {
        m_OnSelected();
    } else {
        m_OnNotSelected();
    }
    // Stored after the event, so a listener that asks IsSelected still gets the former state.
    m_IsSelected = isSelected;
}

void UISelectableButton::OnClick() {
    // The sound is picked before the action runs, since the action may flip the state.
    SoundManager::PlaySEforUX(m_IsSelected ? SELECTABLE_SWITCH_OFF_FROM_ON : SELECTABLE_SWITCH_ON_FROM_OFF);
    m_OnClick();
}

VELK_REGISTER(UISelectableButtonEnhance) {
    VELK_FIELDS(m_CanvasGroup, m_DeactivateAlpha, m_AppearObject, m_DisappearObject);
    VELK_METHODS(Set, OnSelected, OnNotSelected, OnDeactivate);
}

void UISelectableButtonEnhance::Set(bool isEnabled) {
    // An image in both lists ends up following m_DisappearObject, which is applied last.
    for (const Handle<Image>& image : m_AppearObject) {
        image->SetEnabled(isEnabled);
    }
    for (const Handle<Image>& image : m_DisappearObject) {
        image->SetEnabled(!isEnabled);
    }
}

void UISelectableButtonEnhance::OnDeactivate() {
    if (m_CanvasGroup) {
        m_CanvasGroup->SetAlpha(m_DeactivateAlpha);
        m_CanvasGroup->SetInteractable(false);
    }
}

VELK_REGISTER(UISelectableButtonBinder) {}
VELK_REGISTER(UISelectableButtonBidirectionalBinder) {}

void UISelectableButtonBidirectionalBinder::OnAwake() {
    Element()->AddOnClick({this, [this] {
                               // The flip comes first, so that ApplyValue passes on the new state.
                               Element()->OnSwitchSelected();
                               ApplyValue(Element()->IsSelected());
                           }});
}

} // namespace Velk
