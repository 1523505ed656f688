#pragma once

#include "engine/http/HttpMessages.h"

#include <map>

namespace DevServer {

/// A request as it arrived.
struct Request {
    std::string method;
    std::string path;
    /// The path with its query, undecoded.
    std::string target;
    std::map<std::string, std::string> query;
    Engine::HttpHeaders headers;
    std::string body;
};

/// How the client is to react to an error.
enum class ErrorType {
    Default = 0,
    Notification = 1,
    Retryable = 2,
    BackToTitle = 3,
    DeleteToken = 4,
    TransferErrorCode = 5,
    OutdatedVersion = 1000,
};

struct Answer {
    int status = 200;
    std::string contentType = "application/msgpack";
    std::map<std::string, std::string> headers;
    std::string body;
    /// When set, the body is streamed from this file.
    std::filesystem::path file;

    /// A success whose body is the JSON text as MessagePack.
    static Answer FromJson(std::string_view json);
    static Answer Error(ErrorType type, const std::string& message, int status = 422);
};

} // namespace DevServer
