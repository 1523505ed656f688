#include "outgame/quests/rank/QuestRankUpPopupScene.h"

namespace Velk {

VELK_REGISTER(QuestRankUpPopupParameter) {}
VELK_REGISTER(QuestRankUpPopupScene) {}

} // namespace Velk
