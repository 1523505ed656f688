#include "ingame/flow/InGameManager.h"

namespace Velk {

InGameMode InGameManager::Mode() const {
    VELK_PENDING("InGameManager::Mode");
    return InGameMode::Single;
}

} // namespace Velk
