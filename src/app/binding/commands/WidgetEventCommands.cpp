/*
 * Registers the widget event commands with empty bodies, as they add no fields or methods for a
 * layout to use; their behaviour is in the header's overrides.
 */
#include "app/binding/commands/WidgetEventCommands.h"

namespace Velk {

VELK_REGISTER(SimpleAnimationCompleteCommand) {}
VELK_REGISTER(PCKeyClickableButtonClickCommandContext) {}
VELK_REGISTER(UITransitionGroupCompleteCommand) {}
VELK_REGISTER(UITransitionPlayerCompleteCommand) {}
VELK_REGISTER(ExtendedButtonLongTapEventCommandContext) {}
VELK_REGISTER(ExtendedButtonPointerDownEventCommandContext) {}
VELK_REGISTER(ExtendedButtonPointerDownEventCommandPosition) {}

} // namespace Velk
