#pragma once

#include "engine/core/Enum.h"
#include "engine/core/strings/TextLiteral.h"
#include "net/api/Api.h"

namespace Velk {

/// How an endpoint departs from the usual: a bearer token, no manifest header, and errors handled.
enum class ApiFlags {
    None = 0,
    NoToken = 1,
    SendsManifest = 2,
    IgnoresErrors = 4
};
VELK_FLAGS(ApiFlags);

template <HttpMethod Verb, TextLiteral Route, class TRequestData, class TResponseData, ApiFlags Flags>
class Endpoint : public Net::Api<TRequestData, TResponseData> {
public:
    static_assert(std::string_view(Route.text).starts_with("/api/"));

    Endpoint() {
        this->Method = Verb;
        this->Path = Route.text;
        this->Authorize = !HasFlag(Flags, ApiFlags::NoToken);
        this->CheckAssetBundleManifest = HasFlag(Flags, ApiFlags::SendsManifest);
        this->IgnoreError = HasFlag(Flags, ApiFlags::IgnoresErrors);
    }
};

/// An endpoint is one declaration, and costs nothing to compile until it is used:
///
///     using TipListApi = GetApi<"/api/tip/list", TipListRequest, TipListResponse>;
template <TextLiteral Route, class TRequestData, class TResponseData, ApiFlags Flags = ApiFlags::None>
using GetApi = Endpoint<HttpMethod::Get, Route, TRequestData, TResponseData, Flags>;

template <TextLiteral Route, class TRequestData, class TResponseData, ApiFlags Flags = ApiFlags::None>
using PostApi = Endpoint<HttpMethod::Post, Route, TRequestData, TResponseData, Flags>;

} // namespace Velk
