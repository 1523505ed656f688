#include "outgame/quests/top/QuestTopScene.h"

namespace Velk {

VELK_REGISTER(QuestTopScene) {}
VELK_REGISTER(QuestTopSceneParameter) {
    VELK_FIELDS(SelectedQuestParam);
}

void QuestTopScene::Back() {
    if (const Ptr<Parameter> param = Param())
        param->OnBack(true);
    PlaceholderScene::Back();
}

} // namespace Velk
