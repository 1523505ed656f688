/*
 * Turns each published state into panel, footer and button transitions, and passes button taps on
 * to the scene. ChangeState fills m_TransitionEventSet with what has to hide and what has to show,
 * and ProceedToNext starts the hiding. StartShow runs once the old panel and the old button are
 * both gone, which OnTransitionComplete and OnButtonTransitionComplete report. A panel's
 * performance starts after its show transition has ended, and its completion is reported to the
 * scene, which decides whether to move on. The scene must set the button type before the state.
 */
#include "outgame/quests/result/QuestResultRewardViewModel.h"

#include "data/enemies/EnemyThumbnailModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/quests/RankingQuestRecords.h"
#include "data/stages/QuestResultRecords.h"
#include "engine/core/format/Format.h"
#include "ingame/freewalk/FreeWalkBoostController.h"
#include "ingame/quests/QuestManager.h"
#include "outgame/quests/result/QuestResultReward.h"
#include "outgame/thumbnails/GeneralItemModelExtensions.h"
#include "presentation/sound/SoundManager.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr const char* CLEAR_ANIMATION = "show";
constexpr int32_t CLEAR_SE = 3000026;

} // namespace

VELK_REGISTER(QuestResultRewardViewModel) {}

// Read by the scene's FooterButtonType. A state missing here can still change the button:
// LevelUpMoumon answers false, yet ChangeState registers a button transition for it.
bool QuestResultRewardStateExtension::HasFooter(QuestResultRewardState state) {
    using enum QuestResultRewardState;
    return state == RewardItems || state == RankingQuestResult || state == NewPopEnemy || state == CompleteReward;
}

void QuestResultRewardViewModel::Setup(const Ptr<QuestResultReward>& reward,
                                       const Ptr<SimpleModel<QuestResultRewardState>>& state,
                                       const Ptr<SimpleModel<QuestResultRewardButtonType>>& buttonType) {
    Keep(reward);
    const Ptr<QuestResultGetItemViewModel> items = m_GetItemList.Get();
    items->onCompletePerformance.Add(this, [this] { OnCompletePerformance(); });
    const Ptr<RankingQuestResultViewModel> ranking = m_RankingQuestResult.Get();
    ranking->onCompletePerformance.Add(this, [this] { OnCompletePerformance(); });
    // Stored before the state is bound, since a state change reads it in RegisterButtonTransition.
    m_ButtonTypeProvider = buttonType;
    if (state)
        ModelBind(state,
                  Action<QuestResultRewardState>{this, [this](QuestResultRewardState next) { ChangeState(next); }});
    // Without a mount monster result the trained experience counts as 0.
    const int trainedExp = reward->mountMonsterResult ? reward->mountMonsterResult->TrainedExp : 0;
    items->Setup(reward->rewardList, trainedExp, reward->setting ? reward->setting.Get() : nullptr);
    // The panel is filled on the same condition that queues NewPopEnemy in the scene, so that
    // state finds its data ready. The complete reward below works the same way.
    if (reward->newPopEnemy) {
        const auto thumbnail = Make<ThumbnailViewModel>();
        thumbnail->Setup(reward->newPopEnemy, false);
        m_NewPopEnemyThumbnail.Set(thumbnail);
        m_NewPopEnemyTitle.Set(reward->newPopEnemy->Title);
        m_NewPopEnemyText.Set(reward->newPopEnemy->Message);
    }
    if (reward->completeReward) {
        const auto thumbnail = Make<ThumbnailViewModel>();
        thumbnail->Setup(reward->completeReward, false);
        m_CompleteRewardThumbnail.Set(thumbnail);
        m_CompleteRewardText.Set(Format(TextHolder::SystemTxt(TextIdSystem::GetItem),
                                        GeneralItemModelExtensions::GetName(*reward->completeReward)));
    }
    if (reward->isRankingQuest && reward->rankingQuestClearResult) {
        ranking->Setup(*reward->rankingQuestClearResult, reward->rankingQuestClearTime);
        // A schedule id of 0 means there is nothing to retry, so the button is disabled.
        m_RetryInteractable.Set(reward->rankingQuestClearResult->RetryableRankingQuestScheduleId != 0);
    }
    // Both panels stay off until ChangeState reaches their state.
    m_GetItemListActivate.Set(false);
    m_RankingQuestResultActivate.Set(false);
}

// Switches both clear banners off before turning one on, so repeated calls can't leave two active.
// Without a quest manager the ordinary quest banner is chosen.
void QuestResultRewardViewModel::Keep(const Ptr<QuestResultReward>& reward) {
    m_RewardModel = reward;
    m_State = QuestResultRewardState::Init;
    m_QuestClearActivate.Set(false);
    m_AdventureClearActivate.Set(false);
    const bool isFreeWalk = QuestManager::IsValid() && QuestManager::I()->IsFreeWalkQuest();
    (isFreeWalk ? m_AdventureClearActivate : m_QuestClearActivate).Set(true);
}

// Fills the item list without binding a state model, so no state changes follow from this setup.
// The mixed reward list is split into mount monsters and items, each in its original order, and
// null entries are dropped.
void QuestResultRewardViewModel::SetupSimple(const Ptr<QuestResultReward>& reward) {
    Keep(reward);
    std::vector<Ptr<UserMountMonsterModel>> mountMonsters;
    std::vector<Ptr<GeneralItemModel>> items;
    for (const Ptr<QuestRewardInfo>& entry : reward->rewardList) {
        if (!entry)
            continue;
        // A mount monster entry without a model is dropped here; it doesn't fall through to the
        // item branch.
        if (entry->IsUserMountMonster()) {
            if (const Ptr<UserMountMonsterModel> monster = entry->userMountMonster())
                mountMonsters.push_back(monster);
        } else if (entry->item) {
            items.push_back(entry->item);
        }
    }
    const int trainedExp = reward->mountMonsterResult ? reward->mountMonsterResult->TrainedExp : 0;
    m_GetItemList.Get()->Setup(mountMonsters, items, trainedExp);
    m_GetItemListActivate.Set(false);
    m_RankingQuestResultActivate.Set(false);
}

// Passes an empty mount monster list on, so the boost warning below applies to this overload too.
void QuestResultRewardViewModel::Setup(const std::vector<Ptr<GeneralItemModel>>& items) {
    Setup({}, items);
}

void QuestResultRewardViewModel::Setup(const std::vector<Ptr<UserMountMonsterModel>>& mountMonsters,
                                       const std::vector<Ptr<GeneralItemModel>>& items) {
    const Ptr<QuestResultGetItemViewModel> list = m_GetItemList.Get();
    list->Setup(mountMonsters, items);
    const Ptr<FreeWalkBoostController> boost =
        QuestManager::IsValid() ? QuestManager::I()->GetFreeWalkBoostController() : nullptr;
    // The warning is only switched on here; a disabled boost leaves it as it was.
    if (boost && boost->IsEnableBoost())
        list->SetWarningFreeWalkBoostActive(true);
}

// Rebuilds the transition set for the new state and starts it. By default the current panel hides
// and no new one follows; the cases below change that.
void QuestResultRewardViewModel::ChangeState(QuestResultRewardState next) {
    // Has to run before the handler is cleared on the next line, or the old performance could no
    // longer be ended.
    TerminatePerformance();
    m_PerformanceHandler = {};
    // Buttons stay locked during the change; the end of the show transition can unlock them again.
    m_ButtonInteractable.Set(false);
    m_State = next;
    m_TransitionEventSet.shouldCurrentTransition = true;
    m_TransitionEventSet.nextTransition = nullptr;
    using enum QuestResultRewardState;
    switch (next) {
    case Clear:
        m_TransitionEventSet.showNextAction = {this, [this] { ShowClear(); }};
        break;
    case RewardItems:
        m_TransitionEventSet.nextTransition = &m_GetItemTransitionEvent;
        RegisterButtonTransition();
        // Deferred until the panel has fully appeared, so the item performance doesn't run during
        // the transition.
        m_TransitionEventSet.onCompleteShowTransition.Add(this, [this] { StartRewardPerformance(); });
        m_GetItemListActivate.Set(true);
        break;
    case RankingQuestResult:
        m_TransitionEventSet.nextTransition = &m_RankingQuestResultTransitionEvent;
        RegisterButtonTransition();
        m_TransitionEventSet.onCompleteShowTransition.Add(this,
                                                          [this] { m_RankingQuestResult.Get()->PlayPerformance(); });
        m_RankingQuestResultActivate.Set(true);
        break;
    case NewPopEnemy:
        m_TransitionEventSet.nextTransition = &m_NewPopEnemyTransitionEvent;
        RegisterButtonTransition();
        m_NewPopEnemyActivate.Set(true);
        break;
    case CompleteReward:
        m_TransitionEventSet.nextTransition = &m_CompleteRewardTransitionEvent;
        RegisterButtonTransition();
        m_CompleteRewardActivate.Set(true);
        break;
    case NextQuest:
        // No next panel is set: the current one hides and the footer leaves with it, since the
        // scene opens the quest menu over this state.
        m_TransitionEventSet.nextButtonAction = {this, [this] { HideFooter(); }};
        break;
    case RankingQuestExpired:
    case RankingQuestReward:
    case LevelUpMoumon:
    case TutorialFreeWalkPoint:
        // The scene shows a popup for these states, so the panel beneath stays. As it doesn't
        // transition again, no show completion will unlock the buttons and that is done directly
        // below.
        m_TransitionEventSet.shouldCurrentTransition = false;
        RegisterButtonTransition();
        m_ButtonInteractable.Set(true);
        break;
    case Init:
    case StartQuest:
        break;
    }
    ProceedToNext();
}

// Queues the button changes instead of running them: the old button's hide goes to
// currentButtonAction, the new one's show to nextButtonAction. Going from RewardItems with Next to
// a final LevelUpMoumon with BackHome queues HideButtonNext first and ShowButtonBackHome for
// afterwards.
void QuestResultRewardViewModel::RegisterButtonTransition() {
    if (!m_ButtonTypeProvider || m_ButtonTypeProvider->GetValue() == QuestResultRewardButtonType::None)
        return;
    auto& set = m_TransitionEventSet;
    // On the footer's first use its own show is queued ahead of the button's, and all three
    // buttons are switched off so that only the chosen one appears.
    if (!m_FooterActivate.Get()) {
        set.nextButtonAction.Add(this, [this] { ShowFooter(); });
        m_NextActivate.Set(false);
        m_BackHomeActivate.Set(false);
        m_RetryAndBackActivate.Set(false);
    }
    const bool nextShown = m_NextTransitionEvent.Get() == UITransitionPlayerBinderEvent::Show;
    switch (m_ButtonTypeProvider->GetValue()) {
    case QuestResultRewardButtonType::RetryAndBack:
        if (nextShown)
            set.currentButtonAction.Add(this, [this] { HideButtonNext(); });
        set.nextButtonAction.Add(this, [this] { ShowButtonRetryAndBack(); });
        break;
    case QuestResultRewardButtonType::BackHome:
        if (nextShown)
            set.currentButtonAction.Add(this, [this] { HideButtonNext(); });
        set.nextButtonAction.Add(this, [this] { ShowButtonBackHome(); });
        break;
    case QuestResultRewardButtonType::Next:
        // If Next is already on show nothing is queued, so it stays in place between two panels.
        if (!nextShown)
            set.nextButtonAction.Add(this, [this] { ShowButtonNext(); });
        break;
    case QuestResultRewardButtonType::None:
        break;
    }
}

// Starts the hides and goes straight to StartShow only if there is nothing to wait for.
void QuestResultRewardViewModel::ProceedToNext() {
    auto& set = m_TransitionEventSet;
    set.IsTransiting = true;
    set.isWaitingPanelHide = false;
    if (set.shouldCurrentTransition) {
        if (set.currentTransition) {
            set.isWaitingPanelHide = true;
            set.currentTransition->Set(UITransitionPlayerBinderEvent::Hide);
        }
    } else {
        // Keeps the panel: it moves from current to next, so StartShow takes it back without
        // hiding it.
        set.nextTransition = set.currentTransition;
        set.currentTransition = nullptr;
    }
    // Read before the call, because finishing the button's hide clears the action. The call goes
    // through a copy for the same reason.
    const bool waitsForButton = static_cast<bool>(set.currentButtonAction);
    if (waitsForButton)
        Action<>(set.currentButtonAction)();
    if (!set.isWaitingPanelHide && !waitsForButton)
        StartShow();
}

// Runs the queued steps in a fixed order: hide completion, the state's own action, then the footer
// and button. Each is taken out of the set before it is called, so it runs once and can't leak
// into the next state.
void QuestResultRewardViewModel::StartShow() {
    auto& set = m_TransitionEventSet;
    for (Action<>* step : {&set.onHideCompleteCurrent, &set.showNextAction, &set.nextButtonAction}) {
        const Action<> call = std::exchange(*step, {});
        call();
    }
    // Clear and NextQuest end here, as they have no panel of their own.
    if (!set.nextTransition)
        return;
    // A kept panel is already at Show and gets no new transition, so the transiting flag is
    // cleared here instead of on completion.
    if (set.nextTransition->Get() == UITransitionPlayerBinderEvent::Show)
        set.IsTransiting = false;
    else
        set.nextTransition->Set(UITransitionPlayerBinderEvent::Show);
    set.currentTransition = std::exchange(set.nextTransition, nullptr);
}

// Serves both ends of a panel's transition and tells them apart by the event's current value.
void QuestResultRewardViewModel::OnTransitionComplete() {
    auto& set = m_TransitionEventSet;
    if (!set.currentTransition)
        return;
    if (set.currentTransition->Get() == UITransitionPlayerBinderEvent::Show) {
        // The scene is told first, which sets up pad input, and only then does the panel's
        // performance start.
        onCompleteShowTransition();
        const Action<> call = std::exchange(set.onCompleteShowTransition, {});
        call();
        set.IsTransiting = false;
        if (set.isUnlockCompleteShowTransition)
            SetInteractableButton(true);
    } else if (set.currentTransition->Get() == UITransitionPlayerBinderEvent::Hide) {
        set.currentTransition = nullptr;
        set.isWaitingPanelHide = false;
        // A remaining currentButtonAction means the old button is still hiding;
        // OnButtonTransitionComplete then calls StartShow. Whichever hide ends last starts the
        // show.
        if (!set.currentButtonAction)
            StartShow();
    }
}

// Ignores the end of a show. After a hide it deactivates the button and clears
// currentButtonAction, which marks the button's half of the wait as finished.
void QuestResultRewardViewModel::OnButtonTransitionComplete(Property<UITransitionPlayerBinderEvent>& event,
                                                            Property<bool>& activate) {
    if (event.Get() != UITransitionPlayerBinderEvent::Hide)
        return;
    activate.Set(false);
    auto& set = m_TransitionEventSet;
    set.currentButtonAction = {};
    if (!set.isWaitingPanelHide)
        StartShow();
}

void QuestResultRewardViewModel::ShowClear() {
    SoundManager::PlaySE(CLEAR_SE);
    m_ClearAnimation.Get()->Play(CLEAR_ANIMATION, {this, [this] { OnClearAnimationComplete(); }});
}

void QuestResultRewardViewModel::OnClearAnimationComplete() {
    // The scene takes one state off its queue for each onNext, so a second completion would skip
    // one.
    if (m_IsPlayedClearAnim)
        return;
    m_IsPlayedClearAnim = true;
    onNext();
}

// The skip guard stays up until OnCompletePerformance. The returned handler is what
// TerminatePerformance calls to cut the performance short.
void QuestResultRewardViewModel::StartRewardPerformance() {
    m_SkipGuardActive.Set(true);
    m_PerformanceHandler = m_GetItemList.Get()->PlayPerformance(m_RewardModel ? m_RewardModel->setting
                                                                              : Handle<QuestResultRewardSetting>());
}

// Shared by the item list and the ranking panel; m_State decides which completion the scene hears.
// In any other state only the guard is lowered.
void QuestResultRewardViewModel::OnCompletePerformance() {
    m_SkipGuardActive.Set(false);
    if (m_State == QuestResultRewardState::RankingQuestResult)
        onCompleteShowRankingQuestResult();
    else if (m_State == QuestResultRewardState::RewardItems)
        onCompleteShowRewardItems();
}

void QuestResultRewardViewModel::TerminatePerformance() {
    // Called through a copy, so the action stays alive if ending the performance leads to a state
    // change that resets the member. An empty handler is skipped.
    if (const Action<> terminate = m_PerformanceHandler)
        terminate();
}

// Ends the running performance before the scene hears of the tap; the other three button handlers
// keep the same order.
void QuestResultRewardViewModel::OnNext() {
    TerminatePerformance();
    onNext();
}

void QuestResultRewardViewModel::OnBackHome() {
    TerminatePerformance();
    onBackHome();
}

void QuestResultRewardViewModel::OnBack() {
    TerminatePerformance();
    onBack();
}

// The performance ends even if the player then declines the scene's confirmation.
void QuestResultRewardViewModel::OnRetry() {
    TerminatePerformance();
    onRetry();
}

// Activated before the transition is set, so that it plays on an active footer.
void QuestResultRewardViewModel::ShowFooter() {
    m_FooterActivate.Set(true);
    m_FooterTransitionEvent.Set(UITransitionPlayerBinderEvent::Show);
}

void QuestResultRewardViewModel::HideFooter() {
    m_FooterTransitionEvent.Set(UITransitionPlayerBinderEvent::Hide);
}

void QuestResultRewardViewModel::ShowButtonNext() {
    m_NextActivate.Set(true);
    m_NextTransitionEvent.Set(UITransitionPlayerBinderEvent::Show);
}

// Doesn't deactivate the button, which must stay visible while it hides;
// OnButtonTransitionComplete does that afterwards.
void QuestResultRewardViewModel::HideButtonNext() {
    m_NextTransitionEvent.Set(UITransitionPlayerBinderEvent::Hide);
}

// RegisterButtonTransition only ever swaps Next out, so it queues no matching hide for this button
// or for RetryAndBack.
void QuestResultRewardViewModel::ShowButtonBackHome() {
    m_BackHomeActivate.Set(true);
    m_BackHomeTransitionEvent.Set(UITransitionPlayerBinderEvent::Show);
}

void QuestResultRewardViewModel::ShowButtonRetryAndBack() {
    m_RetryAndBackActivate.Set(true);
    m_RetryAndBackTransitionEvent.Set(UITransitionPlayerBinderEvent::Show);
}

} // namespace Velk
