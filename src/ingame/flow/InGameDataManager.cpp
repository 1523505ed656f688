#include "ingame/flow/InGameDataManager.h"

namespace Velk {

VELK_REGISTER(InGameDataManager) {}

void InGameDataManager::Init() {
    VELK_PENDING("InGameDataManager::Init");
}

} // namespace Velk
