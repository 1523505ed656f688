#pragma once

#include "data/record/WireTypes.h"
#include "data/stages/StageEnums.h"
#include "framework/core/Singleton.h"
#include "net/endpoints/quests/FreeWalkQuestApis.h"

namespace Velk {

class MapTransitionInfo;
struct EnemyUnitModel;
struct FreeWalkQuestStageModel;
struct GeneralItemModel;
struct MapEnemyGroupModel;

class QuestManager : public Singleton<QuestManager> {
public:
    /// Calls back with the map of the quest in progress, unless it cannot go on.
    Routine ContinueQuest(int32_t questId, Action<Ptr<MapTransitionInfo>> callback);

    void PauseQuest(bool forMulti = false);
    /// `updateEndTime` below 0 keeps the quest's end time.
    void ResumeQuest(float updateEndTime = -1);

    /// A free-walk quest on a field stage.
    bool IsFreeWalkField() const {
        VELK_PENDING("QuestManager::IsFreeWalkField");
        return false;
    }
    /// The running quest is a free-walk quest.
    bool IsFreeWalkQuest() const {
        VELK_PENDING("QuestManager::IsFreeWalkQuest");
        return false;
    }
    /// None outside free-walk quests.
    Ptr<FreeWalkQuestStageModel> FreeWalkInfo() const {
        VELK_PENDING("QuestManager::FreeWalkInfo");
        return nullptr;
    }
    /// The quest's completion status is set: the quest is over.
    bool IsSetCompleteQuestStatus() const {
        VELK_PENDING("QuestManager::IsSetCompleteQuestStatus");
        return false;
    }
    /// The re-spawn request of those groups, with the quest's item-get interactions.
    Ptr<FreeWalkQuestRepopEnemyGroupsApi> CreateFreeWalkRepopEnemyPayoffApi(const std::vector<int32_t>& groupNos) {
        VELK_PENDING("QuestManager::CreateFreeWalkRepopEnemyPayoffApi");
        const auto api = Make<FreeWalkQuestRepopEnemyGroupsApi>();
        api->Param->RepopEnemyGroupNos.assign(groupNos.begin(), groupNos.end());
        return api;
    }
    /// Moves the items picked up in the field into the quest's rewards.
    void UpdateFreeWalkQuestObtainRewards() { VELK_PENDING("QuestManager::UpdateFreeWalkQuestObtainRewards"); }
    void ShowRepopTargetEnemyTalkCutIn(const Ptr<MapEnemyGroupModel>& /*group*/) {
        VELK_PENDING("QuestManager::ShowRepopTargetEnemyTalkCutIn");
    }
    void AddFreeWalkCutInTargetEnemy(const WireArray<Ptr<EnemyUnitModel>>& /*units*/) {
        VELK_PENDING("QuestManager::AddFreeWalkCutInTargetEnemy");
    }
    void SetupFreeWalkCutInManySameEnemyPop(const std::vector<Ptr<EnemyUnitModel>>& /*units*/) {
        VELK_PENDING("QuestManager::SetupFreeWalkCutInManySameEnemyPop");
    }
    /// Records items obtained in the quest, by the interaction that gave them.
    void AddGetItemList(QuestInGameInteractionType /*type*/, int64_t /*id*/,
                        const WireArray<Ptr<GeneralItemModel>>& /*items*/) {
        VELK_PENDING("QuestManager::AddGetItemList");
    }
    /// How many of the item were obtained in the quest.
    int32_t GetObtainItemListCount(const GeneralItemModel& /*item*/, bool /*withQuestProgress*/) const {
        VELK_PENDING("QuestManager::GetObtainItemListCount");
        return 0;
    }
};

} // namespace Velk
