/*
 * Registers the fields of the master-data request and response as records.
 */
#include "net/masterdata/DataLoadApi.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(DataLoadRequest, Version, DataType, IsPc);
VELK_RECORD(DataLoadResponse, DataSet);

} // namespace Velk
