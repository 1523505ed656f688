#pragma once

#include "engine/core/Enum.h"

namespace Velk {

/// The kind of a server error, which decides how the client goes on.
VELK_ENUM(ErrorType, Default = 0, Notification = 1, Retryable = 2, BackToTitle = 3, DeleteToken = 4,
          TransferErrorCode = 5, OutdatedVersion = 1000);

} // namespace Velk
