#pragma once

#include "engine/crypto/Certificate.h"

namespace Engine {

/// A further check of a server's certificates, such as pinning. It is asked only about chains that have passed the
/// standard verification (trusted root, validity, host name), and before a byte of the request is sent, on a
/// kept-alive connection too.
class ICertificateVerifier {
public:
    virtual ~ICertificateVerifier() = default;

    /// `certs` are the certificates that the server sent, leaf first. Runs on the transfer thread. An exception
    /// refuses the chain. An acceptance is remembered for as long as the connection lasts.
    virtual bool IsValid(const std::string& targetUri, std::span<const Certificate> certs) const = 0;
};

} // namespace Engine
