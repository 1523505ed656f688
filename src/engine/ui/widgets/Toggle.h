#pragma once

#include "engine/ui/widgets/Selectable.h"

namespace Engine {

class ToggleGroup;

/// A switch that a click flips, shown by fading its mark in and out.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return m_IsOn; }
    /// A change raises `onValueChanged`, after the other toggles of the group have turned off. A toggle that its group
    /// does not allow to turn off stays on, and raises the event with that.
    void SetIsOn(bool isOn) { Set(isOn, true); }
    void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }

    /// The one that is set, or else the group on the parent object.
    Handle<ToggleGroup> Group() const;
    void SetGroup(const Handle<ToggleGroup>& group);
    const Handle<Graphic>& Mark() const { return m_Mark; }
    void SetMark(const Handle<Graphic>& mark);

    void OnPointerClick(PointerEvent& event) override;
    void FieldsWritten() override;

    StoredEvent<bool> onValueChanged;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenParentChanged() override;

private:
    VELK_REFLECT(Toggle);

    void Set(bool isOn, bool notifies);
    void UpdateMembership();
    void TurnOthersOff(bool notifies);
    void ShowMark(bool instantly);

    bool m_IsOn = false;
    Handle<Graphic> m_Mark;
    Handle<ToggleGroup> m_Group;

    Handle<ToggleGroup> m_JoinedGroup;
};

/// Keeps at most one of its enabled toggles on.
class ToggleGroup : public UIComponent {
public:
    /// Whether the toggle that is on can be turned off, leaving none.
    bool AllowsSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { m_AllowSwitchOff = allow; }

    /// In the order in which they were enabled.
    const std::vector<Handle<Toggle>>& Toggles() const { return m_Toggles; }
    /// None when all are off.
    Handle<Toggle> ActiveToggle() const;
    void SetAllTogglesOff();

private:
    VELK_REFLECT(ToggleGroup);
    friend class Toggle;

    bool m_AllowSwitchOff = false;
    std::vector<Handle<Toggle>> m_Toggles;
};

} // namespace Engine
