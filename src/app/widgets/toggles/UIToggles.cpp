/*
 * Implements the on/off widgets, which differ in what Set changes: sprites and text colours, a
 * pair of objects, or two sets of colours and objects. Each stores its state before it runs its
 * callbacks, so IsOn() is up to date inside them. UIToggleGraphicColor has no state and follows
 * another toggle through AddOnToggle.
 */
#include "app/widgets/toggles/UIToggles.h"

namespace Velk {

namespace {

void ShowSprite(Image& image, const Ptr<Sprite>& sprite) {
    // Without a sprite the image keeps its last one and is only disabled.
    if (sprite) {
        image.SetSprite(sprite);
    }
    image.SetEnabled(static_cast<bool>(sprite));
}

void SetActiveIfPresent(const Handle<SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

template <class T>
void RegisterSwitching(TypeBuilder<T>& type) {
    VELK_METHODS(On, Off, Toggle, Set);
}

} // namespace

VELK_REGISTER(ToggleImageSet) {
    VELK_FIELDS(onSprite, offSprite, target);
}

VELK_REGISTER(TextChangeInfo) {
    VELK_FIELDS(color, outlineColor);
}

VELK_REGISTER(ToggleTextSet) {
    VELK_FIELDS(onInfo, offInfo, target, targetOutline);
}

VELK_REGISTER(UIToggleImage) {
    VELK_FIELDS(m_OnSprite, m_OffSprite, m_Image, m_ExtraImageToggleSets, m_TextToggleSets, m_Selectable,
                IsEnableSwitchInteractable);
    VELK_METHODS(OnClick, SetInteractable);
    RegisterSwitching(type);
}

void UIToggleImage::Set(bool isOn) {
    // The look is applied even when the state stays the same, so Set(false) on a new toggle still
    // brings its images and texts into line. Only the report at the end depends on a change.
    const bool wasOn = std::exchange(m_IsOn, isOn);
    ShowSprite(*m_Image, isOn ? m_OnSprite : m_OffSprite);
    for (const ToggleImageSet& set : m_ExtraImageToggleSets) {
        ShowSprite(*set.target, isOn ? set.onSprite : set.offSprite);
    }
    for (const ToggleTextSet& set : m_TextToggleSets) {
        const TextChangeInfo& info = isOn ? set.onInfo : set.offInfo;
        set.target->SetColor(info.color);
        // The outline is optional, whereas the text itself has to be present.
        if (set.targetOutline) {
            set.targetOutline->SetEffectColor(info.outlineColor);
        }
    }
    if (wasOn != isOn) {
        onToggle(isOn);
    }
}

VELK_REGISTER(UIToggleObject) {
    VELK_FIELDS(m_OnObject, m_OffObject);
    RegisterSwitching(type);
}

void UIToggleObject::Set(bool isOn) {
    const bool wasOn = std::exchange(m_IsOn, isOn);
    // Both objects are set on each call, which also corrects a layout that starts with both
    // showing.
    SetActiveIfPresent(m_OnObject, isOn);
    SetActiveIfPresent(m_OffObject, !isOn);
    if (wasOn != isOn) {
        onToggle(isOn);
    }
}

VELK_REGISTER(ImageColorSet) {
    VELK_FIELDS(target, color);
}

VELK_REGISTER(ChangeContent) {
    VELK_FIELDS(imageColorSets, objs);
}

void ChangeContent::RecordDefaultColors() {
    for (ImageColorSet& set : imageColorSets) {
        if (set.target) {
            // Has to be read before the first Activate, which overwrites the image's colour;
            // afterwards the original could no longer be recovered.
            set.m_DefaultColor = set.target->GetColor();
        }
    }
}

void ChangeContent::Activate(bool active) const {
    for (const ImageColorSet& set : imageColorSets) {
        if (set.target) {
            set.target->SetColor(active ? set.color : set.m_DefaultColor);
        }
    }
    for (const Handle<SceneObject>& object : objs) {
        SetActiveIfPresent(object, active);
    }
}

VELK_REGISTER(UIToggleContent) {
    VELK_FIELDS(m_On, m_Off);
    RegisterSwitching(type);
}

void UIToggleContent::Set(bool isOn) {
    RecordDefaultColors(); // a group above it is created, and sets it, before it is created itself
    // The set being left is applied last, so an object listed in both sets ends up hidden, and an
    // image in both gets its default colour back.
    m_IsOn = isOn;
    (isOn ? m_On : m_Off).Activate(true);
    (isOn ? m_Off : m_On).Activate(false);
    m_OnToggle(isOn);
}

void UIToggleContent::RecordDefaultColors() {
    // Runs once, whether Set or WhenCreated comes first. A second pass could record a colour that
    // Activate had put there.
    if (!std::exchange(m_HasDefaultColors, true)) {
        m_On.RecordDefaultColors();
        m_Off.RecordDefaultColors();
    }
}

VELK_REGISTER(UIToggleGraphicColor) {
    VELK_FIELDS(m_Graphic, m_OnColor, m_OffColor, m_ParentToggle);
    VELK_METHODS(Set);
}

void UIToggleGraphicColor::WhenStarted() {
    m_Toggle = m_ParentToggle.As<IUIToggle>();
    // Only later reports colour the graphic; the toggle's state at this moment is not applied.
    if (m_Toggle) {
        m_Toggle->AddOnToggle({this, &UIToggleGraphicColor::Set});
    }
}

} // namespace Velk
