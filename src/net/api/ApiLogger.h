#pragma once

#include "net/api/Api.h"

namespace Nivora::Net {

class MsgPackFormatter;

/// Writes requests and responses to the engine's log, with every token and secret field masked.
class ApiLogger : public Object {
public:
    ApiLogger();

    void LogRequest(const ApiBase& api, const ApiRequest& request, const MsgPackFormatter& formatter) const;
    void LogResponse(const ApiBase& api, const ApiResponse& response, const MsgPackFormatter& formatter) const;

    /// A line to each header.
    static std::string Describe(const HttpHeaders& headers);

    /// On in debug builds.
    bool enabled;
};

} // namespace Nivora::Net
