#include "ingame/statuswindows/StatusWindowUtility.h"

#include "actors/enemies/EnemyParameter.h"
#include "data/enemies/EnemyUnitModel.h"

namespace Velk {

bool StatusWindowUtility::IsThreatWindow(const Character& target) {
    const Ptr<EnemyParameter> parameter = EnemyParameter::Of(target);
    const Ptr<EnemyUnitModel> unit = parameter ? parameter->EnemyUnitModel : nullptr;
    // A unit whose enemy record is missing counts as ordinary.
    return unit && unit->Enemy() && unit->IsThreat();
}

} // namespace Velk
