#include "ingame/hud/UIExSkillCutIn.h"

namespace Velk {

VELK_REGISTER(UIExSkillCutIn) {}

} // namespace Velk
