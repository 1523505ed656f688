/*
 * Decides what follows once the player's party is down. OnAnnihilate sorts by prologue, quest
 * state and quest type, and leads to a retire, a quest completion, a free walk restart or a revive
 * question. The restart and the revive are coroutines that wait for the server, and a failed
 * request opens the same question again. The AnnihilationPlayer situation ties the steps together:
 * it is raised when the party falls and lowered by the routine that brings the party back.
 */
#include "ingame/flow/InGameManager.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "data/stages/QuestStageRecords.h"
#include "ingame/defense/DefenseQuestController.h"
#include "ingame/dungeon/DungeonReviveInfo.h"
#include "ingame/dungeon/DungeonRunTimeSaveData.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/flow/InGameSituationManager.h"
#include "ingame/map/MapManager.h"
#include "ingame/map/MapStartPoint.h"
#include "ingame/popups/DungeonContinueScene.h"
#include "ingame/popups/FreeWalkContinueScene.h"
#include "ingame/quests/PrologueController.h"
#include "ingame/quests/QuestManager.h"
#include "net/endpoints/quests/QuestApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/party/PartyEditScene.h"
#include "presentation/animation/MotionKey.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {

namespace {

constexpr float CONTINUE_FADE_TIME = 0.5f;

void DispatchScene(const Value& event, const Value& param = {}) {
    if (AppGameSceneManager::I())
        AppGameSceneManager::I()->Dispatch(event, param);
}

Ptr<PlayerUnitSet> Party() {
    return CharacterManager::IsValid() ? CharacterManager::I()->PlayerUnitSet() : nullptr;
}

} // namespace

// The order of the tests matters. The prologue is handled before a quest is looked up, and a quest
// already marked complete returns before the situation is raised, so a party that falls after the
// clear opens no question.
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
    // A missing stage becomes None, which matches neither branch below and ends in OpenContinue.
    // Inside the FreeWalkQuest branch the stage is therefore known to exist.
    const QuestType type = stage ? stage->QuestType : QuestType::None;
    if (type == QuestType::RankingQuest) {
        DispatchScene(InGameScene::Event::RankingQuestRetire);
        return;
    }
    if (type == QuestType::FreeWalkQuest) {
        // Off the field the free walk ends once the death motion has settled. On the field the
        // party restarts, without a question while the EndFreeWalkQuest tutorial applies.
        if (stage->StageType != QuestStageType::Field)
            StartRoutine(CompleteOnDeadLoop());
        else if (quest->HasTutorial(TutorialType::EndFreeWalkQuest))
            StartRoutine(ContinueFreeWalkQuest());
        else
            OpenFreeWalkContinue();
        return;
    }
    OpenContinue();
}

void InGameManager::OpenFreeWalkContinue() {
    const auto param = Make<FreeWalkContinueScene::Parameter>();
    param->OnContinue = {this, [this] { StartRoutine(ContinueFreeWalkQuest()); }};
    DispatchScene(InGameScene::Event::FreeWalkContinue, param);
}

Routine InGameManager::CompleteOnDeadLoop() {
    const Handle<Character> player =
        CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : Handle<Character>();
    // A player gone before its dead loop ends the quest all the same: nobody is left to continue.
    co_await WaitUntil([player] { return !player || player->CurrentSequenceType() == MotionKey::DeadLoop; });
    if (QuestManager::IsValid())
        QuestManager::I()->CompleteQuest(0, 0);
}

Routine InGameManager::ContinueFreeWalkQuest() {
    const Handle<UIFade> fade = UIManager::IsValid() ? UIManager::I()->Fade() : Handle<UIFade>();
    Ptr<Future<Ptr<FreeWalkQuestObtainRewardsResponse>>> payoff;
    // The request goes out before the fade is awaited, so both run side by side. Without the
    // managers payoff stays null and the restart goes on with no server answer.
    if (QuestManager::IsValid() && NetworkManager::IsValid())
        payoff = NetworkManager::I()->Request(QuestManager::I()->CreateFreeQuestPayoffApi(), true);
    if (fade)
        co_await fade->OutCoroutine(UIFade::FadeOutColor, {}, CONTINUE_FADE_TIME);
    if (payoff) {
        co_await payoff;
        if (!payoff->Succeeded()) {
            // The request layer has spoken; the party is still down, so the question comes back.
            if (fade)
                co_await fade->InCoroutine({}, CONTINUE_FADE_TIME);
            OpenFreeWalkContinue();
            co_return;
        }
        QuestManager::I()->UpdateFreeWalkQuestObtainRewards();
    }
    // The status is restored before ChangePartyMember is dispatched, so the party UI that answers
    // the event reads the restored values.
    if (const Ptr<PlayerUnitSet> party = Party())
        party->ResetStatus();
    DispatchScene(PartyEditScene::Event::ChangePartyMember);
    PlaceAtQuestStart();
    m_Situation->ResetBattleSituation();
    if (fade)
        co_await fade->InCoroutine({}, CONTINUE_FADE_TIME);
    // Lowered last, after the fade in, so the situation still holds while the party is moved and
    // the battle state is reset.
    m_Situation->Deactivate(InGameSituation::AnnihilationPlayer);
}

void InGameManager::PlaceAtQuestStart() {
    const Ptr<MapStartPoint> start = MapManager::IsValid() ? MapManager::I()->QuestStartPoint() : nullptr;
    const Handle<Character> player =
        CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : Handle<Character>();
    if (!start || !player)
        return;
    // Turns the yaw, in degrees, into a flat direction: 0 gives (0, 0, 1) and 90 gives (1, 0, 0).
    const float yaw = start->Rotation().y * Math::DEG_TO_RAD;
    const Vector3 direction(std::sin(yaw), 0, std::cos(yaw));
    player->RootTransform()->SetPosition(start->Position());
    player->LookDirectionImmediately(direction, true);
    player->PlayIdleImmediate();
    if (CameraManager::IsValid()) {
        CameraManager::I()->LookDirection(direction, true);
        CameraManager::I()->MoveImmediate();
    }
    // No validity test is needed here: start is non-null only when the map manager was valid
    // above.
    MapManager::I()->ApplyFadeParam(start);
}

// A defense quest releases its controller and leaves reviveInfo null. ReviveFlow then sends no
// request, and Revive skips the OnRevive step.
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
    // Saved after the units are revived, so the stored status is that of the standing party, not
    // the fallen one.
    if (MapManager::IsValid() && MapManager::I()->IsInDungeonOrShrine())
        DungeonRunTimeSaveData::SaveCurrentPlayerStatus();
}

} // namespace Velk
