/*
 * Wraps OpenSSL's reference-counted X509 objects. Both parsers hand their result to Adopt, which
 * turns null into an exception, and the queries read the shared object in place.
 */
#include "engine/crypto/Certificate.h"

#include "engine/crypto/Encoding.h"

#include <openssl/pem.h>
#include <openssl/x509.h>

namespace Engine {
namespace {

Certificate Adopt(X509* parsed) {
    if (!parsed)
        throw CryptoError("The certificate cannot be read.");
    // The parser's result carries one reference, which this owner releases on return; the
    // Certificate keeps the one it took itself.
    const std::unique_ptr<X509, decltype(&X509_free)> owner(parsed, X509_free);
    return Certificate(*parsed);
}

} // namespace

Certificate Certificate::FromDer(ByteView encoded) {
    const unsigned char* cursor = encoded.data();
    return Adopt(d2i_X509(nullptr, &cursor, static_cast<long>(encoded.size())));
}

Certificate Certificate::FromPem(std::string_view text) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> input(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())),
                                                          BIO_free);
    return Adopt(input ? PEM_read_bio_X509(input.get(), nullptr, nullptr, nullptr) : nullptr);
}

Certificate::Certificate(x509_st& native) : m_Native(&native, X509_free) {
    X509_up_ref(&native);
}

bool Certificate::IsSelfSigned() const {
    return X509_NAME_cmp(X509_get_subject_name(Native()), X509_get_issuer_name(Native())) == 0;
}

bool Certificate::HasExpired() const {
    // The comparison gives 0 for a time it cannot read, so such a certificate counts as expired.
    // The start of validity is not looked at.
    return X509_cmp_current_time(X509_get0_notAfter(Native())) <= 0;
}

bool Certificate::IsSignedBy(const Certificate& issuer) const {
    EVP_PKEY* key = X509_get0_pubkey(issuer.Native());
    // Checks the signature against the issuer's key and nothing else: names and dates play no
    // part.
    return key && X509_verify(Native(), key) == 1;
}

Bytes Certificate::Signature() const {
    const ASN1_BIT_STRING* signature = nullptr;
    X509_get0_signature(&signature, nullptr, Native());
    // The data still belongs to the certificate, hence the copy.
    const unsigned char* data = ASN1_STRING_get0_data(signature);
    return Bytes(data, data + ASN1_STRING_length(signature));
}

Bytes Certificate::ToDer() const {
    // The first call only measures. The second moves the pointer it is given past the output, so
    // it gets a separate cursor.
    Bytes encoded(static_cast<std::size_t>(i2d_X509(Native(), nullptr)));
    unsigned char* cursor = encoded.data();
    i2d_X509(Native(), &cursor);
    return encoded;
}

} // namespace Engine
