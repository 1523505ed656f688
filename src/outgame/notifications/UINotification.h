#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Locker.h"

namespace Velk {

class UINotification : public Component {
public:
    Ptr<LockHandle> Suppress() {
        VELK_PENDING("UINotification::Suppress");
        return nullptr;
    }
};

} // namespace Velk
