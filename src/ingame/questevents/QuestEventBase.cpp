/*
 * Gives quest events their common tools: completion through the manager, waiting for a moment when
 * talk can be shown, queuing talk cut-ins, and borrowing trigger colliders from a cache. The talk
 * helpers look the popup controller up afresh through InGameManager, since it can be absent before
 * the UI is set up. A borrowed collider has to go back through ReturnEventCollider with the shape
 * flag it came with.
 */
#include "ingame/questevents/QuestEventBase.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "combat/attack/AttackCollider.h"
#include "combat/attack/AttackCollision.h"
#include "data/quests/QuestModel.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/Transform.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/flow/InGameUI.h"
#include "ingame/popups/InGamePopupUIController.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestManager.h"
#include "outgame/home/HomeTopScene.h"

namespace Velk {
namespace {

/// Layer 8 only: the player's.
constexpr int EVENT_COLLIDER_HIT_MASK = 1 << 8;

Ptr<InGamePopupUIController> Popups() {
    return InGameManager::IsValid() && InGameManager::I()->UI() ? InGameManager::I()->UI()->PopupUIController()
                                                                : nullptr;
}

} // namespace

void QuestEventBase::CompleteEvent() {
    if (QuestEventManager::IsValid())
        QuestEventManager::I()->CompleteEvent(Ptr<QuestEventBase>(this));
}

// True only when nothing covers the play or home screen: play state, no visible fade, a fitting
// top scene, no map name or quest popup, and no scene change under way.
bool QuestEventBase::IsTalkStart() {
    if (!InGameManager::IsValid() || !InGameManager::I()->IsPlayState())
        return false;
    const Handle<UIFade> fade = UIManager::IsValid() ? UIManager::I()->Fade() : nullptr;
    // A screen deliberately held black does not block talk, but a fade in passing does: alpha 0.4
    // without the hold gives false, alpha 1 with it goes on to the next checks.
    if (fade && !fade->IsFadeOutKeep() && fade->FadeAlpha() != 0)
        return false;
    const auto scenes = AppGameSceneManager::I();
    const auto top = scenes ? scenes->PeekScene() : nullptr;
    if (!top || (!top.As<InGameScene>() && !top.As<HomeTopScene>()))
        return false;
    const auto popups = Popups();
    if (popups && (popups->IsShowMapName() || popups->IsShowQuestPopup()))
        return false;
    return !scenes->IsBusy();
}

// The waits run in this order because the later ones read a missing popup controller as nothing on
// show; the first makes sure it exists and is set up.
Routine QuestEventBase::WaitShowPossible() {
    co_await WaitUntil([] { return Popups() && Popups()->IsSetupUI(); });
    co_await WaitWhile([] { return Popups() && Popups()->IsShowCutInMessage(); });
    co_await WaitUntil([] { return IsTalkStart(); });
}

// An id of 0 means no talk. Episodes of another type than TalkInQuest are ignored here, while the
// overload below takes whatever episode it is given.
void QuestEventBase::StartTalkCutIn(int64_t questTalkEpisodeId) const {
    if (questTalkEpisodeId == 0 || !QuestManager::IsValid())
        return;
    const Ptr<QuestEpisodeModel> episode = QuestManager::I()->GetEpisodeModel(questTalkEpisodeId);
    if (episode && episode->Type == QuestEpisodeType::TalkInQuest)
        StartTalkCutIn(episode, {});
}

void QuestEventBase::StartTalkCutIn(const Ptr<QuestEpisodeModel>& episode, Action<> onComplete) {
    const Ptr<InGamePopupUIController> popups = Popups();
    std::vector<Ptr<QuestTalkModel>> talks;
    if (episode) {
        // Entries without a character are dropped before the last message is determined. Of three
        // talks whose third has CharacterId 0, two are queued and the second carries the
        // completion.
        for (const auto& talk : episode->QuestTalks) {
            if (talk && talk->CharacterId != 0)
                talks.push_back(talk);
        }
    }
    // The completion goes with the last message that is actually shown, and comes at once when none is.
    if (!popups || talks.empty()) {
        onComplete();
        return;
    }
    for (std::size_t index = 0; index < talks.size(); ++index) {
        const QuestTalkModel& talk = *talks[index];
        popups->AddTalkMessage(talk.CharacterIconId, talk.FaceIconType, talk.Name, talk.Text,
                               index + 1 == talks.size() ? onComplete : Action<>(), false);
    }
}

Handle<AttackCollider> QuestEventBase::GetEventCollider(GimmickCollisionType collisionType, Vector3 center,
                                                        Vector3 size, Vector3 position, Vector3 rotation,
                                                        bool& isSphere) {
    // Set before the early returns, so the caller's flag is valid even when null comes back.
    // ShineCylinder is approximated by a sphere.
    isSphere = collisionType == GimmickCollisionType::Sphere || collisionType == GimmickCollisionType::ShineCylinder;
    if (!AttackColliderCache::IsValid())
        return nullptr;
    const Handle<AttackCollider> collider =
        isSphere ? AttackColliderCache::I()->GetSphere() : AttackColliderCache::I()->GetBox();
    if (!collider)
        return nullptr;
    if (isSphere) {
        if (const auto sphere = collider->GetCollider<SphereCollider>()) {
            sphere->SetCenter(center);
            // Only x counts for a sphere, and it is the radius, not the diameter.
            sphere->SetRadius(size.x);
        }
    } else if (const auto box = collider->GetCollider<BoxCollider>()) {
        box->SetCenter(center);
        box->SetSize(size);
    }
    // The collider comes from a cache and may carry settings of its last use, so handler, mask,
    // layer and placement are all set anew. The caller attaches its own handler afterwards.
    collider->SetHandler(nullptr);
    collider->SetLayerMask(EVENT_COLLIDER_HIT_MASK);
    collider->GetSceneObject()->SetLayer(0);
    collider->GetTransform()->SetPosition(position);
    collider->GetTransform()->SetEulerAngles(rotation);
    return collider;
}

// The flag must be the one GetEventCollider gave out, as it alone selects the pool the collider
// returns to.
void QuestEventBase::ReturnEventCollider(const Handle<AttackCollider>& collider, bool isSphere) {
    if (!collider || !AttackColliderCache::IsValid())
        return;
    if (isSphere)
        AttackColliderCache::I()->ReturnSphere(collider);
    else
        AttackColliderCache::I()->ReturnBox(collider);
}

// Waits just for the popup UI, not for the fade, scene and popup conditions of WaitShowPossible.
Routine QuestEventBase::DoStartTalkCutIn(int64_t questTalkEpisodeId) {
    co_await WaitUntil([] { return Popups() && Popups()->IsSetupUI(); });
    StartTalkCutIn(questTalkEpisodeId);
}

} // namespace Velk
