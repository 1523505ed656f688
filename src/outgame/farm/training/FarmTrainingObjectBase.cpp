#include "outgame/farm/training/FarmTrainingObjectBase.h"

namespace Velk {

VELK_REGISTER(FarmTrainingObjectBase) {}

} // namespace Velk
