#include "outgame/quests/result/ScenarioQuestClearDialogScene.h"

namespace Velk {

VELK_REGISTER(ScenarioQuestClearDialogScene::SceneParam) {}

} // namespace Velk
