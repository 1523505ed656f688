#include "platform/desktop/DesktopLibrary.h"

#include "engine/core/AppInfo.h"
#include "engine/core/storage/Directories.h"
#include "engine/core/storage/Settings.h"
#include "engine/core/strings/Regex.h"
#include "engine/http/HttpTransfer.h"
#include "engine/window/AppLink.h"
#include "engine/window/Platform.h"

namespace NivoraNative {
namespace {

class LoggedOutClient final : public Object, public ISnsClient {
    void Initialize(const std::string&, Action<bool> listener) override { listener(true); }
    void Login(Action<bool> listener, bool) override { listener(false); }
    void Logout(Action<bool> listener) override { listener(true); }
    void IsLogin(Action<bool> listener) override { listener(false); }
    void GetAccessToken(Action<std::string> listener) override { listener(""); }
    void OnActivityResult(int, int, const Value&) override {}
};

class UnsupportedLogin final : public Object, public IWebLoginClient {
    void Login(const std::string&, Action<int, std::string> listener) override {
        constexpr int platformNotSupported = 4;
        listener(platformNotSupported, "");
    }
};

} // namespace

std::string DesktopDevice::VersionName() {
    return AppInfo::Version();
}

std::string DesktopDevice::UserAgent() {
    return "Velk/" + AppInfo::Version() + " (" + AppInfo::OperatingSystem() + ")";
}

bool DesktopDevice::IsNetworkConnected() {
    return IsNetworkReachable();
}

void DesktopDevice::SetClipboard(const std::string& text) {
    Platform::SetClipboardText(text);
}

LocaleInfo DesktopDevice::Locale(bool) {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) {
            const std::optional<RegexMatch> match = Regex("^([a-z]{2,3})(?:_([A-Z]{2}))?").Match(value);
            return match ? LocaleInfo{match->groups.at(2), match->groups.at(1)} : LocaleInfo();
        }
    }
    return {};
}

std::string DesktopDevice::FilesDir(bool external) {
    return external ? "" : Directories::Data();
}

std::string DesktopDevice::CacheDir(bool external) {
    return external ? "" : Directories::Temporary();
}

void DesktopDevice::OpenStorePage() {
    if (const Json page = Settings::Section("store").Get("page"); page.IsString()) {
        Platform::OpenUrl(page.AsString());
    }
}

void DesktopTracking::RequestAuthorization(Action<int> listener) {
    constexpr int notDetermined = 0;
    listener(notDetermined);
}

DesktopLibrary::DesktopLibrary() {
    const std::string& link = AppLink::Url();
    if (const std::size_t colon = link.find(':'); colon != std::string::npos) {
        m_StartParameters[link.substr(0, colon)] = link;
    }
}

Ptr<ISnsClient> DesktopLibrary::CreateFacebookClient() {
    return Make<LoggedOutClient>();
}

Ptr<IWebLoginClient> DesktopLibrary::CreateSteamClient() {
    return Make<UnsupportedLogin>();
}

} // namespace NivoraNative
