/*
 * Registers the records for listing emblems, setting one and updating the new ones, with their
 * fields in declaration order.
 */
#include "net/endpoints/progress/EmblemApis.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(EmblemListRequest, Category, CheckOpen);
VELK_RECORD(EmblemListResponse, UserEmblems, Emblems);
VELK_RECORD(EmblemSetRequest, UserEmblemId);
VELK_RECORD(EmblemSetResponse, UserAttribute);
VELK_RECORD(EmblemUpdateNewRequest, EmblemIds);
VELK_RECORD(EmblemUpdateNewResponse);

} // namespace Velk
