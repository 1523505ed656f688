#pragma once

#include "engine/crypto/Bytes.h"

#include <memory>

struct x509_st;

namespace Engine {

/// A parsed X.509 certificate. Copies share the parsed form, which any thread may read.
class Certificate {
public:
    /// Both throw CryptoError when the input holds no certificate.
    static Certificate FromDer(ByteView encoded);
    static Certificate FromPem(std::string_view text);

    /// Takes a reference of its own to a certificate that the TLS library holds.
    explicit Certificate(x509_st& native);

    /// True when the subject's name equals the issuer's.
    bool IsSelfSigned() const;
    /// By the system's clock, like the TLS handshake.
    bool HasExpired() const;
    bool IsSignedBy(const Certificate& issuer) const;
    /// The issuer's signature value.
    Bytes Signature() const;
    Bytes ToDer() const;

    x509_st* Native() const { return m_Native.get(); }

private:
    std::shared_ptr<x509_st> m_Native;
};

} // namespace Engine
