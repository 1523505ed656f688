#include "framework/binding/commands/ButtonCommands.h"

namespace Nivora::DataBinding {

VELK_REGISTER(ButtonClickEventCommand) {}

VELK_REGISTER(ButtonClickEventCommandContext) {}

VELK_REGISTER(ButtonClickEventCommandInt) {
    VELK_FIELDS(_argument);
}

VELK_REGISTER(ButtonClickEventCommandString) {
    VELK_FIELDS(_argument);
}

} // namespace Nivora::DataBinding
