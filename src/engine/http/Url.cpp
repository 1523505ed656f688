/*
 * Splits, joins and decodes addresses and reads HTTP dates with libcurl's parsers, giving the
 * memory that curl allocates to owners that free it.
 */
#include "engine/http/Url.h"

#include <curl/curl.h>
#include <memory>

namespace Engine {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

std::string Piece(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    // A missing part leaves text null, which becomes an empty string.
    curl_url_get(url, part, &text, 0);
    const CurlText owner(text, curl_free);
    return text ? text : "";
}

} // namespace

std::optional<Url> Url::Parse(const std::string& text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    // The flag admits schemes that curl itself cannot transfer.
    if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;
    return Url{.scheme = Piece(url.get(), CURLUPART_SCHEME),
               .host = Piece(url.get(), CURLUPART_HOST),
               .port = Piece(url.get(), CURLUPART_PORT),
               .path = Piece(url.get(), CURLUPART_PATH),
               .query = Piece(url.get(), CURLUPART_QUERY)};
}

std::string Url::Unescape(std::string_view text) {
    // Curl takes a length of 0 to mean a zero-terminated string, which a view need not be.
    if (text.empty())
        return {};
    int length = 0;
    const CurlText plain(curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length), curl_free);
    // Passing the length keeps decoded zero bytes: "%00" gives a string of one byte.
    return std::string(plain.get(), static_cast<std::size_t>(length));
}

std::string Url::ToString() const {
    return scheme + "://" + host + (port.empty() ? "" : ":" + port) + path + (query.empty() ? "" : "?" + query);
}

std::optional<std::int64_t> ParseHttpDate(const std::string& text) {
    const std::time_t seconds = curl_getdate(text.c_str(), nullptr);
    // Curl reports unreadable text as -1, so dates before 1970 count as none too.
    if (seconds < 0)
        return std::nullopt;
    return seconds;
}

} // namespace Engine
