#include "ingame/hud/UISkillChain.h"

namespace Velk {

VELK_REGISTER(UISkillChain) {}

} // namespace Velk
