/*
 * Declares three POST calls whose answers are empty, so success itself is the whole result. Error
 * reports and the contact form go without a token and work before sign-in; NtcCheckApi needs one.
 */
#pragma once

#include "data/account/AccountRecords.h"
#include "net/endpoints/Endpoint.h"

// Error reports, the contact form and checks.

namespace Velk {

// IgnoresErrors keeps a report that fails to send from being handled as one more error.
struct ClientErrorRegisterRequest final : Model {
    WireString Message;
    WireString Trace;
};
struct ClientErrorRegisterResponse final : Model {};
using ClientErrorRegisterApi = PostApi<"/api/client-error/register", ClientErrorRegisterRequest,
                                       ClientErrorRegisterResponse, ApiFlags::NoToken | ApiFlags::IgnoresErrors>;

struct ContactSendRequest final : Model {
    Ptr<ContactFormModel> ContactForm;
};
struct ContactSendResponse final : Model {};
using ContactSendApi = PostApi<"/api/contact/send", ContactSendRequest, ContactSendResponse, ApiFlags::NoToken>;

struct NtcCheckRequest final : Model {
    WireString Data;
};
struct NtcCheckResponse final : Model {};
using NtcCheckApi = PostApi<"/api/ntc/check", NtcCheckRequest, NtcCheckResponse>;

} // namespace Velk
