#include "ingame/flow/InGameManager.h"

namespace Velk {

InGameMode InGameManager::Mode() const {
    VELK_PENDING("InGameManager::Mode");
    return InGameMode::Single;
}

float InGameManager::GetGroundHeight(const Vector3& position) const {
    VELK_PENDING("InGameManager::GetGroundHeight");
    return position.y;
}

} // namespace Velk
