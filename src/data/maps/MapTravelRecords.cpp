/*
 * Lists the fields of the records for travel routes, map transitions and the log of fallen units,
 * and adds no behaviour.
 */
#include "data/maps/MapTravelRecords.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(MapMovingPathModel, StartName, StartPos, EndName, EndDescription, EndPos, PathControlPoints, RootPos,
            ScaleFactor);
VELK_RECORD(MapTransitionModel, MapType, MapId, WarpId, TransitionType);
VELK_RECORD(MapResultLogModel, RetireLogs);
VELK_RECORD(MapRetireLogModel, X, Z, LastAttackEnemyId, PlayableCharacterId, RemainPlayableCharacterIds);

} // namespace Velk
