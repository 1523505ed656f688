/*
 * Decides whether a server's certificates are accepted, in two strengths. Game servers must pass
 * the base check, form a linked chain and match a pin; asset downloads need only a first
 * certificate that is readable and unexpired. Both run inside Passes, where an exception means
 * refusal.
 */
#include "net/session/SslVerifyer.h"

#include "engine/core/Log.h"
#include "engine/core/storage/Settings.h"
#include "engine/crypto/Encoding.h"
#include "engine/crypto/Hash.h"
#include "net/api/SslVerifyer.h"

namespace Velk {
namespace {

struct AssetVerifier final : ICertificateVerifier {
    bool IsValid(const std::string&, std::span<const Certificate> certs) const override {
        return !certs.empty() && SslVerifyer::ValidateCertificate(certs.front().ToDer());
    }
};

// Links a pin found further up to the first certificate; otherwise a pinned certificate merely
// listed in the chain would do. Chains of none or one pass here.
bool IsEachSignedByTheNext(std::span<const Certificate> certs) {
    const auto breaksChain = [](const Certificate& cert, const Certificate& next) { return !cert.IsSignedBy(next); };
    return std::ranges::adjacent_find(certs, breaksChain) == certs.end();
}

/// An error refuses, and is logged.
bool Passes(const auto& check) {
    // Stays false if the check throws before it can assign.
    bool passed = false;
    RunLogged(nullptr, [&] { passed = check(); });
    return passed;
}

} // namespace

SslVerifyer::SslVerifyer() {
    const Json pins = Settings::Section("network").Get("pins", Json::Elements{});
    for (const Json& pin : pins.AsArray()) {
        // Decoding and encoding again evens out the letter case, since IsPinned compares plain
        // strings.
        fps.push_back(ToUpperHex(FromHex(pin.AsString())));
    }
}

bool SslVerifyer::IsValid(const std::string& targetUri, std::span<const Certificate> certs) const {
    return Passes([&] {
        // An empty chain or an empty pin list is refused, because any_of then finds nothing.
        return Net::SslVerifyer().IsValid(targetUri, certs) && IsEachSignedByTheNext(certs) &&
               std::ranges::any_of(certs, [&](const Certificate& cert) { return IsPinned(cert); });
    });
}

bool SslVerifyer::IsPinned(const Certificate& cert) const {
    return std::ranges::count(fps, ToUpperHex(Sha256(cert.Signature()))) > 0;
}

bool SslVerifyer::ValidateCertificate(ByteView certificateData) {
    return Passes([&] { return !Certificate::FromDer(certificateData).HasExpired(); });
}

std::shared_ptr<const ICertificateVerifier> SslVerifyer::ForAssets() {
    return std::make_shared<AssetVerifier>();
}

} // namespace Velk
