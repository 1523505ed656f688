#pragma once

#include "engine/ui/events/EventHandlers.h"
#include "framework/binding/commands/Command.h"

namespace Nivora::DataBinding {

/// Never fires by itself: code calls Execute, or a layout wires a stored event without arguments to Invoke.
class SimpleCommand final : public Command {
public:
    void Invoke() { Execute(); }
};

/// A listener for stored events that carry a text.
class StringCommand final : public Command {
public:
    void Invoke(const std::string& value) { ExecuteWith(value); }

private:
    std::vector<TypeRef> GetArgumentTypes() const override { return {TypeOf<std::string>()}; }
};

/// StringCommand, but it declares no argument types.
class UIEventStringCommand final : public Command {
public:
    void Invoke(const std::string& arg) { ExecuteWith(arg); }
};

class PointerStartEventCommand final : public Command, public IPointerDownHandler {
public:
    void OnPointerDown(PointerEvent&) override { Execute(); }
};

class PointerEndEventCommand final : public Command, public IPointerUpHandler {
public:
    void OnPointerUp(PointerEvent&) override { Execute(); }
};

/// Fires in every frame in which there is a context.
class OnUpdateCommand final : public Command {
private:
    void UpdateStep() override;
};

} // namespace Nivora::DataBinding
