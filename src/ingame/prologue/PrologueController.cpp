/*
 * Registers the controller and calls onStart synchronously, before an empty routine is returned.
 */
#include "ingame/prologue/PrologueController.h"

namespace Velk {

VELK_REGISTER(PrologueController) {}

Routine PrologueController::StartUpBackGroundPreDownLoad(Action<> onStart) {
    VELK_PENDING("PrologueController::StartUpBackGroundPreDownLoad");
    onStart();
    return {};
}

} // namespace Velk
