#pragma once

#include "platform/desktop/DesktopStore.h"

namespace NivoraNative {

class DesktopDevice : public IDevice {
public:
    int VersionCode() override { return 1; }
    std::string VersionName() override;
    std::string UserAgent() override;
    std::string DeviceId() override { return {}; }
    bool IsNetworkConnected() override;
    bool IsInstalled(const std::string&) override { return false; }
    void SetClipboard(const std::string& text) override;
    /// From LC_ALL, LC_MESSAGES or LANG.
    LocaleInfo Locale(bool fromResources) override;
    std::string FilesDir(bool external) override;
    std::string CacheDir(bool external) override;
    BatteryStatus Battery() override { return {}; }
    /// The address in the setting `store.page`, if there is one.
    void OpenStorePage() override;
    bool CanReviewInApp() override { return false; }
    void RequestReview(Action<bool> listener) override { listener(false); }
};

/// Analytics, attribution and the advertising id go nowhere.
class DesktopTracking : public ITracking {
public:
    void StartAttribution(const AttributionConfig&) override {}
    void Track(const AttributionEvent&) override {}
    void RequestAuthorization(Action<int> listener) override;
    void SendAdidWithUid(const std::string&, bool) override {}
    void CheckAnalytics(Action<int> listener) override { listener(0); }
};

/// What a desktop has in place of a phone's libraries. Nobody is logged in anywhere, and no login succeeds.
class DesktopLibrary : public Object, public INativeLibrary {
public:
    DesktopLibrary();

    IDevice& Device() override { return m_Device; }
    IBillingHelper& Billing() override { return m_Store; }
    ITracking& Tracking() override { return m_Tracking; }
    Ptr<ISnsClient> CreateFacebookClient() override;
    Ptr<IWebLoginClient> CreateSteamClient() override;
    Ptr<IWebLoginClient> CreateSiwaClient() override { return CreateSteamClient(); }
    /// This build has neither: its clients answer every login with a refusal.
    bool OffersSocialLogin() override { return false; }
    bool OffersStoreLogin() override { return false; }
    void SetOnActivityResultListener(const std::string&, ActivityResultListener) override {}

    std::map<std::string, std::string>& StartParameters() override { return m_StartParameters; }
    std::string DefaultScheme() override { return "velk"; }

    void SetLogEnabled(bool) override {}
    void SetAssetService(const std::string&, const std::string&) override {}
    void GetAsset(const std::string&) override {}

private:
    DesktopDevice m_Device;
    DesktopStore m_Store;
    DesktopTracking m_Tracking;
    std::map<std::string, std::string> m_StartParameters;
};

} // namespace NivoraNative
