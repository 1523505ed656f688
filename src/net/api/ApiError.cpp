/*
 * Registers the error record's members and builds its empty form and the exception that carries
 * it.
 */
#include "net/api/ApiError.h"

#include "data/record/RecordRegistration.h"

namespace Nivora::Net {

VELK_RECORD(ApiError, Message, Code, Type, File, Line, Trace);

Ptr<ApiError> ApiError::Empty() {
    const auto error = Make<ApiError>();
    error->Message = error->File = error->Trace = "";
    return error;
}

// The base is built first, so the message is read before the error is moved; the error must not be
// null.
ApiResponseException::ApiResponseException(Ptr<ApiError> error, bool isTakenByCaller)
    : Exception(error->Message), m_Error(std::move(error)), m_IsTakenByCaller(isTakenByCaller) {}

} // namespace Nivora::Net
