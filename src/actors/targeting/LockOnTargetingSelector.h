#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

/// The lock-on module: the candidates, the locked enemy and the change between them.
class LockOnTargetingSelector : public CharacterModule {
public:
    LockOnTargetingSelector() { VELK_PENDING("LockOnTargetingSelector"); }
};

} // namespace Velk
