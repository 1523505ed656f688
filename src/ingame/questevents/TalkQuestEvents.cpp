#include "ingame/questevents/TalkQuestEvents.h"

#include "app/dialogs/CommonDialogParam.h"
#include "combat/attack/AttackCollider.h"
#include "engine/physics/Collider.h"
#include "ingame/questevents/QuestEventManager.h"

namespace Velk {
namespace {

void ShowOkDialog(const std::string& title, const std::string& message, Action<> onSubmit) {
    CommonDialogParam::Ok(title, message)->OnSubmit(onSubmit)->Show();
}

} // namespace

void TalkCutInQuestEvent::OnEnter() {
    m_TalkCollider = GetEventCollider(Param->CollisionType, Param->ColliderCenter, Param->ColliderSize, Param->Pos,
                                      Param->Rot, m_IsSphereCollision);
    if (m_TalkCollider)
        m_TalkCollider->onEnter.Add(this, &TalkCutInQuestEvent::OnTalkEnter);
}

void TalkCutInQuestEvent::OnTalkEnter(const Handle<Collider>&) {
    // The talk plays on after the event has completed.
    QuestEventManager::I()->StartRoutine(DoStartTalkCutIn(Param->QuestEpisodeId));
    RemoveCollider();
    CompleteEvent();
}

void TalkCutInQuestEvent::RemoveCollider() {
    if (const Handle<AttackCollider> collider = std::exchange(m_TalkCollider, nullptr)) {
        collider->onEnter.Remove(this, &TalkCutInQuestEvent::OnTalkEnter);
        ReturnEventCollider(collider, m_IsSphereCollision);
    }
}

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
    m_Routine = nullptr;
}

} // namespace Velk
