/*
 * Wraps the callback-style clients of the two outside logins in futures. The Facebook side is a
 * chain of initialise, log in and fetch token, in which each callback starts the next step and
 * every outcome ends in Finish. That controller keeps one pending request with its id, status and
 * indicator hold, while the Steam side keeps its state in the callback's captures.
 */
#include "outgame/account/login/LoginControllers.h"

#include "app/systemui/ConnectionIndicator.h"
#include "engine/core/format/Format.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Encoding.h"

namespace Velk {
namespace {

// Null when there is no indicator; whoever releases the hold has to allow for that.
Ptr<LockHandle> HoldIndicator() {
    return ConnectionIndicator::IsValid() ? ConnectionIndicator::I()->HandledLock() : nullptr;
}

void ReleaseHold(Ptr<LockHandle>& hold) {
    if (const Ptr<LockHandle> released = std::exchange(hold, nullptr)) {
        released->Dispose();
    }
}

} // namespace

VELK_REGISTER(FacebookLoginController) {}
VELK_REGISTER(SteamLoginController) {}

std::string FacebookLoginController::NewProcessId() {
    constexpr std::uint8_t VERSION_4 = 0x40;
    constexpr std::uint8_t VARIANT_1 = 0x80;
    Bytes bytes = SecureRandomBytes(16);
    // The version goes into the high half of byte 6 and the variant into the top two bits of byte
    // 8: 0xAB becomes 0x4B, and 0xFF becomes 0xBF. The third group therefore starts with 4 and the
    // fourth with 8, 9, a or b.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | VERSION_4);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | VARIANT_1);
    const std::string hex = ToHex(bytes);
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20);
}

Ptr<Future<FacebookLoginController::TokenAndId>> FacebookLoginController::GetAccessToken(std::string id) {
    const auto future = Make<Future<TokenAndId>>();
    // Future, id, indicator and status are all set before the client is called, so a callback that
    // arrives during Initialize already finds them.
    m_TokenRequest = future;
    m_TokenRequestId = std::move(id);
    ReleaseHold(m_Indicator);
    m_Indicator = HoldIndicator();
    m_CurrentStatus = Status::Initialize;
    try {
        m_FacebookClient->Initialize({this, &FacebookLoginController::OnInitialized});
    } catch (const ArgumentException&) {
        // The login's settings are missing: as good as a refusal.
        Finish({});
    }
    return future;
}

void FacebookLoginController::OnInitialized(bool succeeded) {
    if (!succeeded) {
        return Finish({});
    }
    m_CurrentStatus = Status::Login;
    m_FacebookClient->Login({this, &FacebookLoginController::OnLoggedIn}, /*useFragment=*/true);
}

void FacebookLoginController::OnLoggedIn(bool succeeded) {
    if (!succeeded) {
        return Finish({});
    }
    m_CurrentStatus = Status::GetAccessToken;
    m_FacebookClient->GetAccessToken({this, &FacebookLoginController::OnAccessToken});
}

void FacebookLoginController::OnAccessToken(const std::string& token) {
    Finish(token);
}

void FacebookLoginController::Finish(const std::string& token) {
    m_CurrentStatus = Status::None;
    ReleaseHold(m_Indicator);
    // Taking the future out of the member first makes a second Finish harmless, and lets an
    // observer start a new request without having it cleared here. The status is already None by
    // then, so IsBusy() is false for observers.
    const Ptr<Future<TokenAndId>> future = std::exchange(m_TokenRequest, nullptr);
    if (!future || future->Completed()) {
        return;
    }
    if (token.empty()) {
        future->Fail(Exception());
    } else {
        future->Success({token, m_TokenRequestId});
    }
}

Ptr<Future<bool>> FacebookLoginController::Logout(bool initialize) {
    const auto future = Make<Future<bool>>();
    // Only the first answer counts. The lambdas own the future and the client and don't use the
    // controller, so they can outlive it.
    const Action<bool> answer = [future](bool loggedOut) {
        if (!future->Completed()) {
            future->Success(loggedOut);
        }
    };
    const auto logout = [client = m_FacebookClient, answer] { client->Logout(answer); };
    if (!initialize) {
        logout();
        return future;
    }
    try {
        // The result of initialising is ignored: the logout is tried either way, and also when
        // Initialize throws, so the future still gets its answer.
        m_FacebookClient->Initialize([logout](bool) { logout(); });
    } catch (const ArgumentException&) {
        logout();
    }
    return future;
}

Ptr<Future<>> FacebookLoginController::SafeDispose() {
    const auto disposed = Make<Future<>>();
    // While a token request runs, the client has already been told to initialise, so that step is
    // left out. A logout answered with false still counts as disposed.
    Logout(!IsBusy())->Observe(
        [disposed](bool, const Error& error) { error ? disposed->Fail(error) : disposed->Success(); });
    return disposed;
}

Ptr<Future<SteamLoginController::ResultAndText>> SteamLoginController::Login() {
    const auto future = Make<Future<ResultAndText>>();
    const auto indicator = HoldIndicator();
    // The callback owns the future and the indicator hold, so both last until the client answers,
    // and the hold ends on success and failure alike.
    m_SteamClient->Login(Pelmo::PelmoSettings::Load().SteamDomain, [future, indicator](Pelmo::ResultType result,
                                                                                       const std::string& text) {
        if (result != Pelmo::ResultType::SUCCESS) {
            future->Fail(Exception(Format("ログインに失敗しました : ErrotType {0}", EnumName(result))));
        } else {
            future->Success({result, text});
        }
        if (indicator) {
            indicator->Dispose();
        }
    });
    return future;
}

} // namespace Velk
