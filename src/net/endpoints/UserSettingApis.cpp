/*
 * Registers the fields of the birthday, parental control and option messages. Every request field
 * that holds a password is also marked with Secret, by its name as a string.
 */
#include "net/endpoints/UserSettingApis.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(UserSettingRegisterBirthdayRequest, Year, Month);
VELK_RECORD(UserSettingRegisterBirthdayResponse, UserSetting);
// Both copies of the password need their own Secret call, as marking Password does not cover
// ConfirmPassword. A further password field would need one more.
VELK_RECORD(UserSettingSetParentalPasswordRequest, Password, ConfirmPassword)
    .Secret("Password")
    .Secret("ConfirmPassword");
VELK_RECORD(UserSettingSetParentalPasswordResponse, UserSetting);
VELK_RECORD(UserSettingResetParentalPasswordRequest, Password).Secret("Password");
VELK_RECORD(UserSettingResetParentalPasswordResponse, UserSetting);
VELK_RECORD(UserSettingCheckParentalPasswordRequest, Password).Secret("Password");
// The only answer here with a plain yes or no in place of the settings.
VELK_RECORD(UserSettingCheckParentalPasswordResponse, Check);
VELK_RECORD(UserSettingSetStopperRequest);
VELK_RECORD(UserSettingSetStopperResponse, UserSetting);
VELK_RECORD(UserSettingResetStopperRequest);
VELK_RECORD(UserSettingResetStopperResponse, UserSetting);
VELK_RECORD(UserSettingUpdateRequest, VirtualStickCtrlEnabled, FreeCtrlCameraEnabled);
VELK_RECORD(UserSettingUpdateResponse);
VELK_RECORD(UserSettingUpdateNotificationRequest, UserNotificationSetting);
VELK_RECORD(UserSettingUpdateNotificationResponse, UserSetting);

} // namespace Velk
