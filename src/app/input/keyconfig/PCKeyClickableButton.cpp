#include "app/input/keyconfig/PCKeyClickableButton.h"

#include "framework/binding/commands/Command.h"

namespace Velk {

/// Calls an event of the screen's view model with the view model of its own object, as the key clicks it.
class PCKeyClickEventCommandContext final : public DataBinding::EngineEventCommand<PCKeyClickableButton> {
private:
    Action<>& GetEvent(PCKeyClickableButton& target) override { return target.onClick; }
    Value GetArgument() override { return BoundContext(); }
    std::vector<TypeRef> GetArgumentTypes() const override { return {TypeOf<DataBinding::IContext>()}; }
};

VELK_REGISTER(PCKeyClickEventCommandContext) {}

VELK_REGISTER(PCKeyClickableButton) {
    VELK_FIELDS(m_Type);
    VELK_STORED_EVENT(onClick);
}

void PCKeyClickableButton::OnKeyInput(PCKeyFunctionType type) {
    if (type == m_Type)
        onClick();
}

} // namespace Velk
