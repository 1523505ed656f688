#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The pieces of an absolute address, still percent-encoded.
struct Url {
    std::string scheme;
    std::string host;
    /// Empty when the address names none.
    std::string port;
    std::string path;
    /// Without the "?".
    std::string query;

    /// None when the text is no absolute address.
    static std::optional<Url> Parse(const std::string& text);
    /// Turns every "%XX" into its byte.
    static std::string Unescape(std::string_view text);

    std::string ToString() const;
};

/// The Unix seconds of a date as HTTP headers write it; none for other text.
std::optional<std::int64_t> ParseHttpDate(const std::string& text);

} // namespace Engine
