#include "net/api/ApiLogger.h"

#include "data/record/RecordWire.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "engine/core/strings/Strings.h"
#include "engine/http/Url.h"
#include "net/api/DebugBuild.h"
#include "net/api/MsgPackFormatter.h"

namespace Nivora::Net {
namespace {

bool CarriesToken(std::string_view header) {
    return Strings::EqualsIgnoreCase(header, "Authorization") || Strings::EqualsIgnoreCase(header, "User-Token");
}

std::string MaskedUri(const ApiBase& api, const ApiRequest& request) {
    const std::size_t query = request.Uri().find('?');
    if (query == std::string::npos) {
        return request.Uri();
    }
    return request.Uri().substr(0, query + 1) + Velk::BuildQuery(api.RequestRecord(), Velk::Secrets::Mask);
}

std::string DescribeBody(const MsgPackFormatter& formatter, const Velk::RecordSchema& schema, const Bytes& body) {
    return body.empty() ? "" : formatter.ToJson(schema, body);
}

} // namespace

ApiLogger::ApiLogger() : enabled(IS_DEBUG_BUILD) {}

void ApiLogger::LogRequest(const ApiBase& api, const ApiRequest& request, const MsgPackFormatter& formatter) const {
    if (!enabled) {
        return;
    }
    EngineLog::Info(Format("[ApiRequest] {0} {1}\n{2}\n\n{3}\n", HttpMethodName(request.Method()),
                           Url::Unescape(MaskedUri(api, request)), request.DumpHeaders(),
                           DescribeBody(formatter, api.RequestRecord().Schema(), request.RawData())));
}

void ApiLogger::LogResponse(const ApiBase& api, const ApiResponse& response, const MsgPackFormatter& formatter) const {
    if (!enabled) {
        return;
    }
    const ApiRequest& request = *response.Request;
    const bool isPacked =
        response.Headers.First("Content-Type").value_or("").starts_with(MsgPackFormatter::CONTENT_TYPE);
    const Velk::RecordSchema& schema = response.IsSuccess() ? api.ResponseSchema() : Velk::SchemaOf<ApiError>();

    std::string text = Format("[ApiResponse] {0} {1}\n", HttpMethodName(request.Method()), MaskedUri(api, request));
    text += Format("{0} {1}  ({2} ms)\n", response.StatusCode, response.StatusMessage, response.ElapsedMilliseconds);
    text += Describe(response.Headers) + "\n\n";
    text += isPacked ? DescribeBody(formatter, schema, response.RawData) : std::string(AsText(response.RawData));
    EngineLog::Info(text);
}

std::string ApiLogger::Describe(const HttpHeaders& headers) {
    std::string text;
    for (const auto& [name, values] : headers) {
        text += name + ": " + (CarriesToken(name) ? std::string(Velk::SECRET_MASK) : Strings::Join(values, ",")) + "\n";
    }
    return text;
}

} // namespace Nivora::Net
