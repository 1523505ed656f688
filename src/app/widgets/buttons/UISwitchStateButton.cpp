/*
 * Shows one entry of a state list as icon, text and text colour, and moves on with each click.
 */
#include "app/widgets/buttons/UISwitchStateButton.h"

namespace Velk {

VELK_REGISTER(ButtonState) {
    VELK_FIELDS(stateSprite, stateText, stateTextColor);
}

VELK_REGISTER(UISwitchStateButton) {
    VELK_FIELDS(iconImage, buttonText, stateList, selectIndex);
    VELK_STORED_EVENT(ButtonClicked);
    VELK_METHODS(Init, OnButtonClick);
}

void UISwitchStateButton::Init(int index) {
    // An index out of range throws here, before anything has changed.
    const ButtonState& state = stateList.at(index);
    selectIndex = index;
    buttonText->SetText(state.stateText);
    buttonText->SetColor(state.stateTextColor);
    iconImage->SetSprite(state.stateSprite);
}

void UISwitchStateButton::OnButtonClick() {
    // Wraps around: three states go 0, 1, 2, 0.
    Init(selectIndex + 1 < std::ssize(stateList) ? selectIndex + 1 : 0);
    ButtonClicked(selectIndex);
}

} // namespace Velk
