#include "outgame/quests/directions/QuestUnlockRankupQuestScene.h"

namespace Velk {

VELK_REGISTER(QuestUnlockRankupQuestParameter) {}
VELK_REGISTER(QuestUnlockRankupQuestScene) {}

} // namespace Velk
