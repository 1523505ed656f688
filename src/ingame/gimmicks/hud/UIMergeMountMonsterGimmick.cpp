/*
 * Runs the merge HUD: it gives merge points their buttons, plays the effect, chance and failure
 * animations, and asks for the success screen. AddPop subscribes to a point's events and stores it
 * with its button; a click goes back to the point, whose events then drive the animations here.
 * While the effect plays, removed points wait in a queue instead of being unsubscribed. The chance
 * notice is a routine that waits for its moment, and m_IsStoppedMergeChanceLastTime remembers one
 * that has not been played yet.
 */
#include "ingame/gimmicks/hud/UIMergeMountMonsterGimmick.h"

#include "app/animation/SimpleAnimationController.h"
#include "app/scenes/AppGameSceneManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/gimmicks/hud/GimmickButtons.h"
#include "ingame/gimmicks/hud/MergeMountMonsterGimmickResultScene.h"
#include "text/TextHolder.h"

namespace Velk {

VELK_REGISTER(UIMergeMountMonsterGimmick) {
    VELK_FIELDS(m_UIEffectAnimationController, m_MergeChanceAnimationController, m_MergeFailAnimationController,
                m_ButtonPopContainer);
}

void UIMergeMountMonsterGimmick::WhenCreated() {
    m_GimmickButtonController = Make<GimmickButtonController>(m_ButtonPopContainer);
}

// Every handler added here needs its counterpart in `StopListening`, with the same method, or a
// removed point would go on calling this HUD.
void UIMergeMountMonsterGimmick::Listen(const Ptr<MergeMountMonsterGimmickInfo>& info) {
    info->onMergeFail.Add(this, &UIMergeMountMonsterGimmick::ShowMergeFail);
    info->onStartMergeUIEffect.Add(this, &UIMergeMountMonsterGimmick::StartUIEffect);
    info->onFinishMergeUIEffect.Add(this, &UIMergeMountMonsterGimmick::FinishUIEffect);
}

void UIMergeMountMonsterGimmick::StopListening(const Ptr<MergeMountMonsterGimmickInfo>& info) {
    info->onMergeFail.Remove(this, &UIMergeMountMonsterGimmick::ShowMergeFail);
    info->onStartMergeUIEffect.Remove(this, &UIMergeMountMonsterGimmick::StartUIEffect);
    info->onFinishMergeUIEffect.Remove(this, &UIMergeMountMonsterGimmick::FinishUIEffect);
}

void UIMergeMountMonsterGimmick::AddPop(const Ptr<MergeMountMonsterGimmickInfo>& info) {
    if (!info)
        return;
    Listen(info);
    // The point's id is also the button's key: `RemovePop` casts its id the same way to take the
    // button down.
    const auto pop = Make<GimmickButtonPopInfo>(static_cast<uint64_t>(info->Id), info->CharacterUINode);
    pop->overrideMenuPositionOffsetY = info->overrideMenuPositionOffsetY;
    // The lambda captures the point weakly and pins it for the call, so a click after the point is
    // gone does nothing.
    pop->OnClick = Action<>(info, [weak = Weak<MergeMountMonsterGimmickInfo>(info)] {
        if (const Ptr<MergeMountMonsterGimmickInfo> merge = weak.Pin())
            merge->InvokeStartMerge();
    });
    pop->buttonText = TextHolder::ButtonTxt(TextIdButton::Merge);
    if (m_GimmickButtonController)
        m_GimmickButtonController->AddPop(pop);
    // The pair holds the point itself, because `RemovePop` is given only an id and still has to
    // reach the point's events.
    m_GimmickInfoSetList.push_back({info, pop});
}

void UIMergeMountMonsterGimmick::RemovePop(int32_t id) {
    // Runs from the back, so an erase leaves the indices still to be visited unchanged, and every
    // pair with the id goes, not only the first. If entries 1 and 2 of three match, 2 is erased,
    // then 1, and 0 is still checked.
    for (std::size_t index = m_GimmickInfoSetList.size(); index-- > 0;) {
        // A copy, since the erase below destroys the stored element while the pair is still
        // needed.
        const MergeGimmickButtonInfoSet pair = m_GimmickInfoSetList[index];
        if (pair.mergeInfo->Id != id)
            continue;
        m_GimmickInfoSetList.erase(m_GimmickInfoSetList.begin() + static_cast<std::ptrdiff_t>(index));
        if (m_GimmickButtonController)
            m_GimmickButtonController->RemovePop(static_cast<uint64_t>(id));
        // The end of the effect is reported by a point's own event. If that point were
        // unsubscribed while the effect runs, `FinishUIEffect` might not be called and the effect
        // would stay on, so the pair is parked until then.
        if (m_IsShowingMergeEffectUI)
            m_WaitReleaseGimmickInfoSetQueue.push_back(pair);
        else
            StopListening(pair.mergeInfo);
    }
}

void UIMergeMountMonsterGimmick::StartUIEffect() {
    // Set even without an animation controller, because `RemovePop` goes by this flag and not by
    // the animation.
    m_IsShowingMergeEffectUI = true;
    if (m_UIEffectAnimationController)
        m_UIEffectAnimationController->Play(SHOW_MERGE_EFFECT_ANIM_NAME);
}

void UIMergeMountMonsterGimmick::FinishUIEffect() {
    if (m_UIEffectAnimationController)
        m_UIEffectAnimationController->Play(HIDE_MERGE_EFFECT_ANIM_NAME);
    // Each point is unsubscribed before its pair is popped, as popping drops the pair's hold on
    // the point.
    while (!m_WaitReleaseGimmickInfoSetQueue.empty()) {
        StopListening(m_WaitReleaseGimmickInfoSetQueue.front().mergeInfo);
        m_WaitReleaseGimmickInfoSetQueue.pop_front();
    }
    m_IsShowingMergeEffectUI = false;
}

void UIMergeMountMonsterGimmick::ShowMergeFail(const Action<>& onComplete) {
    // `onComplete` travels only with the animation. When the notice is already playing, or there
    // is no controller, the call returns without invoking it.
    if (!m_MergeFailAnimationController || m_MergeFailAnimationController->IsPlaying(MERGE_FAIL_UI_ANIM_NAME))
        return;
    m_MergeFailAnimationController->Play(MERGE_FAIL_UI_ANIM_NAME, SimpleAnimationPlayer::DEFAULT_FADE, 1, onComplete);
}

bool UIMergeMountMonsterGimmick::IsMergeChanceShowable() const {
    const bool visible = m_GimmickButtonController && m_GimmickButtonController->IsVisibleButtonPop();
    // Without a scene manager `top` stays null, the cast below gives null too, and the notice
    // counts as not showable.
    const Handle<SceneManagement::GameScene> top =
        AppGameSceneManager::I() ? AppGameSceneManager::I()->PeekScene() : nullptr;
    return visible && dynamic_cast<InGameScene*>(top.Get()) != nullptr;
}

Routine UIMergeMountMonsterGimmick::WaitShowMergeChance() {
    // Raised before the wait, so a routine stopped halfway leaves it true and
    // `SetMergeUIVisible(true)` can start the wait again. It drops only once the wait is over.
    m_IsStoppedMergeChanceLastTime = true;
    while (!IsMergeChanceShowable())
        co_await NextFrame();
    if (m_MergeChanceAnimationController)
        m_MergeChanceAnimationController->Play(MERGE_CHANCE_UI_ANIM_NAME);
    m_IsStoppedMergeChanceLastTime = false;
    m_WaitShowMergeCoroutine = nullptr;
}

void UIMergeMountMonsterGimmick::ShowMergeChanceUI() {
    if (m_MergeChanceAnimationController && m_MergeChanceAnimationController->IsPlaying(MERGE_CHANCE_UI_ANIM_NAME))
        return;
    // One wait at a time: a request made while another is pending adds nothing, as the pending one
    // will play the same notice.
    if (m_WaitShowMergeCoroutine.IsRunning())
        return;
    m_WaitShowMergeCoroutine = StartRoutine(WaitShowMergeChance());
}

void UIMergeMountMonsterGimmick::StopWaitingMergeChance() {
    m_WaitShowMergeCoroutine.Stop();
    m_WaitShowMergeCoroutine = nullptr;
}

void UIMergeMountMonsterGimmick::SetMergeUIVisible(bool visible) {
    if (!visible) {
        StopWaitingMergeChance();
        if (m_MergeChanceAnimationController && m_MergeChanceAnimationController->IsPlaying(MERGE_CHANCE_UI_ANIM_NAME))
            m_MergeChanceAnimationController->ImmediateEnd(MERGE_CHANCE_UI_ANIM_NAME);
        return;
    }
    // Only a notice that was still waiting is resumed. One cut short while playing had already
    // lowered the flag, so it does not come back.
    if (m_IsStoppedMergeChanceLastTime)
        ShowMergeChanceUI();
}

void UIMergeMountMonsterGimmick::SetMergeButtonPopVisible(bool visible) {
    if (m_GimmickButtonController)
        m_GimmickButtonController->SetButtonPopVisible(visible);
}

void UIMergeMountMonsterGimmick::ShowMergeSuccess(const Action<Handle<SceneManagement::GameScene>>& onFinish) {
    if (!m_IsShowingMergeSuccessUI) {
        m_IsShowingMergeSuccessUI = true;
        const auto parameter = Make<MergeMountMonsterGimmickResultScene::Parameter>();
        parameter->type = MergeMountMonsterGimmickResultScene::Type::Success;
        parameter->onFinish =
            Action<Handle<SceneManagement::GameScene>>(this, [this](const Handle<SceneManagement::GameScene>& scene) {
                // Lowered before the callbacks run, so a success requested from within one of them
                // opens a new screen instead of joining the closed one.
                m_IsShowingMergeSuccessUI = false;
                m_OnFinishMergeSuccessUI.Invoke(scene);
            });
        Dispatch(InGameScene::MergeEvent::ShowMergeResultUI, parameter);
    }
    // Kept afterwards: a later success tells the earlier callbacks again.
    m_OnFinishMergeSuccessUI.Add(onFinish);
}

void UIMergeMountMonsterGimmick::ResetUI() {
    StopWaitingMergeChance();
    if (m_GimmickButtonController)
        m_GimmickButtonController->Reset();
    m_GimmickInfoSetList.clear();
    m_WaitReleaseGimmickInfoSetQueue.clear();
    if (m_UIEffectAnimationController)
        m_UIEffectAnimationController->Player()->Stop();
    m_IsShowingMergeEffectUI = false;
    // Cleared along with the wait stopped above; otherwise the next `SetMergeUIVisible(true)`
    // would bring back a notice from before the reset.
    m_IsStoppedMergeChanceLastTime = false;
}

} // namespace Velk
