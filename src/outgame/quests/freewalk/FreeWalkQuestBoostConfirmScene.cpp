#include "outgame/quests/freewalk/FreeWalkQuestBoostConfirmScene.h"

namespace Velk {

VELK_REGISTER(FreeWalkQuestBoostConfirmScene) {}

} // namespace Velk
