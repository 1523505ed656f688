/*
 * Runs a free-walk quest's timed challenges one after another. Start waits for the container's
 * start time, CheckArea waits for the player to stand in a challenge area, and StartChallenge
 * opens the screen and leads to the counting of kills or merges against a time limit. Finish stops
 * the counting and shows the result; OnSuccess and OnFailed release everything and request the
 * next container, whose response calls Start again. One routine slot and one end time serve all
 * these phases, so each phase lets go of them before the next begins.
 */
#include "ingame/freewalk/FreeWalkChallengeController.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/UIInstance.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/stages/ChallengeRecords.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/gimmicks/GimmickController.h"
#include "ingame/gimmicks/ItemGetController.h"
#include "ingame/hud/UIFreeWalkChallenge.h"
#include "ingame/map/MapManager.h"
#include "ingame/merge/DeadMountMonsterGimmickObject.h"
#include "ingame/questevents/QuestEventClock.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestManager.h"
#include "net/endpoints/quests/FreeWalkQuestApis.h"
#include "net/session/NetworkManager.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

namespace {

using Music = FieldMusicPlayer::States;

void DispatchScene(InGameScene::Event event, const Ptr<FreeWalkChallengeController>& controller) {
    if (AppGameSceneManager::I())
        AppGameSceneManager::I()->Dispatch(event, Value(controller));
}

// The quest event timer that both the wait for the start and the time limit hang on; null without
// a quest event manager, so every caller checks it.
Action<>* Interval() {
    return QuestEventManager::IsValid() ? &QuestEventManager::I()->onTimerInterval() : nullptr;
}

} // namespace

// The far edges are outside, so areas that touch do not share a point: with x 10 and width 5, 10
// and 14.9 are inside and 15 is not. FindArea passes the world's z as pointY.
bool FreeWalkChallengeController::ChallengeArea::Contains(float pointX, float pointY) const {
    return pointX >= x && pointX < x + width && pointY >= y && pointY < y + height;
}

FreeWalkChallengeController::FreeWalkChallengeController(Ptr<FieldBonusChallengeContainerModel> container,
                                                         const WireArray<Ptr<FieldBonusChallengeAreaModel>>& areas)
    : m_ChallengeContainer(std::move(container)) {
    for (const Ptr<FieldBonusChallengeAreaModel>& area : areas)
        if (area)
            m_ChallengeAreas.push_back({area->AreaId, area->X, area->Y, area->Width, area->Height});
}

FreeWalkChallengeController::~FreeWalkChallengeController() = default;

ChallengeMissionDifficulty FreeWalkChallengeController::ChallengeDifficulty() const {
    return m_ChallengeContainer ? m_ChallengeContainer->Difficulty : ChallengeMissionDifficulty{};
}

// Serves both the wait for the start and the running challenge, as both keep their end in
// m_EndTime. During a pause it gives the value frozen by Pause, since the game clock is not
// consulted then.
float FreeWalkChallengeController::RemainingTime() const {
    if (m_IsPause)
        return m_PauseRemainingTime;
    return std::max(m_EndTime - QuestEventClock::GameTime(), 0.0f);
}

// Waiting for the start time.

void FreeWalkChallengeController::Start() {
    if (m_IsStartAtTimer || m_IsTimeCountEnable || !m_ChallengeContainer)
        return;
    const double untilStart = (m_ChallengeContainer->StartAt - QuestEventClock::ServerNow()).TotalSeconds();
    // The server's start time is turned into game time once, so that Resume can shift it like a
    // time limit. A start 30 seconds ahead at game time 100 gives 130; one already past gives an
    // end behind the clock, and the next interval goes on at once.
    m_EndTime = QuestEventClock::GameTime() + static_cast<float>(untilStart);
    m_IsStartAtTimer = true;
    if (Action<>* interval = Interval())
        interval->Add(this, &FreeWalkChallengeController::OnStartAtInterval);
}

void FreeWalkChallengeController::OnStartAtInterval() {
    // A pause holds the start back even when its time has come; the interval stays hooked and
    // tries again after Resume.
    if (m_IsPause || m_EndTime >= QuestEventClock::GameTime())
        return;
    if (Action<>* interval = Interval())
        interval->Remove(this, &FreeWalkChallengeController::OnStartAtInterval);
    m_IsStartAtTimer = false;
    m_IsPause = false;
    RunRoutine(CheckArea());
}

const FreeWalkChallengeController::ChallengeArea* FreeWalkChallengeController::FindArea(float x, float z) const {
    // The first matching area wins where areas overlap. Negative ids are passed over because
    // CheckArea uses them to mean that nothing is found yet, and would go on searching.
    for (const ChallengeArea& area : m_ChallengeAreas)
        if (area.areaId >= 0 && area.Contains(x, z))
            return &area;
    return nullptr;
}

Routine FreeWalkChallengeController::CheckArea() {
    int32_t areaId = -1;
    while (areaId < 0) {
        const Handle<Character> player =
            CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : Handle<Character>();
        // The areas are searched only when the player has moved since the last search, so standing
        // still costs one comparison a frame.
        if (player && player->GetPosition() != m_PlayerPosition) {
            m_PlayerPosition = player->GetPosition();
            if (const ChallengeArea* area = FindArea(m_PlayerPosition.x, m_PlayerPosition.z))
                areaId = area->areaId;
        }
        if (areaId < 0)
            co_await NextFrame();
    }
    co_await WaitUntil([] { return QuestManager::IsValid() && QuestManager::I()->IsReadyInGameUI(); });
    // StartChallenge runs another routine, and RunRoutine stops whatever the slot holds. The slot
    // is emptied first so that this routine does not stop itself in the middle of that call.
    m_Routine = nullptr;
    StartChallenge(areaId);
}

// Running a challenge.

void FreeWalkChallengeController::StartChallenge(int32_t areaId) {
    if (m_ChallengeContainer)
        for (const Ptr<FieldBonusChallengeModel>& challenge : m_ChallengeContainer->FieldBonusChallenges)
            if (challenge && challenge->AreaId == areaId) {
                m_ChallengeInfo = challenge;
                break;
            }
    if (!m_ChallengeInfo)
        return;
    // Both counts start at the task count; CountTask lowers only the remaining one, so the whole
    // stays available beside it.
    m_RemainingCountData.RemainingTargetCount = m_ChallengeInfo->TaskCount;
    m_RemainingCountData.WholeCount = m_ChallengeInfo->TaskCount;
    DispatchScene(InGameScene::Event::OpenFreeWalkChallengeUI, this);
    RunRoutine(StartRoutine());
}

Routine FreeWalkChallengeController::StartRoutine() {
    // StartChallenge only asked the scene for the screen, so the routine waits here until the
    // screen has been set on this object.
    co_await WaitUntil([this] { return static_cast<bool>(UIFreeWalkChallenge); });
    if (EnemyManager::IsValid())
        co_await EnemyManager::I()->ReplaceMissingEnemyGroup();
    SoundManager::PushFieldSoundState(Music::Challenge, -1);
    // Remembers that the music state was pushed, so that Release leaves it exactly once and only
    // when it was entered.
    m_IsChangeBgm = true;
    UIFreeWalkChallenge->ShowUI();
    // Also ends when the screen goes away while opening; otherwise the routine would wait for a
    // screen that can no longer report itself shown.
    co_await WaitUntil([this] { return !UIFreeWalkChallenge || UIFreeWalkChallenge->IsShowUI(); });
    // The hooks are added only after the screen is shown, so earlier kills do not count. A merge
    // challenge watches the gimmicks that already succeeded as well as those that arrive later
    // through the release event; the other tasks listen for enemies whose HP runs out.
    if (m_ChallengeInfo->TaskType == FieldBonusChallengeTaskType::MergeMountMonster) {
        if (const Ptr<GimmickController> gimmicks =
                MapManager::IsValid() ? MapManager::I()->GetGimmickController() : nullptr)
            for (const Handle<DeadMountMonsterGimmickObject>& gimmick : gimmicks->GetSuccessMergeMoumonGimmicks())
                WatchMergeGimmick(gimmick);
        if (EnemyManager::IsValid()) {
            EnemyManager::I()->onReleaseEnemy.Add(this, &FreeWalkChallengeController::OnReleaseEnemy);
            m_IsOnReleaseEnemy = true;
        }
    } else if (EnemyManager::IsValid()) {
        EnemyManager::I()->onHpEmptyEnemy.Add(this, &FreeWalkChallengeController::OnHpEmptyEnemy);
        m_IsOnHpEmptyEnemy = true;
    }
    StartTimer();
    m_Routine = nullptr;
}

void FreeWalkChallengeController::StartTimer() {
    m_IsTimeCountEnable = true;
    // With a limit of 60 at game time 100 the end is 160, and at 130 RemainingTime gives 30.
    m_EndTime = QuestEventClock::GameTime() + static_cast<float>(m_ChallengeInfo ? m_ChallengeInfo->TimeLimit : 0);
    if (Action<>* interval = Interval())
        interval->Add(this, &FreeWalkChallengeController::OnChallengeTimeInterval);
}

void FreeWalkChallengeController::OnChallengeTimeInterval() {
    if (UIFreeWalkChallenge)
        UIFreeWalkChallenge->UpdateRemainingTime();
    // While paused RemainingTime stays at its frozen value, so a challenge paused with time left
    // cannot fail here.
    if (RemainingTime() > 0)
        return;
    Finish(false);
}

void FreeWalkChallengeController::OnHpEmptyEnemy(const Ptr<EnemyPopState>& enemy) {
    if (!m_ChallengeInfo || !enemy)
        return;
    const Ptr<EnemyUnitModel> unit = enemy->EnemyUnitModel();
    if (!unit)
        return;
    // Stays false for a task type without a case below, so such an enemy leaves the count alone.
    bool counts = false;
    switch (m_ChallengeInfo->TaskType) {
    case FieldBonusChallengeTaskType::DefeatEnemy:
        // This task names its enemies by id, and any id in the list counts; the two tasks below
        // look only at the monster's type.
        counts = std::ranges::find(m_ChallengeInfo->EnemyIds, unit->EnemyId) != m_ChallengeInfo->EnemyIds.end();
        break;
    case FieldBonusChallengeTaskType::DefeatAnyMountMonster:
    case FieldBonusChallengeTaskType::DefeatAnyOptionMonster: {
        const Ptr<EnemyModel> model = unit->Enemy();
        const MonsterType wanted = m_ChallengeInfo->TaskType == FieldBonusChallengeTaskType::DefeatAnyMountMonster
                                       ? MonsterType::MountMonster
                                       : MonsterType::OptionMonster;
        counts = model && model->MonsterType == wanted;
        break;
    }
    default:
        break;
    }
    if (counts)
        CountTask();
}

void FreeWalkChallengeController::OnReleaseEnemy(const Ptr<EnemyPopState>& /*enemy*/,
                                                 const Handle<DeadMountMonsterGimmickObject>& gimmick) {
    if (gimmick && gimmick->IsSuccess())
        WatchMergeGimmick(gimmick);
}

void FreeWalkChallengeController::WatchMergeGimmick(const Handle<DeadMountMonsterGimmickObject>& gimmick) {
    const auto isWatched = [&](const MergeWatch& watch) { return watch.gimmick == gimmick; };
    // The same gimmick can come from the first scan and from the release event; a second watch
    // would count its merge twice.
    if (!gimmick || std::ranges::any_of(m_ExistMergeGimmickList, isWatched))
        return;
    MergeWatch watch{gimmick};
    watch.onFinished = gimmick->onFinished.Subscribe(this, [this, gimmick] {
        ForgetMergeGimmick(gimmick);
        CountTask();
    });
    // A gimmick destroyed before its merge finishes is dropped without counting.
    watch.onDestroy = gimmick->onDestroyEvent.Subscribe(this, [this, gimmick] { ForgetMergeGimmick(gimmick); });
    m_ExistMergeGimmickList.push_back(std::move(watch));
}

void FreeWalkChallengeController::ForgetMergeGimmick(const Handle<DeadMountMonsterGimmickObject>& gimmick) {
    std::erase_if(m_ExistMergeGimmickList, [&](const MergeWatch& watch) { return watch.gimmick == gimmick; });
}

void FreeWalkChallengeController::CountTask() {
    // Without the screen nothing is counted, so the number and its display move together.
    if (!UIFreeWalkChallenge)
        return;
    --m_RemainingCountData.RemainingTargetCount;
    UIFreeWalkChallenge->UpdateEnemyCount();
    if (!m_RemainingCountData.IsValid())
        Finish(true);
}

void FreeWalkChallengeController::Finish(bool isSuccess) {
    // Hooks and timer go first, so that no late kill, merge or interval can count or finish the
    // challenge a second time while the result is shown.
    DropHooks();
    StopCount();
    if (UIFreeWalkChallenge)
        UIFreeWalkChallenge->ShowFinishUI(isSuccess);
}

void FreeWalkChallengeController::OnSuccess() {
    if (!m_ChallengeContainer)
        return;
    const Ptr<ItemGetController> notices =
        InGameManager::IsValid() ? InGameManager::I()->GetItemGetController() : nullptr;
    // The notices are queued before the request, because RequestNextChallenge goes on to replace
    // the container that holds these rewards.
    if (notices)
        for (const Ptr<GeneralItemModel>& reward : m_ChallengeContainer->Rewards)
            if (reward)
                notices->AddGetItem({reward, reward->Count, true});
    RequestNextChallenge(m_ChallengeInfo ? m_ChallengeInfo->FieldBonusChallengeId : 0, m_ChallengeContainer->Rewards);
}

void FreeWalkChallengeController::OnFailed() {
    // A failure is reported as challenge id 0 with no rewards, and still asks for the next
    // challenge.
    RequestNextChallenge(0, {});
}

void FreeWalkChallengeController::RequestNextChallenge(int64_t challengeId,
                                                       const WireArray<Ptr<GeneralItemModel>>& rewards) {
    // Comes before the checks, so that the music, screen and hooks of the ended challenge are
    // cleared even when the quest is complete and no further one is requested.
    Release();
    if (!QuestManager::IsValid() || QuestManager::I()->IsCompleteQuest() || !NetworkManager::IsValid())
        return;
    const Ptr<FreeWalkQuestNextFieldBonusChallengeApi> api =
        QuestManager::I()->CreateFreeWalkChallengePayoffApi(static_cast<int32_t>(challengeId));
    // The call above takes the id cut to 32 bits; the full 64-bit id is written to the parameter
    // here.
    api->Param->FieldBonusChallengeId = challengeId;
    // `rewards` may refer into m_ChallengeContainer, which the response replaces, so the list is
    // copied before the request is made.
    const std::vector<Ptr<GeneralItemModel>> given(rewards.begin(), rewards.end());
    NetworkManager::I()
        ->Request(api, false)
        ->ObserveSuccess(Action<Ptr<FreeWalkQuestNextFieldBonusChallengeResponse>>(
            this, [this](const Ptr<FreeWalkQuestNextFieldBonusChallengeResponse>& response) {
                if (!response)
                    return;
                // A response without a container ends the chain, as Start then returns at once.
                m_ChallengeContainer = response->FieldBonusChallengeContainer;
                Start();
            }));
    QuestManager::I()->UpdateFreeWalkQuestObtainRewards(given);
}

// Pause and release.

void FreeWalkChallengeController::Pause() {
    // Only the wait for the start and the running time limit can be paused. While the area is
    // searched for or the screen opens, neither flag is set and the call does nothing.
    if (m_IsPause || (!m_IsStartAtTimer && !m_IsTimeCountEnable))
        return;
    m_PauseRemainingTime = RemainingTime();
    m_PauseTime = QuestEventClock::GameTime();
    m_IsPause = true;
}

void FreeWalkChallengeController::Resume() {
    if (!m_IsPause || (!m_IsStartAtTimer && !m_IsTimeCountEnable))
        return;
    // The end moves by the length of the pause: an end of 160, paused at 130 and resumed at 150,
    // becomes 180, and 30 seconds remain as before.
    m_EndTime += QuestEventClock::GameTime() - m_PauseTime;
    m_IsPause = false;
}

// Each flag is cleared as its hook is removed, so Finish and a later Release can both call this
// and the second call removes nothing.
void FreeWalkChallengeController::DropHooks() {
    if (EnemyManager::IsValid()) {
        if (std::exchange(m_IsOnHpEmptyEnemy, false))
            EnemyManager::I()->onHpEmptyEnemy.Remove(this, &FreeWalkChallengeController::OnHpEmptyEnemy);
        if (std::exchange(m_IsOnReleaseEnemy, false))
            EnemyManager::I()->onReleaseEnemy.Remove(this, &FreeWalkChallengeController::OnReleaseEnemy);
    }
    m_ExistMergeGimmickList.clear();
}

void FreeWalkChallengeController::StopCount() {
    m_IsTimeCountEnable = false;
    if (Action<>* interval = Interval())
        interval->Remove(this, &FreeWalkChallengeController::OnChallengeTimeInterval);
}

// Can be called in any phase: the flags and the routine slot tell what is active, and only that is
// undone. The container and areas are kept.
void FreeWalkChallengeController::Release() {
    if (std::exchange(m_IsChangeBgm, false))
        SoundManager::ExitFieldSoundState(Music::Challenge);
    std::exchange(m_Routine, nullptr).Stop();
    if (std::exchange(m_IsStartAtTimer, false))
        if (Action<>* interval = Interval())
            interval->Remove(this, &FreeWalkChallengeController::OnStartAtInterval);
    m_IsPause = false;
    StopCount();
    DropHooks();
    if (UIInstance)
        DispatchScene(InGameScene::Event::CloseFreeWalkChallengeUI, this);
}

void FreeWalkChallengeController::RunRoutine(Routine routine) {
    // One routine runs at a time, so the former is stopped before the slot is filled. Without a
    // quest event manager the new one is not started and the slot stays empty.
    std::exchange(m_Routine, nullptr).Stop();
    if (QuestEventManager::IsValid())
        m_Routine = QuestEventManager::I()->StartRoutine(std::move(routine));
}

} // namespace Velk
