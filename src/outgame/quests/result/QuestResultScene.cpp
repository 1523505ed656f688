#include "outgame/quests/result/QuestResultScene.h"

#include "data/items/GeneralItemModel.h"
#include "data/stages/QuestResultRecords.h"
#include "ingame/quests/QuestManager.h"
#include "ingame/quests/QuestRewardRecords.h"

namespace Velk {

VELK_REGISTER(QuestResultParameter) {}
VELK_REGISTER(QuestResultScene) {}

void QuestResultParameter::InvokeRetry() const {
    if (m_OnShowRetry)
        m_OnShowRetry();
}

void QuestResultParameter::InvokeBackHome() const {
    if (m_OnBackHome)
        m_OnBackHome();
}

void QuestResultParameter::NotifyQuestResult(const Ptr<QuestResultData>& resultData) {
    const Ptr<QuestRewardModel> reward = resultData ? resultData->QuestReward : nullptr;
    const Ptr<QuestResultModel> result = resultData ? resultData->QuestResult : nullptr;
    rewardList = AsortQuestReward(reward);
    retryableQuest = nullptr;
    mountMonsterResult = result ? result->MountMonsterQuestResultDataSet : nullptr;
    nextQuest = result ? result->NextQuest : nullptr;
    hasEpilogue = QuestManager::IsValid() && QuestManager::I()->IsEpilogueEpisode();
    userCurrentQuest = result ? result->UserCurrentQuest : nullptr;
    newPopEnemy = result ? result->NewPopEnemy : nullptr;
    completeReward = reward ? reward->CharacterQuestCompleteReward : nullptr;
    rankingQuestClearResult = result ? result->RankingQuestClearResult : nullptr;
    rankingQuestReward = reward ? reward->RankingQuestTargetTimeClearReward : nullptr;
    m_IsNotified = true;
}

std::vector<Ptr<QuestRewardInfo>> QuestResultParameter::AsortQuestReward(const Ptr<QuestRewardModel>& reward) const {
    std::vector<Ptr<QuestRewardInfo>> list;
    if (!reward)
        return list;
    for (const auto& id : reward->UserMountMonsterIds) {
        const auto info = Make<QuestRewardInfo>();
        info->userMountMonsterId = id;
        list.push_back(info);
    }
    const auto items = [](const auto& array) { return std::vector<Ptr<GeneralItemModel>>(array.begin(), array.end()); };
    AsortFirstClearRewards(items(reward->StageFirstClearRewards), list);
    AsortBossDropRewards(items(reward->BossDropRewards), list);
    AsortNormalRewards(items(reward->OtherRewards), list);
    return list;
}

void QuestResultParameter::AsortFirstClearRewards(const std::vector<Ptr<GeneralItemModel>>& items,
                                                  std::vector<Ptr<QuestRewardInfo>>& list) const {
    std::vector<Ptr<QuestRewardInfo>> group;
    AsortRewards(items, group);
    for (const auto& info : group)
        info->isFirstClear = true;
    list.insert(list.end(), group.begin(), group.end());
}

void QuestResultParameter::AsortBossDropRewards(const std::vector<Ptr<GeneralItemModel>>& items,
                                                std::vector<Ptr<QuestRewardInfo>>& list) const {
    std::vector<Ptr<QuestRewardInfo>> group;
    AsortRewards(items, group);
    for (const auto& info : group)
        info->isBossDrop = true;
    list.insert(list.end(), group.begin(), group.end());
}

void QuestResultParameter::AsortNormalRewards(const std::vector<Ptr<GeneralItemModel>>& items,
                                              std::vector<Ptr<QuestRewardInfo>>& list) const {
    AsortRewards(items, list);
}

void QuestResultParameter::AsortRewards(const std::vector<Ptr<GeneralItemModel>>& items,
                                        std::vector<Ptr<QuestRewardInfo>>& list) const {
    Ptr<QuestRewardInfo> exp;
    Ptr<QuestRewardInfo> money;
    const auto fold = [](Ptr<QuestRewardInfo>& entry, const Ptr<GeneralItemModel>& item) {
        if (entry) {
            entry->item->Count += item->Count;
            return;
        }
        entry = Make<QuestRewardInfo>();
        entry->item = item->Clone<GeneralItemModel>();
    };
    for (const auto& item : items) {
        if (!item)
            continue;
        if (item->Type == GeneralItemType::CharacterExp) {
            fold(exp, item);
        } else if (item->Type == GeneralItemType::Money) {
            fold(money, item);
        } else {
            const auto info = Make<QuestRewardInfo>();
            info->item = item->Clone<GeneralItemModel>();
            list.push_back(info);
        }
    }
    if (money)
        list.push_back(money);
    if (exp)
        list.push_back(exp);
}

} // namespace Velk
