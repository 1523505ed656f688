#include "actors/control/JustStepChecker.h"

namespace Velk {

VELK_REGISTER(JustStepChecker) {}

} // namespace Velk
