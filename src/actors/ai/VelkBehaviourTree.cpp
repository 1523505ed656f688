#include "actors/ai/VelkBehaviourTree.h"

namespace Velk {

VELK_REGISTER(BTParameter) {
    VELK_FIELDS(BehaviorChangeTimingHpRateList);
}

} // namespace Velk

namespace Velk::AI {

VELK_REGISTER(VelkBehaviourTree) {
    VELK_FIELDS(BTParameter);
}

} // namespace Velk::AI
