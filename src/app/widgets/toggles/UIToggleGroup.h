#pragma once

#include "engine/ui/events/StoredEvent.h"
#include "engine/ui/widgets/Button.h"

namespace Velk {

/// A group through whose toggles the gamepad's cursor can step.
class IEngineComponentListedToggleGroup {
public:
    virtual ~IEngineComponentListedToggleGroup() = default;
    virtual std::vector<Handle<Component>> Toggles() const = 0;
    virtual int CurrentActiveIndex() const = 0;
};

/// Makes components that are IUIToggles behave like radio buttons. The first is turned on at creation.
class UIToggleGroup : public Component, public IEngineComponentListedToggleGroup {
public:
    static constexpr int NONE = -1;

    std::vector<Handle<Component>> Toggles() const override { return m_Toggles; }
    /// NONE while no toggle is on.
    int CurrentActiveIndex() const override { return m_CurrentActiveIndex; }

    void Set(int index, bool isOn);
    void Select(int index);
    void ResetToggle() { Select(NONE); }

    /// With (index, isOn). The toggles that go off are reported before the one that came on.
    Action<int, bool> onChangeToggle;

protected:
    void WhenCreated() override;

private:
    VELK_REFLECT(UIToggleGroup);
    void OnToggle(int index, bool isOn);

    std::vector<Handle<Component>> m_Toggles;
    int m_CurrentActiveIndex = 0;
};

using EngineIntEvent = StoredEvent<int>;

/// Radio buttons made of plain buttons: the chosen one cannot be pressed.
class UIToggleButtonGruop : public Component {
public:
    void OnClickButton(int index);

    EngineIntEvent onToggle;

protected:
    void WhenCreated() override;

private:
    VELK_REFLECT(UIToggleButtonGruop);

    std::vector<Handle<Button>> m_Buttons;
    int m_DeafultTabIndex = 0;
};

} // namespace Velk
