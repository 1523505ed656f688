/*
 * Builds success and error answers with MessagePack bodies; an error repeats its HTTP status as
 * "code" in the body.
 */
#include "devserver/Messages.h"

#include "devserver/Json.h"

namespace DevServer {

Answer Answer::FromJson(std::string_view json) {
    return {.body = Pack(Json::parse(json))};
}

Answer Answer::Error(ErrorType type, const std::string& message, int status) {
    return {.status = status, .body = Pack({{"message", message}, {"code", status}, {"type", type}})};
}

} // namespace DevServer
