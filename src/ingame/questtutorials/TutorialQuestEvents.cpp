/*
 * Runs the quest events that teach the player: a dialog opened from a volume, a dialog opened as
 * soon as one may show, and the drills. A cleared quest completes each of them at once in OnEnter.
 * The dialog events keep the input lock in a member, hand the dialog a callback, and release the
 * lock and complete when that callback runs. A drill works through a listener or through a routine
 * held in m_TutorialCoroutine, and its OnExit stops the routine and takes back what the drill
 * still holds.
 */
#include "ingame/questtutorials/TutorialQuestEvents.h"

#include "app/input/InputManager.h"
#include "app/scenes/AppGameSceneManager.h"
#include "combat/attack/AttackCollider.h"
#include "framework/core/Locker.h"
#include "ingame/challenge/DungeonAnnihilationGimmick.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/gimmicks/GimmickController.h"
#include "ingame/map/MapManager.h"
#include "ingame/popups/InGameTutorialDialogScene.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestManager.h"

namespace Velk {

VELK_REGISTER(ShowTutorialQuestEvent) {
    type.Attribute(QuestEventHeaderAttribute{QuestEventType::ShowTutorial, "チュートリアルダイアログ表示", 403});
}
VELK_REGISTER(ShowTutorialStartQuestEvent) {
    type.Attribute(
        QuestEventHeaderAttribute{QuestEventType::ShowTutorialStart, "チュートリアルダイアログ表示開始", 404});
}
VELK_REGISTER(TutorialQuestEvent) {
    type.Attribute(QuestEventHeaderAttribute{QuestEventType::Tutorial, "チュートリアル", 901});
}

namespace {

// Without a quest manager the quest counts as not cleared, so the events go on to their lesson.
bool IsQuestCleared() {
    return QuestManager::IsValid() && QuestManager::I()->IsQuestCleared();
}

/// Asks the in-game scene for the tutorial dialog of that name.
void ShowDialog(std::string assetName, Action<> onFinish) {
    const auto param = Make<InGameTutorialDialogScene::SceneParam>();
    // Name and callback are taken by value and moved into the parameter, which alone carries them
    // to the scene. The caller learns of the dialog's end only through onFinish.
    param->assetName = std::move(assetName);
    param->onFinish = std::move(onFinish);
    if (AppGameSceneManager::I())
        AppGameSceneManager::I()->Dispatch(InGameScene::Event::ShowInGameTutorialDialog, param);
}

/// Clears the touches and holds the input back until the handle is disposed.
Ptr<LockHandle> LockTouches() {
    // Null means that nothing was locked, so holders of the result test it before calling Dispose.
    if (!InputManager::IsValid())
        return nullptr;
    // The touches are cleared before the lock is taken, so none from before is carried into it.
    InputManager::I()->Untouch();
    return InputManager::I()->InputLock();
}

} // namespace

// A dialog in a volume

void ShowTutorialQuestEvent::OnEnter() {
    if (IsQuestCleared()) {
        CompleteEvent();
        return;
    }
    // The same m_IsSphereCollision goes into ReturnEventCollider later, so it must not change
    // while the collider is held.
    m_TutorialCollider = GetEventCollider(Param->CollisionType, Param->ColliderCenter, Param->ColliderSize, Param->Pos,
                                          Param->Rot, m_IsSphereCollision);
    if (m_TutorialCollider)
        m_TutorialCollider->onEnter.Add(this, &ShowTutorialQuestEvent::OnTutorialStart);
}

// Runs for the first entry only: RemoveCollider takes the listener off again, so entering the
// volume a second time cannot open a second dialog.
void ShowTutorialQuestEvent::OnTutorialStart(const Handle<Collider>&) {
    m_InputLock = LockTouches();
    ShowDialog(Param->TutorialName, {this, [this] { OnTutorialEnd(); }});
    RemoveCollider();
}

void ShowTutorialQuestEvent::OnTutorialEnd() {
    // The member is emptied before Dispose, so the lock is released once even if this is reached
    // again.
    if (const Ptr<LockHandle> lock = std::exchange(m_InputLock, nullptr))
        lock->Dispose();
    CompleteEvent();
}

void ShowTutorialQuestEvent::RemoveCollider() {
    // Called both when the dialog starts and from OnExit. The exchange leaves null behind, so the
    // second call does nothing and the collider is returned once.
    if (const Handle<AttackCollider> collider = std::exchange(m_TutorialCollider, nullptr)) {
        collider->onEnter.Remove(this, &ShowTutorialQuestEvent::OnTutorialStart);
        ReturnEventCollider(collider, m_IsSphereCollision);
    }
}

// A dialog at once

void ShowTutorialStartQuestEvent::OnEnter() {
    // Three cases need no dialog here: a cleared quest, the lesson named "move", and no
    // QuestEventManager to run the routine on.
    if (IsQuestCleared() || Param->TutorialName == MOVE_TUTORIAL || !QuestEventManager::IsValid()) {
        CompleteEvent();
        return;
    }
    m_Coroutine = QuestEventManager::I()->StartRoutine(
        ShowTutorialDialog(Param->TutorialName, {this, [this] { OnTutorialEnd(); }}, {this, [this] {
                                                                                          // Locked only once the dialog has been requested, so
                                                                                          // the player keeps control while the routine still
                                                                                          // waits for its turn.
                                                                                          m_InputLock = LockTouches();
                                                                                          // The routine is at its last step here. Dropping the
                                                                                          // handle leaves OnExit nothing to stop.
                                                                                          m_Coroutine = nullptr;
                                                                                      }}));
}

void ShowTutorialStartQuestEvent::OnTutorialEnd() {
    if (const Ptr<LockHandle> lock = std::exchange(m_InputLock, nullptr))
        lock->Dispose();
    CompleteEvent();
}

// Static, so it reaches the event only through the two callbacks. The arguments are taken by value
// because the coroutine outlives the call that made it.
Routine ShowTutorialStartQuestEvent::ShowTutorialDialog(std::string dialogName, Action<> onEnd, Action<> onShow) {
    co_await WaitShowPossible();
    ShowDialog(std::move(dialogName), std::move(onEnd));
    onShow();
}

// The drills

void TutorialQuestEvent::OnEnter() {
    if (IsQuestCleared()) {
        CompleteEvent();
        return;
    }
    // These two types start with a plain call, so they are chosen before the manager check. The
    // types in the second switch hand a routine to QuestEventManager and cannot start without it.
    switch (Param->TutorialType) {
    case InGameTutorialType::TeleportPoint:
        TutorialTeleportPoint();
        return;
    case InGameTutorialType::Merge:
        TutorialMergePerformance();
        return;
    default:
        break;
    }
    if (!QuestEventManager::IsValid()) {
        CompleteEvent();
        return;
    }
    switch (Param->TutorialType) {
    case InGameTutorialType::PlayerMove:
        m_TutorialCoroutine = QuestEventManager::I()->StartRoutine(TutorialPlayerMove());
        return;
    case InGameTutorialType::PlayerStep:
        m_TutorialCoroutine = QuestEventManager::I()->StartRoutine(TutorialPlayerStep());
        return;
    case InGameTutorialType::TapSkill:
        m_TutorialCoroutine = QuestEventManager::I()->StartRoutine(TutorialTapSkill());
        return;
    case InGameTutorialType::FlickSkill:
        m_TutorialCoroutine = QuestEventManager::I()->StartRoutine(TutorialFlickSkill());
        return;
    case InGameTutorialType::ExtreamSkill:
        m_TutorialCoroutine = QuestEventManager::I()->StartRoutine(TutorialExtreamSkill());
        return;
    case InGameTutorialType::WeakPoint:
        m_TutorialCoroutine = QuestEventManager::I()->StartRoutine(TutorialWeakPoint());
        return;
    case InGameTutorialType::CharacterChange:
        m_TutorialCoroutine = QuestEventManager::I()->StartRoutine(TutorialCharacterChange());
        return;
    default:
        // Break and the second step lesson are only panels of other drills.
        CompleteEvent();
        return;
    }
}

void TutorialQuestEvent::TutorialTeleportPoint() {
    // A missing manager, controller or setting is passed down as null, so the one test below
    // covers them together.
    const Ptr<GimmickController> gimmicks = MapManager::IsValid() ? MapManager::I()->GetGimmickController() : nullptr;
    const Handle<GimmickSetting> setting = gimmicks ? gimmicks->GetGimmickSetting(TELEPORT_POINT_ROOM_ID) : nullptr;
    const Handle<DungeonAnnihilationGimmickSetting> room = setting.As<DungeonAnnihilationGimmickSetting>();
    m_DungeonAnnihilationGimmickObject = room ? room->GimmickObject() : nullptr;
    if (!m_DungeonAnnihilationGimmickObject) {
        VELK_LOG_ERROR(Log(), "The teleport point drill finds no annihilation room {0}", TELEPORT_POINT_ROOM_ID);
        // Without the room its event would never fire, so the drill completes instead of holding
        // up the quest.
        CompleteEvent();
        return;
    }
    m_DungeonAnnihilationGimmickObject->onAnnihilate.Add(this, &TutorialQuestEvent::TeleportPointCallback);
}

// Stops listening first, so the wait is started once for the room, then goes on in
// IndicateTeleportPoint.
void TutorialQuestEvent::TeleportPointCallback() {
    StopListeningToRoom();
    if (QuestEventManager::IsValid())
        m_TutorialCoroutine = QuestEventManager::I()->StartRoutine(IndicateTeleportPoint());
}

Routine TutorialQuestEvent::IndicateTeleportPoint() {
    co_await QuestEventManager::I()->WaitForTime(TELEPORT_POINT_WAIT);
    // Cleared before CompleteEvent, so that an OnExit that follows does not stop the routine it is
    // called from.
    m_TutorialCoroutine = nullptr;
    CompleteEvent();
}

void TutorialQuestEvent::StopListeningToRoom() {
    if (const Handle<DungeonAnnihilationGimmickObject> room =
            std::exchange(m_DungeonAnnihilationGimmickObject, nullptr))
        room->onAnnihilate.Remove(this, &TutorialQuestEvent::TeleportPointCallback);
}

void TutorialQuestEvent::OnExit() {
    // Stopped first, so the routine cannot go on while its listeners and panel are taken away.
    // Stop is called on an empty handle too when no routine is running.
    std::exchange(m_TutorialCoroutine, nullptr).Stop();
    // A drill left before it completes takes its listeners and what it locked with it, and closes its panel.
    StopListeningToRoom();
    if (const Handle<DungeonAnnihilationGimmickObject> room =
            std::exchange(m_DungeonAnnihilationGimmickObject, nullptr))
        room->onAnnihilate.Remove(this, &TutorialQuestEvent::TutorialFlickSkillEnd);
    m_DrillSubscriptions.clear();
    // The list is swapped for an empty one before it runs, so each entry is undone once, and an
    // entry added meanwhile lands in the new list.
    std::exchange(m_Undo, {})();
    if (m_UITutorialDisplay)
        EndInGameTutorialUI();
}

} // namespace Velk
