#pragma once

#include "platform/native/NativeLibrary.h"

/// The device. Where it fails, each answer but the battery and the id falls back to a neutral one.
namespace NivoraNative::NativeUtil {

int GetNativeVersionCode();
std::string GetNativeVersionName();
std::string GetDefaultUserAgent();
bool IsNetworkConnected();
bool CheckInstallPackage(const std::string& packageName);
void CopyToClipboard(const std::string& text);
LocaleInfo GetLocale(bool fromResources);
std::string GetAndroidID();
BatteryStatus GetBatteryLevel();

std::string GetInternalFilesDir();
std::string GetInternalCacheDir();
/// These two fall back to the internal ones.
std::string GetExternalFilesDir();
std::string GetExternalCacheDir();

/// Opens the game's page in the platform's store.
void LaunchMyselfMarket();
/// Where there is no review inside the application, `allowAppSwitch` opens the store's page for it.
void RequestStoreReview(bool allowAppSwitch, const Action<bool>& callback = {});

// Constant on this platform.
inline std::string GetDeviceModel() {
    return {};
}
inline std::optional<std::string> GetIdentifierForVendor() {
    return std::nullopt;
}
inline void SetBatteryMonitoring(bool /*enabled*/) {}

} // namespace NivoraNative::NativeUtil

namespace NivoraNative::NativeAdid {

void SendIdfaOrAdidWithUid(const std::string& userId, bool forceAnonymise);

} // namespace NivoraNative::NativeAdid
