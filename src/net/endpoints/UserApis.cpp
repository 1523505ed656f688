/*
 * Registers the fields of the account messages declared in UserApis.h, from registration and the
 * profile to resigning and the monster sets. Requests with an empty list send no fields of their
 * own, and the bearer token tells whose account is meant.
 */
#include "net/endpoints/UserApis.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(UserPreRegisterRequest);
VELK_RECORD(UserPreRegisterResponse, MainCharacters);
// AppCountry is optional in the struct, yet it is listed like the other fields.
VELK_RECORD(UserRegisterRequest, Name, Gender, CountryCode, AppCountry, SteamClient, CanTrackAd, CanUseIp);
VELK_RECORD(UserRegisterResponse, UserDataSet, BootMasterDataSet, MapGenerateInfo, ServerTime, UserConstant,
            UserSetting, SnsInfo, GeneralItemDataSet, ClientConfigs);
VELK_RECORD(UserLoginBonusRequest);
// BonusRewards and UserGeneralItemDataSet are also named as strings in the endpoint's Reads, so
// renaming either means changing it there too.
VELK_RECORD(UserLoginBonusResponse, BonusRewards, GeneralItems, UserGeneralItemDataSet);
VELK_RECORD(UserDetailRequest);
VELK_RECORD(UserDetailResponse, PlayRecordGroups);
VELK_RECORD(UserChangeNameRequest, Name);
VELK_RECORD(UserChangeNameResponse, UserAttribute);
VELK_RECORD(UserChangeMessageRequest, Message);
VELK_RECORD(UserChangeMessageResponse, UserAttribute);
VELK_RECORD(UserChangePrivacySettingsRequest, PrivacySettings);
VELK_RECORD(UserChangePrivacySettingsResponse, UserAttribute);
VELK_RECORD(UserReadDialogRequest, UserDialogIds);
VELK_RECORD(UserReadDialogResponse);
VELK_RECORD(UserReceiveSubNotificationRequest);
VELK_RECORD(UserReceiveSubNotificationResponse);
VELK_RECORD(UserResignRequest);
VELK_RECORD(UserResignResponse);
VELK_RECORD(UserMonsterGetAllRequest);
VELK_RECORD(UserMonsterGetAllResponse, UserMountMonsterDataSet, UserOptionMonsterDataSet);

} // namespace Velk
