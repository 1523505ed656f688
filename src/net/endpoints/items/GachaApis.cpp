/*
 * Names the gacha structs to VELK_RECORD. Only the concrete types are listed, as the interfaces
 * they derive from declare accessors and no fields.
 */
#include "net/endpoints/items/GachaApis.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(GachaInfoRequest);
VELK_RECORD(GachaInfoResponse, Gachas, AssetInfo);
VELK_RECORD(GachaLotRequest, GachaHandleId, CurrentAmount, RequiredAmount, GachaStampIds, Token);
VELK_RECORD(GachaLotResponse, GachaResult, CanRetry);

} // namespace Velk
