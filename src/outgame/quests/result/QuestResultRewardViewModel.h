#pragma once

#include "app/animation/SimpleAnimationControllerViewModel.h"
#include "app/binding/VelkViewModel.h"
#include "app/transitions/UITransitionPlayerViewModel.h"
#include "outgame/quests/ranking/RankingQuestResultViewModel.h"
#include "outgame/quests/result/QuestResultGetItemViewModel.h"

namespace Velk {

class QuestResultReward;
class QuestResultRewardSetting;

/// The states of the reward screen, in the order in which they can follow one another.
VELK_ENUM(QuestResultRewardState, Init = 0, Clear = 1, RewardItems = 2, RankingQuestResult = 3, RankingQuestExpired = 4,
          RankingQuestReward = 5, LevelUpMoumon = 6, TutorialFreeWalkPoint = 7, NewPopEnemy = 8, CompleteReward = 9,
          NextQuest = 10, StartQuest = 11);
VELK_ENUM(QuestResultRewardButtonType, None = 0, Next = 1, BackHome = 2, RetryAndBack = 3);

namespace QuestResultRewardStateExtension {
/// The states that show a panel with the footer's buttons.
bool HasFooter(QuestResultRewardState state);
} // namespace QuestResultRewardStateExtension

/// The reward layout: the clear banner, one content panel at a time and the footer's button groups, whose hides and
/// shows never overlap.
class QuestResultRewardViewModel final : public VelkViewModel {
public:
    /// How a panel change goes: the current panel and button group hide, then the next ones show.
    struct TransitionEventSet {
        Action<> onHideCompleteCurrent;
        Property<UITransitionPlayerBinderEvent>* currentTransition = nullptr;
        Action<> showNextAction;
        Property<UITransitionPlayerBinderEvent>* nextTransition = nullptr;
        Action<> currentButtonAction;
        Action<> nextButtonAction;
        Action<> onCompleteShowTransition;
        bool shouldCurrentTransition = true;
        bool isUnlockCompleteShowTransition = true;
        bool IsTransiting = false;
        bool isWaitingPanelHide = false;
    };

    void Setup(const Ptr<QuestResultReward>& reward, const Ptr<SimpleModel<QuestResultRewardState>>& state,
               const Ptr<SimpleModel<QuestResultRewardButtonType>>& buttonType);
    /// The snapshot's rewards as a plain list, without states or performance: its obtained mount monsters, then its
    /// items, with the training experience. The retire bonus shows what a retire keeps so.
    void SetupSimple(const Ptr<QuestResultReward>& reward);
    /// The plain item list of the in-game confirmations and the pause menu: no states and no performance; the
    /// free-walk boost warning shows while the quest's boost runs.
    void Setup(const std::vector<Ptr<GeneralItemModel>>& items);
    void Setup(const std::vector<Ptr<UserMountMonsterModel>>& mountMonsters,
               const std::vector<Ptr<GeneralItemModel>>& items);
    void ChangeState(QuestResultRewardState next);
    bool IsTransiting() const { return m_TransitionEventSet.IsTransiting; }
    void TerminatePerformance();
    void SetInteractableButton(bool interactable) { m_ButtonInteractable.Set(interactable); }
    Ptr<QuestResultGetItemViewModel> GetItemList() const { return m_GetItemList.Get(); }
    Ptr<RankingQuestResultViewModel> RankingQuestResult() const { return m_RankingQuestResult.Get(); }
    Ptr<ThumbnailViewModel> NewPopEnemyThumbnail() const { return m_NewPopEnemyThumbnail.Get(); }
    bool RetryInteractable() const { return m_RetryInteractable.Get(); }
    QuestResultRewardState State() const { return m_State; }

    Action<> onNext;
    Action<> onBackHome;
    Action<> onBack;
    Action<> onRetry;
    Action<> onCompleteShowRewardItems;
    Action<> onCompleteShowRankingQuestResult;
    Action<> onCompleteShowTransition;

    VELK_EVENT(Next) { OnNext(); }
    VELK_EVENT(BackHome) { OnBackHome(); }
    VELK_EVENT(Back) { OnBack(); }
    VELK_EVENT(Retry) { OnRetry(); }
    VELK_EVENT(SkipPerformance) { TerminatePerformance(); }
    VELK_EVENT(TransitionComplete) { OnTransitionComplete(); }
    VELK_EVENT(NextButtonTransitionComplete) { OnButtonTransitionComplete(m_NextTransitionEvent, m_NextActivate); }
    VELK_EVENT(BackHomeTransitionComplete) {
        OnButtonTransitionComplete(m_BackHomeTransitionEvent, m_BackHomeActivate);
    }
    VELK_EVENT(RetryAndBackTransitionComplete) {
        OnButtonTransitionComplete(m_RetryAndBackTransitionEvent, m_RetryAndBackActivate);
    }

private:
    /// Keeps the snapshot as the reward shown, from its first state, under the clear banner of the quest's kind.
    void Keep(const Ptr<QuestResultReward>& reward);
    void OnNext();
    void OnBackHome();
    void OnBack();
    void OnRetry();
    void OnTransitionComplete();
    void OnButtonTransitionComplete(Property<UITransitionPlayerBinderEvent>& event, Property<bool>& activate);
    void OnClearAnimationComplete();
    void OnCompletePerformance();
    void RegisterButtonTransition();
    void ProceedToNext();
    void StartShow();
    void ShowClear();
    void StartRewardPerformance();
    void ShowFooter();
    void HideFooter();
    void ShowButtonNext();
    void HideButtonNext();
    void ShowButtonBackHome();
    void ShowButtonRetryAndBack();

    Ptr<QuestResultReward> m_RewardModel;
    QuestResultRewardState m_State = QuestResultRewardState::Init;
    Ptr<SimpleModel<QuestResultRewardButtonType>> m_ButtonTypeProvider;
    TransitionEventSet m_TransitionEventSet;
    Action<> m_PerformanceHandler;
    bool m_IsPlayedClearAnim = false;

    Property<bool> m_GetItemListActivate{this, "GetItemListActivate"};
    Property<Ptr<QuestResultGetItemViewModel>> m_GetItemList{this, "GetItemList", Make<QuestResultGetItemViewModel>()};
    Property<bool> m_NewPopEnemyActivate{this, "NewPopEnemyActivate"};
    Property<std::string> m_NewPopEnemyTitle{this, "NewPopEnemyTitle"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_NewPopEnemyThumbnail{this, "NewPopEnemyThumbnail"};
    Property<std::string> m_NewPopEnemyText{this, "NewPopEnemyText"};
    Property<bool> m_CompleteRewardActivate{this, "CompleteRewardActivate"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_CompleteRewardThumbnail{this, "CompleteRewardThumbnail"};
    Property<std::string> m_CompleteRewardText{this, "CompleteRewardText"};
    Property<bool> m_RankingQuestResultActivate{this, "RankingQuestResultActivate"};
    Property<Ptr<RankingQuestResultViewModel>> m_RankingQuestResult{this, "RankingQuestResult",
                                                                    Make<RankingQuestResultViewModel>()};
    Property<Ptr<SimpleAnimationControllerViewModel>> m_ClearAnimation{this, "ClearAnimation",
                                                                       Make<SimpleAnimationControllerViewModel>()};
    Property<UITransitionPlayerBinderEvent> m_GetItemTransitionEvent{this, "GetItemTransitionEvent"};
    Property<UITransitionPlayerBinderEvent> m_RankingQuestResultTransitionEvent{this,
                                                                                "RankingQuestResultTransitionEvent"};
    Property<UITransitionPlayerBinderEvent> m_NewPopEnemyTransitionEvent{this, "NewPopEnemyTransitionEvent"};
    Property<UITransitionPlayerBinderEvent> m_CompleteRewardTransitionEvent{this, "CompleteRewardTransitionEvent"};
    Property<bool> m_ButtonInteractable{this, "ButtonInteractable"};
    Property<bool> m_FooterActivate{this, "FooterActivate"};
    Property<UITransitionPlayerBinderEvent> m_FooterTransitionEvent{this, "FooterTransitionEvent"};
    Property<bool> m_NextActivate{this, "NextActivate"};
    Property<UITransitionPlayerBinderEvent> m_NextTransitionEvent{this, "NextTransitionEvent"};
    Property<bool> m_BackHomeActivate{this, "BackHomeActivate"};
    Property<UITransitionPlayerBinderEvent> m_BackHomeTransitionEvent{this, "BackHomeTransitionEvent"};
    Property<bool> m_RetryAndBackActivate{this, "RetryAndBackActivate"};
    Property<bool> m_RetryInteractable{this, "RetryInteractable"};
    Property<UITransitionPlayerBinderEvent> m_RetryAndBackTransitionEvent{this, "RetryAndBackTransitionEvent"};
    Property<bool> m_SkipGuardActive{this, "SkipGuardActive"};
    Property<bool> m_QuestClearActivate{this, "QuestClearActivate"};
    Property<bool> m_AdventureClearActivate{this, "AdventureClearActivate"};
};

} // namespace Velk
