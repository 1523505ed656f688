#pragma once

#include "engine/http/ICertificateVerifier.h"

namespace Nivora::Net {

/// The API client's default verifier: refuses a chain with a self-signed or expired certificate in it.
class SslVerifyer : public ICertificateVerifier {
public:
    bool IsValid(const std::string& targetUri, std::span<const Certificate> certs) const override;
};

} // namespace Nivora::Net
