#include "outgame/farm/specialtraining/FarmSpecialTrainingScene.h"

namespace Velk {

VELK_REGISTER(FarmSpecialTrainingScene) {}

} // namespace Velk
