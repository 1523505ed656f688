/*
 * Shows the quests of one rank as a list with a detail panel, and leads from there to departure,
 * story reading, difficulty change and unlock hints. The list answer lives in the scene parameter:
 * Setup() builds the view models from it, while RequestUpdate() and ShowChangedList() store a
 * newer answer there and build again. After a build, ExecuteCompleteCreateSceneEvent() plays a
 * rank-up quest's release or else turns to the waiting tutorials. Three of the four registered
 * scene events just raise a flag, and the resume methods consume these flags in a fixed order.
 */
#include "outgame/quests/rank/RankQuestSelectScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/sceneui/windows/SceneUIEffectLoader.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "data/account/ProgressRecords.h"
#include "data/quests/QuestGroupRecords.h"
#include "data/quests/QuestModel.h"
#include "data/quests/TriggerRecords.h"
#include "data/quests/UserCurrentQuestModel.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "framework/scene/SceneEvents.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/map/MapManager.h"
#include "ingame/quests/QuestManager.h"
#include "net/endpoints/quests/QuestApis.h"
#include "net/endpoints/quests/RankQuestApis.h"
#include "net/session/ServerTime.h"
#include "outgame/breeding/missions/BreederMissionScene.h"
#include "outgame/breeding/obtaininfo/GetMountMonsterInfoPopupScene.h"
#include "outgame/header/UIOutGameHeaderController.h"
#include "outgame/home/HomeTopScene.h"
#include "outgame/quests/detail/QuestDetailCache.h"
#include "outgame/quests/detail/QuestStoryDialogScene.h"
#include "outgame/quests/directions/QuestUnlockRankupQuestScene.h"
#include "outgame/quests/enter/QuestEnterScene.h"
#include "outgame/quests/list/QuestListViewModels.h"
#include "outgame/quests/result/ScenarioQuestClearDialogScene.h"
#include "outgame/tutorial/TutorialController.h"
#include "outgame/tutorial/UITutorial.h"
#include "platform/native/NativeUtil.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr const char* LIST_LAYOUT = "New/Quest/Mvvm/UIRankQuestSelect";
constexpr const char* DETAIL_LAYOUT = "New/Quest/Mvvm/UIQuestMenuLeftPopup_New";
/// Under the list, over the screens below: the still that the screen below holds for this one.
constexpr int BLUR_PRIORITY = -2;
// The detail panel lies over the list and the header over both, so a new layer has to pick its
// number between these.
constexpr int LIST_PRIORITY = 0;
constexpr int DETAIL_PRIORITY = 2;
constexpr int HEADER_PRIORITY = 100;
/// A list created under a faded-out screen uncovers it over this long.
constexpr float CREATED_FADE_IN_SECONDS = 0.5f;
/// The quest that the party-edit release does not spare the capacity check.
constexpr int32_t CAPACITY_CHECKED_QUEST_ID = 100010102;
constexpr const char* SCOUT_HINT_BUTTON = "OK";
/// The quest whose first-clear rewards the player should not even see hinted at: its hidden ones are left out.
constexpr int32_t QUEST_WITHOUT_HIDDEN_FIRST_REWARDS = 100001102;

// Null while the user manager is not up, so that callers test one pointer instead of asking the
// manager first.
Ptr<MyUser> Me() {
    return UserManager::IsValid() ? UserManager::I()->My() : nullptr;
}

// Null without a game manager. The callers treat that as no tutorial at all and carry on.
Ptr<TutorialController> Tutorial() {
    return GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
}

} // namespace

// The first three handlers raise flags for the next resume. The scenario clear dialog is the
// exception and changes the scene at once.
VELK_REGISTER(RankQuestSelectScene) {
    VELK_SCENE_EVENT(RankQuestSelectScene::ReceiveEvent::RequestResumeUpdate, OnRequestResumeUpdate);
    VELK_SCENE_EVENT(RankQuestSelectScene::ReceiveEvent::RequestStoreReview, OnRequestStoreReview);
    VELK_SCENE_EVENT(QuestEnterScene::Event::OnUpdateParty, OnUpdateParty);
    VELK_SCENE_EVENT(InGameScene::Event::ChangeScenarioQuestClearDialog, OnChangeScenarioQuestClearDialog);
}

// A call leaves the optional filled, so afterwards its presence alone does not tell that a quest
// was asked for. AvailableChangeHardMode() therefore also compares QuestId with 0.
QuestOpenParam& RankQuestSelectParameter::SelectedQuest() {
    if (!SelectedQuestParam)
        SelectedQuestParam.emplace();
    return *SelectedQuestParam;
}

std::string RankQuestSelectScene::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::Quest);
}

// A scene without a parameter counts as not opened from the home. ClickHome() reads the same
// answer to decide whether the button also means going back.
bool RankQuestSelectScene::IsActiveHome() const {
    return !(Param() && Param()->FromHome);
}

bool RankQuestSelectScene::IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const {
    using enum UIOutGameHeaderViewModel::FrameType;
    return type == Title || type == Rankup;
}

void RankQuestSelectScene::StartImpl() {
    // The party stands still under the list: the movement stick hides until the screen finishes.
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(InGameScene::Event::IntoUnMovableScene);
}

// The list layout is awaited before the effect loader and Setup() use it. Setup() may return early
// on an empty answer, so the wait for the detail panel is made only when there is one.
Routine RankQuestSelectScene::OnCreateSceneImpl() {
    GetSharedUI(SharedUIType::UICommonBlurBg, BLUR_PRIORITY);
    m_QuestSelect = UI()->Load(LIST_LAYOUT, false, LIST_PRIORITY);
    SetupOutGameHeader(HEADER_PRIORITY);
    SetupRankHeader();
    co_await WaitUntil([this] { return m_QuestSelect->IsLoaded(); });
    m_EffectLoader = Make<SceneUIEffectLoader>();
    co_await m_EffectLoader->Load(m_QuestSelect);
    // No named quest is passed on as id 0, the same value that AvailableChangeHardMode() reads as
    // no particular quest.
    const Ptr<Parameter> param = Param();
    if (param)
        Setup(param->Response, param->SelectedQuestParam ? param->SelectedQuestParam->QuestId : 0);
    if (m_DetailPopup)
        co_await WaitUntil([this] { return m_DetailPopup->IsLoaded(); });
}

void RankQuestSelectScene::OnCompleteCreateScene() {
    QuestListScene::OnCompleteCreateScene();
    ExecuteCompleteCreateSceneEvent();
    if (const Handle<UIFade> fade = UIManager::IsValid() ? UIManager::I()->Fade() : nullptr; fade && fade->IsFadeOut())
        fade->In({}, CREATED_FADE_IN_SECONDS);
}

// RankupQuestReleasedDirection() polls m_IsHide, so this and OnCompleteHideUI() have to stay a
// pair: a flag left true would hold the release back for good.
void RankQuestSelectScene::OnCompleteShowUI() {
    QuestListScene::OnCompleteShowUI();
    m_IsHide = false;
}

void RankQuestSelectScene::OnCompleteHideUI() {
    QuestListScene::OnCompleteHideUI();
    m_IsHide = true;
}

// Either the release or the tutorials start, not both. Besides the first showing,
// ShowChangedList() and RequestUpdate() call this after their rebuild, so a quest that opens while
// the screen lives gets its release too.
void RankQuestSelectScene::ExecuteCompleteCreateSceneEvent() {
    const Ptr<RankQuestListResponse> response = GetCurrentResponse();
    if (response && response->IsRankUpQuestJustOpened()) {
        StartRoutine(RankupQuestReleasedDirection());
        return;
    }
    StartWaitingTutorials();
}

void RankQuestSelectScene::StartWaitingTutorials() const {
    const Ptr<TutorialController> tutorial = Tutorial();
    if (!tutorial)
        return;
    // A tutorial already under way takes precedence: its current step is started on this screen,
    // and no new tutorial is begun over it.
    if (tutorial->IsUITutorialRunning()) {
        tutorial->GetUITutorial()->StartCurrentStep();
        return;
    }
    if (!tutorial->CanStartTutorial() || !tutorial->HasTutorial(TutorialType::AfterQuestAcceptance))
        return;
    // The lambda holds the controller by bare pointer, so the capture itself adds no reference to
    // it. The step is forwarded only if it is the one that points at the departure icon; at
    // another step the tutorial stays where it is.
    tutorial->StartTutorial({}, false, {tutorial, [tutorial = tutorial.Get()] {
                                            if (tutorial->CurrentStepIs(UITutorialStep::DepartureIconMenuQuest))
                                                tutorial->GetUITutorial()->ForwardStep();
                                        }});
}

// Runs beside the screen for as many frames as it needs, so the response, the target and the view
// model are read after the first wait and not before it. A list replaced in the meantime is then
// the one that plays.
Routine RankQuestSelectScene::RankupQuestReleasedDirection() {
    co_await WaitWhile([this] { return m_IsHide || !IsActive(); });
    const Ptr<RankQuestListResponse> response = GetCurrentResponse();
    const Ptr<QuestModel> target = response ? response->CurrentReleasedRankUpQuest() : nullptr;
    if (!target || !m_SelectViewModel)
        co_return;
    // The list's layout hands each frame its transform once the frame exists.
    Ptr<QuestFrameViewModel> frame = m_SelectViewModel->GetItemViewModel(target);
    co_await NextFrame();
    // The frame is fetched again on each pass, since its view model may not exist at first. The
    // loop has no time limit; it ends when the transform arrives or when the list's view model is
    // gone.
    while (!frame || !frame->GetTransform()) {
        co_await NextFrame();
        if (!m_SelectViewModel)
            co_return;
        frame = m_SelectViewModel->GetItemViewModel(target);
    }
    const auto unlock = Make<QuestUnlockRankupQuestScene::Parameter>();
    unlock->ItemViewModel = frame;
    unlock->PopupViewModel = m_DetailViewModel;
    // Runs when the pushed unlock scene reports its end, possibly long after this routine has
    // finished, so the view model is tested again and the target is captured by value.
    unlock->OnComplete = {this, [this, target] {
                              if (!m_SelectViewModel)
                                  return;
                              m_SelectViewModel->PlayQuestAnimation(target, QUEST_UNLOCK_ANIMATION);
                              m_SelectViewModel->PlayQuestAnimation(target, "");
                          }};
    Push<QuestUnlockRankupQuestScene>(Value(unlock));
}

// Gives back the movement that StartImpl() took with IntoUnMovableScene. The two events have to
// stay paired, or the movement stick would remain hidden after the screen.
void RankQuestSelectScene::FinishImpl() {
    QuestListScene::FinishImpl();
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(InGameScene::Event::GoOutUnMovableScene);
}

// Needs the parameter, its response and the header controller, and leaves the header as it is when
// one of them is absent. It has to be called again whenever the response is replaced.
void RankQuestSelectScene::SetupRankHeader() const {
    const Ptr<Parameter> param = Param();
    const auto scenes = AppGameSceneManager::I();
    const auto header = scenes ? scenes->GetComponent<UIOutGameHeaderController>() : nullptr;
    if (!param || !param->Response || !header)
        return;
    QuestState importantState = QuestState::None;
    // Starts true and is lowered by the first quest that is not cleared: Cleared, Cleared gives
    // true, Cleared, Locked gives false. An empty list therefore counts as completed. With several
    // Important quests the last one gives importantState.
    bool isCompleted = true;
    for (const auto& quest : param->Response->Quests) {
        if (quest->Label == QuestLabel::Important)
            importantState = quest->State;
        isCompleted = isCompleted && quest->State == QuestState::Cleared;
    }
    const Ptr<MyUser> me = Me();
    const Ptr<UserCurrentQuestModel> current = me ? me->CurrentQuest() : nullptr;
    header->GetViewModel()->RankUpHeader(param->ListRank, param->Response->QuestProgressPercentage, importantState,
                                         isCompleted, current && current->SelectedDifficulty == QuestDifficulty::Hard);
}

// Builds the screen anew from one answer and can run several times in the life of the scene. The
// items, the view model with its callbacks and the selection are replaced together, so a callback
// added to the view model belongs here and not in the creation step.
void RankQuestSelectScene::Setup(const Ptr<RankQuestListResponse>& response, int32_t selectQuestId) {
    // An absent or empty list builds nothing.
    if (!response || response->Quests.empty())
        return;
    const Ptr<Parameter> param = Param();
    const std::vector<Ptr<QuestModel>> quests(response->Quests.begin(), response->Quests.end());
    // The rewards are erased in the quest model itself, not in a copy: the vector copies just the
    // pointers. Whatever else reads this model from the response sees the shortened list too. Null
    // entries go along with the hidden ones.
    const auto unhinted = std::ranges::find_if(quests, [](const Ptr<QuestModel>& quest) {
        return quest && quest->QuestId == QUEST_WITHOUT_HIDDEN_FIRST_REWARDS;
    });
    if (unhinted != quests.end())
        std::erase_if((*unhinted)->FirstClearRewards,
                      [](const Ptr<QuestClearRewardModel>& reward) { return !reward || reward->IsHidden; });
    m_Items = CreateSortedList(quests, QuestListKind::Rank);

    // The switch is offered only if hard mode is released and the player's rank in the other
    // difficulty reaches this list's rank. With ListRank 3 shown on Normal, a Hard rank of 3 or 4
    // allows it and a Hard rank of 2 does not.
    bool isModeChangeAvailable = false;
    const Ptr<MyUser> me = Me();
    const Ptr<UserCurrentQuestModel> current = me ? me->CurrentQuest() : nullptr;
    if (current && current->IsHardModeReleased()) {
        const QuestDifficulty other =
            current->SelectedDifficulty == QuestDifficulty::Normal ? QuestDifficulty::Hard : QuestDifficulty::Normal;
        for (const auto& rank : current->Ranks) {
            if (rank && rank->Difficulty == other)
                isModeChangeAvailable = rank->Rank >= (param ? param->ListRank : 0);
        }
    }
    // False only when the parameter names a quest with a nonzero id. That is also what lets the
    // line below read SelectedQuestParam without a test of its own.
    const bool isForAnyQuest = !param || param->AvailableChangeHardMode();
    QuestDifficulty difficulty = current ? current->SelectedDifficulty : QuestDifficulty::Normal;
    if (!isForAnyQuest)
        difficulty = param->SelectedQuestParam->Difficulty;

    // A new view model is made on each build, so pointers to the former one or to its frames must
    // not be kept across a call of Setup().
    m_SelectViewModel = Manage(Make<QuestSelectViewModel>());
    m_SelectViewModel->Setup(m_Items, response->Title, isModeChangeAvailable, difficulty,
                             isForAnyQuest && isModeChangeAvailable);
    // The pad input is set up anew only if the base accepted the click as a change.
    m_SelectViewModel->OnClickItem = {this, [this](const Ptr<QuestFrameViewModel>& frame) {
                                          if (OnClickItem(frame))
                                              InitializePadInput();
                                      }};
    m_SelectViewModel->OnClickModeChange = {this, [this](const Ptr<QuestSelectViewModel>&) { OnClickModeChange(); }};
    m_SelectViewModel->OnClickDepartureQuest = {this,
                                                [this](const Ptr<QuestModel>& quest) { OnClickDeparture(quest); }};
    ConnectListButtons();
    m_SelectViewModel->OnClickReadEpisode = {this, [this](const Ptr<QuestModel>& quest) { OnClickReadEpisode(quest); }};
    // Bound after the items and the callbacks are in place, so the layout does not meet a
    // half-filled view model.
    m_QuestSelect->SetViewModel(m_SelectViewModel);

    SetupDetailPopup(DETAIL_LAYOUT, DETAIL_PRIORITY);
    // The panel is set up first, because the selection made here is what it shows. The pad input
    // follows once both exist.
    Select(ItemToSelect(selectQuestId));
    InitializePadInput();
    // The rank-up quest just opened stands locked and sealed until its release has played.
    if (const Ptr<QuestModel> released = response->CurrentReleasedRankUpQuest()) {
        if (const auto frame = m_SelectViewModel->GetItemViewModel(released))
            frame->SetQuestState(QuestState::Locked);
        // The counterpart is QUEST_UNLOCK_ANIMATION, played on the same quest when the unlock
        // scene completes.
        m_SelectViewModel->PlayQuestAnimation(released, QUEST_HIDE_ANIMATION);
    }
    // The panel stays sealed until the release's performance opens it.
    if (response->IsRankUpQuestJustOpened())
        m_DetailViewModel->PlayLockAnimation();
}

// The tutorial step goes forward before the quest is opened, while this screen is still the one in
// front.
void RankQuestSelectScene::OnClickReadEpisode(const Ptr<QuestModel>& quest) {
    if (const Ptr<TutorialController> tutorial = Tutorial(); tutorial && tutorial->IsUITutorialRunning())
        tutorial->GetUITutorial()->ForwardStep();
    OnClickReadQuest(quest);
}

// The order of the checks matters. An unavailable quest returns before the tutorial is touched, so
// its step stays on the departure button and the player can try again.
void RankQuestSelectScene::OnClickDeparture(const Ptr<QuestModel>& quest) {
    if (QuestEnterScene::ShowIfUnavailable(*quest))
        return;
    if (const Ptr<TutorialController> tutorial = Tutorial(); tutorial && tutorial->IsUITutorialRunning())
        tutorial->GetUITutorial()->ForwardStep();
    // With party editing released, quest 100010101 gives true and goes on without the capacity
    // check, while 100010102 gives false and is checked like a departure before the release.
    const bool openPartySelect = IsPartyEditReleased() && quest->QuestId != CAPACITY_CHECKED_QUEST_ID;
    if (!openPartySelect && Me()) {
        // An empty message means that no bag is over its capacity. Otherwise the departure ends
        // here, and the player has to press the button again after selling.
        if (const MyUser::CapacitiesOver over = Me()->CheckItemCapacitiesOver(); !over.message.empty()) {
            AskToSell(over);
            return;
        }
    }
    PushQuestEnter(quest, openPartySelect);
}

// The sale scene is worked out before the dialog is shown and captured as a plain pointer to type
// information, so the submit callback does not depend on the reference passed in.
void RankQuestSelectScene::AskToSell(const MyUser::CapacitiesOver& over) {
    // The same sale screen as the enter screen's question opens, under this screen's own yes button.
    const TypeInfo* sale = QuestEnterScene::SaleChoiceFor(over.types).saleScene;
    CommonDialogParam::YesNo(TextHolder::ErrorTxt(TextIdError::ErrorTitle), over.message,
                             TextHolder::ButtonTxt(TextIdButton::Sell), TextHolder::ButtonTxt(TextIdButton::Close))
        ->OnSubmit({this,
                    [this, sale] {
                        // The choice may hold no sale scene; the yes button then just ends the
                        // question.
                        if (sale)
                            Push(*sale, {});
                    }})
        ->Show();
}

// The comparison is made with the difficulty of the list and not the player's, because a list
// opened for one quest may differ. With the player on Normal and such a list on Hard, the target
// is Hard, equals what is shown, and no request is sent.
void RankQuestSelectScene::OnClickModeChange() {
    const Ptr<MyUser> me = Me();
    const Ptr<UserCurrentQuestModel> current = me ? me->CurrentQuest() : nullptr;
    const QuestDifficulty target = current && current->SelectedDifficulty == QuestDifficulty::Normal
                                       ? QuestDifficulty::Hard
                                       : QuestDifficulty::Normal;
    // The list already showing the other difficulty asks nothing.
    if (m_SelectViewModel && m_SelectViewModel->Difficulty != target)
        ChangeDifficulty(target);
}

// Two requests in a row: the group id needed for the list is known only from the answer to the
// difficulty change. If either of them fails, nothing here replaces the list that is shown.
void RankQuestSelectScene::ChangeDifficulty(QuestDifficulty target) {
    const auto api = Make<RankQuestChangeDifficultyApi>();
    api->Param->Difficulty = target;
    Request(api)->ObserveSuccess(Action<Ptr<RankQuestChangeDifficultyResponse>>(
        this, [this](const Ptr<RankQuestChangeDifficultyResponse>& changed) {
            const Ptr<Parameter> param = Param();
            if (!param || !changed)
                return;
            // The opener is told before the group is looked up, so it learns of the new groups
            // even when none of them has this list's rank.
            if (param->OnChangeDifficulty)
                param->OnChangeDifficulty(changed);
            const auto group = std::ranges::find_if(changed->QuestGroups, [&](const Ptr<QuestGroupModel>& each) {
                return each && each->Rank == param->ListRank;
            });
            // Without a group of the same rank no list is requested, and the present one stays on
            // screen.
            if (group == changed->QuestGroups.end())
                return;
            // Copied out, so that the inner callback carries a plain number and not an iterator
            // into the groups.
            const int32_t groupId = (*group)->QuestGroupId;
            const auto list = Make<RankQuestListApi>();
            list->Param->QuestGroupId = groupId;
            Request(list)->ObserveSuccess(
                Action<Ptr<RankQuestListResponse>>(this, [this, groupId](const Ptr<RankQuestListResponse>& response) {
                    ShowChangedList(response, groupId);
                }));
        }));
}

// Stores the new answer before building, since GetCurrentResponse(), SetupRankHeader() and the
// release routine all read it from the parameter.
void RankQuestSelectScene::ShowChangedList(const Ptr<RankQuestListResponse>& list, int32_t questGroupId) {
    const Ptr<Parameter> param = Param();
    if (!param)
        return;
    param->Response = list;
    // A later RequestUpdate() reads the group id from here. Without this line it would fetch the
    // group of the former difficulty.
    param->SelectedQuest().QuestGroupId = questGroupId;
    // Empties the old view model when a release is about to play, so its frames do not stand
    // beside the new ones.
    if (list && list->IsRankUpQuestJustOpened() && m_SelectViewModel)
        m_SelectViewModel->Setup({}, "", false, QuestDifficulty::Normal, false);
    // The ids of the former difficulty mean nothing in the new list, so no quest is asked for.
    Setup(list, -1);
    ExecuteCompleteCreateSceneEvent();
    SetupRankHeader();
}

// Sends the player to the place where the condition of this line can be met. A line without a
// trigger does nothing.
void RankQuestSelectScene::OnClickUnlockGetInfo(const Ptr<QuestUnlockConditionViewModel>& line) {
    const Ptr<TriggerModel> trigger = line ? line->Model() : nullptr;
    if (!trigger)
        return;
    switch (trigger->TriggerType) {
    case TriggerType::MountMonsterObtain: {
        const Ptr<Parameter> param = Param();
        if (!param)
            return;
        if (!param->SelectedQuestParam)
            param->SelectedQuestParam.emplace();
        // The quest in the panel is written into the parameter first, so that the popup gets the
        // quest the player was looking at and not the one the screen was opened with.
        if (m_DetailViewModel && m_DetailViewModel->Quest())
            param->SelectedQuestParam->QuestId = m_DetailViewModel->Quest()->QuestId;
        const auto info = Make<GetMountMonsterInfoPopupScene::Parameter>();
        info->TriggerParam = trigger->MountMonsterObtain;
        info->QuestOpenParam = param->SelectedQuestParam;
        Push<GetMountMonsterInfoPopupScene>(Value(info));
        break;
    }
    case TriggerType::BreederRankAchieve:
        Push<BreederMissionScene>();
        break;
    case TriggerType::PlayableCharacterObtain:
        // A character-obtain hint only says so: the rank quests do not lead to the character shop.
        CommonDialogParam::Ok("", TextHolder::SystemTxt(TextIdSystem::RankQuestScoutHint),
                              std::string(SCOUT_HINT_BUTTON))
            ->Show();
        break;
    // Other kinds of condition have no screen to lead to from here, and the tap has no effect.
    default:
        break;
    }
}

Ptr<RankQuestListResponse> RankQuestSelectScene::GetCurrentResponse() const {
    const Ptr<Parameter> param = Param();
    return param ? param->Response : nullptr;
}

// Hides the lists at once and shows them in both outcomes. The parameter is captured by value,
// which keeps it at hand until the answer comes.
void RankQuestSelectScene::RequestUpdate(Action<> onComplete) {
    const Ptr<Parameter> param = Param();
    if (!param)
        return;
    HideLists();
    const int32_t groupId = param->SelectedQuest().QuestGroupId;
    const auto api = Make<RankQuestListApi>();
    api->Param->QuestGroupId = groupId;
    const auto request = Request(api);
    // Tells the other scenes that what they cached for this group is out of date. It goes out
    // without waiting for the answer.
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(Value(std::string("request_cache_clear")), Value(groupId));
    request->ObserveSuccess(Action<Ptr<RankQuestListResponse>>(
        this, [this, param, groupId, onComplete](const Ptr<RankQuestListResponse>& response) {
            const int32_t before = m_Model ? m_Model->QuestId : 0;
            param->Response = response;
            // The choice goes by precedence: a rank-up quest just released, then the first quest
            // not cleared, then the former selection. With 11 selected and cleared and 12 and 13
            // open, 12 is chosen. The search runs in the order of the answer, not in the sorted
            // order of m_Items.
            int32_t select = before;
            if (const Ptr<QuestModel> released = response ? response->CurrentReleasedRankUpQuest() : nullptr) {
                select = released->QuestId;
            } else if (response) {
                const auto open = std::ranges::find_if(
                    response->Quests, [](const Ptr<QuestModel>& quest) { return quest->State != QuestState::Cleared; });
                if (open != response->Quests.end())
                    select = (*open)->QuestId;
            }
            // The list is rebuilt while still hidden, so the player does not see the old frames
            // change.
            Setup(response, select);
            ShowLists();
            if (const auto scenes = AppGameSceneManager::I())
                scenes->Dispatch(Value(std::string("request_badge_clear")),
                                 Value(std::pair<int32_t, QuestGroupBadge>(groupId, response ? response->QuestGroupBadge
                                                                                             : QuestGroupBadge{})));
            // Releases the wait in OnResumeScene(). The release and the tutorials are started
            // after it, with the header already up to date.
            onComplete.Invoke();
            SetupRankHeader();
            ExecuteCompleteCreateSceneEvent();
        }));
    // A failed reload keeps the list that was shown, so that the screen neither stays blank nor waits for ever.
    request->ObserveFail(Action<Error>(this, [this, onComplete](const Error&) {
        ShowLists();
        onComplete.Invoke();
    }));
}

void RankQuestSelectScene::OnStartResumeScene() {
    UIScene::OnStartResumeScene();
    // Reading and clearing the flag in one step gives one new blur image per resume, however many
    // party updates came before. It is taken at the start of the resume, before the list is back.
    if (std::exchange(m_RequestUpdateParty, false) && UIManager::IsValid())
        UIManager::I()->ForceCaptureBlurImage();
}

void RankQuestSelectScene::ResumeImpl() {
    if (const Ptr<TutorialController> tutorial = Tutorial(); tutorial && tutorial->IsUITutorialRunning())
        tutorial->GetUITutorial()->FinishCurrentStep();
    QuestListScene::ResumeImpl();
}

void RankQuestSelectScene::OnCompleteResumeScene() {
    QuestListScene::OnCompleteResumeScene();
    if (const Ptr<TutorialController> tutorial = Tutorial(); tutorial && tutorial->IsUITutorialRunning())
        tutorial->GetUITutorial()->StartCurrentStep();
}

// The steps run in a fixed order: the reload with its wait, the store review, the base's resume,
// then a waiting tutorial. A tutorial started earlier could point at frames that the reload is
// about to replace.
Routine RankQuestSelectScene::OnResumeScene() {
    if (std::exchange(m_RequestUpdateList, false)) {
        // Shared between this routine and the callback, so the flag outlives whichever of the two
        // ends first. A local captured by reference would dangle if the routine were dropped
        // during the request.
        const auto updated = std::make_shared<bool>(false);
        RequestUpdate({this, [updated] { *updated = true; }});
        co_await WaitUntil([updated] { return *updated; });
    }
    if (std::exchange(m_RequestStoreReview, false))
        NativeUtil::RequestStoreReview(false);
    co_await UIScene::OnResumeScene();
    // A character who joined, or an item from downloaded content, is introduced once the list is back.
    if (const Ptr<TutorialController> tutorial = Tutorial();
        tutorial && tutorial->CanStartTutorial() &&
        tutorial->HasTutorial({TutorialType::CharacterJoin2, TutorialType::CharacterJoin3, TutorialType::DLCItemDrop}))
        tutorial->StartTutorial({}, GameManager::IsStandaloneWin());
}

// The list is replaced and not covered, so closing the dialog does not come back to this scene.
bool RankQuestSelectScene::OnChangeScenarioQuestClearDialog(const Value& param) {
    Change<ScenarioQuestClearDialogScene>(param);
    return true;
}

// Several requests before the next resume lead to one reload, because the flag is raised again and
// not counted.
bool RankQuestSelectScene::OnRequestResumeUpdate() {
    m_RequestUpdateList = true;
    return false;
}

// The review prompt waits for OnResumeScene(), where it comes after a pending reload.
bool RankQuestSelectScene::OnRequestStoreReview() {
    m_RequestStoreReview = true;
    return true;
}

bool RankQuestSelectScene::OnUpdateParty() {
    m_RequestUpdateParty = true;
    return false;
}

void RankQuestSelectScene::InvokeOnBack() const {
    if (const Ptr<Parameter> param = Param(); param && param->OnBack)
        param->OnBack();
}

// When the screen was opened from the home, the opener is told first and the scene completes after
// that, so OnBack runs while the scene and its parameter still exist.
bool RankQuestSelectScene::ClickHome() {
    QuestListScene::ClickHome();
    if (!IsActiveHome()) {
        InvokeOnBack();
        Complete();
    }
    return false;
}

bool RankQuestSelectScene::Escape() {
    // A story quest starting, a tutorial running or about to show a new character, a fade held out: no way back.
    const Ptr<TutorialController> tutorial = Tutorial();
    // Only the two character tutorials block the way back by merely waiting. A waiting
    // DLCItemDrop, which OnResumeScene() also looks for, does not.
    const bool isTutorialBusy =
        tutorial && (tutorial->IsUITutorialRunning() ||
                     tutorial->HasTutorial({TutorialType::CharacterJoin2, TutorialType::CharacterJoin3}));
    const bool isFadeHeld = UIManager::IsValid() && UIManager::I()->Fade() && UIManager::I()->Fade()->IsFadeOutKeep();
    if (!m_EpisodeStartLockHandle && IsActive() && !isTutorialBusy && !isFadeHeld)
        ClickBack();
    // The answer is the same whether the way back was taken or held.
    return true;
}

} // namespace Velk
