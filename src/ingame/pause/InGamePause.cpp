/*
 * Gathers what the pause menu needs about the running quest into one model: party, obtained items,
 * revive state, map and cached server data. Create reads the quest manager and hands its state to
 * the constructor, which picks the drop item source and decides whether leaving a free walk is
 * locked. Breeder missions and quest details are not loaded here; callers store them in the model
 * and read them back.
 */
#include "ingame/pause/InGamePause.h"

#include "app/shell/GameManager.h"
#include "data/account/AccountEnums.h"
#include "data/maps/MapEnums.h"
#include "data/party/UserPartyModel.h"
#include "data/registry/Database.h"
#include "data/registry/UserManager.h"
#include "data/stages/QuestStageRecords.h"
#include "ingame/map/entiremap/EntireMapParameter.h"
#include "ingame/popups/DropItemGetters.h"
#include "ingame/quests/QuestManager.h"
#include "net/endpoints/quests/QuestApis.h"
#include "outgame/tutorial/TutorialController.h"

namespace Velk {

VELK_REGISTER(InGamePauseTempData) {}
VELK_REGISTER(InGamePause) {}

namespace {

/// The quest whose party is the designated record numbered 0, not the current party.
constexpr int32_t DESIGNATED_PARTY_QUEST_ID = 100010102;

std::vector<Ptr<UserPartyUnitModel>> PartyOf(const QuestStageModel* quest) {
    // If no party is numbered 0, the search falls through to the current party below.
    if (quest && quest->QuestId == DESIGNATED_PARTY_QUEST_ID)
        for (const auto& party : Database::I().UserParties().All())
            if (party && party->No == 0)
                return party->GetPartyUnitList();
    const Ptr<MyUser> me = UserManager::IsValid() ? UserManager::I()->My() : nullptr;
    const Ptr<UserPartyModel> current = me ? me->GetCurrentParty() : nullptr;
    // No user manager, no user or no current party all give an empty list, so callers need no null
    // check.
    return current ? current->GetPartyUnitList() : std::vector<Ptr<UserPartyUnitModel>>{};
}

} // namespace

InGamePause::InGamePause(Ptr<QuestStageModel> quest, Ptr<QuestOtherDataModel> otherData,
                         std::vector<Ptr<UserPartyUnitModel>> party, Ptr<DungeonReviveInfo> reviveInfo,
                         Ptr<InGamePauseTempData> tempData, Ptr<EntireMapParameter> entireMap)
    : m_TempData(tempData ? std::move(tempData) : Make<InGamePauseTempData>()), m_Quest(std::move(quest)),
      m_QuestOtherData(std::move(otherData)), m_CurrentParty(std::move(party)), m_ReviveInfo(std::move(reviveInfo)),
      m_EntireMap(std::move(entireMap)) {
    // The arguments have been moved from by now, so the body reads m_Quest and not quest. A
    // missing quest counts as map type None and gets the default drop items.
    const MapType mapType = m_Quest ? m_Quest->MapType : MapType::None;
    // Exactly one of the two getters is created, and ObtainItem relies on that when it
    // dereferences the default one without a check.
    if (mapType == MapType::Field || mapType == MapType::Dungeon)
        m_QuestDropItem = Make<QuestDropItem>();
    else
        m_DefaultDropItem = Make<DefaultDropItem>();
    const Ptr<TutorialController> tutorial = GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
    // m_Quest needs no null check here, because the map type can be Field only when a quest
    // exists. While a UI tutorial runs, the lock stays false whatever the quest manager reports.
    if (mapType == MapType::Field && m_Quest->QuestType == QuestType::FreeWalkQuest &&
        !(tutorial && tutorial->IsUITutorialRunning()))
        m_IsLockFreeWalkReturn =
            QuestManager::IsValid() && QuestManager::I()->HasTutorial(TutorialType::EndFreeWalkQuest);
}

Ptr<InGamePause> InGamePause::Create(Ptr<EntireMapParameter> entireMap) {
    // Without a quest manager the model still opens with the current party, and its temporary data
    // is a fresh object that no quest manager shares.
    if (!QuestManager::IsValid())
        return Make<InGamePause>(nullptr, nullptr, PartyOf(nullptr), nullptr, nullptr, std::move(entireMap));
    const Handle<QuestManager> quests = QuestManager::I();
    const Ptr<QuestStageModel> stage = quests->QuestStage();
    // The stage is copied and not moved, because PartyOf reads it in the same argument list and
    // the order of evaluation is not fixed.
    return Make<InGamePause>(stage, quests->QuestOtherData(), PartyOf(stage.Get()), quests->ReviveInfo(),
                             quests->QuestPauseTempData(), std::move(entireMap));
}

const IDropItemGetter& InGamePause::ObtainItem() const {
    if (m_QuestDropItem)
        return *m_QuestDropItem;
    return *m_DefaultDropItem;
}

void InGamePause::SetBreederMissions(std::vector<Ptr<BreederMissionModel>> missions) {
    m_BreederMissions = std::move(missions);
    // The flag is kept apart from the list so that an empty result also counts as cached.
    m_IsBreederMissionCached = true;
}

bool InGamePause::IsFreeWalkQuest() const {
    return m_Quest && m_Quest->QuestType == QuestType::FreeWalkQuest && m_Quest->StageType != QuestStageType::Shrine;
}

// Narrower than IsFreeWalkQuest: a free walk on a stage that is neither a field nor a shrine
// passes there but not here.
bool InGamePause::IsFreeWalkField() const {
    return m_Quest && m_Quest->QuestType == QuestType::FreeWalkQuest && m_Quest->StageType == QuestStageType::Field;
}

bool InGamePause::IsRankingQuest() const {
    return m_Quest && m_Quest->QuestType == QuestType::RankingQuest;
}

bool InGamePause::IsActiveBreederMission() const {
    return GameManager::IsValid() && GameManager::I()->IsUserFlag(UserFlagType::BreederMission);
}

int32_t InGamePause::QuestId() const {
    // With no quest, the detail cache uses 0 as its key.
    return m_Quest ? m_Quest->QuestId : 0;
}

Ptr<QuestDetailResponse> InGamePause::TryGetDetail() const {
    // Looking up with find leaves the map unchanged on a miss, where operator[] would insert a
    // null entry and make the later try_emplace do nothing.
    const auto found = m_Details.find(QuestId());
    return found != m_Details.end() ? found->second : nullptr;
}

void InGamePause::CacheDetail(const Ptr<QuestDetailResponse>& detail) {
    // A null detail is not stored, so it cannot take the place of a real one that arrives later.
    if (detail)
        m_Details.try_emplace(QuestId(), detail);
}

} // namespace Velk
