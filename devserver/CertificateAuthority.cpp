#include "devserver/CertificateAuthority.h"

#include "engine/core/storage/Files.h"
#include "engine/crypto/Certificate.h"
#include "engine/crypto/Encoding.h"
#include "engine/crypto/Hash.h"

#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <random>

namespace DevServer {
namespace {

using Engine::Certificate;
using Key = std::shared_ptr<EVP_PKEY>;
using Buffer = std::unique_ptr<BIO, decltype(&BIO_free)>;

constexpr int VALID_DAYS = 3650;

struct Identity {
    Certificate certificate;
    Key key;
};

struct Subject {
    const char* name;
    /// Absent for an authority.
    const char* hostNames = nullptr;
    int daysLeft = VALID_DAYS;
};

void Require(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("The server's certificates could not be made.");
}

void AddExtension(X509& certificate, int id, const char* value) {
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, nullptr, id, value);
    Require(extension && X509_add_ext(&certificate, extension, -1));
    X509_EXTENSION_free(extension);
}

/// Without an issuer the certificate signs itself.
Identity Issue(const Subject& subject, const Identity* issuer) {
    const Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> made(X509_new(), X509_free);
    Require(key && made);

    X509_set_version(made.get(), X509_VERSION_3);
    ASN1_INTEGER_set_uint64(X509_get_serialNumber(made.get()), std::random_device()());
    X509_time_adj_ex(X509_getm_notBefore(made.get()), -2, 0, nullptr);
    X509_time_adj_ex(X509_getm_notAfter(made.get()), subject.daysLeft, 0, nullptr);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(made.get()), "CN", MBSTRING_UTF8,
                               Engine::AsBytes(subject.name).data(), -1, -1, 0);
    X509_set_issuer_name(made.get(), X509_get_subject_name(issuer ? issuer->certificate.Native() : made.get()));
    X509_set_pubkey(made.get(), key.get());
    if (subject.hostNames)
        AddExtension(*made, NID_subject_alt_name, subject.hostNames);
    else
        AddExtension(*made, NID_basic_constraints, "critical,CA:TRUE");
    Require(X509_sign(made.get(), (issuer ? issuer->key : key).get(), EVP_sha256()) > 0);
    return {Certificate(*made), key};
}

void WritePem(const std::filesystem::path& file, const Certificate& certificate, const Key& key = {}) {
    const Buffer buffer(BIO_new(BIO_s_mem()), BIO_free);
    Require(PEM_write_bio_X509(buffer.get(), certificate.Native()));
    Require(!key || PEM_write_bio_PrivateKey(buffer.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr));
    char* text = nullptr;
    const long length = BIO_get_mem_data(buffer.get(), &text);
    Engine::Files::WriteAtomically(file, std::string_view(text, static_cast<std::size_t>(length)));
}

Certificate ReadCertificate(const std::filesystem::path& file) {
    return Certificate::FromPem(Engine::Files::ReadText(file));
}

Key ReadKey(const std::filesystem::path& file) {
    const Buffer buffer(BIO_new_file(file.c_str(), "r"), BIO_free);
    Require(buffer != nullptr);
    Key key(PEM_read_bio_PrivateKey(buffer.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    Require(key != nullptr);
    return key;
}

} // namespace

CertificateAuthority::CertificateAuthority(const std::filesystem::path& directory)
    : m_RootFile(directory / "root.pem"), m_IssuerFile(directory / "issuer.pem") {
    if (!exists(m_RootFile) || !exists(m_IssuerFile))
        Found();
}

void CertificateAuthority::Found() const {
    const Identity root = Issue({.name = "Velk development root"}, nullptr);
    const Identity issuer = Issue({.name = "Velk development issuer"}, &root);
    WritePem(m_RootFile, root.certificate);
    WritePem(m_IssuerFile, issuer.certificate, issuer.key);
}

std::string CertificateAuthority::Pin() const {
    return Engine::ToHex(Engine::Sha256(ReadCertificate(m_IssuerFile).Signature()));
}

void CertificateAuthority::Equip(SSL_CTX& context, CertificateFlaw flaw) const {
    const Identity issuer{ReadCertificate(m_IssuerFile), ReadKey(m_IssuerFile)};
    const Identity server =
        Issue({.name = "Velk development server",
               .hostNames = flaw == CertificateFlaw::WrongHost ? "DNS:elsewhere.invalid" : "DNS:localhost,IP:127.0.0.1",
               .daysLeft = flaw == CertificateFlaw::Expired ? -1 : VALID_DAYS},
              &issuer);

    Require(SSL_CTX_use_certificate(&context, server.certificate.Native()));
    Require(SSL_CTX_use_PrivateKey(&context, server.key.get()));
    Require(SSL_CTX_add1_chain_cert(&context, issuer.certificate.Native()));
    if (flaw == CertificateFlaw::IncludesRoot)
        Require(SSL_CTX_add1_chain_cert(&context, ReadCertificate(m_RootFile).Native()));
}

} // namespace DevServer
