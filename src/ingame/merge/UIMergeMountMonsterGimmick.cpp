/*
 * Registers the merge HUD component type; the registration's own body is empty.
 */
#include "ingame/merge/UIMergeMountMonsterGimmick.h"

namespace Velk {

VELK_REGISTER(UIMergeMountMonsterGimmick) {}

} // namespace Velk
