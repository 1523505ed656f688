#include "ingame/boss/BossScenes.h"

namespace Velk {

VELK_REGISTER(BossEncountDirectionScene) {}
VELK_REGISTER(BossDefeatScene) {}

} // namespace Velk
