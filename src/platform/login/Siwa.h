#pragma once

#include "platform/native/NativeLibrary.h"

namespace NivoraSiwa {

using namespace NivoraNative;

VELK_ENUM(ResultType, SUCCESS = 0, CANCEL = 1, INVALID_ARGUMENT = 2, LOGIN_FAILED = 3, NOT_SUPPORT_PLATFORM = 4,
          UNKNOWN_ERROR = 99);

/// Signing in with an Apple ID, on a page of the game's login service. This platform does not support it.
class Siwa final : public Object {
public:
    /// On success the text is the identity token.
    using Callback = Action<ResultType, std::string>;

    void Login(const std::string& clientId, const std::string& domain, const std::string& userId, Callback callback);
    void NativeLogin(const std::string& clientId, const std::string& domain, const std::string& userId);

    // The steps of the login where it is supported.
    /// Throws ArgumentException for an id or a domain that could change what the address means.
    static std::string createLoginUrl(const std::string& clientId, const std::string& domain,
                                      const std::string& userId);
    static Ptr<IWebLoginClient> SiwaInitilize();
    void SiwaLogin(const Ptr<IWebLoginClient>& client, const std::string& address, Callback callback);
    /// The platform's client needs no release.
    static void SiwaRelease(const Ptr<IWebLoginClient>& /*client*/) {}

private:
    void Answer(ResultType result, const std::string& token) { std::exchange(m_LoginCallback, {})(result, token); }

    Callback m_LoginCallback;
};

} // namespace NivoraSiwa
