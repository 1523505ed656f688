#include "outgame/breeding/parents/BreedingConfirmDialogScene.h"

namespace Velk {

VELK_REGISTER(BreedingConfirmDialogScene) {}

} // namespace Velk
