/*
 * Declares the three emblem calls, all sent by POST, and the categories by which the list is
 * requested.
 */
#pragma once

#include "data/account/UserAttributeModel.h"
#include "data/social/EmblemRecords.h"
#include "net/endpoints/Endpoint.h"

// The titles that a player can wear.

namespace Velk {

VELK_ENUM(EmblemCategory, Challenge = 1, Story = 2, Event = 3);

struct EmblemListRequest final : Model {
    // Starts at zero, which is none of the three categories (1, 2 and 3), so a caller that wants
    // one of them has to set it.
    EmblemCategory Category{};
    bool CheckOpen = false;
};
struct EmblemListResponse final : Model {
    WireArray<Ptr<UserEmblemModel>> UserEmblems;
    WireArray<Ptr<EmblemModel>> Emblems;
};
using EmblemListApi = PostApi<"/api/emblem/list", EmblemListRequest, EmblemListResponse, ApiFlags::SendsManifest>;

struct EmblemSetRequest final : Model {
    // A string, whereas EmblemUpdateNewRequest takes its emblem ids as 32-bit integers. The two
    // kinds of id cannot stand in for each other.
    WireString UserEmblemId;
};
struct EmblemSetResponse final : Model {
    Ptr<UserAttributeModel> UserAttribute;
};
using EmblemSetApi = PostApi<"/api/emblem/set", EmblemSetRequest, EmblemSetResponse>;

struct EmblemUpdateNewRequest final : Model {
    WireArray<std::int32_t> EmblemIds;
};
struct EmblemUpdateNewResponse final : Model {};
using EmblemUpdateNewApi = PostApi<"/api/emblem/update-new", EmblemUpdateNewRequest, EmblemUpdateNewResponse>;

} // namespace Velk
