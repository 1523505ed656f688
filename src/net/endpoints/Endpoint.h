#pragma once

#include "engine/core/Enum.h"
#include "engine/core/strings/TextLiteral.h"
#include "net/api/Api.h"

#include <array>
#include <span>

namespace Velk {

/// How an endpoint departs from the usual: a bearer token, no manifest header, and errors handled.
enum class ApiFlags {
    None = 0,
    NoToken = 1,
    SendsManifest = 2,
    IgnoresErrors = 4
};
VELK_FLAGS(ApiFlags);

/// The members of its response that an endpoint's success reads, by their names in the record. The wire marks none
/// required, so an answer that lacks one of them is as unreadable as one that does not decode: it fails, and nothing
/// of it is taken in.
template <TextLiteral... Members>
struct Reads {
    static constexpr std::array<std::string_view, sizeof...(Members)> NAMES{Members.View()...};
};

template <HttpMethod Verb, TextLiteral Route, class TRequestData, class TResponseData, ApiFlags Flags,
          class TReads = Reads<>>
class Endpoint : public Net::Api<TRequestData, TResponseData> {
public:
    static_assert(std::string_view(Route.text).starts_with("/api/"));

    std::span<const std::string_view> SuccessMembers() const final { return TReads::NAMES; }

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
///
/// and one whose success reads members of its response names them after its flags:
///
///     using BagSellApi =
///         PostApi<"/api/bag/sell", BagSellRequest, BagSellResponse, ApiFlags::None, Reads<"UserGeneralItemDataset">>;
template <TextLiteral Route, class TRequestData, class TResponseData, ApiFlags Flags = ApiFlags::None,
          class TReads = Reads<>>
using GetApi = Endpoint<HttpMethod::Get, Route, TRequestData, TResponseData, Flags, TReads>;

template <TextLiteral Route, class TRequestData, class TResponseData, ApiFlags Flags = ApiFlags::None,
          class TReads = Reads<>>
using PostApi = Endpoint<HttpMethod::Post, Route, TRequestData, TResponseData, Flags, TReads>;

} // namespace Velk
