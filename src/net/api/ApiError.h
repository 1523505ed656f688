#pragma once

#include "data/record/Model.h"

namespace Nivora::Net {

/// The body of a failed call.
struct ApiError final : Velk::Model {
    /// For the player.
    Velk::WireString Message;
    std::int32_t Code = 0;
    /// A Velk::ErrorType.
    std::int32_t Type = 0;
    Velk::WireString File;
    std::int32_t Line = 0;
    Velk::WireString Trace;

    static Ptr<ApiError> Empty();
};

/// Carries a server error inside a failed future.
class ApiResponseException : public Exception {
public:
    /// `isTakenByCaller`: the caller's own error handler has dealt with it, so nobody else need.
    explicit ApiResponseException(Ptr<ApiError> error, bool isTakenByCaller = false);

    const Ptr<ApiError>& Error() const { return m_Error; }
    bool IsTakenByCaller() const { return m_IsTakenByCaller; }

private:
    Ptr<ApiError> m_Error;
    bool m_IsTakenByCaller = false;
};

} // namespace Nivora::Net
