#include "ingame/quests/PrologueController.h"

namespace Velk {

Routine PrologueController::StartUpBackGroundPreDownLoad(Action<> onStart) {
    VELK_PENDING("PrologueController::StartUpBackGroundPreDownLoad");
    onStart();
    return {};
}

} // namespace Velk
