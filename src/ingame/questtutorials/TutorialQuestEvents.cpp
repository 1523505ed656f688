#include "ingame/questtutorials/TutorialQuestEvents.h"

#include "app/input/InputManager.h"
#include "app/scenes/AppGameSceneManager.h"
#include "combat/attack/AttackCollider.h"
#include "framework/core/Locker.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/popups/InGameTutorialDialogScene.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestManager.h"

namespace Velk {

namespace {

bool IsQuestCleared() {
    return QuestManager::IsValid() && QuestManager::I()->IsQuestCleared();
}

/// Asks the in-game scene for the tutorial dialog of that name.
void ShowDialog(std::string assetName, Action<> onFinish) {
    const auto param = Make<InGameTutorialDialogScene::SceneParam>();
    param->assetName = std::move(assetName);
    param->onFinish = std::move(onFinish);
    if (AppGameSceneManager::I())
        AppGameSceneManager::I()->Dispatch(InGameScene::Event::ShowInGameTutorialDialog, param);
}

/// Clears the touches and holds the input back until the handle is disposed.
Ptr<LockHandle> LockTouches() {
    if (!InputManager::IsValid())
        return nullptr;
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
    m_TutorialCollider = GetEventCollider(Param->CollisionType, Param->ColliderCenter, Param->ColliderSize, Param->Pos,
                                          Param->Rot, m_IsSphereCollision);
    if (m_TutorialCollider)
        m_TutorialCollider->onEnter.Add(this, &ShowTutorialQuestEvent::OnTutorialStart);
}

void ShowTutorialQuestEvent::OnTutorialStart(const Handle<Collider>&) {
    m_InputLock = LockTouches();
    ShowDialog(Param->TutorialName, {this, [this] { OnTutorialEnd(); }});
    RemoveCollider();
}

void ShowTutorialQuestEvent::OnTutorialEnd() {
    if (const Ptr<LockHandle> lock = std::exchange(m_InputLock, nullptr))
        lock->Dispose();
    CompleteEvent();
}

void ShowTutorialQuestEvent::RemoveCollider() {
    if (const Handle<AttackCollider> collider = std::exchange(m_TutorialCollider, nullptr)) {
        collider->onEnter.Remove(this, &ShowTutorialQuestEvent::OnTutorialStart);
        ReturnEventCollider(collider, m_IsSphereCollision);
    }
}

// A dialog at once

void ShowTutorialStartQuestEvent::OnEnter() {
    if (IsQuestCleared() || Param->TutorialName == MOVE_TUTORIAL || !QuestEventManager::IsValid()) {
        CompleteEvent();
        return;
    }
    m_Coroutine = QuestEventManager::I()->StartRoutine(
        ShowTutorialDialog(Param->TutorialName, {this, [this] { OnTutorialEnd(); }}, {this, [this] {
                                                                                          m_InputLock = LockTouches();
                                                                                          m_Coroutine = nullptr;
                                                                                      }}));
}

void ShowTutorialStartQuestEvent::OnTutorialEnd() {
    if (const Ptr<LockHandle> lock = std::exchange(m_InputLock, nullptr))
        lock->Dispose();
    CompleteEvent();
}

Routine ShowTutorialStartQuestEvent::ShowTutorialDialog(std::string dialogName, Action<> onEnd, Action<> onShow) {
    co_await WaitShowPossible();
    ShowDialog(std::move(dialogName), std::move(onEnd));
    onShow();
}

} // namespace Velk
