/*
 * Declares the calls that page through the presents, show past ones and receive one or several.
 * The receive calls send the page, sort order and filters along with the ids, and their replies
 * bring the next presents and page counts, so the box can be redrawn without another list call.
 */
#pragma once

#include "data/account/MenuRecords.h"
#include "data/items/GeneralItemDataSetModel.h"
#include "data/items/ItemEnums.h"
#include "data/items/UserGeneralItemModel.h"
#include "net/endpoints/Endpoint.h"

// The present box.

namespace Velk {

// Starts at 1, so a request left at its {} default holds 0, which is neither order.
VELK_ENUM(SortType, ObtainingOrder = 1, ExpiringOrder = 2);

VELK_ENUM(ReceiveStatus, Received = 1, Expired = 2, Limited = 3);

struct PresentListRequest final : Model {
    bool Refresh = false;
    // Optional, so a request can leave the page unsaid, which is different from asking for page 0.
    std::optional<std::int32_t> DisplayPage;
    bool IsFilterChanged = false;
    // Written with Velk:: because the field has the same name as its type; inside the struct the
    // bare name would come to mean the field.
    Velk::SortType SortType{};
    WireArray<GeneralItemType> GeneralItemTypeFilters;
};
struct PresentListResponse final : Model {
    WireArray<Ptr<UserPresentModel>> UserPresents;
    WireArray<Ptr<UserPresentModel>> ExpiredUserPresents;
    std::int32_t DisplayPage = 0;
    std::int32_t TotalPage = 0;
    Ptr<GeneralItemDataSetModel> GeneralItemDataSet;
    std::int32_t PresentCount = 0;
};
using PresentListApi = GetApi<"/api/present/list", PresentListRequest, PresentListResponse, ApiFlags::SendsManifest>;

struct PresentHistoryRequest final : Model {};
struct PresentHistoryResponse final : Model {
    WireArray<Ptr<UserPresentModel>> UserPresents;
    std::int32_t MaxCount = 0;
    Ptr<GeneralItemDataSetModel> GeneralItemDataSet;
};
using PresentHistoryApi =
    GetApi<"/api/present/history", PresentHistoryRequest, PresentHistoryResponse, ApiFlags::SendsManifest>;

struct PresentReceiveRequest final : Model {
    WireString UserPresentId;
    std::int32_t CurrentPage = 0;
    Velk::SortType SortType{};
    WireArray<GeneralItemType> GeneralItemTypeFilters;
};
struct PresentReceiveResponse final : Model {
    // Starts as 0, which is not Received, so an unfilled reply is not taken for a success.
    Velk::ReceiveStatus ReceiveStatus{};
    WireArray<Ptr<UserPresentModel>> NextUserPresents;
    std::int32_t DisplayPage = 0;
    std::int32_t TotalPage = 0;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
    Ptr<GeneralItemDataSetModel> GeneralItemDataSet;
};
using PresentReceiveApi = PostApi<"/api/present/receive", PresentReceiveRequest, PresentReceiveResponse, ApiFlags::None,
                                  Reads<"NextUserPresents", "UserGeneralItemDataSet">>;

struct PresentReceiveAllRequest final : Model {
    WireArray<WireString> UserPresentIds;
    std::int32_t CurrentPage = 0;
    Velk::SortType SortType{};
    WireArray<GeneralItemType> GeneralItemTypeFilters;
};
struct PresentReceiveAllResponse final : Model {
    // The ids and the statuses are two separate arrays, and the struct does not tie their lengths
    // together. Check both sizes before pairing entries by index.
    WireArray<WireString> ReceivedUserPresentIds;
    WireArray<ReceiveStatus> ReceiveStatuses;
    WireArray<Ptr<UserPresentModel>> NextUserPresents;
    // Take the page to show from here and not from the CurrentPage that was sent.
    std::int32_t DisplayPage = 0;
    std::int32_t TotalPage = 0;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
    Ptr<GeneralItemDataSetModel> GeneralItemDataSet;
};
using PresentReceiveAllApi =
    PostApi<"/api/present/receive-all", PresentReceiveAllRequest, PresentReceiveAllResponse, ApiFlags::None,
            Reads<"ReceivedUserPresentIds", "ReceiveStatuses", "NextUserPresents", "UserGeneralItemDataSet">>;

} // namespace Velk
