#include "net/endpoints/AccountLinkApis.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(SnsCreateMigrationNumberRequest, Password).Secret("Password");
VELK_RECORD(SnsCreateMigrationNumberResponse, Code, ExpireAt).Secret("Code");
VELK_RECORD(SnsLoginMigrationNumberRequest, Code, Password, CanTrackAd, CanUseIp).Secret("Code").Secret("Password");
VELK_RECORD(SnsLoginMigrationNumberResponse, UserId);
VELK_RECORD(SnsLoginFacebookAccountRequest, Token, CanTrackAd, CanUseIp).Secret("Token");
VELK_RECORD(SnsLoginFacebookAccountResponse, UserId);
VELK_RECORD(SnsLoginAppleAccountRequest, Token, CanTrackAd, CanUseIp).Secret("Token");
VELK_RECORD(SnsLoginAppleAccountResponse, UserId);
VELK_RECORD(SnsLoginSteamAccountRequest, Token, CanTrackAd, CanUseIp).Secret("Token");
VELK_RECORD(SnsLoginSteamAccountResponse, UserId);
VELK_RECORD(SnsLoginSteamAccountWithSteamClientRequest, Ticket, CanTrackAd, CanUseIp).Secret("Ticket");
VELK_RECORD(SnsLoginSteamAccountWithSteamClientResponse);
VELK_RECORD(SnsRegisterFacebookAccountRequest, Token).Secret("Token");
VELK_RECORD(SnsRegisterFacebookAccountResponse, SnsInfo);
VELK_RECORD(SnsRegisterAppleAccountRequest, Token).Secret("Token");
VELK_RECORD(SnsRegisterAppleAccountResponse, SnsInfo);
VELK_RECORD(SnsRegisterSteamAccountRequest, Token).Secret("Token");
VELK_RECORD(SnsRegisterSteamAccountResponse, SnsInfo);
VELK_RECORD(SnsRegisterSteamAccountWithSteamClientRequest, Ticket).Secret("Ticket");
VELK_RECORD(SnsRegisterSteamAccountWithSteamClientResponse, SnsInfo);
VELK_RECORD(SnsUnregisterFacebookAccountRequest);
VELK_RECORD(SnsUnregisterFacebookAccountResponse, SnsInfo);
VELK_RECORD(SnsUnregisterAppleAccountRequest);
VELK_RECORD(SnsUnregisterAppleAccountResponse, SnsInfo);
VELK_RECORD(SnsUnregisterSteamAccountRequest);
VELK_RECORD(SnsUnregisterSteamAccountResponse, SnsInfo);

} // namespace Velk
