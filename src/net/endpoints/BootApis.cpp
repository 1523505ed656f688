/*
 * Registers the fields of the boot, tip and time messages by name. Each list repeats the members
 * of its struct in BootApis.h, so a member added or renamed there has to be changed here too.
 */
#include "net/endpoints/BootApis.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(BootTopRequest);
VELK_RECORD(BootTopResponse, ServerTime, FixedDataVersion, FixedDataHashList);
VELK_RECORD(BootAssetBundleRequest);
VELK_RECORD(BootAssetBundleResponse, AssetBundleLatestHash);
VELK_RECORD(BootRegisteredInfoRequest, SteamClient);
VELK_RECORD(BootRegisteredInfoResponse, UserDataSet, BootMasterDataSet, ServerTime, UserConstant, UserSetting, SnsInfo,
            GeneralItemDataSet, ClientConfigs, Message);
VELK_RECORD(BootAppAgeRequest, Year, Month);
VELK_RECORD(BootAppAgeResponse, Age);
VELK_RECORD(BootIosAppCountryRequest, CountryCode);
VELK_RECORD(BootIosAppCountryResponse, Country);
// Secret takes the field's name as a string, so renaming Ticket means changing both places.
VELK_RECORD(BootSteamAppCountryRequest, Ticket).Secret("Ticket");
VELK_RECORD(BootSteamAppCountryResponse, Country);
VELK_RECORD(TipListRequest);
VELK_RECORD(TipListResponse, Tips);
VELK_RECORD(TimeTopRequest);
VELK_RECORD(TimeTopResponse, Time);

} // namespace Velk
