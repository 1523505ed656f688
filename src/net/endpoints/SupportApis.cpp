/*
 * Registers the fields of the error report, contact and check messages; the three responses have
 * none.
 */
#include "net/endpoints/SupportApis.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(ClientErrorRegisterRequest, Message, Trace);
VELK_RECORD(ClientErrorRegisterResponse);
VELK_RECORD(ContactSendRequest, ContactForm);
VELK_RECORD(ContactSendResponse);
VELK_RECORD(NtcCheckRequest, Data);
VELK_RECORD(NtcCheckResponse);

} // namespace Velk
