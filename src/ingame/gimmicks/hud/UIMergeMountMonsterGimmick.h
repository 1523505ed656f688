#pragma once

#include "app/sceneui/UIWindowBase.h"
#include "framework/scene/GameScene.h"
#include "ingame/gimmicks/hud/MergeMountMonsterGimmickInfo.h"

#include <deque>

namespace Velk {

class GimmickButtonController;
class GimmickButtonPopInfo;
class SimpleAnimationController;
class UIGimmickButtonContainer;

/// The HUD of merging with defeated mount monsters: their merge buttons, the merge-chance and merge-failed notices,
/// the merge effect over the screen, and the start of the success screen.
class UIMergeMountMonsterGimmick : public UIWindowBase {
public:
    static constexpr const char* SHOW_MERGE_EFFECT_ANIM_NAME = "showMergeEffect";
    static constexpr const char* HIDE_MERGE_EFFECT_ANIM_NAME = "hideMergeEffect";
    static constexpr const char* MERGE_CHANCE_UI_ANIM_NAME = "show";
    static constexpr const char* MERGE_FAIL_UI_ANIM_NAME = "show";

    /// A merge point with its button.
    struct MergeGimmickButtonInfoSet {
        Ptr<MergeMountMonsterGimmickInfo> mergeInfo;
        Ptr<GimmickButtonPopInfo> popInfo;
    };

    void AddPop(const Ptr<MergeMountMonsterGimmickInfo>& info);
    /// The pairs of that id lose their buttons; while the merge effect plays they keep their listeners until its end.
    void RemovePop(int32_t id);
    /// Waits until the buttons show and the in-game screen is on top.
    void ShowMergeChanceUI();
    /// Hidden, a waiting or playing chance notice is cut short; shown again, a pending one starts over.
    void SetMergeUIVisible(bool visible);
    void SetMergeButtonPopVisible(bool visible);
    /// Opens the success screen once however often it is asked while open; every callback is told when it closes.
    void ShowMergeSuccess(const Action<Handle<SceneManagement::GameScene>>& onFinish);
    /// Empties the merge buttons and hides the merge HUD; done after loading and at each map change.
    void ResetUI();

    const std::vector<MergeGimmickButtonInfoSet>& GimmickInfoSetList() const { return m_GimmickInfoSetList; }
    std::size_t WaitReleaseCount() const { return m_WaitReleaseGimmickInfoSetQueue.size(); }
    bool IsShowingMergeEffectUI() const { return m_IsShowingMergeEffectUI; }
    bool IsShowingMergeSuccessUI() const { return m_IsShowingMergeSuccessUI; }
    bool IsWaitingMergeChance() const { return m_WaitShowMergeCoroutine.IsRunning(); }
    const Ptr<GimmickButtonController>& ButtonController() const { return m_GimmickButtonController; }

private:
    VELK_REFLECT(UIMergeMountMonsterGimmick);
    void WhenCreated() override;
    void Listen(const Ptr<MergeMountMonsterGimmickInfo>& info);
    void StopListening(const Ptr<MergeMountMonsterGimmickInfo>& info);
    void StartUIEffect();
    void FinishUIEffect();
    void ShowMergeFail(const Action<>& onComplete);
    void StopWaitingMergeChance();
    Routine WaitShowMergeChance();
    bool IsMergeChanceShowable() const;

    Handle<SimpleAnimationController> m_UIEffectAnimationController;
    Handle<SimpleAnimationController> m_MergeChanceAnimationController;
    Handle<SimpleAnimationController> m_MergeFailAnimationController;
    Handle<UIGimmickButtonContainer> m_ButtonPopContainer;
    Ptr<GimmickButtonController> m_GimmickButtonController;
    std::vector<MergeGimmickButtonInfoSet> m_GimmickInfoSetList;
    std::deque<MergeGimmickButtonInfoSet> m_WaitReleaseGimmickInfoSetQueue;
    RoutineHandle m_WaitShowMergeCoroutine;
    bool m_IsStoppedMergeChanceLastTime = false;
    bool m_IsShowingMergeSuccessUI = false;
    Action<Handle<SceneManagement::GameScene>> m_OnFinishMergeSuccessUI;
    bool m_IsShowingMergeEffectUI = false;
};

} // namespace Velk
