/*
 * Registers the account records by listing their fields, and marks which field is the key and
 * which ones are secret. The lists repeat the member names of the header, so a renamed member must
 * be renamed here too, including in the strings given to Key and Secret.
 */
#include "data/account/AccountRecords.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(UserModel, UserId, Token, Status, Hash).Key("UserId").Secret("Token");
VELK_RECORD(UserConstantModel, UserId, UserHash).Key("UserId");
VELK_RECORD(UserSettingModel, UserId, IsBirthday, IsParentPassword, IsStopper, EnableCommunication, NotificationSetting)
    .Key("UserId");
// Has no key and no user id of its own; it is reached through NotificationSetting of
// UserSettingModel.
VELK_RECORD(UserNotificationSettingModel, IsAllowNotification, IsAllowEndDungeonCoolTime, IsAllowEndSideQuestCoolTime);
VELK_RECORD(UserSnsInfoModel, UserId, IsRegisteredFacebookAccount, IsRegisteredAppleAccount, IsRegisteredSteamAccount)
    .Key("UserId");
VELK_RECORD(UserTermsOfServiceModel, UserId, Terms, License, Commerce, ShowCommerce, Privacy).Key("UserId");
VELK_RECORD(TosLinkModel, CurrencyLink, CommercialLink, FoundLink);
VELK_RECORD(ContactFormModel, ContactType, ContactCategory, OsVersion, AppVersion, DeviceName, MailAddress,
            AccountLinkUserName, AccountLinkBirthday, AccountLinkGameStartDate, AccountLinkGamePlayDeviceName,
            AccountLinkRecentPurchaseItemName, AccountLinkRecentPurchaseOrderId, AccountLinkRecentPurchaseDate,
            CharacterShopPurchaseDate, CompanyName, CompanyDepartmentName, CompanyPersonInChargeName,
            CompanyPhoneNumber, ContactMessage);
// Both room tokens need their own Secret mark, since each call names a single field.
VELK_RECORD(MultiplayAuthResultModel, RoomId, ReliableToken, UnreliableToken, ReliableAddress, UnreliableAddress)
    .Secret("ReliableToken")
    .Secret("UnreliableToken");

} // namespace Velk
