#include "net/api/ApiOptions.h"

#include "net/api/ApiLogger.h"
#include "net/api/SslVerifyer.h"

namespace Nivora::Net {
namespace {

template <class T>
const Ptr<T>& GivenOrDefault(Ptr<T>& helper) {
    if (!helper) {
        helper = Make<T>();
    }
    return helper;
}

} // namespace

const Ptr<ApiLogger>& ApiOptions::Logger() {
    return GivenOrDefault(logger);
}

const Ptr<MsgPackFormatter>& ApiOptions::Serializer() {
    return GivenOrDefault(serializer);
}

const Ptr<MsgPackFormatter>& ApiOptions::ErrorSerializer() {
    return GivenOrDefault(errorSerializer);
}

const std::shared_ptr<const ICertificateVerifier>& ApiOptions::CertificateVerifyer() {
    if (!certificateVerifyer) {
        certificateVerifyer = std::make_shared<SslVerifyer>();
    }
    return certificateVerifyer;
}

} // namespace Nivora::Net
