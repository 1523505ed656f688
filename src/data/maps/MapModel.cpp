/*
 * Lists the map's fields, makes MapId the key and marks two music ids as wire-only.
 */
#include "data/maps/MapModel.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(MapModel, MapId, GroupId, Type, Name, State, BgmId, EnvironmentalSoundId, Description, BossBgmId,
            MidBossBgmId)
    .Key("MapId")
    .WireOnly("BossBgmId")
    .WireOnly("MidBossBgmId");

} // namespace Velk
