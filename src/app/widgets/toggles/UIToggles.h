#pragma once

#include "app/widgets/toggles/IUIToggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/MeshEffects.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Selectable.h"

namespace Velk {

struct ToggleImageSet {
    Ptr<Sprite> onSprite;
    Ptr<Sprite> offSprite;
    Handle<Image> target;
};

struct TextChangeInfo {
    Color color;
    Color outlineColor;
};

struct ToggleTextSet {
    TextChangeInfo onInfo;
    TextChangeInfo offInfo;
    Handle<Text> target;
    Handle<Shadow> targetOutline;
};

/// Shows its state with sprites and text colours. An image with no sprite for the state is hidden.
class UIToggleImage : public Component, public IUIToggle {
public:
    bool IsOn() const override { return m_IsOn; }
    void Set(bool isOn) override;
    void AddOnToggle(const Action<bool>& callback) override { onToggle.Add(callback); }
    void RemoveOnToggle(const Action<bool>& callback) override { onToggle.Remove(callback); }

    /// Takes `IsEnableSwitchInteractable` from the selectable. A tab that its group has locked because it is the one
    /// selected counts as interactable: the lock is the group's, not the layout's.
    void Initialize() {
        IsEnableSwitchInteractable = m_Selectable && (m_IsLockedAsSelected || m_Selectable->Interactable());
    }
    bool Interactable() const { return IsEnableSwitchInteractable && m_Selectable->Interactable(); }
    void SetInteractable(bool interactable) { m_Selectable->SetInteractable(interactable); }
    /// The group's lock of its selected tab, which cannot be pressed again.
    void LockAsSelected(bool isSelected) {
        m_IsLockedAsSelected = isSelected;
        SetInteractable(!isSelected);
    }
    /// For the layout to wire the button's click to.
    void OnClick() { onClick(); }

    bool IsEnableSwitchInteractable = true;
    Action<> onClick;
    Action<bool> onToggle;

private:
    VELK_REFLECT(UIToggleImage);

    bool m_IsLockedAsSelected = false;

    Ptr<Sprite> m_OnSprite;
    Ptr<Sprite> m_OffSprite;
    Handle<Image> m_Image;
    std::vector<ToggleImageSet> m_ExtraImageToggleSets;
    std::vector<ToggleTextSet> m_TextToggleSets;
    Handle<Selectable> m_Selectable;
    bool m_IsOn = false;
};

/// Shows one of two objects; either may be missing.
class UIToggleObject : public Component, public IUIToggle {
public:
    bool IsOn() const override { return m_IsOn; }
    void Set(bool isOn) override;
    void AddOnToggle(const Action<bool>& callback) override { onToggle.Add(callback); }
    void RemoveOnToggle(const Action<bool>& callback) override { onToggle.Remove(callback); }

    Action<bool> onToggle;

private:
    VELK_REFLECT(UIToggleObject);

    Handle<SceneObject> m_OnObject;
    Handle<SceneObject> m_OffObject;
    bool m_IsOn = false;
};

struct ImageColorSet {
    Handle<Image> target;
    Color color;
    /// The image's own colour, as of the toggle's creation.
    Color m_DefaultColor;
};

/// The colours and objects that belong to one state of a UIToggleContent.
struct ChangeContent {
    void RecordDefaultColors();
    void Activate(bool active) const;

    std::vector<ImageColorSet> imageColorSets;
    std::vector<Handle<SceneObject>> objs;
};

/// Shows one of two sets of objects and colours. It reports every Set, also one that changes nothing.
class UIToggleContent : public Component, public IUIToggle {
public:
    bool IsOn() const override { return m_IsOn; }
    void Set(bool isOn) override;
    void AddOnToggle(const Action<bool>& callback) override { m_OnToggle.Add(callback); }
    void RemoveOnToggle(const Action<bool>& callback) override { m_OnToggle.Remove(callback); }

protected:
    void WhenCreated() override { RecordDefaultColors(); }

private:
    VELK_REFLECT(UIToggleContent);
    void RecordDefaultColors();

    ChangeContent m_On;
    ChangeContent m_Off;
    bool m_IsOn = false;
    bool m_HasDefaultColors = false;
    Action<bool> m_OnToggle;
};

/// Colours a graphic as another toggle reports its changes.
class UIToggleGraphicColor : public Component {
public:
    void Set(bool isOn) { m_Graphic->SetColor(isOn ? m_OnColor : m_OffColor); }

protected:
    void WhenStarted() override;

private:
    VELK_REFLECT(UIToggleGraphicColor);

    Handle<Graphic> m_Graphic;
    Color m_OnColor;
    Color m_OffColor;
    Handle<Component> m_ParentToggle;
    Handle<IUIToggle> m_Toggle;
};

} // namespace Velk
