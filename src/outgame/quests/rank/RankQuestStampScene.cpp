#include "outgame/quests/rank/RankQuestStampScene.h"

namespace Velk {

VELK_REGISTER(RankQuestStampScene) {}
VELK_REGISTER(RankQuestStampScene::Parameter) {}

void RankQuestStampScene::FinishImpl() {
    if (Param().Is<Ptr<Parameter>>())
        Param().As<Ptr<Parameter>>()->OnComplete();
}

} // namespace Velk
