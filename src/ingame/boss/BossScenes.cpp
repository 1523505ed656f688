/*
 * Registers the scene class of BossScenes.h without listing any members.
 */
#include "ingame/boss/BossScenes.h"

namespace Velk {

VELK_REGISTER(BossEncountDirectionScene) {}

} // namespace Velk
