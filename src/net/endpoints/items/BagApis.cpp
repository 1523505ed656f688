/*
 * Names the structs of the three bag calls to VELK_RECORD. The replies here spell
 * UserGeneralItemDataset with a small s.
 */
#include "net/endpoints/items/BagApis.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(BagSellRequest, UserGeneralItems);
VELK_RECORD(BagSellResponse, UserGeneralItemDataset, UserPartyUnits, UserFarmAssignDataSet, HomeMotions);
VELK_RECORD(BagUseRequest, GeneralItems);
VELK_RECORD(BagUseResponse, UserGeneralItemDataset);
VELK_RECORD(BagScanRequest, GeneralItemType, UserGeneralItemIds);
VELK_RECORD(BagScanResponse, UserGeneralItemDataset);

} // namespace Velk
