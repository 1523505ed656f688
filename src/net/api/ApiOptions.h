#pragma once

#include "engine/http/ICertificateVerifier.h"
#include "net/api/MsgPackFormatter.h"

namespace Nivora::Net {

class ApiLogger;

/// The options of an ApiHandler. A helper that was not given is made at its first use.
class ApiOptions : public Object {
public:
    const Ptr<ApiLogger>& Logger();
    const Ptr<MsgPackFormatter>& Serializer();
    /// Decodes error bodies.
    const Ptr<MsgPackFormatter>& ErrorSerializer();
    const std::shared_ptr<const ICertificateVerifier>& CertificateVerifyer();

    Ptr<ApiLogger> logger;
    Ptr<MsgPackFormatter> serializer;
    Ptr<MsgPackFormatter> errorSerializer;
    std::shared_ptr<const ICertificateVerifier> certificateVerifyer;

    std::chrono::milliseconds ConnectTimeout = std::chrono::seconds(10);
    std::chrono::milliseconds Timeout = std::chrono::seconds(10);
    int ConcurrentRequestLimit = 1;
    /// The queue's first capacity, not a limit.
    int MaxRequests = 32;
    int MaxRetryCount = 3;
};

} // namespace Nivora::Net
