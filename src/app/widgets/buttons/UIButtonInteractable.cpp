/*
 * Two components that copy a button's interactable flag onto other graphics. UpdateStep reads the
 * flag and passes it to SetInteractable, which can also be called directly to change button and
 * graphics together.
 */
#include "app/widgets/buttons/UIButtonInteractable.h"

namespace Velk {

VELK_REGISTER(UIButtonInteractableGroup::ImageInfo) {
    VELK_FIELDS(image, normalColor, disableColor);
}

VELK_REGISTER(UIButtonInteractableGroup::TextInfo) {
    VELK_FIELDS(text, normalColor, disableColor);
}

VELK_REGISTER(UIButtonInteractableGroup) {
    VELK_FIELDS(button, childImages, childTexts);
    VELK_METHODS(SetInteractable);
}

void UIButtonInteractableGroup::UpdateStep() {
    if (button) {
        SetInteractable(button->Interactable());
    }
}

void UIButtonInteractableGroup::SetInteractable(bool interactable) {
    // Writes back the same value when called from UpdateStep; a direct call changes the button
    // here, so the next update keeps the new look. The button must be set.
    button->SetInteractable(interactable);
    for (const ImageInfo& info : childImages) {
        info.image->SetColor(interactable ? info.normalColor : info.disableColor);
    }
    for (const TextInfo& info : childTexts) {
        info.text->SetColor(interactable ? info.normalColor : info.disableColor);
    }
}

VELK_REGISTER(UIButtonInteractableCover) {
    VELK_FIELDS(button, coverImage);
    VELK_METHODS(SetInteractable);
}

void UIButtonInteractableCover::UpdateStep() {
    if (button) {
        SetInteractable(button->Interactable());
    }
}

void UIButtonInteractableCover::SetInteractable(bool interactable) {
    button->SetInteractable(interactable);
    // The cover is optional, the button is not.
    if (coverImage) {
        coverImage->SetEnabled(!interactable);
    }
}

} // namespace Velk
