/*
 * Registers the home field component, whose methods are defined inline in its header.
 */
#include "outgame/home/HomeController.h"

namespace Velk {

VELK_REGISTER(HomeController) {}

} // namespace Velk
