/*
 * Names HTTP methods, judges status codes and keeps a header list whose lookups share one
 * case-blind match.
 */
#include "engine/http/HttpMessages.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Engine {
namespace {

// The predicate holds only a view of the name, so it must not outlive that text. The letters go in
// as unsigned char because tolower is undefined for negative values.
auto Named(std::string_view name) {
    return [name](const HttpHeaders::Header& header) {
        const auto lower = [](unsigned char letter) { return std::tolower(letter); };
        return std::ranges::equal(header.name, name, {}, lower, lower);
    };
}

bool BreaksLine(std::string_view text) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero byte in the set; a plain literal would end before it.
    return text.find_first_of("\r\n\0"sv) != std::string_view::npos;
}

} // namespace

const char* HttpMethodName(HttpMethod method) {
    // Ordered by enum value, so Put, which is 3, gives the fourth name. A value beyond the table
    // makes at() throw.
    static constexpr std::array NAMES = {"GET", "HEAD", "POST", "PUT", "DELETE", "PATCH", "MERGE", "OPTIONS"};
    return NAMES.at(static_cast<std::size_t>(method));
}

bool HasBody(HttpMethod method) {
    return method != HttpMethod::Get && method != HttpMethod::Head;
}

void HttpHeaders::Set(std::string_view name, std::string_view value) {
    // Clearing only the values keeps the header's place in the order.
    if (const auto header = std::ranges::find_if(m_Headers, Named(name)); header != m_Headers.end())
        header->values.clear();
    Add(name, value);
}

void HttpHeaders::Add(std::string_view name, std::string_view value) {
    if (BreaksLine(name) || BreaksLine(value))
        throw ArgumentException("A header cannot hold a line break.");

    auto header = std::ranges::find_if(m_Headers, Named(name));
    if (header == m_Headers.end())
        header = m_Headers.insert(header, {std::string(name), {}});
    header->values.emplace_back(value);
}

void HttpHeaders::Remove(std::string_view name) {
    std::erase_if(m_Headers, Named(name));
}

std::optional<std::string> HttpHeaders::First(std::string_view name) const {
    const auto header = std::ranges::find_if(m_Headers, Named(name));
    if (header == m_Headers.end() || header->values.empty())
        return std::nullopt;
    return header->values.front();
}

bool HttpResponse::IsSuccessStatus(int statusCode) {
    constexpr int NOT_MODIFIED = 304;
    // Integer division turns 204 into 2, but 301 into 3 and a missing status, 0, into 0.
    return statusCode / 100 == 2 || statusCode == NOT_MODIFIED;
}

} // namespace Engine
