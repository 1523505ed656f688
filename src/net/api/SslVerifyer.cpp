#include "net/api/SslVerifyer.h"

namespace Nivora::Net {

bool SslVerifyer::IsValid(const std::string&, std::span<const Certificate> certs) const {
    return std::ranges::none_of(certs,
                                [](const Certificate& cert) { return cert.IsSelfSigned() || cert.HasExpired(); });
}

} // namespace Nivora::Net
