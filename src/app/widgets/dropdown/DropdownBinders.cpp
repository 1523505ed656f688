/*
 * Registers the dropdown binders and commands, and subscribes each command to the selection event
 * of the dropdown on its own object, passing the event's argument on.
 */
#include "app/widgets/dropdown/DropdownBinders.h"

namespace Velk {

VELK_REGISTER(DropdownBinder) {}
VELK_REGISTER(UIDropdownBinder) {}
VELK_REGISTER(DropdownSelectionChangeCommand) {}
VELK_REGISTER(UIDropdownSelectionChangeCommand) {}

Subscription DropdownSelectionChangeCommand::Listen() {
    return GetComponent<Dropdown>()->onValueChanged.Subscribe(this, &Command::ExecuteWith);
}

Subscription UIDropdownSelectionChangeCommand::Listen() {
    return GetComponent<UIDropdown>()->OnSelect.Subscribe(this, &Command::ExecuteWith);
}

} // namespace Velk
