#include "outgame/quests/ranking/RankingQuestScenes.h"

#include "app/shell/GameManager.h"
#include "data/boot/FixedDataRecords.h"
#include "net/session/ServerTime.h"

namespace Velk {

VELK_REGISTER(RankingQuestTopScene) {}
VELK_REGISTER(RankingQuestTopScene::Parameter) {}
VELK_REGISTER(RankingQuestHistoryScene) {}
VELK_REGISTER(RankingQuestHistoryScene::Parameter) {}

bool RankingQuestSchedule::IsLastOriginalRankingQuestExpired() {
    return GameManager::IsValid() &&
           MasterPartialDataModel::IsLastOriginalRankingQuestExpired(GameManager::I()->GetServerTime()->Get());
}

void RankingQuestTopScene::FinishImpl() {
    if (Param().Is<Ptr<Parameter>>())
        Param().As<Ptr<Parameter>>()->OnComplete();
}

void RankingQuestHistoryScene::FinishImpl() {
    if (Param().Is<Ptr<Parameter>>())
        Param().As<Ptr<Parameter>>()->OnFinish();
}

} // namespace Velk
