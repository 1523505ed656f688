/*
 * Runs the screen of rank quest groups: the rank frames, the switch between normal and hard, and
 * the way into a group's quests. Creation loads the layout and calls SetupList;
 * OnCompleteCreateScene then forces a difficulty or plays a pending release, and opens the group
 * its parameter names once nothing is left to play. Groups come from the parameter's Response or
 * from a difficulty change, and reach the frames through the list view model, whose
 * OnCompleteSetup moves the page and runs m_OnNextSetup. Quest lists are fetched per group and
 * kept in m_CachedRankQuests.
 */
#include "outgame/quests/rank/QuestRankGroupListScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIManager.h"
#include "data/account/ProgressRecords.h"
#include "data/quests/QuestGroupRecords.h"
#include "data/quests/QuestModel.h"
#include "data/quests/UserCurrentQuestModel.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "engine/core/format/Format.h"
#include "framework/scene/SceneEvents.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/popups/InGameTutorialDialogScene.h"
#include "net/endpoints/quests/QuestApis.h"
#include "net/endpoints/quests/RankQuestApis.h"
#include "net/session/ServerTime.h"
#include "outgame/quests/directions/QuestRankUnlockDirectionScene.h"
#include "outgame/quests/directions/UnlockBeltDirectionScene.h"
#include "outgame/quests/rank/QuestRankGroupListViewModel.h"
#include "outgame/quests/rank/RankQuestSelectScene.h"
#include "outgame/quests/rank/RankQuestStampScene.h"
#include "outgame/quests/top/QuestTopScene.h"
#include "outgame/tutorial/TutorialController.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr int LIST_PRIORITY = -1;
constexpr int BLUR_PRIORITY = -2;
constexpr int HEADER_PRIORITY = 10;

Ptr<UserCurrentQuestModel> CurrentQuest() {
    const Ptr<MyUser> me = UserManager::IsValid() ? UserManager::I()->My() : nullptr;
    return me ? me->CurrentQuest() : nullptr;
}

// Falls back to Normal when no user or current quest model is present, so callers need no null
// check of their own.
QuestDifficulty SelectedDifficulty() {
    const Ptr<UserCurrentQuestModel> current = CurrentQuest();
    return current ? current->SelectedDifficulty : QuestDifficulty::Normal;
}

Ptr<TutorialController> Tutorial() {
    return GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
}

// The server's clock decides whether a quest has ended; the device's UTC time stands in only when
// the game manager or its server time is absent.
DateTime Now() {
    return GameManager::IsValid() && GameManager::I()->GetServerTime() ? GameManager::I()->GetServerTime()->Get()
                                                                       : DateTime::UtcNow();
}

/// A kept list goes stale once one of its limited quests has ended.
bool HasEndedQuest(const RankQuestListResponse& list, DateTime now) {
    // Null entries and unlimited quests do not make a list stale. The comparison is strict: a
    // quest whose EndAt equals now still counts as running.
    return std::ranges::any_of(list.Quests, [now](const Ptr<QuestModel>& quest) {
        return quest && !quest->IsUnlimitedTimeQuest() && quest->EndAt < now;
    });
}

void Dispatch(const Value& event, const Value& param = {}) {
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(event, param);
}

} // namespace

VELK_REGISTER(QuestRankGroupListScene) {
    VELK_SCENE_EVENT("ClickBack", Back);
    VELK_SCENE_EVENT("ClickHome", Home);
    VELK_SCENE_EVENT("ClickRankMax", OnClickRankButton);
    VELK_SCENE_EVENT("ClickRankQuestStamp", OnClickRankQuestStamp);
    VELK_SCENE_EVENT(QuestRankGroupListScene::REQUEST_CACHE_CLEAR, RequestCacheClear);
    VELK_SCENE_EVENT(QuestRankGroupListScene::REQUEST_BADGE_CLEAR, RequestBadgeClear);
    VELK_SCENE_EVENT(TutorialController::UPDATE_USER_FLAG, OnUpdateUserFlag);
}
VELK_REGISTER(QuestRankGroupListSceneParam) {
    VELK_FIELDS(LastRank, SelectedQuestParam, ForceSelectDifficulty);
}

std::string QuestRankGroupListScene::Title() const {
    return TextHolder::Get(TextIdPage::SelectRank);
}

// The title frame is on in every case. The stamp frame follows the user flag in the database, and
// a missing flag counts as off.
bool QuestRankGroupListScene::IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const {
    using enum UIOutGameHeaderViewModel::FrameType;
    if (type == Title)
        return true;
    if (type != RankQuestStamp)
        return false;
    const auto stamp = Database::I().UserFlags().Find(
        [](const Ptr<UserFlagModel>& flag) { return flag->Type == UserFlagType::RankQuestStamp; });
    return stamp && stamp->Value;
}

// Paired with the GoOutUnMovableScene event in FinishImpl; the two have to stay together.
void QuestRankGroupListScene::StartImpl() {
    Dispatch(InGameScene::Event::IntoUnMovableScene);
}

void QuestRankGroupListScene::ReleaseDifficultyLock() {
    // The exchange empties the member before Dispose runs, so a repeated release, even one reached
    // from within Dispose, finds null and does nothing.
    if (m_DifficultyLock)
        std::exchange(m_DifficultyLock, nullptr)->Dispose();
}

// The scene can end while a difficulty change is still under way, so the lock is given up here as
// well.
void QuestRankGroupListScene::FinishImpl() {
    ReleaseDifficultyLock();
    Dispatch(InGameScene::Event::GoOutUnMovableScene);
}

// Null means that no release waits to be shown for the selected difficulty, or that there is no
// response to ask; callers take null as nothing to play.
Ptr<UserGameContentFlagModel> QuestRankGroupListScene::ReleaseFlagOfSelectedDifficulty() const {
    const Ptr<SceneParam> param = Param();
    return param && param->Response ? param->Response->GetReleasePerformanceUserContentFlag(SelectedDifficulty())
                                    : nullptr;
}

Routine QuestRankGroupListScene::OnCreateSceneImpl() {
    const Ptr<UserGameContentFlagModel> releaseFlag = ReleaseFlagOfSelectedDifficulty();
    m_RankList = UI()->Load(LAYOUT, false, LIST_PRIORITY);
    GetSharedUI(SharedUIType::UICommonBlurBg, BLUR_PRIORITY);
    SetupOutGameHeader(HEADER_PRIORITY);
    co_await WaitUntil([this] { return m_RankList->IsLoaded(); });
    // With a release pending the list takes no input until PlayPerformance, given the flag, turns
    // it on again just before the unlock direction is pushed.
    if (releaseFlag)
        m_RankList->SetInteractable(false);
    SetupList(releaseFlag);
}

void QuestRankGroupListScene::SetupList(const Ptr<UserGameContentFlagModel>& releaseFlag) {
    const Ptr<SceneParam> param = Param();
    const Ptr<UserCurrentQuestModel> current = CurrentQuest();
    m_ListViewModel = Manage(Make<QuestRankGroupListViewModel>());
    // Added before Setup, so a setup that completes at once is caught too. The handler stays for
    // later setups, while m_OnNextSetup is swapped for an empty action before it is invoked and so
    // serves a single one.
    m_ListViewModel->OnCompleteSetup.Add(this, [this] {
        MovePage();
        std::exchange(m_OnNextSetup, {}).Invoke();
    });
    std::vector<Ptr<QuestGroupModel>> groups;
    int32_t maxRank = 0;
    // Without a response the list is still set up, with no groups and a maximum rank of 0.
    if (param && param->Response) {
        groups.assign(param->Response->RankQuestGroups.begin(), param->Response->RankQuestGroups.end());
        maxRank = param->Response->MaxRank;
    }
    m_ListViewModel->Setup(groups, maxRank, SelectedDifficulty(), current && current->IsHardModeReleased());
    m_RankList->SetViewModel(m_ListViewModel);
    m_ListViewModel->OnClickItem = {this, [this](const Ptr<RankGroupFrameViewModel>& frame) { OpenGroup(frame); }};
    m_ListViewModel->OnClickHardMode = {this, [this](const Ptr<QuestRankGroupListViewModel>&) { OnClickHardMode(); }};
    // Comes after Setup because it looks up a frame by rank.
    ShowLockedForPerformance(releaseFlag);
}

// Shows the rank about to be released as still locked, highlighted and without its badge, so that
// the unlock has something to change. CompleteGroupOpenPerformance later plays the unlock and puts
// the badge back. A rank without a frame is passed over.
void QuestRankGroupListScene::ShowLockedForPerformance(const Ptr<UserGameContentFlagModel>& releaseFlag) const {
    if (!releaseFlag)
        return;
    // The rank is the low 32 bits of the flag value, and the mask drops what lies above: a value
    // of 0x100000005 gives rank 5.
    const auto rank = static_cast<int32_t>(releaseFlag->Value & 0xffffffffu);
    if (const Ptr<RankGroupFrameViewModel> frame = m_ListViewModel->GetRankGroupFrameViewModel(rank)) {
        frame->PlayAnimation(LOCK);
        frame->UpdateBadge(QuestGroupBadge::None);
        frame->SetIsHilighted(true);
    }
}

void QuestRankGroupListScene::MovePage() {
    const Ptr<SceneParam> param = Param();
    const Ptr<UserCurrentQuestModel> current = CurrentQuest();
    int32_t rank = param ? param->LastRank : 0;
    // A LastRank of 0 means that none was given, so the user's current rank chooses the page:
    // LastRank 0 with current rank 4 shows the page that holds rank 4.
    if (rank == 0)
        rank = current ? current->CurrentDifficultyRank() : 0;
    m_ListViewModel->MoveRankIndex(QuestRankGroupListViewModel::PageIndexOf(rank));
}

void QuestRankGroupListScene::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    const Ptr<SceneParam> param = Param();
    const Action<> openSelected(this, &QuestRankGroupListScene::OpenSelectedGroup);
    // A forced difficulty replaces the groups first, so the performance is not played here: the
    // success handler of ChangeDifficulty calls PlayPerformance with the same callback once the
    // new difficulty is in.
    if (param && param->ForceSelectDifficulty) {
        ChangeDifficulty(*param->ForceSelectDifficulty, openSelected);
        return;
    }
    PlayPerformance(openSelected, ReleaseFlagOfSelectedDifficulty());
}

// The wanted id has to match a group of the parameter's Response; when none matches, the rank list
// simply stays on screen.
void QuestRankGroupListScene::OpenSelectedGroup() {
    const Ptr<SceneParam> param = Param();
    if (!param || !param->SelectedQuestParam || !param->Response)
        return;
    const int32_t groupId = param->SelectedQuestParam->QuestGroupId;
    for (const Ptr<QuestGroupModel>& group : param->Response->RankQuestGroups) {
        if (group && group->QuestGroupId == groupId) {
            StartRoutine(OpenGroup(group));
            return;
        }
    }
}

void QuestRankGroupListScene::OpenGroup(const Ptr<RankGroupFrameViewModel>& frame) {
    if (!frame)
        return;
    // The message names the rank before the locked one: a tap on the frame of rank 5 puts 4 into
    // the text. A frame without a model gets the same message, because there is no group to open.
    if (frame->IsLock() || !frame->Model()) {
        CommonDialogParam::Ok("", Format(TextHolder::SystemTxt(TextIdSystem::RankUnlockInformation), frame->Rank() - 1))
            ->Show();
        return;
    }
    StartRoutine(OpenGroup(frame->Model()));
}

// The group is taken by value because the coroutine reads it again after the request, when the
// caller's own pointer may be gone.
Routine QuestRankGroupListScene::OpenGroup(Ptr<QuestGroupModel> group) {
    const int32_t groupId = group->QuestGroupId;
    // A stale list is erased first, and the lookup is then made afresh since erasing invalidates
    // the iterator. What the second lookup finds can be opened without a request.
    if (const auto cached = m_CachedRankQuests.find(groupId);
        cached != m_CachedRankQuests.end() && HasEndedQuest(*cached->second, Now()))
        m_CachedRankQuests.erase(cached);
    if (const auto cached = m_CachedRankQuests.find(groupId); cached != m_CachedRankQuests.end()) {
        OpenSelectScene(cached->second, group->Rank, groupId);
        co_return;
    }
    const auto api = Make<RankQuestListApi>();
    api->Param->QuestGroupId = groupId;
    const auto request = Request(api);
    co_await request;
    // A failed request caches nothing and leaves the rank list as it was, so the next tap asks
    // again.
    if (!request->Succeeded())
        co_return;
    const Ptr<RankQuestListResponse> list = request->GetValue();
    // A list whose rank-up quest has just opened plays that opening once: the next visit asks again.
    if (!list->IsRankUpQuestJustOpened())
        m_CachedRankQuests[groupId] = list;
    OpenSelectScene(list, group->Rank, groupId);
}

void QuestRankGroupListScene::OpenSelectScene(const Ptr<RankQuestListResponse>& list, int32_t rank,
                                              int32_t questGroupId) {
    const Ptr<UserCurrentQuestModel> current = CurrentQuest();
    const Ptr<RankGroupFrameViewModel> frame = m_ListViewModel->GetRankGroupFrameViewModel(rank);
    // Opening the user's current rank takes the highlight off its frame; other ranks leave it
    // alone.
    if (frame && current && rank == current->CurrentDifficultyRank())
        frame->SetIsHilighted(false);
    // The New badge is cleared in the group model, on the frame and, through the event, in the
    // quest top scene, so that the three agree. Clearing the model also keeps the event from being
    // sent again on the next visit.
    if (frame && frame->Model() && frame->Model()->Badge == QuestGroupBadge::New) {
        frame->Model()->Badge = QuestGroupBadge::None;
        frame->UpdateBadge(QuestGroupBadge::None);
        const auto badge = Make<QuestTopScene::BadgeUpdateParam>();
        badge->QuestGroupId = questGroupId;
        badge->Badge = QuestGroupBadge::None;
        Dispatch(QuestTopScene::Event::BadgeUpdate, Value(badge));
    }
    const Ptr<SceneParam> param = Param();
    const auto select = Make<RankQuestSelectScene::Parameter>();
    select->Response = list;
    select->ListRank = rank;
    select->FromRankList = true;
    // The pushed scene can change the difficulty too; its answer comes back here so that this list
    // takes over the new groups. A null answer changes nothing.
    select->OnChangeDifficulty = {this, [this](const Ptr<RankQuestChangeDifficultyResponse>& changed) {
                                      if (changed)
                                          ApplyGroups({changed->QuestGroups.begin(), changed->QuestGroups.end()},
                                                      changed->MaxRank);
                                  }};
    // Works on a copy: the other fields of the requested selection are kept, the group id becomes
    // that of the group being opened, and this scene's parameter stays untouched.
    QuestOpenParam selected = param && param->SelectedQuestParam ? *param->SelectedQuestParam : QuestOpenParam{};
    selected.QuestGroupId = questGroupId;
    select->SelectedQuestParam = selected;
    Push<RankQuestSelectScene>(Value(select));
}

// Plays one pending thing per call: a release first, then the hard mode tutorial, and onComplete
// runs only when neither is due. After a release, CompleteGroupOpenPerformance calls this again
// with a null flag, so the second pass moves on to the tutorial check and does not repeat the
// release.
void QuestRankGroupListScene::PlayPerformance(Action<> onComplete, Ptr<UserGameContentFlagModel> releaseFlag) {
    if (releaseFlag) {
        m_RankList->SetInteractable(true);
        const auto direction = Make<QuestRankUnlockDirectionScene::Parameter>();
        direction->Rank = static_cast<int32_t>(releaseFlag->Value & 0xffffffffu);
        direction->Difficulty = ToQuestDifficulty(releaseFlag->Type).value_or(QuestDifficulty::Easy);
        // Both values are captured by copy, because the direction completes after this call has
        // returned.
        direction->OnComplete = {
            this, [this, onComplete, releaseFlag] { CompleteGroupOpenPerformance(onComplete, releaseFlag); }};
        Push<QuestRankUnlockDirectionScene>(Value(direction));
        return;
    }
    const Ptr<TutorialController> tutorial = Tutorial();
    if (tutorial && tutorial->CanStartTutorial() && tutorial->HasTutorial(TutorialType::QuestHard)) {
        StartRoutine(PlayHardModeRelease());
        return;
    }
    onComplete.Invoke();
}

void QuestRankGroupListScene::CompleteGroupOpenPerformance(const Action<>& onComplete,
                                                           const Ptr<UserGameContentFlagModel>& releaseFlag) {
    const auto rank = static_cast<int32_t>(releaseFlag->Value & 0xffffffffu);
    if (const Ptr<RankGroupFrameViewModel> frame = m_ListViewModel->GetRankGroupFrameViewModel(rank)) {
        frame->PlayAnimation(ITEM_UNLOCK);
        frame->PlayAnimation(std::string());
        frame->UpdateBadge(frame->Model()->Badge);
    }
    // Recorded in the same response that ReleaseFlagOfSelectedDifficulty asks for pending
    // releases.
    if (const Ptr<SceneParam> param = Param(); param && param->Response)
        param->Response->SetCompletedContentFlag(releaseFlag);
    PlayPerformance(onComplete, nullptr);
    // Sent without an observer, so the performance chain does not wait for the answer. The flag's
    // whole value goes out, not just the rank taken from its low half.
    const auto seen = Make<RankQuestCheckNewQuestGroupApi>();
    seen->Param->Type = releaseFlag->Type;
    seen->Param->Value = releaseFlag->Value;
    Request(seen);
}

Routine QuestRankGroupListScene::PlayHardModeRelease() {
    // This can be reached from the unlock direction's OnComplete, so the belt waits until this
    // scene is the active one again.
    co_await WaitUntil([this] { return IsActive(); });
    const auto belt = Make<UnlockBeltDirectionScene::Parameter>();
    belt->Message = TextHolder::SystemTxt(TextIdSystem::ReleasedhardMode);
    // The tutorial is ended when the belt completes, not when it is pushed, and the dialog follows
    // after that. The controller is looked up anew because time has passed since the check in
    // PlayPerformance.
    belt->OnComplete = {this, [this] {
                            if (const Ptr<TutorialController> tutorial = Tutorial())
                                tutorial->EndTutorial(TutorialType::QuestHard, {});
                            const auto dialog = Make<InGameTutorialDialogScene::SceneParam>();
                            dialog->assetName = HARD_MODE_DIALOG;
                            Push<InGameTutorialDialogScene>(Value(dialog));
                        }};
    Push<UnlockBeltDirectionScene>(Value(belt));
}

// Works as a toggle: Normal leads to Hard, and whatever else is selected leads to Normal. The
// target comes from the user's model but is compared with what the list shows, so if the user is
// on Normal while the list already shows Hard, no request is made.
void QuestRankGroupListScene::OnClickHardMode() {
    const QuestDifficulty target =
        SelectedDifficulty() == QuestDifficulty::Normal ? QuestDifficulty::Hard : QuestDifficulty::Normal;
    if (m_ListViewModel->Difficulty == target)
        return;
    ChangeDifficulty(target, {});
}

// Holds an input lock from before the request until the old list has been hidden, the request has
// failed or the scene finishes. A lock left from an earlier change is released first, so the
// member owns one at most.
void QuestRankGroupListScene::ChangeDifficulty(QuestDifficulty target, Action<> onComplete) {
    ReleaseDifficultyLock();
    m_DifficultyLock = UIManager::IsValid() ? Manage(UIManager::I()->HandleLock()) : nullptr;
    const auto api = Make<RankQuestChangeDifficultyApi>();
    api->Param->Difficulty = target;
    const auto request = Request(api);
    request->ObserveSuccess(Action<Ptr<RankQuestChangeDifficultyResponse>>(
        this, [this, onComplete](const Ptr<RankQuestChangeDifficultyResponse>& changed) {
            std::vector<Ptr<QuestGroupModel>> groups;
            if (changed)
                groups.assign(changed->QuestGroups.begin(), changed->QuestGroups.end());
            const int32_t maxRank = changed ? changed->MaxRank : 0;
            // The new groups are applied from the callback of HideList, so the old frames are not
            // refilled while still in view. The lambda keeps its own copies of the groups and the
            // maximum rank, since the locals end with the handler.
            m_ListViewModel->HideList({this, [this, groups, maxRank] {
                                           ReleaseDifficultyLock();
                                           ApplyGroups(groups, maxRank);
                                       }});
            PlayPerformance(onComplete, ReleaseFlagOfSelectedDifficulty());
        }));
    // A refused change keeps the frames and the difficulty shown, and gives the input back.
    request->ObserveFail(Action<Error>(this, [this](const Error&) { ReleaseDifficultyLock(); }));
}

// Serves both a change made here and one made in the pushed select scene. The quest top scene is
// sent the same groups and maximum rank, so it does not go on showing the old ones.
void QuestRankGroupListScene::ApplyGroups(const std::vector<Ptr<QuestGroupModel>>& groups, int32_t maxRank) {
    const QuestDifficulty difficulty = SelectedDifficulty();
    const auto update = Make<QuestTopScene::RankQuestGroupParam>();
    update->RankQuestGroups = groups;
    update->MaxRank = maxRank;
    Dispatch(QuestTopScene::Event::RequestUpdate, Value(update));
    // Set before Setup, whose completion runs it once and clears it; set afterwards, it could miss
    // that completion and wait for a later one. The difficulty is read beforehand and captured, so
    // the mode matches the groups of this update. A difficulty other than Normal or Hard leaves
    // the mode alone.
    m_OnNextSetup = {this, [this, difficulty] {
                         if (difficulty == QuestDifficulty::Normal)
                             m_ListViewModel->ChangeNormalMode({}, false);
                         else if (difficulty == QuestDifficulty::Hard)
                             m_ListViewModel->ChangeHardMode({}, false);
                     }};
    m_ListViewModel->Setup(groups, maxRank, true);
    ShowLockedForPerformance(ReleaseFlagOfSelectedDifficulty());
}

bool QuestRankGroupListScene::Back() {
    Complete();
    return true;
}

// Unlike Back, this does not complete the scene; it only marks the close as immediate.
bool QuestRankGroupListScene::Home() {
    m_IsImmediateClose = true;
    return false;
}

// Only an active scene goes back, yet the result is true either way.
bool QuestRankGroupListScene::Escape() {
    if (IsActive())
        Back();
    return true;
}

bool QuestRankGroupListScene::OnClickRankQuestStamp() {
    const auto scenes = AppGameSceneManager::I();
    // The stamp scene is pushed only while this scene is active and the scene manager is idle; a
    // tap at another moment is dropped.
    if (!IsActive() || !scenes || scenes->IsBusy())
        return false;
    const auto param = Make<RankQuestStampScene::Parameter>();
    param->FromHome = false;
    Push<RankQuestStampScene>(Value(param));
    return false;
}

// A value that is not an int32_t group id is ignored. Once an id is erased, the next OpenGroup for
// it goes to the server again.
bool QuestRankGroupListScene::RequestCacheClear(const Value& param) {
    if (const int32_t* groupId = param.TryGet<int32_t>())
        m_CachedRankQuests.erase(*groupId);
    return true;
}

// The value pairs a group id with the badge to show, so it can set a badge as well as clear one.
// The group model is updated along with the frame, because OpenSelectScene and
// CompleteGroupOpenPerformance read the badge from the model.
bool QuestRankGroupListScene::RequestBadgeClear(const Value& param) {
    const auto* badge = param.TryGet<std::pair<int32_t, QuestGroupBadge>>();
    const Ptr<SceneParam> scene = Param();
    if (!badge || !scene || !scene->Response)
        return true;
    for (const Ptr<QuestGroupModel>& group : scene->Response->RankQuestGroups) {
        if (!group || group->QuestGroupId != badge->first)
            continue;
        group->Badge = badge->second;
        if (const Ptr<RankGroupFrameViewModel> frame = m_ListViewModel->GetRankGroupFrameViewModel(group->Rank))
            frame->UpdateBadge(badge->second);
        break;
    }
    return true;
}

// The event may arrive before SetupList has made the view model, hence the check.
bool QuestRankGroupListScene::OnUpdateUserFlag() {
    if (m_ListViewModel)
        m_ListViewModel->ReleaseHardMode();
    return false;
}

} // namespace Velk
