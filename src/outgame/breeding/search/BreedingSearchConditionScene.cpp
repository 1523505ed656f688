#include "outgame/breeding/search/BreedingSearchConditionScene.h"

namespace Velk {

VELK_REGISTER(BreedingSearchConditionScene) {}

} // namespace Velk
