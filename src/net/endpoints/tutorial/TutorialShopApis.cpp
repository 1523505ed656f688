/*
 * Registers the tutorial gacha and character-shop records for generic handling by field name. The
 * info and lot requests have no members and so list no fields, whereas the reflect request lists
 * its MapEventId.
 */
#include "net/endpoints/tutorial/TutorialShopApis.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(TutorialGachaInfoRequest);
VELK_RECORD(TutorialGachaInfoResponse, Gachas, AssetInfo, TutorialGachaId, TutorialGachaHandleId, UserGachaTicket,
            GachaTicket);
VELK_RECORD(TutorialGachaLotRequest);
VELK_RECORD(TutorialGachaLotResponse, GachaResult);
VELK_RECORD(TutorialGachaReflectRequest, MapEventId);
VELK_RECORD(TutorialGachaReflectResponse, UserGeneralItemDataSet);
VELK_RECORD(TutorialCharacterShopTradeRequest, TutorialRequestCharacterShopTrade);
VELK_RECORD(TutorialCharacterShopTradeResponse, UserCharacter, UserAttribute);

} // namespace Velk
