#pragma once

#include "assets/resources/AssetHolderBase.h"
#include "framework/core/Locker.h"
#include "ingame/gimmicks/DynamicGimmickType.h"

namespace Velk {

/// Owns the gimmicks of the loaded map.
class GimmickController : public Object {
public:
    /// Pauses every interactive gimmick until the handle is disposed; locks count.
    [[nodiscard]] Ptr<LockHandle> HandledLock() {
        VELK_PENDING("GimmickController::HandledLock");
        return nullptr;
    }

    /// Loads the templates of the dynamic gimmicks that attacks set up, and hands over their holders.
    Routine LoadDynamicGimmick(std::vector<DynamicGimmickType> /*types*/,
                               Action<std::vector<Ptr<AssetHolderBase>>> /*onLoaded*/) {
        VELK_PENDING("GimmickController::LoadDynamicGimmick");
        return {};
    }
};

} // namespace Velk
