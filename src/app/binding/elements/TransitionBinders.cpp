/*
 * Registers the two transition binders, whose behaviour lies in their shared template.
 */
#include "app/binding/elements/TransitionBinders.h"

namespace Velk {

VELK_REGISTER(UITransitionPlayerBinder) {}
VELK_REGISTER(UITransitionGroupBinder) {}

} // namespace Velk
