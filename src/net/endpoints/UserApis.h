/*
 * Declares the calls that create an account and then work on it. UserPreRegisterApi and
 * UserRegisterApi go without a token, since no account exists yet; the remaining calls need one
 * and leave the user out of their fields. The first offers the characters to pick from, and the
 * second returns the full starting data. Profile changes each answer with a UserAttribute, which
 * the caller can take in place of the one it holds.
 */
#pragma once

#include "data/GameEnums.h"
#include "data/account/AccountRecords.h"
#include "data/account/MenuRecords.h"
#include "data/account/ProgressRecords.h"
#include "data/account/UserAttributeModel.h"
#include "data/boot/DataSets.h"
#include "data/characters/CharacterRecords.h"
#include "data/items/GeneralItemDataSetModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/social/SocialEnums.h"
#include "data/tuning/ClientConfigModel.h"
#include "engine/core/time/DateTime.h"
#include "net/endpoints/BootApis.h"
#include "net/endpoints/Endpoint.h"

// Registration, the profile and the rest of the account.

namespace Velk {

// Asks for nothing, as nothing is known about the player at this point.
struct UserPreRegisterRequest final : Model {};
struct UserPreRegisterResponse final : Model {
    WireArray<Ptr<PickMainCharacterModel>> MainCharacters;
};
using UserPreRegisterApi =
    GetApi<"/api/user/pre-register", UserPreRegisterRequest, UserPreRegisterResponse, ApiFlags::NoToken>;

struct UserRegisterRequest final : Model {
    WireString Name;
    // The type is written as Velk::Gender because the member has the same name, and a plain Gender
    // would change its meaning within the struct.
    Velk::Gender Gender{};
    WireString CountryCode;
    // Optional, so that no answer about the country stays apart from AppCountry::Global, which is
    // 0. It is qualified for the same reason as Gender above.
    std::optional<Velk::AppCountry> AppCountry;
    bool SteamClient = false;
    // Consent for ad tracking and IP use, false unless the player gave it, as in the login
    // requests of AccountLinkApis.h.
    bool CanTrackAd = false;
    bool CanUseIp = false;
};
// Holds what BootRegisteredInfoResponse holds, less Message and with MapGenerateInfo added. A data
// set added to one usually needs a look at the other.
struct UserRegisterResponse final : Model {
    Ptr<UserDataSetModel> UserDataSet;
    Ptr<BootMasterDataSetModel> BootMasterDataSet;
    Ptr<MapGenerateInfoModel> MapGenerateInfo;
    DateTime ServerTime;
    Ptr<UserConstantModel> UserConstant;
    Ptr<UserSettingModel> UserSetting;
    Ptr<UserSnsInfoModel> SnsInfo;
    Ptr<GeneralItemDataSetModel> GeneralItemDataSet;
    WireArray<Ptr<ClientConfigModel>> ClientConfigs;
};
using UserRegisterApi = PostApi<"/api/user/register", UserRegisterRequest, UserRegisterResponse, ApiFlags::NoToken>;

struct UserLoginBonusRequest final : Model {};
// Success reads BonusRewards and UserGeneralItemDataSet, so an answer lacking either fails and
// nothing of it is taken in. GeneralItems is not in Reads and may be missing.
struct UserLoginBonusResponse final : Model {
    WireArray<Ptr<LoginBonusRewardModel>> BonusRewards;
    WireArray<Ptr<GeneralItemModel>> GeneralItems;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
};
using UserLoginBonusApi = PostApi<"/api/user/login-bonus", UserLoginBonusRequest, UserLoginBonusResponse,
                                  ApiFlags::None, Reads<"BonusRewards", "UserGeneralItemDataSet">>;

struct UserDetailRequest final : Model {};
struct UserDetailResponse final : Model {
    WireArray<Ptr<PlayRecordGroupModel>> PlayRecordGroups;
};
using UserDetailApi = GetApi<"/api/user/detail", UserDetailRequest, UserDetailResponse>;

struct UserChangeNameRequest final : Model {
    WireString Name;
};
struct UserChangeNameResponse final : Model {
    // The whole attribute record comes back, not just the new name, so the caller need not patch a
    // single field.
    Ptr<UserAttributeModel> UserAttribute;
};
using UserChangeNameApi = PostApi<"/api/user/change-name", UserChangeNameRequest, UserChangeNameResponse>;

struct UserChangeMessageRequest final : Model {
    WireString Message;
};
struct UserChangeMessageResponse final : Model {
    Ptr<UserAttributeModel> UserAttribute;
};
using UserChangeMessageApi = PostApi<"/api/user/change-message", UserChangeMessageRequest, UserChangeMessageResponse>;

struct UserChangePrivacySettingsRequest final : Model {
    // The braces give it the zero value of its type, so set it before sending.
    FriendPrivacySettings PrivacySettings{};
};
struct UserChangePrivacySettingsResponse final : Model {
    Ptr<UserAttributeModel> UserAttribute;
};
using UserChangePrivacySettingsApi =
    PostApi<"/api/user/change-privacy-settings", UserChangePrivacySettingsRequest, UserChangePrivacySettingsResponse>;

// Takes a list, so several dialogs can be marked as read in one call.
struct UserReadDialogRequest final : Model {
    WireArray<WireString> UserDialogIds;
};
struct UserReadDialogResponse final : Model {};
using UserReadDialogApi = PostApi<"/api/user/read-dialog", UserReadDialogRequest, UserReadDialogResponse>;

struct UserReceiveSubNotificationRequest final : Model {};
struct UserReceiveSubNotificationResponse final : Model {};
using UserReceiveSubNotificationApi =
    GetApi<"/api/user/receive-sub-notification", UserReceiveSubNotificationRequest, UserReceiveSubNotificationResponse>;

// Has no fields and so no confirmation of its own: sending it is the whole request, and any
// question to the player must come before it.
struct UserResignRequest final : Model {};
struct UserResignResponse final : Model {};
using UserResignApi = PostApi<"/api/user/resign", UserResignRequest, UserResignResponse>;

// A POST under its own route, /api/user-monster, although it takes no input and only fetches the
// two monster sets.
struct UserMonsterGetAllRequest final : Model {};
struct UserMonsterGetAllResponse final : Model {
    Ptr<UserMountMonsterDataSetModel> UserMountMonsterDataSet;
    Ptr<UserOptionMonsterDataSetModel> UserOptionMonsterDataSet;
};
using UserMonsterGetAllApi = PostApi<"/api/user-monster/get-all", UserMonsterGetAllRequest, UserMonsterGetAllResponse>;

} // namespace Velk
