#include "ingame/hud/UIQuestGoal.h"

namespace Velk {

VELK_REGISTER(UIQuestGoal) {}

} // namespace Velk
