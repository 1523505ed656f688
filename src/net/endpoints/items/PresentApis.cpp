/*
 * Names the structs of the present box calls to VELK_RECORD. Request and reply use different names
 * for the page in the receive calls: CurrentPage goes out and DisplayPage comes back.
 */
#include "net/endpoints/items/PresentApis.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(PresentListRequest, Refresh, DisplayPage, IsFilterChanged, SortType, GeneralItemTypeFilters);
VELK_RECORD(PresentListResponse, UserPresents, ExpiredUserPresents, DisplayPage, TotalPage, GeneralItemDataSet,
            PresentCount);
VELK_RECORD(PresentHistoryRequest);
VELK_RECORD(PresentHistoryResponse, UserPresents, MaxCount, GeneralItemDataSet);
VELK_RECORD(PresentReceiveRequest, UserPresentId, CurrentPage, SortType, GeneralItemTypeFilters);
VELK_RECORD(PresentReceiveResponse, ReceiveStatus, NextUserPresents, DisplayPage, TotalPage, UserGeneralItemDataSet,
            GeneralItemDataSet);
// Differs from the single receive in its first field, which is the array UserPresentIds and not
// one id.
VELK_RECORD(PresentReceiveAllRequest, UserPresentIds, CurrentPage, SortType, GeneralItemTypeFilters);
VELK_RECORD(PresentReceiveAllResponse, ReceivedUserPresentIds, ReceiveStatuses, NextUserPresents, DisplayPage,
            TotalPage, UserGeneralItemDataSet, GeneralItemDataSet);

} // namespace Velk
