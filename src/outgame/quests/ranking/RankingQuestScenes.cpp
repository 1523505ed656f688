#include "outgame/quests/ranking/RankingQuestScenes.h"

namespace Velk {

VELK_REGISTER(RankingQuestTopScene) {}
VELK_REGISTER(RankingQuestTopScene::Parameter) {}
VELK_REGISTER(RankingQuestHistoryScene) {}
VELK_REGISTER(RankingQuestHistoryScene::Parameter) {}

} // namespace Velk
