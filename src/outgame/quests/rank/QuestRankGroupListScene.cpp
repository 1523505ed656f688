#include "outgame/quests/rank/QuestRankGroupListScene.h"

namespace Velk {

VELK_REGISTER(QuestRankGroupListScene) {}
VELK_REGISTER(QuestRankGroupListSceneParam) {}

} // namespace Velk
