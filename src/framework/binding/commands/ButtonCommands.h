#pragma once

#include "engine/ui/widgets/Button.h"
#include "framework/binding/commands/Command.h"

namespace Nivora::DataBinding {

/// Fires when its button is clicked, with no argument.
class ButtonClickEventCommand : public EngineEventCommand<Button> {
protected:
    Action<>& GetEvent(Button& target) override { return target.onClick; }
};

/// Passes its own view model: how a row tells the list's screen which one was tapped.
class ButtonClickEventCommandContext final : public ButtonClickEventCommand {
private:
    Value GetArgument() override { return BoundContext(); }
    std::vector<TypeRef> GetArgumentTypes() const override { return {TypeOf<IContext>()}; }
};

class ButtonClickEventCommandInt final : public ButtonClickEventCommand {
private:
    VELK_REFLECT(ButtonClickEventCommandInt);

    Value GetArgument() override { return _argument; }
    std::vector<TypeRef> GetArgumentTypes() const override { return {TypeOf<int>()}; }

    int _argument = 0;
};

/// Without a text it passes no argument; the empty text is one.
class ButtonClickEventCommandString final : public ButtonClickEventCommand {
private:
    VELK_REFLECT(ButtonClickEventCommandString);

    Value GetArgument() override { return _argument; }
    std::vector<TypeRef> GetArgumentTypes() const override { return {TypeOf<std::string>()}; }

    std::optional<std::string> _argument;
};

} // namespace Nivora::DataBinding
