/*
 * Plays the end-of-quest screen as a queue of states built once from the reward snapshot.
 * OnCreateSceneImpl loads the layout and wires the view model's actions to the methods here, and
 * OnNext then takes one state at a time off the queue. It publishes the footer button first and
 * the state second through two models that the view model reads. States that open a popup lock the
 * queue through LockWhile until the popup reports back. Leaving the screen is only ever a
 * dispatched event, either home or departure.
 */
#include "outgame/quests/result/QuestResultRewardScene.h"
#include "outgame/quests/result/UIDungeonResult.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/sceneui/windows/SceneUIEffectLoader.h"
#include "app/shell/GameManager.h"
#include "data/account/AccountEnums.h"
#include "data/quests/QuestModel.h"
#include "data/quests/RankingQuestRecords.h"
#include "data/quests/UserCurrentQuestModel.h"
#include "data/stages/QuestResultRecords.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/popups/InGameTutorialDialogScene.h"
#include "ingame/quests/QuestManager.h"
#include "outgame/breeding/levelup/MountMonsterLevelUpPopupScene.h"
#include "outgame/quests/menu/QuestMenuPopupScene.h"
#include "outgame/quests/ranking/RankingQuestRewardPopupScene.h"
#include "outgame/quests/result/QuestResultReward.h"
#include "outgame/quests/result/QuestResultScene.h"
#include "presentation/sound/SoundHolder.h"
#include "presentation/sound/SoundManager.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

using enum QuestResultRewardState;

namespace {

constexpr const char* FREE_WALK_POINT_TUTORIAL = "adventure_point";

} // namespace

VELK_REGISTER(QuestResultRewardParameter) {}
VELK_REGISTER(QuestResultRewardScene) {}

// The push order is the show order. A normal quest with two rewards and a level-up gives Clear,
// RewardItems, LevelUpMoumon. A ranking quest gets RankingQuestResult in place of RewardItems,
// even if its reward list has entries.
std::deque<QuestResultRewardState> QuestResultRewardScene::SetupStateQueue(const QuestResultReward& reward) {
    std::deque<QuestResultRewardState> queue{Clear};
    if (reward.isRankingQuest) {
        queue.push_back(RankingQuestResult);
        if (reward.rankingQuestClearResult && reward.rankingQuestClearResult->IsRankingEntryDisable)
            queue.push_back(RankingQuestExpired);
        if (reward.rankingQuestReward)
            queue.push_back(RankingQuestReward);
    } else if (!reward.rewardList.empty()) {
        queue.push_back(RewardItems);
    }
    if (reward.mountMonsterResult && reward.mountMonsterResult->IsLevelUp())
        queue.push_back(LevelUpMoumon);
    if (QuestManager::IsValid() && QuestManager::I()->HasTutorial(TutorialType::EndFreeWalkQuest))
        queue.push_back(TutorialFreeWalkPoint);
    if (reward.newPopEnemy)
        queue.push_back(NewPopEnemy);
    if (reward.completeReward)
        queue.push_back(CompleteReward);
    if (reward.nextQuest)
        queue.push_back(NextQuest);
    // A record with quest id 0 counts as no current quest.
    if (reward.userCurrentQuest && reward.userCurrentQuest->QuestId != 0)
        queue.push_back(StartQuest);
    // Only Clear is queued, so the item panel is added even with an empty reward list; without it
    // no state with a footer would follow the banner.
    if (queue.size() == 1)
        queue.push_back(RewardItems);
    return queue;
}

// Must be asked before the state is popped, so a size of 1 means the last state is about to show.
// With RewardItems and LevelUpMoumon left the answer is Next; with LevelUpMoumon alone it is
// BackHome.
QuestResultRewardButtonType QuestResultRewardScene::FooterButtonType(const std::deque<QuestResultRewardState>& queue,
                                                                     bool isRankingQuest,
                                                                     QuestResultRewardButtonType current) {
    // A ranking quest keeps whatever button is current until its last state, which brings
    // RetryAndBack.
    if (isRankingQuest)
        return queue.size() == 1 ? QuestResultRewardButtonType::RetryAndBack : current;
    // If no queued state has a footer, the answer is BackHome however many states remain.
    const bool anyFooter = std::ranges::any_of(queue, QuestResultRewardStateExtension::HasFooter);
    return !anyFooter || queue.size() == 1 ? QuestResultRewardButtonType::BackHome : QuestResultRewardButtonType::Next;
}

Routine QuestResultRewardScene::OnCreateSceneImpl() {
    const Ptr<Parameter> param = Param();
    if (!param || !param->reward)
        throw InvalidOperationException("The reward screen needs the result's snapshot");
    m_StateQueue = SetupStateQueue(*param->reward);
    m_Layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    co_await WaitUntil([this] { return m_Layout->IsLoaded(); });
    // The setting has to be on the snapshot before the view model's Setup below, which hands it to
    // the item list. It is looked up on the layout itself first, then among the children of its
    // instance.
    param->reward->setting = m_Layout->GetComponent<QuestResultRewardSetting>();
    if (!param->reward->setting && m_Layout->Instance())
        param->reward->setting = m_Layout->Instance()->GetComponentInChildren<QuestResultRewardSetting>();
    m_ViewModel = Manage(Make<QuestResultRewardViewModel>());
    m_ViewModel->onNext.Add(this, [this] { OnNext(); });
    m_ViewModel->onBackHome.Add(this, [this] { OnBackHome(); });
    m_ViewModel->onBack.Add(this, [this] { OnBackHome(); });
    m_ViewModel->onRetry.Add(this, [this] { OnRetryRankingQuest(); });
    m_ViewModel->onCompleteShowRewardItems.Add(this, [this] { OnCompleteShowRewardItems(); });
    m_ViewModel->onCompleteShowRankingQuestResult.Add(this, [this] { OnCompleteShowRankingQuestResult(); });
    m_ViewModel->onCompleteShowTransition.Add(this, [this] { OnCompleteShowTransition(); });
    m_ViewModel->Setup(param->reward, m_StateModel, m_ButtonTypeModel);
    m_Layout->SetViewModel(m_ViewModel);
    // The quest's end stays on show, sharp, under the banner and the panels; the blurred capture that the result took
    // lies under it, for the screens that open over this one.
    if (const Handle<UIDungeonResult> window = m_Layout->GetComponent<UIDungeonResult>())
        if (window->Background())
            window->Background()->SetupBackground();
    m_EffectLoader = Make<SceneUIEffectLoader>();
    co_await m_EffectLoader->Load(m_Layout);
    if (param->reward->isRankingQuest)
        co_await PreloadRankingSounds();
    m_PadInputController = UIPadInputController::Find();
}

// Each holder received is kept in m_SoundHolderList until the scene starts to be destroyed.
// Without a sound manager the routine ends at once and creation goes on.
Routine QuestResultRewardScene::PreloadRankingSounds() {
    if (!SoundManager::IsValid())
        co_return;
    co_await SoundManager::I()->PreloadSoundData(
        SoundDef::TYPE::SE, SE_UPDATE_BEST_TIME, SE_ID::IsInternalSE(SE_UPDATE_BEST_TIME),
        {this, [this](const Ptr<Sound::SoundData>&, const Ptr<SoundHolder>& holder) {
             if (holder)
                 m_SoundHolderList.push_back(holder);
         }});
}

// Runs once after creation and again after each panel has finished showing. The controller may be
// missing, in which case nothing happens.
void QuestResultRewardScene::InitializePadInput() {
    if (m_PadInputController)
        m_PadInputController->InitalizeUIPadInput(*this, Inactive::Include);
}

void QuestResultRewardScene::OnCompleteShowTransition() {
    InitializePadInput();
}

void QuestResultRewardScene::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    InitializePadInput();
    // Takes Clear off the queue, so the first state is already published when the start callback
    // below runs.
    OnNext();
    if (const Ptr<Parameter> param = Param())
        param->InvokeOnStartShow();
}

void QuestResultRewardScene::OnStartDestroyScene() {
    UIScene::OnStartDestroyScene();
    m_SoundHolderList.clear();
    // The member is emptied before the loader is disposed, so a repeated call finds nothing to
    // dispose.
    if (m_EffectLoader)
        std::exchange(m_EffectLoader, nullptr)->Dispose();
    // Tied to the scene's destruction rather than to a button, so the game resumes whichever way
    // the screen is left.
    if (GameManager::IsValid())
        GameManager::I()->Resume();
}

// An empty queue answers false; the check has to come first because front() on an empty deque is
// undefined.
bool QuestResultRewardScene::NextQueuedIs(std::initializer_list<QuestResultRewardState> states) const {
    return !m_StateQueue.empty() && std::ranges::find(states, m_StateQueue.front()) != states.end();
}

// Blocks both input and OnNext while a popup is open. The action given to `open` is the one thing
// that lifts the lock, so every popup opened this way must call it when it ends.
void QuestResultRewardScene::LockWhile(const std::function<void(Action<>)>& open) {
    m_IsStateChangeLocked = true;
    SetUIInteractable(false);
    open({this, [this] {
              SetUIInteractable(true);
              // Cleared before OnNext, which would otherwise return at its lock check and leave
              // the queue standing.
              m_IsStateChangeLocked = false;
              OnNext();
          }});
}

// Does nothing on an empty queue or while a popup holds the lock, so extra taps are harmless to
// the order of states.
void QuestResultRewardScene::OnNext() {
    if (m_StateQueue.empty() || m_IsStateChangeLocked)
        return;
    const Ptr<Parameter> param = Param();
    const bool isRanking = param && param->reward && param->reward->isRankingQuest;
    // Updated before the state model, because the view model reads the button type while it
    // handles the state change.
    m_ButtonTypeModel->Update(FooterButtonType(m_StateQueue, isRanking, m_ButtonTypeModel->GetValue()));
    const QuestResultRewardState state = m_StateQueue.front();
    m_StateQueue.pop_front();
    switch (state) {
    case RankingQuestExpired:
        LockWhile([](Action<> done) {
            CommonDialogParam::Close(TextHolder::ButtonTxt(TextIdButton::OK3),
                                     TextHolder::SystemTxt(TextIdSystem::RankingEventClosed),
                                     TextHolder::ButtonTxt(TextIdButton::Close))
                ->OnSubmit(done)
                ->Show();
        });
        break;
    case RankingQuestReward:
        LockWhile([this, param](Action<> done) {
            const auto popup = Make<RankingQuestRewardPopupScene::Parameter>();
            popup->Model = param->reward->rankingQuestReward;
            popup->OnComplete = std::move(done);
            Push<RankingQuestRewardPopupScene>(Value(popup));
        });
        break;
    case LevelUpMoumon:
        LockWhile([this, param](Action<> done) {
            const auto popup = Make<MountMonsterLevelUpPopupScene::Parameter>();
            popup->Model = param->reward->mountMonsterResult;
            popup->OnComplete = std::move(done);
            Push<MountMonsterLevelUpPopupScene>(Value(popup));
        });
        break;
    case TutorialFreeWalkPoint:
        LockWhile([](Action<> done) {
            const auto dialog = Make<InGameTutorialDialogScene::SceneParam>();
            dialog->assetName = FREE_WALK_POINT_TUTORIAL;
            dialog->onFinish = done;
            const auto scenes = AppGameSceneManager::I();
            // When the event isn't taken no dialog will call `done`, so it is called here;
            // otherwise the lock would stay on.
            if (!scenes || !scenes->Dispatch(InGameScene::Event::ShowInGameTutorialDialog, Value(dialog)))
                done();
        });
        break;
    case NextQuest:
        OpenNextQuestMenu(param->reward->nextQuest);
        break;
    // Leaves at once without publishing the state, so the view model never receives StartQuest
    // from here.
    case StartQuest:
        OnDepartureQuest();
        return;
    default:
        break;
    }
    // Popup states are published too: the view model keeps the current panel for them but may swap
    // the footer button.
    m_StateModel->Update(state);
}

// Both answers of the menu leave the screen, home on cancel and departure on OK; neither goes back
// to the queue. The quest model itself is marked as the next quest before the menu receives it.
void QuestResultRewardScene::OpenNextQuestMenu(const Ptr<QuestModel>& quest) {
    if (!quest) {
        OnBackHome();
        return;
    }
    quest->IsNextQuest = true;
    const auto menu = Make<QuestMenuPopupScene::Parameter>();
    menu->questModel = quest;
    menu->onCancel = {this, [this] { OnBackHome(); }};
    menu->onConfirmOk = {this, [this] { OnDepartureQuest(); }};
    Push<QuestMenuPopupScene>(Value(menu));
}

// Opens a waiting level-up or tutorial popup without a tap once the items have been shown. If
// NewPopEnemy is next instead, the queue waits for the footer button.
void QuestResultRewardScene::OnCompleteShowRewardItems() {
    // Only the first completion counts; a second one could advance the queue again.
    if (std::exchange(m_HasShownRewardItems, true))
        return;
    if (NextQueuedIs({LevelUpMoumon, TutorialFreeWalkPoint}))
        OnNext();
}

// Same one-time step for the ranking panel. With RankingQuestExpired and RankingQuestReward
// queued, the first opens here and the second follows from LockWhile when the first closes.
void QuestResultRewardScene::OnCompleteShowRankingQuestResult() {
    if (std::exchange(m_HasShownRankingResult, true))
        return;
    if (NextQueuedIs({RankingQuestExpired, RankingQuestReward, LevelUpMoumon}))
        OnNext();
}

void QuestResultRewardScene::OnBackHome() {
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(QuestResultSceneEvent::BackHome);
}

// Shared by the StartQuest state, the next-quest menu and the ranking retry. The event is sent
// without a payload.
void QuestResultRewardScene::OnDepartureQuest() {
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(QuestResultSceneEvent::DepartureQuest);
}

// Departs only after the player confirms; no handler is set for declining, so the screen stays as
// it was.
void QuestResultRewardScene::OnRetryRankingQuest() {
    CommonDialogParam::YesNo(
        TextHolder::ButtonTxt(TextIdButton::OK3), TextHolder::SystemTxt(TextIdSystem::ConfirmTryAgain),
        TextHolder::ButtonTxt(TextIdButton::Challenge), TextHolder::ButtonTxt(TextIdButton::Cancel))
        ->OnSubmit({this, [this] { OnDepartureQuest(); }})
        ->Show();
}

} // namespace Velk
