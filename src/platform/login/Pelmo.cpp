#include "platform/login/Pelmo.h"

#include "engine/content/JsonSerializer.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/WorkerPool.h"
#include "engine/core/storage/Settings.h"
#include "engine/core/strings/Regex.h"
#include "platform/native/NativeBridge.h"

namespace Pelmo {
namespace {

struct Callbacks {
    Action<bool> InitCallback;
    Action<bool> LoginCallback;
    Action<bool> LogoutCallback;
    Action<bool> IsLoginCallback;
    Action<std::string> GetAccessTokenCallback;
    Action<ResultType, std::string> SteamLogin;
};

Callbacks callbacks;
const ProcessReset reset([] { callbacks = {}; });

/// A listener that the platform may call from any thread.
template <class... Args>
Action<std::remove_cvref_t<Args>...> OnMainThread(void (*deliver)(Args...)) {
    return [deliver](const Args&... args) { PostToMainThread([=] { deliver(args...); }); };
}

void AnswerSteamLogin(int result, const std::string& assertion) {
    std::exchange(callbacks.SteamLogin, {})(static_cast<ResultType>(result), assertion);
}

} // namespace

VELK_REGISTER(PelmoSettings) {
    VELK_FIELDS(LINEChannelID, FacebookAppId, FacebookDisplayName, TwitterConsumerKey, TwitterConsumerSecret,
                TwitterIsDebugFlg, SteamDomain);
}

VELK_REGISTER(SteamManager) {}

PelmoSettings PelmoSettings::Load() {
    return FromJson<PelmoSettings>(Settings::Section("login"));
}

void PelmoSnsBase::Initialize(Action<bool> callback) {
    callbacks.InitCallback = std::move(callback);
    InitializeClient(PelmoSettings::Load());
}

void PelmoSnsBase::Login(Action<bool> callback, bool useFragment) {
    callbacks.LoginCallback = std::move(callback);
    if (!snsClient) {
        return NativeLoginCallback(false);
    }
    const std::string key = useFragment ? "" : m_OnActivityResultListenerKey;
    if (!key.empty()) {
        NativeBridge::Library().SetOnActivityResultListener(key, {this, &PelmoSnsBase::OnActivityResult});
    }
    const auto deliver = [key](bool success) {
        NativeLoginCallback(success);
        if (!key.empty()) {
            NativeBridge::Library().SetOnActivityResultListener(key, {});
        }
    };
    snsClient->Login([deliver](bool success) { PostToMainThread([=] { deliver(success); }); }, useFragment);
}

void PelmoSnsBase::Logout(Action<bool> callback) {
    callbacks.LogoutCallback = std::move(callback);
    snsClient ? snsClient->Logout(OnMainThread(&NativeLogoutCallback)) : NativeLogoutCallback(false);
}

void PelmoSnsBase::IsLogin(Action<bool> callback) {
    callbacks.IsLoginCallback = std::move(callback);
    snsClient ? snsClient->IsLogin(OnMainThread(&NativeIsLoginCallback)) : NativeIsLoginCallback(false);
}

void PelmoSnsBase::GetAccessToken(Action<std::string> callback) {
    callbacks.GetAccessTokenCallback = std::move(callback);
    snsClient ? snsClient->GetAccessToken(OnMainThread(&NativeGetAccessTokenCallback))
              : NativeGetAccessTokenCallback("");
}

void PelmoSnsBase::OnActivityResult(int requestCode, int resultCode, const Value& data) {
    if (snsClient) {
        snsClient->OnActivityResult(requestCode, resultCode, data);
    }
}

void PelmoSnsBase::NativeInitCallback(bool success) {
    callbacks.InitCallback(success);
}

void PelmoSnsBase::NativeLoginCallback(bool success) {
    callbacks.LoginCallback(success);
}

void PelmoSnsBase::NativeLogoutCallback(bool success) {
    callbacks.LogoutCallback(success);
}

void PelmoSnsBase::NativeIsLoginCallback(bool isLoggedIn) {
    callbacks.IsLoginCallback(isLoggedIn);
}

void PelmoSnsBase::NativeGetAccessTokenCallback(const std::string& token) {
    callbacks.GetAccessTokenCallback(token);
}

void PelmoFacebook::InitializeClient(const PelmoSettings& settings) {
    if (settings.FacebookAppId.empty()) {
        throw ArgumentException("Facebook App Id is not specified");
    }
    if (!snsClient) {
        snsClient = NativeBridge::Library().CreateFacebookClient();
    }
    snsClient->Initialize(settings.FacebookAppId, OnMainThread(&NativeInitCallback));
}

void PelmoLine::InitializeClient(const PelmoSettings& settings) {
    if (settings.LINEChannelID.empty()) {
        throw ArgumentException("LINE Channel ID is not specified");
    }
}

void PelmoTwitter::InitializeClient(const PelmoSettings& settings) {
    if (settings.TwitterConsumerKey.empty() || settings.TwitterConsumerSecret.empty()) {
        throw ArgumentException("Some Parameter for twitter auth is not specified.");
    }
}

PelmoSteam::PelmoSteam() : mSteamClient(NativeBridge::Library().CreateSteamClient()) {}

void PelmoSteam::Login(const std::string& domain, Action<ResultType, std::string> callback) {
    static const Regex Regex_domain(R"(^([A-Za-z0-9][A-Za-z0-9-]{1,61}\.)+[A-Za-z]+(:[0-9]+)?$)");
    callbacks.SteamLogin = std::move(callback);
    if (!Regex_domain.IsMatch(domain)) {
        AnswerSteamLogin(ToNumber(ResultType::INVALID_ARGUMENT), "");
    } else if (mSteamClient) {
        mSteamClient->Login(domain, OnMainThread(&AnswerSteamLogin));
    } else {
        OnMainThread (&AnswerSteamLogin)(ToNumber(ResultType::UNKNOWN_ERROR), "");
    }
}

} // namespace Pelmo
