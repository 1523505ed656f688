#pragma once

#include "framework/core/Locker.h"
#include "framework/futures/Future.h"
#include "platform/login/Pelmo.h"

namespace Velk {

/// Gets an access token from the social login, and logs out again. Main thread only. A second token request while one
/// runs is not refused here: the screens lock themselves against it.
class FacebookLoginController final : public Object {
public:
    VELK_MEMBER_ENUM(Status, None = 0, Initialize = 1, Login = 2, GetAccessToken = 3);
    /// The token, and the id given to GetAccessToken.
    using TokenAndId = std::pair<std::string, std::string>;

    /// A fresh random GUID as 32 lower-case hexadecimal digits in groups of 8-4-4-4-12, to tell one login from another.
    static std::string NewProcessId();

    Status CurrentStatus() const { return m_CurrentStatus; }
    bool IsBusy() const { return m_CurrentStatus != Status::None; }

    /// Fails, with an empty error, when the login is refused or no token comes. `id` only travels into the result.
    Ptr<Future<TokenAndId>> GetAccessToken(std::string id);
    /// The logout's answer. Never fails.
    Ptr<Future<bool>> Logout(bool initialize);
    /// Completes when the client has logged out: with initialising unless a token request is running.
    Ptr<Future<>> SafeDispose();

private:
    void OnInitialized(bool succeeded);
    void OnLoggedIn(bool succeeded);
    void OnAccessToken(const std::string& token);
    void Finish(const std::string& token);

    Ptr<Pelmo::PelmoFacebook> m_FacebookClient = Make<Pelmo::PelmoFacebook>();
    Status m_CurrentStatus = Status::None;
    Ptr<Future<TokenAndId>> m_TokenRequest;
    std::string m_TokenRequestId;
    Ptr<LockHandle> m_Indicator;
};

/// Runs the desktop store's login. It keeps nothing between calls.
class SteamLoginController final : public Object {
public:
    using ResultAndText = std::pair<Pelmo::ResultType, std::string>;

    /// Succeeds only with SUCCESS and the store's assertion text, which the server takes as the login token.
    Ptr<Future<ResultAndText>> Login();

private:
    Ptr<Pelmo::PelmoSteam> m_SteamClient = Make<Pelmo::PelmoSteam>();
};

} // namespace Velk
