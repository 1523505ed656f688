#include "outgame/quests/rank/RankQuestStampScene.h"

namespace Velk {

VELK_REGISTER(RankQuestStampScene) {}
VELK_REGISTER(RankQuestStampScene::Parameter) {}

} // namespace Velk
