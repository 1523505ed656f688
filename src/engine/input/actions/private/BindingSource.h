#pragma once

#include "engine/input/actions/BindingBehaviours.h"
#include "engine/input/actions/InputAction.h"

namespace Engine {

/// A plain binding, or a composite with its parts, made ready to be read.
class BindingSource {
public:
    /// Throws FormatException when the binding names a behaviour that does not exist.
    BindingSource(const InputBinding& binding, std::span<const InputBinding> parts, const BindingFilter& filter);

    /// Reads the devices. A source that waits for its release stays at rest until then.
    void Poll();
    void WaitForRelease();
    const ControlReading& Reading() const { return m_Reading; }
    /// Null when the binding has none.
    InputInteraction* Interaction() const { return m_Interaction.get(); }

private:
    ControlReading ReadComposite();

    /// A plain binding has one, or none when it is unassigned or filtered out.
    std::vector<const InputControl*> m_Controls;
    std::vector<ControlReading> m_PartReadings;
    std::unique_ptr<InputComposite> m_Composite;
    std::unique_ptr<InputInteraction> m_Interaction;
    std::vector<std::unique_ptr<InputProcessor>> m_Processors;
    ControlReading m_Reading;
    bool m_WaitsForRelease = false;
};

} // namespace Engine
