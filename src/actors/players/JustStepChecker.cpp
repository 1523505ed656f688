/*
 * Registers JustStepChecker through VELK_REGISTER with an empty registration body.
 */
#include "actors/players/JustStepChecker.h"

namespace Velk {

VELK_REGISTER(JustStepChecker) {}

} // namespace Velk
