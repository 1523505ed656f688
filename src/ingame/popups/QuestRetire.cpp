/*
 * Works out what a player keeps and loses on leaving a quest early, then carries out the leaving.
 * The lists start from the items dropped during play, Update replaces them with the rewards in the
 * retire response, and the getters split whichever list is current by item type. Retire runs the
 * owner's callback, tears play down and ends it with a transition home.
 */
#include "ingame/popups/QuestRetire.h"

#include "actors/enemies/EnemyManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "combat/bullets/BulletManager.h"
#include "data/items/GeneralItemModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/quests/RankingQuestRecords.h"
#include "data/registry/UserManager.h"
#include "data/stages/QuestResultRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/map/MapTransitionInfo.h"
#include "ingame/popups/DropItemGetters.h"
#include "ingame/quests/QuestManager.h"
#include "net/endpoints/quests/QuestApis.h"

namespace Velk {

VELK_REGISTER(QuestRetire) {}

QuestRetire::QuestRetire(const IDropItemGetter& itemGetter)
    : m_ObtainItems(IDropItemGetterExtension::GetPackedItems(itemGetter)),
      m_ObtainMountMonsters(itemGetter.GetDropMountMonster()) {}

bool QuestRetire::IsKeptOnRetire(GeneralItemType type) {
    // Both list methods use this one test, so each obtained item lands in exactly one of them:
    // Money is kept, and a type not named here is lost.
    return type == GeneralItemType::CharacterExp || type == GeneralItemType::Money ||
           type == GeneralItemType::MountMonster || type == GeneralItemType::MountMonsterEgg;
}

std::vector<Ptr<GeneralItemModel>> QuestRetire::LostItems() const {
    std::vector<Ptr<GeneralItemModel>> lost;
    std::ranges::copy_if(m_ObtainItems, std::back_inserter(lost),
                         [](const Ptr<GeneralItemModel>& item) { return !IsKeptOnRetire(item->Type); });
    return lost;
}

std::vector<Ptr<GeneralItemModel>> QuestRetire::RetiredObtainItems() const {
    std::vector<Ptr<GeneralItemModel>> kept;
    std::ranges::copy_if(m_ObtainItems, std::back_inserter(kept),
                         [](const Ptr<GeneralItemModel>& item) { return IsKeptOnRetire(item->Type); });
    return kept;
}

bool QuestRetire::InvokeRetire() {
    if (!onRetire)
        return false;
    onRetire();
    return true;
}

void QuestRetire::Update(const QuestRetireResponse& retireResponse) {
    // Emptied before the reward is looked at, so a response without one leaves nothing obtained
    // instead of the earlier drops.
    m_ObtainItems.clear();
    m_ObtainMountMonsters.clear();
    const Ptr<QuestRewardModel> reward = retireResponse.QuestReward;
    if (!reward)
        return;
    m_ObtainMountMonsters = reward->UserMountMonsters(UserManager::GetMyUserId());
    for (const WireArray<Ptr<GeneralItemModel>>* list :
         {&reward->StageFirstClearRewards, &reward->BossDropRewards, &reward->OtherRewards})
        m_ObtainItems.insert(m_ObtainItems.end(), list->begin(), list->end());
}

std::vector<Ptr<QuestRewardInfo>> QuestRetire::ConvertToQuestResultReward() const {
    std::vector<Ptr<QuestRewardInfo>> rewards;
    for (const Ptr<UserMountMonsterModel>& monster : m_ObtainMountMonsters) {
        const auto info = Make<QuestRewardInfo>();
        info->userMountMonsterId = monster->UserMountMonsterId;
        rewards.push_back(info);
    }
    // Items from the response pass the keep test as well, so a lost type does not reach the
    // result. Each entry carries either a mount's id or an item.
    for (const Ptr<GeneralItemModel>& item : RetiredObtainItems()) {
        const auto info = Make<QuestRewardInfo>();
        info->item = item;
        rewards.push_back(info);
    }
    return rewards;
}

void QuestRetire::Retire() {
    InvokeRetire();
    Ptr<RankingQuestInGameInfoModel> ranking;
    if (QuestManager::IsValid()) {
        // The ranking record is held before StopQuest, so the schedule choice below does not
        // depend on the quest data outliving the stop.
        if (const Ptr<QuestOtherDataModel> other = QuestManager::I()->QuestOtherData())
            ranking = other->RankingQuestInGameInfo;
        QuestManager::I()->StopQuest();
    }
    if (BulletManager::IsValid())
        BulletManager::I()->ReleaseAll(false);
    if (EnemyManager::IsValid())
        EnemyManager::I()->VanishAll(true, true);
    if (!InGameManager::IsValid())
        return;
    const Handle<InGameManager> manager = InGameManager::I();
    if (isRankingQuest) {
        const bool isHistory = ranking && ranking->RankingQuestScheduleType == RankingQuestScheduleType::History;
        // A History schedule passes its id on; another type, or no record, clears it.
        manager->SetHomeSceneStartRankingScheduleId(isHistory ? std::optional(ranking->RankingQuestScheduleId)
                                                              : std::nullopt);
        // Has to come before CreateHome, which is given the start type read back from the manager.
        manager->SetHomeSceneStartType(HomeSceneStartType::RankingQuestTop);
        if (UIManager::IsValid())
            UIManager::I()->Fade()->SetIsFadeOutKeep(true);
    }
    const Ptr<MapTransitionInfo> home = MapTransitionInfo::CreateHome(manager->HomeSceneStartType());
    // The ranking quest's way home plays no music.
    if (isRankingQuest)
        home->PlayBGM = false;
    manager->End(home);
}

} // namespace Velk
