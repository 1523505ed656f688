/*
 * Declares the POST calls that move an account to another device or tie it to Facebook, Apple or
 * Steam. The five logins carry ApiFlags::NoToken, so the Endpoint constructor sets Authorize to
 * false for them; creating a transfer code, registering and unregistering keep the bearer token,
 * because they act on the account already signed in. Registering and unregistering answer with
 * SnsInfo, while four of the five logins answer with a UserId. No endpoint here names members
 * through Reads, so SuccessMembers is empty and an answer without them is not refused on that
 * ground.
 */
#pragma once

#include "data/account/AccountRecords.h"
#include "engine/core/time/DateTime.h"
#include "net/endpoints/Endpoint.h"

// Transfer codes and linked accounts. Send the logins through NetworkManager::LoginRequest.

namespace Velk {

// The password chosen here has to be given again in SnsLoginMigrationNumberRequest, together with
// the Code from the response, so the caller must let the player keep both.
struct SnsCreateMigrationNumberRequest final : Model {
    WireString Password;
};
struct SnsCreateMigrationNumberResponse final : Model {
    WireString Code;
    // Comes with the code because the code is only good for a time; show the two together.
    DateTime ExpireAt;
};
using SnsCreateMigrationNumberApi =
    PostApi<"/api/sns/create-migration-number", SnsCreateMigrationNumberRequest, SnsCreateMigrationNumberResponse>;

// Needs both halves of the transfer: the Code that the server issued and the Password that was
// sent when it was created. It goes out without a token, since the device has no session for that
// account yet.
struct SnsLoginMigrationNumberRequest final : Model {
    WireString Code;
    WireString Password;
    // Both permissions start at false, so a caller that forgets to fill them reports no consent
    // instead of claiming one. The other login requests follow the same rule.
    bool CanTrackAd = false;
    bool CanUseIp = false;
};
struct SnsLoginMigrationNumberResponse final : Model {
    WireString UserId;
};
using SnsLoginMigrationNumberApi = PostApi<"/api/sns/login-migration-number", SnsLoginMigrationNumberRequest,
                                           SnsLoginMigrationNumberResponse, ApiFlags::NoToken>;

// Logs in by a Facebook token alone. The request has the same shape as the Apple and Steam ones,
// but each has its own type and route, so a token cannot be sent to the wrong service by passing
// the wrong struct.
struct SnsLoginFacebookAccountRequest final : Model {
    WireString Token;
    bool CanTrackAd = false;
    bool CanUseIp = false;
};
struct SnsLoginFacebookAccountResponse final : Model {
    WireString UserId;
};
using SnsLoginFacebookAccountApi = PostApi<"/api/sns/login-facebook-account", SnsLoginFacebookAccountRequest,
                                           SnsLoginFacebookAccountResponse, ApiFlags::NoToken>;

struct SnsLoginAppleAccountRequest final : Model {
    WireString Token;
    bool CanTrackAd = false;
    bool CanUseIp = false;
};
struct SnsLoginAppleAccountResponse final : Model {
    WireString UserId;
};
using SnsLoginAppleAccountApi = PostApi<"/api/sns/login-apple-account", SnsLoginAppleAccountRequest,
                                        SnsLoginAppleAccountResponse, ApiFlags::NoToken>;

// This form takes a Token; the form for the Steam client below takes a Ticket. They go to
// different routes and are not interchangeable.
struct SnsLoginSteamAccountRequest final : Model {
    WireString Token;
    bool CanTrackAd = false;
    bool CanUseIp = false;
};
struct SnsLoginSteamAccountResponse final : Model {
    WireString UserId;
};
using SnsLoginSteamAccountApi = PostApi<"/api/sns/login-steam-account", SnsLoginSteamAccountRequest,
                                        SnsLoginSteamAccountResponse, ApiFlags::NoToken>;

struct SnsLoginSteamAccountWithSteamClientRequest final : Model {
    WireString Ticket;
    bool CanTrackAd = false;
    bool CanUseIp = false;
};
// Empty, unlike the other login answers: there is no UserId to read here, so code shared between
// the logins cannot count on one.
struct SnsLoginSteamAccountWithSteamClientResponse final : Model {};
using SnsLoginSteamAccountWithSteamClientApi =
    PostApi<"/api/sns/login-steam-account-with-steam-client", SnsLoginSteamAccountWithSteamClientRequest,
            SnsLoginSteamAccountWithSteamClientResponse, ApiFlags::NoToken>;

// Carries no user id: the bearer token tells the server which account to link.
struct SnsRegisterFacebookAccountRequest final : Model {
    WireString Token;
};
struct SnsRegisterFacebookAccountResponse final : Model {
    // The state of the links after the call, in the same type that BootRegisteredInfoResponse and
    // UserRegisterResponse use.
    Ptr<UserSnsInfoModel> SnsInfo;
};
using SnsRegisterFacebookAccountApi = PostApi<"/api/sns/register-facebook-account", SnsRegisterFacebookAccountRequest,
                                              SnsRegisterFacebookAccountResponse>;

struct SnsRegisterAppleAccountRequest final : Model {
    WireString Token;
};
struct SnsRegisterAppleAccountResponse final : Model {
    Ptr<UserSnsInfoModel> SnsInfo;
};
using SnsRegisterAppleAccountApi =
    PostApi<"/api/sns/register-apple-account", SnsRegisterAppleAccountRequest, SnsRegisterAppleAccountResponse>;

struct SnsRegisterSteamAccountRequest final : Model {
    WireString Token;
};
struct SnsRegisterSteamAccountResponse final : Model {
    Ptr<UserSnsInfoModel> SnsInfo;
};
using SnsRegisterSteamAccountApi =
    PostApi<"/api/sns/register-steam-account", SnsRegisterSteamAccountRequest, SnsRegisterSteamAccountResponse>;

struct SnsRegisterSteamAccountWithSteamClientRequest final : Model {
    WireString Ticket;
};
struct SnsRegisterSteamAccountWithSteamClientResponse final : Model {
    Ptr<UserSnsInfoModel> SnsInfo;
};
using SnsRegisterSteamAccountWithSteamClientApi =
    PostApi<"/api/sns/register-steam-account-with-steam-client", SnsRegisterSteamAccountWithSteamClientRequest,
            SnsRegisterSteamAccountWithSteamClientResponse>;

// Needs no input, because the route names the service and the bearer token names the account.
struct SnsUnregisterFacebookAccountRequest final : Model {};
struct SnsUnregisterFacebookAccountResponse final : Model {
    Ptr<UserSnsInfoModel> SnsInfo;
};
using SnsUnregisterFacebookAccountApi =
    PostApi<"/api/sns/unregister-facebook-account", SnsUnregisterFacebookAccountRequest,
            SnsUnregisterFacebookAccountResponse>;

struct SnsUnregisterAppleAccountRequest final : Model {};
struct SnsUnregisterAppleAccountResponse final : Model {
    Ptr<UserSnsInfoModel> SnsInfo;
};
using SnsUnregisterAppleAccountApi =
    PostApi<"/api/sns/unregister-apple-account", SnsUnregisterAppleAccountRequest, SnsUnregisterAppleAccountResponse>;

struct SnsUnregisterSteamAccountRequest final : Model {};
struct SnsUnregisterSteamAccountResponse final : Model {
    Ptr<UserSnsInfoModel> SnsInfo;
};
using SnsUnregisterSteamAccountApi =
    PostApi<"/api/sns/unregister-steam-account", SnsUnregisterSteamAccountRequest, SnsUnregisterSteamAccountResponse>;

} // namespace Velk
