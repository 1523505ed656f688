/*
 * Puts questions to the platform's device and turns a failure into a neutral answer, mostly
 * through AskDevice. GetAndroidID, GetBatteryLevel and the review request reach the library
 * without that guard, so its exceptions go on to their callers.
 */
#include "platform/native/NativeUtil.h"

#include "engine/core/WorkerPool.h"
#include "platform/native/NativeBridge.h"

namespace NivoraNative {
namespace NativeUtil {
namespace {

// The type_identity_t keeps the fallback out of the deduction of R, which then comes from the
// member function alone. That is why a bare {} or the literal "0.0.1" can be passed.
template <class R, class... Parameters, class... Args>
R AskDevice(std::type_identity_t<R> fallback, R (IDevice::*question)(Parameters...), const Args&... args) {
    return NativeBridge::CallOr(fallback,
                                [&](INativeLibrary& library) { return (library.Device().*question)(args...); });
}

std::string ExternalDir(std::string (IDevice::*directory)(bool)) {
    // Empty stands both for no external directory and for a failed call, and either leads to the
    // internal one. If that fails too, the result is empty.
    const std::string external = AskDevice({}, directory, true);
    return external.empty() ? AskDevice({}, directory, false) : external;
}

} // namespace

int GetNativeVersionCode() {
    return AskDevice(1, &IDevice::VersionCode);
}

std::string GetNativeVersionName() {
    return AskDevice("0.0.1", &IDevice::VersionName);
}

std::string GetDefaultUserAgent() {
    return AskDevice({}, &IDevice::UserAgent);
}

bool IsNetworkConnected() {
    return AskDevice(false, &IDevice::IsNetworkConnected);
}

bool CheckInstallPackage(const std::string& packageName) {
    return AskDevice(false, &IDevice::IsInstalled, packageName);
}

void CopyToClipboard(const std::string& text) {
    NativeBridge::TryCall([&](INativeLibrary& library) { library.Device().SetClipboard(text); });
}

LocaleInfo GetLocale(bool fromResources) {
    return AskDevice({}, &IDevice::Locale, fromResources);
}

std::string GetAndroidID() {
    return NativeBridge::Library().Device().DeviceId();
}

BatteryStatus GetBatteryLevel() {
    return NativeBridge::Library().Device().Battery();
}

std::string GetInternalFilesDir() {
    return AskDevice({}, &IDevice::FilesDir, false);
}

std::string GetInternalCacheDir() {
    return AskDevice({}, &IDevice::CacheDir, false);
}

std::string GetExternalFilesDir() {
    return ExternalDir(&IDevice::FilesDir);
}

std::string GetExternalCacheDir() {
    return ExternalDir(&IDevice::CacheDir);
}

void LaunchMyselfMarket() {
    NativeBridge::TryCall([](INativeLibrary& library) { library.Device().OpenStorePage(); });
}

void RequestStoreReview(bool allowAppSwitch, const Action<bool>& callback) {
    if (IDevice& device = NativeBridge::Library().Device(); device.CanReviewInApp()) {
        // The callback is copied, since the answer may come after this function has returned, and
        // posted, since it may come on another thread.
        device.RequestReview([callback](bool success) { PostToMainThread([=] { callback(success); }); });
        return;
    }
    if (allowAppSwitch) {
        LaunchMyselfMarket();
    }
    // Without a review inside the application the callback runs within this call. True means that
    // the store's page was asked for, not that it opened, because LaunchMyselfMarket hides a
    // failure.
    callback(allowAppSwitch);
}

} // namespace NativeUtil

void NativeAdid::SendIdfaOrAdidWithUid(const std::string& userId, bool forceAnonymise) {
    NativeBridge::TryCall([&](INativeLibrary& library) { library.Tracking().SendAdidWithUid(userId, forceAnonymise); });
}

} // namespace NivoraNative
