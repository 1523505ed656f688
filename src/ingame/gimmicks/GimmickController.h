#pragma once

#include "framework/core/Locker.h"

namespace Velk {

/// Owns the gimmicks of the loaded map.
class GimmickController : public Object {
public:
    /// Pauses every interactive gimmick until the handle is disposed; locks count.
    [[nodiscard]] Ptr<LockHandle> HandledLock() {
        VELK_PENDING("GimmickController::HandledLock");
        return nullptr;
    }
};

} // namespace Velk
