#pragma once

#include <filesystem>
#include <memory>
#include <openssl/types.h>
#include <string>

namespace DevServer {

/// What a test wants to be wrong with the chain that the server presents.
enum class CertificateFlaw {
    None = 0,
    WrongHost = 1,
    Expired = 2,
    IncludesRoot = 3
};

/// A root and an intermediate, made at the first start and kept in a directory. The root's key is thrown away.
class CertificateAuthority {
public:
    explicit CertificateAuthority(const std::filesystem::path& directory);

    /// The PEM file that the client must trust.
    const std::filesystem::path& RootFile() const { return m_RootFile; }
    /// The value that the client pins: the hash of the intermediate's signature.
    std::string Pin() const;
    /// Issues a certificate for the loopback address and makes `context` present it with the intermediate.
    void Equip(SSL_CTX& context, CertificateFlaw flaw) const;

private:
    void Found() const;

    std::filesystem::path m_RootFile;
    /// The intermediate's certificate followed by its key.
    std::filesystem::path m_IssuerFile;
};

} // namespace DevServer
