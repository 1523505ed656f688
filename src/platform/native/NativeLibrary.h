#pragma once

// What the client asks of a platform. No call has a time-out, so each that takes a listener must answer it: later,
// and from any thread.

namespace NivoraNative {

using namespace Nivora;

class IBillingHelper;

struct LocaleInfo {
    std::string Region;
    std::string Language;
};

struct BatteryStatus {
    VELK_MEMBER_ENUM(ChargeStatus, Unavailable = -1, NotPlugged = 0, Plugged = 1);

    /// From 0 to 1; -1 when the device does not say.
    float Level = -1;
    bool IsCharging = false;
    ChargeStatus UsbCharge = ChargeStatus::Unavailable;
    ChargeStatus AcCharge = ChargeStatus::Unavailable;
};

/// A social service's login.
class ISnsClient {
public:
    virtual ~ISnsClient() = default;
    virtual void Initialize(const std::string& appId, Action<bool> listener) = 0;
    virtual void Login(Action<bool> listener, bool useFragment) = 0;
    virtual void Logout(Action<bool> listener) = 0;
    virtual void IsLogin(Action<bool> listener) = 0;
    virtual void GetAccessToken(Action<std::string> listener) = 0;
    virtual void OnActivityResult(int requestCode, int resultCode, const Value& data) = 0;
};

/// A login on a web page. The listener gets a result number and, on success, a proof of identity.
class IWebLoginClient {
public:
    virtual ~IWebLoginClient() = default;
    virtual void Login(const std::string& address, Action<int, std::string> listener) = 0;
};

class IDevice {
public:
    virtual ~IDevice() = default;
    virtual int VersionCode() = 0;
    virtual std::string VersionName() = 0;
    virtual std::string UserAgent() = 0;
    virtual std::string DeviceId() = 0;
    virtual bool IsNetworkConnected() = 0;
    /// Applications of the system do not count.
    virtual bool IsInstalled(const std::string& packageName) = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    /// That of the user, or the one that the application's resources were chosen by.
    virtual LocaleInfo Locale(bool fromResources) = 0;
    /// An external one is empty where there is none.
    virtual std::string FilesDir(bool external) = 0;
    virtual std::string CacheDir(bool external) = 0;
    virtual BatteryStatus Battery() = 0;
    virtual void OpenStorePage() = 0;
    virtual bool CanReviewInApp() = 0;
    virtual void RequestReview(Action<bool> listener) = 0;
};

/// An event for the attribution service.
struct AttributionEvent {
    std::string Token;
    std::map<std::string, std::string> CallbackParameters;
    std::optional<double> Revenue;
    std::string CurrencyCode;
};

struct AttributionConfig {
    std::string AppToken;
    std::string Environment = "production";
    std::string LogLevel = "Info";
    bool AllowSuppressLogLevel = true;
    bool LaunchDeferredDeepLink = false;
};

/// The marketing services.
class ITracking {
public:
    virtual ~ITracking() = default;
    virtual void StartAttribution(const AttributionConfig& config) = 0;
    virtual void Track(const AttributionEvent& event) = 0;
    virtual void RequestAuthorization(Action<int> listener) = 0;
    virtual void SendAdidWithUid(const std::string& userId, bool anonymise) = 0;
    /// The listener gets 0 when analytics are available.
    virtual void CheckAnalytics(Action<int> listener) = 0;
};

class INativeLibrary {
public:
    using ActivityResultListener = Action<int, int, Value>;

    virtual ~INativeLibrary() = default;

    virtual IDevice& Device() = 0;
    virtual IBillingHelper& Billing() = 0;
    virtual ITracking& Tracking() = 0;
    virtual Ptr<ISnsClient> CreateFacebookClient() = 0;
    virtual Ptr<IWebLoginClient> CreateSteamClient() = 0;
    /// Whether this platform can log in by the social network, or by the desktop store: menus offer only those.
    virtual bool OffersSocialLogin() = 0;
    virtual bool OffersStoreLogin() = 0;
    virtual Ptr<IWebLoginClient> CreateSiwaClient() = 0;
    /// An empty listener removes the one under that key.
    virtual void SetOnActivityResultListener(const std::string& key, ActivityResultListener listener) = 0;

    /// What the application was started with, by the scheme of the link.
    virtual std::map<std::string, std::string>& StartParameters() = 0;
    virtual std::string DefaultScheme() = 0;

    virtual void SetLogEnabled(bool enabled) = 0;
    virtual void SetAssetService(const std::string& host, const std::string& cookieToken) = 0;
    virtual void GetAsset(const std::string& name) = 0;
};

} // namespace NivoraNative

namespace Velk {
using namespace NivoraNative;
}
