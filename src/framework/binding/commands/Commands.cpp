#include "framework/binding/commands/Commands.h"

#include "framework/binding/binders/ContextBinder.h"

namespace Nivora::DataBinding {

VELK_REGISTER(SimpleCommand) {
    VELK_METHODS(Invoke);
}

VELK_REGISTER(StringCommand) {
    VELK_METHODS(Invoke);
}

VELK_REGISTER(UIEventStringCommand) {
    VELK_METHODS(Invoke);
}

VELK_REGISTER(PointerStartEventCommand) {}

VELK_REGISTER(PointerEndEventCommand) {}

VELK_REGISTER(OnUpdateCommand) {}

void OnUpdateCommand::UpdateStep() {
    if (Context() && Context()->BoundContext())
        Execute();
}

} // namespace Nivora::DataBinding
