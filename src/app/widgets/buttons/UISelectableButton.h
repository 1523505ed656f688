#pragma once

#include "app/binding/elements/ElementBinder.h"
#include "engine/ui/events/StoredEvent.h"
#include "presentation/sound/SoundIds.h"

namespace Engine {
class CanvasGroup;
class Image;
} // namespace Engine

namespace Velk {

/// A button with a selected state that its owner sets; a click only sounds and tells the owner. The layout wires the
/// events to what shows the state.
class UISelectableButton : public Component {
public:
    static constexpr int32_t SELECTABLE_SWITCH_ON_FROM_OFF = SE_ID::SELECTABLE_SWITCH_ON_FROM_OFF;
    static constexpr int32_t SELECTABLE_SWITCH_OFF_FROM_ON = SE_ID::SELECTABLE_SWITCH_OFF_FROM_ON;

    /// Replaces what a click does.
    void Setup(const Action<>& onClick) { m_OnClick = onClick; }
    /// Raises the state's event even when the state stays.
    void Set(bool isSelected);
    void OnSelected() { Set(true); }
    void OnNotSelected() { Set(false); }
    void OnSwitchSelected() { Set(!m_IsSelected); }
    void OnDeactivate() { m_OnDeactivate(); }
    /// For the layout to wire the button's click to.
    void OnClick();
    bool IsSelected() const { return m_IsSelected; }
    /// Runs beside what Setup gave, until the next Setup.
    void AddOnClick(const Action<>& onClick) { m_OnClick.Add(onClick); }

private:
    VELK_REFLECT(UISelectableButton);

    StoredEvent<> m_OnSelected;
    StoredEvent<> m_OnNotSelected;
    StoredEvent<> m_OnDeactivate;
    bool m_IsSelected = false;
    Action<> m_OnClick;
};

/// Shows a selectable button's state: one set of images while selected, another while not, and a faded canvas group
/// once deactivated.
class UISelectableButtonEnhance : public Component {
public:
    void Set(bool isEnabled);
    void OnSelected() { Set(true); }
    void OnNotSelected() { Set(false); }
    void OnDeactivate();

private:
    VELK_REFLECT(UISelectableButtonEnhance);

    Handle<CanvasGroup> m_CanvasGroup;
    float m_DeactivateAlpha = 0.5f;
    std::vector<Handle<Image>> m_AppearObject;
    std::vector<Handle<Image>> m_DisappearObject;
};

class UISelectableButtonBinder : public ElementBinder<bool, UISelectableButton> {
    void OnValueChanged(const bool& isSelected) override { Element()->Set(isSelected); }
};

/// A click flips the button and writes its new state back.
class UISelectableButtonBidirectionalBinder : public TwoWayElementBinder<bool, UISelectableButton> {
    void OnAwake() override;
    void OnValueChanged(const bool& isSelected) override { Element()->Set(isSelected); }
};

} // namespace Velk
