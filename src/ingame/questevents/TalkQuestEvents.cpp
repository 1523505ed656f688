/*
 * Runs the talk and dialog steps of a quest floor and completes them when the talk or dialog is
 * over, or has been handed on. Events with a volume take a collider on entering, listen for the
 * first contact and give the collider back. Events that start by themselves act at once or wait in
 * a routine that the quest event manager hosts, with the handle kept so that exiting can stop the
 * wait. Completing leads to OnExit, so cleanup that a handler has already done must do nothing the
 * second time; exchanged handles and flags take care of that.
 */
#include "ingame/questevents/TalkQuestEvents.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/party/PlayerUnitSet.h"
#include "app/dialogs/CommonDialogParam.h"
#include "combat/attack/AttackCollider.h"
#include "combat/status/CharacterStatus.h"
#include "data/quests/QuestModel.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "episode/EpisodeManager.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/gimmicks/talk/TalkGimmicks.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestManager.h"

namespace Velk {

VELK_REGISTER(TalkCutInQuestEvent) {
    type.Attribute(QuestEventHeaderAttribute{QuestEventType::TalkCutIn, "カットイン会話", 301});
}
VELK_REGISTER(TalkCutInStartQuestEvent) {
    type.Attribute(QuestEventHeaderAttribute{QuestEventType::TalkCutInStart, "カットイン会話開始", 302});
}
VELK_REGISTER(TalkCheckPointQuestEvent) {
    type.Attribute(QuestEventHeaderAttribute{QuestEventType::TalkCheckPoint, "CheckPointで会話", 303});
}
VELK_REGISTER(TalkStartQuestEvent) {
    type.Attribute(QuestEventHeaderAttribute{QuestEventType::TalkStart, "会話開始", 304});
}
VELK_REGISTER(ShowDialogQuestEvent) {
    type.Attribute(QuestEventHeaderAttribute{QuestEventType::ShowDialog, "ダイアログ表示", 401});
}
VELK_REGISTER(ShowDialogStartQuestEvent) {
    type.Attribute(QuestEventHeaderAttribute{QuestEventType::ShowDialogStart, "ダイアログ表示開始", 402});
}
namespace {

// The dialog events pass their completion as onSubmit, so the quest step lasts until the player
// confirms.
void ShowOkDialog(const std::string& title, const std::string& message, Action<> onSubmit) {
    CommonDialogParam::Ok(title, message)->OnSubmit(onSubmit)->Show();
}

} // namespace

// The sphere flag is kept beside the collider because ReturnEventCollider must be told the same
// kind that GetEventCollider handed out.
void TalkCutInQuestEvent::OnEnter() {
    m_TalkCollider = GetEventCollider(Param->CollisionType, Param->ColliderCenter, Param->ColliderSize, Param->Pos,
                                      Param->Rot, m_IsSphereCollision);
    if (m_TalkCollider)
        m_TalkCollider->onEnter.Add(this, &TalkCutInQuestEvent::OnTalkEnter);
}

void TalkCutInQuestEvent::OnTalkEnter(const Handle<Collider>&) {
    // The talk plays on after the event has completed.
    QuestEventManager::I()->StartRoutine(DoStartTalkCutIn(Param->QuestEpisodeId));
    // Removing the listener before completing means that no further contact can start the talk
    // again.
    RemoveCollider();
    CompleteEvent();
}

void TalkCutInQuestEvent::RemoveCollider() {
    // The exchange leaves the member null, so the call from OnExit that follows a contact neither
    // unsubscribes nor returns the collider a second time.
    if (const Handle<AttackCollider> collider = std::exchange(m_TalkCollider, nullptr)) {
        collider->onEnter.Remove(this, &TalkCutInQuestEvent::OnTalkEnter);
        ReturnEventCollider(collider, m_IsSphereCollision);
    }
}

// There is no CompleteEvent here: IsImmediateEvent is true, so the manager completes the event
// right after entering it.
void TalkCutInStartQuestEvent::OnEnter() {
    if (QuestEventManager::IsValid())
        QuestEventManager::I()->StartRoutine(DoStartTalkCutIn(Param->QuestEpisodeId));
}

void ShowDialogQuestEvent::OnEnter() {
    m_DialogCollider = GetEventCollider(Param->CollisionType, Param->ColliderCenter, Param->ColliderSize, Param->Pos,
                                        Param->Rot, m_IsSphereCollision);
    if (m_DialogCollider)
        m_DialogCollider->onEnter.Add(this, &ShowDialogQuestEvent::OnDialogShowEnter);
}

// The event stays current while the dialog is open and only OnCompleteDialog ends it. The collider
// goes back now, so walking through the volume again cannot open a second dialog.
void ShowDialogQuestEvent::OnDialogShowEnter(const Handle<Collider>&) {
    ShowOkDialog(Param->Title, Param->Message, {this, &ShowDialogQuestEvent::OnCompleteDialog});
    RemoveCollider();
}

void ShowDialogQuestEvent::RemoveCollider() {
    if (const Handle<AttackCollider> collider = std::exchange(m_DialogCollider, nullptr)) {
        collider->onEnter.Remove(this, &ShowDialogQuestEvent::OnDialogShowEnter);
        ReturnEventCollider(collider, m_IsSphereCollision);
    }
}

void ShowDialogStartQuestEvent::OnEnter() {
    m_Routine = QuestEventManager::I()->StartRoutine(ShowWhenPossible());
}

Routine ShowDialogStartQuestEvent::ShowWhenPossible() {
    co_await WaitShowPossible();
    ShowOkDialog(Param->Title, Param->Message, {this, &ShowDialogStartQuestEvent::OnCompleteDialog});
    // The routine is about to end, so the handle is dropped and OnExit has nothing left to stop.
    m_Routine = nullptr;
}

// A talk at a check point

void TalkCheckPointQuestEvent::OnEnter() {
    // Once the quest is cleared the talk is skipped: no check point is placed and the successor
    // starts at once.
    if (QuestManager::IsValid() && QuestManager::I()->IsQuestCleared()) {
        CompleteEvent();
        return;
    }
    // An id of 0 means no episode. The name then stays empty, and that empty name decides below
    // which callback completes the event.
    const Ptr<QuestEpisodeModel> episode = Param->QuestEpisodeId != 0 && QuestManager::IsValid()
                                               ? QuestManager::I()->GetEpisodeModel(Param->QuestEpisodeId)
                                               : nullptr;
    m_EpisodeName = episode ? std::string(episode->AssetName) : std::string();
    if (QuestEventManager::IsValid())
        m_CheckPoint = QuestEventManager::I()->CreateCheckPoint(
            Param->CollisionType, m_EpisodeName, {this, [this] { return OnAfterEpisode(); }}, {}, Param->StartTransType,
            Param->EndTransType, Param->Pos, Param->Rot, Param->ColliderCenter, Param->ColliderSize);
    // With an episode, completion comes from the episode manager's signals. The flag records the
    // subscription so that it is removed exactly once, by OnCompleteEpisode or by OnExit.
    if (!m_EpisodeName.empty() && EpisodeManager::IsValid()) {
        EpisodeManager::I()->onCompleteEpisode.Add(this, &TalkCheckPointQuestEvent::OnCompleteEpisode);
        // An episode that cannot be played ends the talk as one that played does.
        EpisodeManager::I()->onFailEpisode.Add(this, &TalkCheckPointQuestEvent::OnCompleteEpisode);
        m_IsOnCompleteEpisode = true;
    }
}

// The check point runs this when its part is over. It completes the event only if there is no
// episode; with one, OnCompleteEpisode does so, and completing here as well would do it twice.
Routine TalkCheckPointQuestEvent::OnAfterEpisode() {
    if (m_EpisodeName.empty())
        CompleteEvent();
    co_return;
}

void TalkCheckPointQuestEvent::OnCompleteEpisode(const std::string& name) {
    // The signals carry an episode name, and the end of some other episode must not finish this
    // step.
    if (name != m_EpisodeName)
        return;
    // The flag is cleared before CompleteEvent because that leads to OnExit, which would otherwise
    // unsubscribe again.
    if (std::exchange(m_IsOnCompleteEpisode, false) && EpisodeManager::IsValid()) {
        EpisodeManager::I()->onCompleteEpisode.Remove(this, &TalkCheckPointQuestEvent::OnCompleteEpisode);
        EpisodeManager::I()->onFailEpisode.Remove(this, &TalkCheckPointQuestEvent::OnCompleteEpisode);
    }
    CompleteEvent();
}

void TalkCheckPointQuestEvent::OnExit() {
    if (std::exchange(m_IsOnCompleteEpisode, false) && EpisodeManager::IsValid()) {
        EpisodeManager::I()->onCompleteEpisode.Remove(this, &TalkCheckPointQuestEvent::OnCompleteEpisode);
        EpisodeManager::I()->onFailEpisode.Remove(this, &TalkCheckPointQuestEvent::OnCompleteEpisode);
    }
    // The check point belongs to this event, so it goes away with it, even when the floor is
    // released before the player has reached it.
    if (const Handle<CheckPoint> checkPoint = std::exchange(m_CheckPoint, nullptr))
        Destroy(checkPoint->GetSceneObject());
}

// A talk at the floor's start

void TalkStartQuestEvent::OnEnter() {
    const Ptr<QuestEpisodeModel> episode = Param->QuestEpisodeId != 0 && QuestManager::IsValid()
                                               ? QuestManager::I()->GetEpisodeModel(Param->QuestEpisodeId)
                                               : nullptr;
    if (!episode)
        return;
    m_EpisodeName = episode->AssetName;
    if (m_EpisodeName.empty())
        return;
    // When a talk may start already, it plays within OnEnter; otherwise a routine asks again each
    // frame.
    if (IsTalkStart()) {
        Play();
        return;
    }
    if (QuestEventManager::IsValid())
        m_StartRoutine = QuestEventManager::I()->StartRoutine(PlayWhenPossible());
}

Routine TalkStartQuestEvent::PlayWhenPossible() {
    while (!IsTalkStart())
        co_await NextFrame();
    // Cleared before Play, since Play can complete the event at once, and OnExit would then stop
    // the very routine that is running.
    m_StartRoutine = nullptr;
    Play();
}

void TalkStartQuestEvent::Play() {
    // During a dungeon retire no talk plays and the event does not complete.
    if (InGameManager::IsValid() && InGameManager::I()->IsDungeonRetire())
        return;
    // Set before playing, because OnCompleteEpisode ignores a call that comes while the flag is
    // false.
    m_IsOnCompleteEpisode = true;
    const std::string name = m_EpisodeName;
    // The after-effects come before completion, so healing and placement are done when the
    // successor starts.
    const auto done = [this, name] {
        OnAfterEpisode();
        OnCompleteEpisode(name);
    };
    if (!EpisodeManager::IsValid()) {
        VELK_LOG_WARNING(Log(), "No episode player is there for the episode {0}; the quest goes on", name);
        done();
        return;
    }
    EpisodeManager::I()->PlayEpisode(name, false, {this, done});
}

void TalkStartQuestEvent::OnAfterEpisode() {
    const Ptr<PlayerUnitSet> party = CharacterManager::IsValid() ? CharacterManager::I()->PlayerUnitSet() : nullptr;
    const Handle<Character> player = party ? party->CurrentControlCharacter() : nullptr;
    // Without a controlled character all the after-effects are skipped, the enemy reset included.
    if (!player)
        return;
    // This only ever raises HP, and never above the maximum. With a recovery value of 500, a
    // player at 200 of 400 goes to 400, while one at 600 keeps 600. A value of 0 turns it off.
    if (const Ptr<CharacterStatus> status = player->Status();
        status && Param->RecoveryPlayerHp > 0 && status->Hp() < Param->RecoveryPlayerHp)
        status->SetHp(std::min(Param->RecoveryPlayerHp, status->HpMax()));
    if (Param->RepositionEnemyGroupId > 0 && EnemyManager::IsValid())
        EnemyManager::I()->ResetGroupEnemyPosition(Param->RepositionEnemyGroupId, 0);
    if (Param->SetPositionPlayer) {
        if (player->Physics())
            player->Physics()->SetPosition(Param->PlayerPosition);
        // Only the yaw is taken from the parameter, so a pitch or roll in the data cannot tilt the
        // character. Look direction and root transform are set from the same rotation to keep them
        // in agreement.
        const Quaternion rotation = Quaternion::Euler(0, Param->PlayerRotate.y, 0);
        player->LookDirectionImmediately(rotation * Vector3::Forward(), true);
        player->RootTransform()->SetRotation(rotation);
    }
}

void TalkStartQuestEvent::OnCompleteEpisode(const std::string& name) {
    // The flag lets one call through; later calls, or one that arrives after OnExit, do not
    // complete the event.
    if (!m_IsOnCompleteEpisode || name != m_EpisodeName)
        return;
    m_IsOnCompleteEpisode = false;
    CompleteEvent();
}

void TalkStartQuestEvent::OnExit() {
    // Covers an exit while the talk is still waiting for its chance to start.
    std::exchange(m_StartRoutine, nullptr).Stop();
    m_IsOnCompleteEpisode = false;
}

} // namespace Velk
