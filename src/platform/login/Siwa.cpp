/*
 * Answers a sign-in with a result and a token through one stored callback. Login answers inside
 * the call that the platform is not supported, while createLoginUrl, SiwaInitilize and SiwaLogin
 * are separate steps: build the address, get a client, open the address with it. Both logins keep
 * the callback in the same member, so a later one replaces an earlier one that still waits.
 */
#include "platform/login/Siwa.h"

#include "engine/core/WorkerPool.h"
#include "engine/core/strings/Regex.h"
#include "engine/core/time/DateTime.h"
#include "platform/native/NativeBridge.h"

namespace NivoraSiwa {

void Siwa::Login(const std::string& clientId, const std::string& domain, const std::string& userId, Callback callback) {
    m_LoginCallback = std::move(callback);
    NativeLogin(clientId, domain, userId);
}

void Siwa::NativeLogin(const std::string&, const std::string&, const std::string&) {
    // Answer empties the member before it calls, so the callback may itself start another login.
    Answer(ResultType::NOT_SUPPORT_PLATFORM, "");
}

std::string Siwa::createLoginUrl(const std::string& clientId, const std::string& domain, const std::string& userId) {
    static const Regex Regex_domain(R"(^([A-Za-z0-9][A-Za-z0-9-]{1,61}\.)+[A-Za-z]+(:[0-9]+)?$)");
    static const Regex Regex_client_id(R"(^[a-zA-Z0-9\-.]+$)");
    static const Regex Regex_userId("^[a-zA-Z0-9-]+$");
    // The parts go into the address unescaped, so each is checked first: "example.com:8080" passes
    // as a domain, "localhost" fails for want of a dot.
    if (!Regex_domain.IsMatch(domain) || !Regex_client_id.IsMatch(clientId) || !Regex_userId.IsMatch(userId)) {
        throw ArgumentException("The domain, the client id or the user id is malformed");
    }
    return "https://" + domain + "/app/v1/" + clientId + "/login/" + userId +
           "?t=" + std::to_string(DateTime::UtcNow().ToUnixSeconds());
}

Ptr<IWebLoginClient> Siwa::SiwaInitilize() {
    return NativeBridge::Library().CreateSiwaClient();
}

void Siwa::SiwaLogin(const Ptr<IWebLoginClient>& client, const std::string& address, Callback callback) {
    m_LoginCallback = std::move(callback);
    // The captured Ptr keeps this object alive until the client has answered.
    const auto listener = [self = Ptr<Siwa>(this)](int result, const std::string& token) {
        PostToMainThread([=] { self->Answer(static_cast<ResultType>(result), token); });
    };
    client ? client->Login(address, listener) : listener(ToNumber(ResultType::UNKNOWN_ERROR), "");
}

} // namespace NivoraSiwa
