/*
 * Declares the calls of the start of the game: server time and data versions, the asset bundle
 * hash, the player's own data, and the age and country checks. Most are GETs without a token, so
 * they can run before anyone has signed in. BootRegisteredInfoApi is the exception that brings in
 * the account: it is a POST, keeps the token and sends the manifest header. TipListApi needs the
 * token as well.
 */
#pragma once

#include "data/account/AccountRecords.h"
#include "data/account/MenuRecords.h"
#include "data/boot/DataSets.h"
#include "data/boot/FixedDataRecords.h"
#include "data/items/GeneralItemDataSetModel.h"
#include "data/tuning/ClientConfigModel.h"
#include "engine/core/time/DateTime.h"
#include "net/endpoints/Endpoint.h"

// What the client asks while it starts.

namespace Velk {

// The numbers are fixed and rise with age, so their order can be compared. Age{} in the response
// gives 0, which is UnderThirteen, the strictest group.
VELK_ENUM(AppAge, UnderThirteen = 0, UnderSixteen = 1, SixteenOrOver = 2);

// Explicit numbers keep each country's value when names are added or moved. Zero is Global, which
// is also what Country{} holds before an answer fills it.
VELK_ENUM(AppCountry, Global = 0, Jp = 1, Us = 2, Fr = 3, Es = 4, De = 5, Br = 6, Kr = 7, Th = 8, Sg = 9, Tw = 10,
          Id = 11, It = 12, Nl = 13);

struct BootTopRequest final : Model {};
struct BootTopResponse final : Model {
    DateTime ServerTime;
    std::int32_t FixedDataVersion = 0;
    WireArray<Ptr<FixedDataHashModel>> FixedDataHashList;
};
using BootTopApi = GetApi<"/api/boot/top", BootTopRequest, BootTopResponse, ApiFlags::NoToken>;

struct BootAssetBundleRequest final : Model {};
struct BootAssetBundleResponse final : Model {
    WireString AssetBundleLatestHash;
};
using BootAssetBundleApi =
    GetApi<"/api/boot/asset-bundle", BootAssetBundleRequest, BootAssetBundleResponse, ApiFlags::NoToken>;

// SteamClient starts at false, so a Steam build has to set it.
struct BootRegisteredInfoRequest final : Model {
    bool SteamClient = false;
};
// Shares its data sets with UserRegisterResponse, so a new player and a returning one can be set
// up from the same types. Message appears only here.
struct BootRegisteredInfoResponse final : Model {
    Ptr<UserDataSetModel> UserDataSet;
    Ptr<BootMasterDataSetModel> BootMasterDataSet;
    DateTime ServerTime;
    Ptr<UserConstantModel> UserConstant;
    Ptr<UserSettingModel> UserSetting;
    Ptr<UserSnsInfoModel> SnsInfo;
    Ptr<GeneralItemDataSetModel> GeneralItemDataSet;
    WireArray<Ptr<ClientConfigModel>> ClientConfigs;
    WireString Message;
};
using BootRegisteredInfoApi = PostApi<"/api/boot/registered-info", BootRegisteredInfoRequest,
                                      BootRegisteredInfoResponse, ApiFlags::SendsManifest>;

// Asks by year and month without a day. Both start at 0, which is no real month, so the caller has
// to fill them.
struct BootAppAgeRequest final : Model {
    std::int32_t Year = 0;
    std::int32_t Month = 0;
};
struct BootAppAgeResponse final : Model {
    AppAge Age{};
};
using BootAppAgeApi = GetApi<"/api/boot/app-age", BootAppAgeRequest, BootAppAgeResponse, ApiFlags::NoToken>;

struct BootIosAppCountryRequest final : Model {
    WireString CountryCode;
};
struct BootIosAppCountryResponse final : Model {
    AppCountry Country{};
};
using BootIosAppCountryApi =
    GetApi<"/api/boot/ios-app-country", BootIosAppCountryRequest, BootIosAppCountryResponse, ApiFlags::NoToken>;

struct BootSteamAppCountryRequest final : Model {
    WireString Ticket;
};
struct BootSteamAppCountryResponse final : Model {
    AppCountry Country{};
};
using BootSteamAppCountryApi =
    GetApi<"/api/boot/steam-app-country", BootSteamAppCountryRequest, BootSteamAppCountryResponse, ApiFlags::NoToken>;

struct TipListRequest final : Model {};
struct TipListResponse final : Model {
    WireArray<Ptr<TipModel>> Tips;
};
using TipListApi = GetApi<"/api/tip/list", TipListRequest, TipListResponse>;

// Flags combine as 1 | 4 = 5: Authorize becomes false, IgnoreError becomes true, and the manifest
// check stays off.
struct TimeTopRequest final : Model {};
struct TimeTopResponse final : Model {
    DateTime Time;
};
using TimeTopApi =
    GetApi<"/api/time/top", TimeTopRequest, TimeTopResponse, ApiFlags::NoToken | ApiFlags::IgnoresErrors>;

} // namespace Velk
