/*
 * Registers the web page model with an empty VELK_REGISTER body.
 */
#include "outgame/settings/panels/InformationViewModel.h"

namespace Velk {

VELK_REGISTER(InformationViewModel) {}

} // namespace Velk
