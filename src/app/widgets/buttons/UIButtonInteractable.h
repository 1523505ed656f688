#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"

namespace Velk {

/// Keeps the colours of images and texts in step with a button's own interactable flag.
class UIButtonInteractableGroup : public Component {
public:
    struct ImageInfo {
        Handle<Image> image;
        Color normalColor;
        Color disableColor;
    };
    struct TextInfo {
        Handle<Text> text;
        Color normalColor;
        Color disableColor;
    };

    void SetInteractable(bool interactable);

protected:
    void WhenCreated() override { UpdateStep(); }

private:
    VELK_REFLECT(UIButtonInteractableGroup);
    void UpdateStep() override;

    Handle<Button> button;
    std::vector<ImageInfo> childImages;
    std::vector<TextInfo> childTexts;
};

/// Shows a cover while a button's own interactable flag is off.
class UIButtonInteractableCover : public Component {
public:
    const Handle<Button>& GetButton() const { return button; }
    void SetInteractable(bool interactable);

protected:
    void WhenCreated() override { UpdateStep(); }

private:
    VELK_REFLECT(UIButtonInteractableCover);
    void UpdateStep() override;

    Handle<Button> button;
    Handle<Image> coverImage;
};

} // namespace Velk
