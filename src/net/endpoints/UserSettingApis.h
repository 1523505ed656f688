/*
 * Declares the POST calls that change the player's settings, all with the bearer token. Most
 * answer with the full UserSetting, so the caller can replace its copy instead of working out the
 * change. Two do not: the password check answers with a bool, and UserSettingUpdateApi answers
 * with nothing.
 */
#pragma once

#include "data/account/AccountRecords.h"
#include "net/endpoints/Endpoint.h"

// The birthday, parental control and the player's options.

namespace Velk {

// Has the same Year and Month as BootAppAgeRequest, but that one asks for an age group without a
// token, while this one stores the birthday on the account.
struct UserSettingRegisterBirthdayRequest final : Model {
    std::int32_t Year = 0;
    std::int32_t Month = 0;
};
struct UserSettingRegisterBirthdayResponse final : Model {
    Ptr<UserSettingModel> UserSetting;
};
using UserSettingRegisterBirthdayApi = PostApi<"/api/user-setting/register-birthday",
                                               UserSettingRegisterBirthdayRequest, UserSettingRegisterBirthdayResponse>;

// The password is sent twice, so fill both fields from what the player typed in each, or the
// repeat proves nothing.
struct UserSettingSetParentalPasswordRequest final : Model {
    WireString Password;
    WireString ConfirmPassword;
};
struct UserSettingSetParentalPasswordResponse final : Model {
    Ptr<UserSettingModel> UserSetting;
};
using UserSettingSetParentalPasswordApi =
    PostApi<"/api/user-setting/set-parental-password", UserSettingSetParentalPasswordRequest,
            UserSettingSetParentalPasswordResponse>;

// Removing the password takes the password itself, so the caller has to ask for it first.
struct UserSettingResetParentalPasswordRequest final : Model {
    WireString Password;
};
struct UserSettingResetParentalPasswordResponse final : Model {
    Ptr<UserSettingModel> UserSetting;
};
using UserSettingResetParentalPasswordApi =
    PostApi<"/api/user-setting/reset-parental-password", UserSettingResetParentalPasswordRequest,
            UserSettingResetParentalPasswordResponse>;

struct UserSettingCheckParentalPasswordRequest final : Model {
    WireString Password;
};
struct UserSettingCheckParentalPasswordResponse final : Model {
    // Starts at false, so a password does not count as correct until an answer says so.
    bool Check = false;
};
using UserSettingCheckParentalPasswordApi =
    PostApi<"/api/user-setting/check-parental-password", UserSettingCheckParentalPasswordRequest,
            UserSettingCheckParentalPasswordResponse>;

// Setting and resetting the stopper are separate routes without fields, so the choice of endpoint
// carries the new state.
struct UserSettingSetStopperRequest final : Model {};
struct UserSettingSetStopperResponse final : Model {
    Ptr<UserSettingModel> UserSetting;
};
using UserSettingSetStopperApi =
    PostApi<"/api/user-setting/set-stopper", UserSettingSetStopperRequest, UserSettingSetStopperResponse>;

struct UserSettingResetStopperRequest final : Model {};
struct UserSettingResetStopperResponse final : Model {
    Ptr<UserSettingModel> UserSetting;
};
using UserSettingResetStopperApi =
    PostApi<"/api/user-setting/reset-stopper", UserSettingResetStopperRequest, UserSettingResetStopperResponse>;

// Both options travel together, and a plain bool cannot say unchanged. To turn on the stick alone,
// copy the current camera value too: with the camera on and its field left out, the request sends
// true and false and turns the camera off.
struct UserSettingUpdateRequest final : Model {
    bool VirtualStickCtrlEnabled = false;
    bool FreeCtrlCameraEnabled = false;
};
// Brings back no UserSetting, so the caller must update its own copy after success.
struct UserSettingUpdateResponse final : Model {};
using UserSettingUpdateApi = PostApi<"/api/user-setting/update", UserSettingUpdateRequest, UserSettingUpdateResponse>;

// Sends the whole notification record, so start from the current one when changing a single entry.
struct UserSettingUpdateNotificationRequest final : Model {
    Ptr<UserNotificationSettingModel> UserNotificationSetting;
};
struct UserSettingUpdateNotificationResponse final : Model {
    Ptr<UserSettingModel> UserSetting;
};
using UserSettingUpdateNotificationApi =
    PostApi<"/api/user-setting/update-notification", UserSettingUpdateNotificationRequest,
            UserSettingUpdateNotificationResponse>;

} // namespace Velk
