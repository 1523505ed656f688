#include "outgame/farm/slots/FarmRecommendTrainingMonsterScene.h"

namespace Velk {

VELK_REGISTER(FarmRecommendTrainingMonsterScene) {}

} // namespace Velk
