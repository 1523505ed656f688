#pragma once

#include "engine/crypto/Bytes.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

namespace Engine {

class ICertificateVerifier;

enum class HttpMethod {
    Get = 0,
    Head = 1,
    Post = 2,
    Put = 3,
    Delete = 4,
    Patch = 5,
    Merge = 6,
    Options = 7
};

/// The method as it is written on the wire: "GET".
const char* HttpMethodName(HttpMethod method);
/// False for Get and Head.
bool HasBody(HttpMethod method);

/// Headers in the order they were first given. Names are compared without regard to case.
class HttpHeaders {
public:
    struct Header {
        std::string name;
        std::vector<std::string> values;
    };

    /// Replaces the values of the name. Throws ArgumentException for text that would break out of its line.
    void Set(std::string_view name, std::string_view value);
    /// Adds one more value to the name.
    void Add(std::string_view name, std::string_view value);
    void Remove(std::string_view name);
    std::optional<std::string> First(std::string_view name) const;

    bool empty() const { return m_Headers.empty(); }
    auto begin() const { return m_Headers.begin(); }
    auto end() const { return m_Headers.end(); }

private:
    std::vector<Header> m_Headers;
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;
    Bytes body;
    /// Real time; zero means no limit. `timeout` covers the whole transfer.
    std::chrono::milliseconds connectTimeout{0};
    std::chrono::milliseconds timeout{0};
    /// When set, the body of a successful answer streams into this file instead of memory. A transfer that does
    /// not succeed leaves no file.
    std::filesystem::path downloadPath;
    /// Adds checks of its own to the standard verification, which nothing turns off.
    std::shared_ptr<const ICertificateVerifier> verifier;
};

enum class HttpOutcome {
    /// The whole answer arrived, whatever its status.
    Answered = 0,
    TimedOut = 1,
    Aborted = 2,
    /// No connection, a refused certificate, an answer cut short, or a file that could not be written.
    Failed = 3,
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::Failed;
    /// 0 when no status line arrived.
    int statusCode = 0;
    std::string statusMessage;
    /// Named in lower case.
    HttpHeaders headers;
    /// Already inflated when it travelled as gzip.
    Bytes body;
    /// What went wrong; empty exactly when IsSuccess.
    std::string error;

    bool IsSuccess() const { return outcome == HttpOutcome::Answered && IsSuccessStatus(statusCode); }
    /// 200 to 299, and 304.
    static bool IsSuccessStatus(int statusCode);
};

} // namespace Engine
