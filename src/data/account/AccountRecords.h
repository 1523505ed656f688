#pragma once

#include "data/RecordsFwd.h"
#include "data/account/AccountEnums.h"
#include "data/record/Model.h"

namespace Velk {

/// An account.
struct UserModel final : Model {
    WireString UserId;
    WireString Token;
    int32_t Status = 0;
    WireString Hash;
};

/// Ids of the user that never change.
struct UserConstantModel final : Model {
    WireString UserId;
    /// Stands for the account in the platform's store.
    WireString UserHash;
};

/// The settings that the server keeps.
struct UserSettingModel final : Model {
    WireString UserId;
    bool IsBirthday = false;
    bool IsParentPassword = false;
    bool IsStopper = false;
    bool EnableCommunication = false;
    Ptr<UserNotificationSettingModel> NotificationSetting;
};

struct UserNotificationSettingModel final : Model {
    bool IsAllowNotification = false;
    bool IsAllowEndDungeonCoolTime = false;
    bool IsAllowEndSideQuestCoolTime = false;
};

/// Which outside accounts are linked.
struct UserSnsInfoModel final : Model {
    WireString UserId;
    bool IsRegisteredFacebookAccount = false;
    bool IsRegisteredAppleAccount = false;
    bool IsRegisteredSteamAccount = false;
};

/// The legal texts that concern the user.
struct UserTermsOfServiceModel final : Model {
    WireString UserId;
    WireString Terms;
    WireString License;
    WireString Commerce;
    bool ShowCommerce = false;
    WireString Privacy;
};

/// Where the legal notices are.
struct TosLinkModel final : Model {
    WireString CurrencyLink;
    WireString CommercialLink;
    WireString FoundLink;
};

/// An inquiry. Every input is sent, whatever the type.
struct ContactFormModel final : Model {
    Velk::ContactType ContactType{};
    /// Only for the types `Application` and `CharacterShop`.
    std::optional<Velk::ContactCategory> ContactCategory;
    WireString OsVersion;
    WireString AppVersion;
    WireString DeviceName;
    WireString MailAddress;
    WireString AccountLinkUserName;
    WireString AccountLinkBirthday;
    WireString AccountLinkGameStartDate;
    WireString AccountLinkGamePlayDeviceName;
    WireString AccountLinkRecentPurchaseItemName;
    WireString AccountLinkRecentPurchaseOrderId;
    WireString AccountLinkRecentPurchaseDate;
    WireString CharacterShopPurchaseDate;
    WireString CompanyName;
    WireString CompanyDepartmentName;
    WireString CompanyPersonInChargeName;
    WireString CompanyPhoneNumber;
    WireString ContactMessage;
};

/// The way into a multiplayer room.
struct MultiplayAuthResultModel final : Model {
    WireString RoomId;
    WireString ReliableToken;
    WireString UnreliableToken;
    WireString ReliableAddress;
    WireString UnreliableAddress;
};

} // namespace Velk
