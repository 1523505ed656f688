#include "ingame/flow/InGameManager.h"

#include "actors/character/CharacterManager.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "data/stages/QuestStageRecords.h"
#include "ingame/defense/DefenseQuestController.h"
#include "ingame/dungeon/DungeonReviveInfo.h"
#include "ingame/dungeon/DungeonRunTimeSaveData.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/flow/InGameSituationManager.h"
#include "ingame/map/MapManager.h"
#include "ingame/popups/DungeonContinueScene.h"
#include "ingame/quests/PrologueController.h"
#include "ingame/quests/QuestManager.h"
#include "net/endpoints/quests/QuestApis.h"
#include "net/session/NetworkManager.h"

namespace Velk {

namespace {

void DispatchScene(const Value& event, const Value& param = {}) {
    if (AppGameSceneManager::I())
        AppGameSceneManager::I()->Dispatch(event, param);
}

Ptr<PlayerUnitSet> Party() {
    return CharacterManager::IsValid() ? CharacterManager::I()->PlayerUnitSet() : nullptr;
}

} // namespace

void InGameManager::OnAnnihilate() {
    if (GameManager::IsValid() && GameManager::I()->IsPrologue()) {
        m_Situation->Activate(InGameSituation::AnnihilationPlayer);
        if (const Ptr<PrologueController> prologue = GameManager::I()->GetPrologueController())
            prologue->OnAnnihilatePrologueDungeon();
        return;
    }
    if (CharacterManager::IsValid())
        if (const Ptr<PlayerUnit> unit = CharacterManager::I()->CurrentPlayerUnit())
            unit->HideOptionMonster();
    if (!QuestManager::IsValid())
        return;
    const Handle<QuestManager> quest = QuestManager::I();
    if (quest->IsSetCompleteQuestStatus())
        return;
    m_Situation->Activate(InGameSituation::AnnihilationPlayer);
    const Ptr<QuestStageModel> stage = quest->QuestStage();
    const QuestType type = stage ? stage->QuestType : QuestType::None;
    if (type == QuestType::RankingQuest) {
        DispatchScene(InGameScene::Event::RankingQuestRetire);
        return;
    }
    // The free-walk continue question comes with its own screen; until then a free-walk quest is offered the continue
    // dialog like any other, so that a wiped party is never left without a way on.
    OpenContinue();
}

void InGameManager::OpenContinue() {
    const Handle<QuestManager> quest = QuestManager::I();
    Ptr<DungeonReviveInfo> reviveInfo;
    if (quest->IsDefenseQuest()) {
        if (const Ptr<DefenseQuestController> defense = quest->GetDefenseQuestController())
            defense->Release();
    } else {
        reviveInfo = quest->ReviveInfo();
    }
    const auto param = Make<DungeonContinueScene::Parameter>();
    param->reviveInfo = reviveInfo;
    param->OnRetire({});
    param->OnRevive({this, [this, reviveInfo] { StartRoutine(ReviveFlow(reviveInfo)); }});
    DispatchScene(InGameScene::OPEN_DUNGEON_CONTINUE, param);
}

Routine InGameManager::ReviveFlow(Ptr<DungeonReviveInfo> reviveInfo) {
    m_Situation->Deactivate(InGameSituation::AnnihilationPlayer);
    if (reviveInfo && !reviveInfo->IsUnlimited() && NetworkManager::IsValid()) {
        const auto api = Make<QuestReviveApi>();
        api->Param->TicketNum = reviveInfo->GetCurrentTicketLeft();
        const auto answer = NetworkManager::I()->Request(api, true);
        co_await answer;
        if (!answer->Succeeded()) {
            // The request layer has spoken; the party is still down, so the question comes back.
            m_Situation->Activate(InGameSituation::AnnihilationPlayer);
            OpenContinue();
            co_return;
        }
    }
    Revive(reviveInfo);
}

void InGameManager::Revive(const Ptr<DungeonReviveInfo>& reviveInfo) {
    if (reviveInfo)
        reviveInfo->OnRevive();
    if (const Ptr<PlayerUnitSet> party = Party()) {
        party->ReviveAllUnits();
        party->ResetRetireUnitIds();
    }
    if (MapManager::IsValid() && MapManager::I()->IsInDungeonOrShrine())
        DungeonRunTimeSaveData::SaveCurrentPlayerStatus();
}

} // namespace Velk
