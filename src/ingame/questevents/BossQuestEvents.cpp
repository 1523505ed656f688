/*
 * Runs the quest events around a boss encounter. BossStaging performs the opening: it pops the
 * enemies hidden, places a checkpoint, passes through a talk episode or an encounter direction,
 * starts the BossBattle and reports back through the callback given to Enter. BattleBossQuestEvent
 * then counts beaten enemies to decide when it completes, while BattleBossStartQuestEvent
 * completes once the opening is over and the in-game scene is on top.
 * WaitBattleBossStartQuestEvent stages nothing and listens for a boss battle to start. Exit and
 * OnExit stop the routines and remove the subscriptions that are still open.
 */
#include "ingame/questevents/BossQuestEvents.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/enemies/population/EnemyGroupState.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/BattleModule.h"
#include "actors/players/PlayerManager.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "combat/boss/BossBattle.h"
#include "combat/boss/BossBattleController.h"
#include "combat/status/CharacterStatus.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/quests/QuestModel.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "episode/EpisodeManager.h"
#include "ingame/challenge/DungeonAnnihilationGimmick.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/flow/InGameSituationManager.h"
#include "ingame/gimmicks/GimmickController.h"
#include "ingame/gimmicks/talk/TalkGimmicks.h"
#include "ingame/map/MapManager.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestManager.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(BattleBossQuestEvent) {
    type.Attribute(QuestEventHeaderAttribute{QuestEventType::BattleBoss, "ボス戦闘", 506});
}
VELK_REGISTER(BattleBossStartQuestEvent) {
    type.Attribute(QuestEventHeaderAttribute{QuestEventType::BattleBossStart, "ボス戦開始", 507});
}
VELK_REGISTER(WaitBattleBossStartQuestEvent) {
    type.Attribute(QuestEventHeaderAttribute{QuestEventType::WaitBattleBossStart, "ボス戦開始待ち", 508});
}

namespace {

// Null while there is no in-game manager or situation, so callers test the result before they
// touch its event.
Ptr<BossBattleController> BossBattles() {
    return InGameManager::IsValid() && InGameManager::I()->Situation() ? InGameManager::I()->Situation()->BossBattle()
                                                                       : nullptr;
}

Ptr<EnemyUnitModel> UnitOf(const Character& enemy) {
    const Ptr<EnemyParameter> parameter = enemy.Parameter().As<EnemyParameter>();
    return parameter ? parameter->EnemyUnitModel : nullptr;
}

bool IsDungeonStage() {
    const Ptr<QuestStageModel> stage = QuestManager::IsValid() ? QuestManager::I()->QuestStage() : nullptr;
    return stage && (stage->MapType == MapType::Dungeon || stage->MapType == MapType::Shrine);
}

Handle<Character> CurrentPlayer() {
    return CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
}

/// The yaw that the enemy's pop point gives it in the world.
std::optional<float> PopPointYaw(const Handle<Character>& enemy) {
    if (!EnemyManager::IsValid())
        return std::nullopt;
    const Ptr<EnemyPopState> slot = EnemyManager::I()->GetPopStateEnemyList(enemy);
    const Ptr<EnemyPopPointState> point =
        slot && slot->EnemyUnitState ? slot->EnemyUnitState->PopPointState() : nullptr;
    if (!point || !point->EnemyPopPointModel)
        return std::nullopt;
    // The two angles add up: a relative angle of 30 in an area turned by 90 gives a yaw of 120.
    return point->EnemyPopPointModel->RelativeAngleY + static_cast<float>(point->EnemyPopPointModel->AreaAngleY());
}

} // namespace

// The staging

void BossStaging::Enter(Action<> onEncountFinished) {
    m_OnEncountFinished = std::move(onEncountFinished);
    // Looked up before the pop so that PlacePlayer can close the room later. An id without a
    // setting, or one of another gimmick kind, leaves the gimmick unset, and the room steps are
    // then skipped.
    if (MapManager::IsValid() && MapManager::I()->GetGimmickController())
        if (const Handle<GimmickSetting> setting =
                MapManager::I()->GetGimmickController()->GetGimmickSetting(m_Setting.AnnihilationGimmickId))
            if (const Handle<DungeonAnnihilationGimmickSetting> room = setting.As<DungeonAnnihilationGimmickSetting>())
                m_AnnihilationGimmick = room->GimmickObject();
    // The handle is kept so that Exit can stop a pop that is still under way.
    if (EnemyManager::IsValid())
        m_PopRoutine = EnemyManager::I()->StartRoutine(PopBoss());
}

Routine BossStaging::PopBoss() {
    // The pop is awaited first, because the target list below is read from the group it brings in.
    co_await EnemyManager::I()->EventEnemyGroupPop(m_Setting.BossGroupId, {});
    m_TargetEnemyList = EnemyManager::I()->GetGroupEnemyList(m_Setting.BossGroupId, m_Setting.EnemyId);
    for (const Handle<Character>& target : m_TargetEnemyList)
        if (target)
            target->GetSceneObject()->SetActive(false);
    // The first target stands for the whole group in the model lookup below. Without it no
    // checkpoint is placed, and the opening goes no further.
    if (m_TargetEnemyList.empty() || !m_TargetEnemyList.front()) {
        VELK_LOG_ERROR(VelkLog::System(), "[{0}] ボスを生成できませんでした", m_EventName);
        co_return;
    }
    const Ptr<EnemyUnitModel> unit = UnitOf(*m_TargetEnemyList.front());
    const Ptr<EnemyModel> enemy = unit ? unit->Enemy() : nullptr;
    // Missing model data counts as normal too. The flag later decides whether StartBossDirection
    // reactivates the targets and whether the battle gets the DungeonBoss direction.
    m_IsNormalEffectEnemy = !enemy || enemy->PerformanceName.empty();
    PlaceCheckPoint();
}

void BossStaging::PlaceCheckPoint() {
    // An episode id of 0, or one that finds no model, leaves the name empty, and the opening then
    // continues from OnAfterEpisode instead of OnCompleteEpisode.
    const Ptr<QuestEpisodeModel> episode = m_Setting.QuestEpisodeId != 0 && QuestManager::IsValid()
                                               ? QuestManager::I()->GetEpisodeModel(m_Setting.QuestEpisodeId)
                                               : nullptr;
    m_EpisodeName = episode ? std::string(episode->AssetName) : std::string();
    if (QuestEventManager::IsValid())
        m_CheckPoint = QuestEventManager::I()->CreateCheckPoint(
            m_Setting.CollisionType, m_EpisodeName, {this, [this] { return OnAfterEpisode(); }}, {},
            m_Setting.StartTransType, m_Setting.EndTransType, m_Setting.Pos, m_Setting.Rot, m_Setting.ColliderCenter,
            m_Setting.ColliderSize);
    if (!m_EpisodeName.empty() && EpisodeManager::IsValid()) {
        EpisodeManager::I()->onCompleteEpisode.Add(this, &BossStaging::OnCompleteEpisode);
        // An episode that cannot be played ends the talk as one that played does.
        EpisodeManager::I()->onFailEpisode.Add(this, &BossStaging::OnCompleteEpisode);
        // Records the subscription so that it is removed once, by OnCompleteEpisode or by Exit,
        // whichever comes first.
        m_IsOnCompleteEpisode = true;
    }
}

Routine BossStaging::OnAfterEpisode() {
    // With an episode name, OnCompleteEpisode starts the direction; going on here as well would
    // start the battle twice.
    if (!m_EpisodeName.empty())
        co_return;
    // Dungeon and shrine stages go straight to the battle's own direction. Other stages play the
    // FieldBoss direction first, and its completion leads to StartBossDirection.
    if (IsDungeonStage()) {
        StartBossDirection();
        co_return;
    }
    BossBattle::Create(m_TargetEnemyList)
        ->PlayEncountDirection(BossBattle::EncountDirectionType::FieldBoss, false,
                               {this, [this] { StartBossDirection(); }});
}

void BossStaging::OnCompleteEpisode(const std::string& name) {
    // Other episodes may end while this one is pending, so the name picks out the one given to the
    // checkpoint.
    if (name != m_EpisodeName)
        return;
    if (std::exchange(m_IsOnCompleteEpisode, false) && EpisodeManager::IsValid()) {
        EpisodeManager::I()->onCompleteEpisode.Remove(this, &BossStaging::OnCompleteEpisode);
        EpisodeManager::I()->onFailEpisode.Remove(this, &BossStaging::OnCompleteEpisode);
    }
    StartBossDirection();
}

void BossStaging::StartBossDirection() {
    if (m_IsNormalEffectEnemy)
        for (const Handle<Character>& target : m_TargetEnemyList)
            if (target)
                target->GetSceneObject()->SetActive(true);
    // Turns each target to the yaw of its pop point; a target without one keeps its present
    // facing.
    for (auto target = m_TargetEnemyList.rbegin(); target != m_TargetEnemyList.rend(); ++target)
        if (*target)
            if (const std::optional<float> yaw = PopPointYaw(*target))
                (*target)->LookDirectionImmediately(Quaternion::Euler(0, *yaw, 0) * Vector3::Forward(), true);
    const Ptr<BossBattle> battle = BossBattle::Create(m_TargetEnemyList)
                                       ->OnEncount({this, &BossStaging::OnBeforeStartEpisode})
                                       ->OnFinishEncountDirection({this, &BossStaging::OnCompleteBossEffect})
                                       ->ForceEncountDirection();
    if (!m_IsNormalEffectEnemy)
        battle->SetEncountDirectionType(BossBattle::EncountDirectionType::DungeonBoss);
    // Started last, so that the callbacks and the direction type are in place before the encounter
    // begins.
    battle->Start();
    if (m_Setting.BossBgmId > 0)
        SoundManager::PrepareFieldSound(FieldMusicPlayer::States::Boss, m_Setting.BossBgmId);
}

void BossStaging::OnCompleteBossEffect(const BossBattleSituation*) {
    DestroyCheckPoint();
    // PlacePlayer raises this flag, so a player placed earlier in the opening is not moved again.
    if (!m_IsSetPlayerTransform)
        PlacePlayer();
    if (PlayerManager::IsValid())
        PlayerManager::I()->SetInitPosition(m_Setting.PlayerPosition);
    // Comes last, when the checkpoint is gone and the player has been placed, because the quest
    // event carries on from inside this call.
    m_OnEncountFinished();
}

void BossStaging::PlacePlayer() {
    if (CameraManager::IsValid())
        CameraManager::I()->MoveImmediate();
    const Handle<Character> player = CurrentPlayer();
    if (player) {
        if (player->Physics())
            player->Physics()->SetPosition(m_Setting.PlayerPosition);
        // Only the y component of PlayerRotate counts, which keeps the character upright: (10, 90,
        // 0) turns it by (0, 90, 0).
        const Quaternion rotation = Quaternion::Euler(0, m_Setting.PlayerRotate.y, 0);
        player->LookDirectionImmediately(rotation * Vector3::Forward(), true);
        player->RootTransform()->SetRotation(rotation);
        if (const Ptr<BattleModule> battle = player->GetModule<BattleModule>(); battle && !m_TargetEnemyList.empty())
            battle->SetBossBattle(m_TargetEnemyList.front());
    }
    if (m_AnnihilationGimmick)
        m_AnnihilationGimmick->CloseRoom();
    m_IsSetPlayerTransform = true;
}

void BossStaging::DestroyCheckPoint() {
    // The member is emptied before the object is destroyed, so the later call from Exit finds
    // nothing left to destroy.
    if (const Handle<CheckPoint> checkPoint = std::exchange(m_CheckPoint, nullptr))
        Destroy(checkPoint->GetSceneObject());
}

void BossStaging::Exit() {
    // Stopped first, so that a pop still under way cannot place a checkpoint or subscribe after
    // the clean-up below.
    m_PopRoutine.Stop();
    DestroyCheckPoint();
    if (std::exchange(m_IsOnCompleteEpisode, false) && EpisodeManager::IsValid()) {
        EpisodeManager::I()->onCompleteEpisode.Remove(this, &BossStaging::OnCompleteEpisode);
        EpisodeManager::I()->onFailEpisode.Remove(this, &BossStaging::OnCompleteEpisode);
    }
}

// The battle

void BattleBossQuestEvent::OnEnter() {
    m_Staging = Make<BossStaging>(BossStaging::SettingOf(*Param), "Velk.BattleBossQuestEvent");
    m_Staging->Enter({this, &BattleBossQuestEvent::OnEncountFinished});
}

// A BossGroupId below 1 and an EnemyId of 0 each match anything. With group 0 and enemy 12, enemy
// 12 counts in whichever group it belongs to; with both set, both must match. An enemy without a
// unit model is never a target.
bool BattleBossQuestEvent::IsTarget(const Character& enemy) const {
    const Ptr<EnemyUnitModel> unit = UnitOf(enemy);
    if (!unit)
        return false;
    return (Param->BossGroupId < 1 || unit->GroupNo == Param->BossGroupId) &&
           (Param->EnemyId == 0 || unit->EnemyId == Param->EnemyId);
}

void BattleBossQuestEvent::OnEncountFinished() {
    if (QuestEventManager::IsValid())
        QuestEventManager::I()->StartRoutine(DoStartTalkCutIn(Param->QuestTalkEpisodeId));
    if (EnemyManager::IsValid()) {
        // Subscribed only now, so enemies beaten during the opening do not count towards
        // Param->Count.
        m_OnHpEmptyBoss = EnemyManager::I()->onHpEmptyEnemy.Subscribe(this, &BattleBossQuestEvent::OnHpEmptyBoss);
        m_OnReleaseEnemy = EnemyManager::I()->onReleaseEnemy.Subscribe(this, &BattleBossQuestEvent::OnRelaseEnemy);
    }
    m_HpEmptyBossCount = 0;
    m_ReleaseEnemyCount = 0;
    if (!Param->HintDatas.empty() && EnemyManager::IsValid())
        m_WatchRoutine = EnemyManager::I()->StartRoutine(WatchHints());
}

void BattleBossQuestEvent::OnHpEmptyBoss(const Ptr<EnemyPopState>& popState) {
    if (!popState || !popState->Enemy || !IsTarget(*popState->Enemy))
        return;
    // With a Count of 2 the first target returns here (1 < 2) and the second goes on; a Count of 1
    // or less is met by the first.
    if (++m_HpEmptyBossCount < Param->Count)
        return;
    // This handler does not complete the event: it hides the input UI once the last boss has no HP
    // left, and OnRelaseEnemy decides on completion.
    m_OnHpEmptyBoss.Dispose();
    if (InGameManager::IsValid())
        InGameManager::I()->HideInGameInputUI();
}

void BattleBossQuestEvent::OnRelaseEnemy(const Ptr<EnemyPopState>& popState,
                                         const Handle<DeadMountMonsterGimmickObject>& merge) {
    // A release without IsDead is ignored, so an enemy that leaves without dying does not advance
    // the count.
    if (!popState || !popState->IsDead || !popState->Enemy || !IsTarget(*popState->Enemy))
        return;
    if (++m_ReleaseEnemyCount < Param->Count)
        return;
    // Dropped before completing, so that further releases cannot complete the event a second time.
    Unsubscribe();
    m_WatchRoutine.Stop();
    if (!Param->IsWaitMerge || !merge) {
        CompleteEvent();
        return;
    }
    // The quest status is set at once, while the event itself completes only after the merge
    // gimmick is gone.
    if (QuestManager::IsValid())
        QuestManager::I()->SetCompleteQuestStatus();
    if (EnemyManager::IsValid())
        m_WatchRoutine = EnemyManager::I()->StartRoutine(WatchMerge(merge));
}

Routine BattleBossQuestEvent::WatchMerge(Handle<DeadMountMonsterGimmickObject> merge) {
    // A missing map manager or gimmick controller counts as finished, so the wait ends and the
    // event still completes.
    const auto stillWaits = [merge] {
        const Ptr<GimmickController> gimmicks =
            MapManager::IsValid() ? MapManager::I()->GetGimmickController() : nullptr;
        return gimmicks && gimmicks->IsExistMergeMoumonGimmick(merge);
    };
    while (stillWaits())
        co_await WaitSeconds(WATCH_INTERVAL);
    // Let go of first, so that an OnExit reached from CompleteEvent does not stop the routine that
    // is still running.
    m_WatchRoutine = nullptr;
    CompleteEvent();
}

Routine BattleBossQuestEvent::WatchHints() {
    while (true) {
        bool allShown = true;
        for (const Ptr<QuestEventHintDataModel>& hint : Param->HintDatas) {
            // Null hints and those already shown leave allShown untouched, so they do not keep the
            // loop alive.
            if (!hint || hint->IsShowHint)
                continue;
            const std::vector<Handle<Character>>& targets = m_Staging->TargetEnemyList();
            // HpRate is a fraction and the hint's Value a percentage: a rate of 0.45 becomes 45,
            // which reaches a Value of 50 but not one of 40. One target at or below the value is
            // enough.
            const bool reached =
                std::any_of(targets.rbegin(), targets.rend(), [&hint](const Handle<Character>& target) {
                    return target && target->Status() &&
                           target->Status()->HpRate() * 100 <= static_cast<float>(hint->Value);
                });
            if (reached) {
                if (QuestEventManager::IsValid())
                    QuestEventManager::I()->StartRoutine(DoStartTalkCutIn(hint->QuestEpisodeId));
                hint->IsShowHint = true;
            } else {
                allShown = false;
            }
        }
        if (allShown) {
            // The loop reads the target list on each pass while hints are open, so it is cleared
            // only after the last one has been shown.
            m_Staging->ClearTargets();
            co_return;
        }
        co_await WaitSeconds(WATCH_INTERVAL);
    }
}

void BattleBossQuestEvent::CompleteEvent() {
    // Both the direct path and the one through WatchMerge come here, so the room opens whichever
    // way the battle ends.
    if (Param->IsOpenDoor && m_Staging && m_Staging->AnnihilationGimmick())
        m_Staging->AnnihilationGimmick()->OpenRoom();
    QuestEventOf::CompleteEvent();
}

// May run twice, from OnRelaseEnemy and again from OnExit, so it relies on Dispose accepting a
// repeated call.
void BattleBossQuestEvent::Unsubscribe() {
    m_OnHpEmptyBoss.Dispose();
    m_OnReleaseEnemy.Dispose();
}

void BattleBossQuestEvent::OnExit() {
    if (m_Staging)
        m_Staging->Exit();
    Unsubscribe();
    m_WatchRoutine.Stop();
}

// The opening only

void BattleBossStartQuestEvent::OnEnter() {
    m_Staging = Make<BossStaging>(BossStaging::SettingOf(*Param), "Velk.BattleBossStartQuestEvent");
    m_Staging->Enter({this, [this] {
                          if (QuestEventManager::IsValid())
                              m_ClosingRoutine = QuestEventManager::I()->StartRoutine(CompleteWhenPlayIsOnTop());
                      }});
}

Routine BattleBossStartQuestEvent::CompleteWhenPlayIsOnTop() {
    // Checks once per frame while another scene lies on top or the scene manager does not exist;
    // if play is on top from the start, no frame is waited.
    while (!AppGameSceneManager::I() || !AppGameSceneManager::I()->PeekScene().As<InGameScene>())
        co_await NextFrame();
    m_ClosingRoutine = nullptr;
    CompleteEvent();
}

void BattleBossStartQuestEvent::OnExit() {
    if (m_Staging)
        m_Staging->Exit();
    m_ClosingRoutine.Stop();
}

// Waiting for any boss

void WaitBattleBossStartQuestEvent::OnEnter() {
    if (const Ptr<BossBattleController> battles = BossBattles()) {
        battles->onStartBossBattle.Add(this, &WaitBattleBossStartQuestEvent::OnCompleteBossEffect);
        // Set only when the handler was really added, so OnExit knows whether there is something
        // to remove.
        m_IsOnCompleteBossEffect = true;
    }
}

void WaitBattleBossStartQuestEvent::OnCompleteBossEffect(const BossBattleSituation* /*situation*/) {
    // Removed before completing, so that a later battle cannot complete the event again; clearing
    // the flag keeps OnExit from removing the handler twice.
    if (const Ptr<BossBattleController> battles = BossBattles())
        battles->onStartBossBattle.Remove(this, &WaitBattleBossStartQuestEvent::OnCompleteBossEffect);
    m_IsOnCompleteBossEffect = false;
    CompleteEvent();
}

void WaitBattleBossStartQuestEvent::OnExit() {
    if (std::exchange(m_IsOnCompleteBossEffect, false))
        if (const Ptr<BossBattleController> battles = BossBattles())
            battles->onStartBossBattle.Remove(this, &WaitBattleBossStartQuestEvent::OnCompleteBossEffect);
}

} // namespace Velk
