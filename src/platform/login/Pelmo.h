#pragma once

#include "engine/scene/Component.h"
#include "platform/native/NativeLibrary.h"

/// The kit that links an account to an outside login. Answers come on the main thread.
namespace Pelmo {

using namespace NivoraNative;

VELK_ENUM(ResultType, SUCCESS = 0, CANCEL = 1, INVALID_ARGUMENT = 2, LOGIN_FAILED = 3, NOT_SUPPORT_PLATFORM = 4,
          NOT_SUPPORT_OS = 5, DOES_NOT_RESPOND = 6, UNKNOWN_ERROR = 99);

/// The game's ids at the services: the `login` section of the settings.
struct PelmoSettings {
    static constexpr bool ENABLE_LINE = false;
    static constexpr bool ENABLE_FACEBOOK = true;
    static constexpr bool ENABLE_TWITTER = false;
    static constexpr bool ENABLE_STEAM = true;

    static PelmoSettings Load();
    std::string FacebookScheme() const { return "fb" + FacebookAppId; }

    std::string LINEChannelID;
    std::string FacebookAppId;
    std::string FacebookDisplayName;
    std::string TwitterConsumerKey;
    std::string TwitterConsumerSecret;
    bool TwitterIsDebugFlg = false;
    /// The host of the game's login service.
    std::string SteamDomain;
};

/// A social login. A request replaces the callback of the last one of its kind, whichever client made it. Without a
/// client of the platform, each answers false or nothing at once.
class PelmoSnsBase : public Object {
public:
    /// Throws ArgumentException when the service's settings are missing.
    void Initialize(Action<bool> callback);
    void Login(Action<bool> callback, bool useFragment = false);
    void Logout(Action<bool> callback);
    void IsLogin(Action<bool> callback);
    void GetAccessToken(Action<std::string> callback);
    void OnActivityResult(int requestCode, int resultCode, const Value& data);

    // Call the stored callbacks directly.
    static void NativeInitCallback(bool success);
    static void NativeLoginCallback(bool success);
    static void NativeLogoutCallback(bool success);
    static void NativeIsLoginCallback(bool isLoggedIn);
    static void NativeGetAccessTokenCallback(const std::string& token);

protected:
    explicit PelmoSnsBase(std::string onActivityResultListenerKey = {})
        : m_OnActivityResultListenerKey(std::move(onActivityResultListenerKey)) {}

    virtual void InitializeClient(const PelmoSettings& settings) = 0;

    Ptr<ISnsClient> snsClient;

private:
    std::string m_OnActivityResultListenerKey;
};

class PelmoFacebook final : public PelmoSnsBase {
public:
    PelmoFacebook() : PelmoSnsBase("Facebook") {}

private:
    void InitializeClient(const PelmoSettings& settings) override;
};

class PelmoLine final : public PelmoSnsBase {
    void InitializeClient(const PelmoSettings& settings) override;
};

class PelmoTwitter final : public PelmoSnsBase {
public:
    std::string GetAccessSecret() const { return {}; }

private:
    void InitializeClient(const PelmoSettings& settings) override;
};

/// The desktop store's login.
class PelmoSteam final : public Object {
public:
    PelmoSteam();

    /// `domain` is a host name, perhaps with a port. On success the text is the store's assertion.
    void Login(const std::string& domain, Action<ResultType, std::string> callback);
    /// The platform's client needs no release.
    static void SteamRelease(const Ptr<IWebLoginClient>& /*client*/) {}

private:
    Ptr<IWebLoginClient> mSteamClient;
};

class SteamManager final : public Component {
public:
    static bool Initialized() { return false; }
};

} // namespace Pelmo
