#pragma once

#include "engine/http/ICertificateVerifier.h"

namespace Velk {

/// Pins the game's servers: some certificate of the chain must have a signature whose SHA-256 hash is in the
/// setting "network.pins".
class SslVerifyer : public ICertificateVerifier {
public:
    SslVerifyer();

    bool IsValid(const std::string& targetUri, std::span<const Certificate> certs) const override;

    /// The check for asset downloads, which are not pinned. Like IsValid it comes on top of the standard
    /// verification, and it adds only that the certificate can be read and has not expired.
    static bool ValidateCertificate(ByteView certificateData);
    /// That check, as the verifier of a download.
    static std::shared_ptr<const ICertificateVerifier> ForAssets();

private:
    bool IsPinned(const Certificate& cert) const;

    /// The pins in upper-case hexadecimal.
    std::vector<std::string> fps;
};

} // namespace Velk
