/*
 * Opens the quest menu: it asks the server for the top data while the layout loads, then builds
 * the view model and sends each click on to a further quest scene. The answer in m_TopResponse is
 * shared by pointer with the rank group list, and events from the screens above update it in
 * place. After a failed request there is no answer and no view model, so the life-cycle methods
 * check for it and the scene closes as soon as it has opened. Flag updates are held back by
 * m_PauseUIActionStacker until the screen is ready. Back, Home and GoToBreeding share m_IsClosing,
 * so only the first of them takes effect.
 */
#include "outgame/quests/top/QuestTopScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "app/utility/coordination/ParallelProcessHandler.h"
#include "data/boot/CommonResourceModel.h"
#include "data/characters/CharacterRecords.h"
#include "data/farm/UserFarmRecords.h"
#include "data/quests/QuestGroupRecords.h"
#include "data/quests/UserCurrentQuestModel.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "engine/core/format/Format.h"
#include "episode/EpisodeManager.h"
#include "episode/EpisodeParameter.h"
#include "framework/scene/SceneEvents.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/map/MapManager.h"
#include "net/endpoints/quests/CharacterQuestApis.h"
#include "net/endpoints/quests/QuestApis.h"
#include "net/endpoints/quests/RankQuestApis.h"
#include "outgame/breeding/obtaininfo/GetMountMonsterInfoPopupScene.h"
#include "outgame/farm/FarmCounterScene.h"
#include "outgame/header/UIOutGameHeaderController.h"
#include "outgame/home/HomeTopScene.h"
#include "outgame/home/field/HomeController.h"
#include "outgame/quests/character/CharacterQuestGroupListScene.h"
#include "outgame/quests/character/CharacterQuestSelectScene.h"
#include "outgame/quests/directions/FreeWalkQuestUnlockDirectionScene.h"
#include "outgame/quests/rank/QuestRankGroupListScene.h"
#include "outgame/quests/rank/RankQuestSelectScene.h"
#include "outgame/quests/ranking/RankingQuestScenes.h"
#include "outgame/quests/top/QuestTopViewModel.h"
#include "outgame/tutorial/TutorialController.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr const char* TOP_LAYOUT = "New/Quest/Mvvm/UIQuestTop";
constexpr int HEADER_PRIORITY = -1;
// One below the header's priority, so the two are never loaded at the same level.
constexpr int TOP_PRIORITY = -2;
/// The episode that introduces the ranking quests.
constexpr const char* RANKING_QUEST_EPISODE = "4_000_001_007";

Ptr<TutorialController> Tutorial() {
    return GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
}

// Without a game manager a flag counts as not set.
bool IsUserFlag(UserFlagType type) {
    return GameManager::IsValid() && GameManager::I()->IsUserFlag(type);
}

Ptr<BadgeModel> FindBadge(BadgeType type) {
    return Database::I().Badges().Find([type](const Ptr<BadgeModel>& badge) { return badge->Type == type; });
}

Handle<HomeController> TownHome() {
    return MapManager::IsValid() ? MapManager::I()->GetHomeController() : nullptr;
}

/// The name of the quest counter's character, or the empty text away from the home.
std::string CounterCharacterName() {
    const Handle<HomeController> home = TownHome();
    const Ptr<HomeDataSetModel> data = home ? home->HomeDataSet() : nullptr;
    return data && data->QuestCharacterProfile ? std::string(data->QuestCharacterProfile->Name) : std::string();
}

// Null without a user manager or a user, which callers have to check.
Ptr<UserCurrentQuestModel> CurrentQuest() {
    const Ptr<MyUser> me = UserManager::IsValid() ? UserManager::I()->My() : nullptr;
    return me ? me->CurrentQuest() : nullptr;
}

} // namespace

// OnUpdateUserFlag and OverrideCapture return false to the event system, while the other handlers
// return true even when they had nothing to do.
VELK_REGISTER(QuestTopScene) {
    VELK_SCENE_EVENT("ClickBack", Back);
    VELK_SCENE_EVENT("ClickHome", Home);
    VELK_SCENE_EVENT("ClickRankMax", GotoCurrentRankQuest);
    VELK_SCENE_EVENT(QuestTopScene::Event::RequestUpdate, RequestUpdate);
    VELK_SCENE_EVENT(QuestTopScene::Event::BadgeUpdate, BadgeUpdate);
    VELK_SCENE_EVENT(GetMountMonsterInfoPopupScene::SceneEvent::GoToBreeding, GoToBreeding);
    VELK_SCENE_EVENT(TutorialController::UPDATE_USER_FLAG, OnUpdateUserFlag);
    VELK_SCENE_EVENT(HomeTopScene::Event::CaptureBlur, OverrideCapture);
}
VELK_REGISTER(QuestTopSceneParameter) {
    VELK_FIELDS(SelectedQuestParam);
}
VELK_REGISTER(QuestTopScene::RankQuestGroupParam) {}
VELK_REGISTER(QuestTopScene::BadgeUpdateParam) {}

std::string QuestTopScene::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::Quest);
}

void QuestTopScene::StartImpl() {
    // Hidden until OnCreateSceneImpl shows it again.
    UI()->SetVisibility(false);
    // FinishImpl sends the matching GoOutUnMovableScene, so the two must stay paired.
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(InGameScene::Event::IntoUnMovableScene);
}

Routine QuestTopScene::OnCreateSceneImpl() {
    // A user flag may change before the view model exists; its update is stored until
    // OnCompleteCreateScene or OnStartResumeScene resumes the stacker.
    m_PauseUIActionStacker.Pause();
    UI()->SetVisibility(true);
    SetupOutGameHeader(HEADER_PRIORITY);
    // Loading starts before the request is sent, so the two overlap; both are waited for further
    // down.
    m_MainUI = UI()->Load(TOP_LAYOUT, false, TOP_PRIORITY);

    const auto processes = Make<ParallelProcessHandler>();
    // The one Add is met by one Sub on either branch. A path without its Sub would leave
    // WaitForCompletion waiting.
    processes->Add();
    const auto request = Request(Make<QuestTopApi>());
    co_await request;
    if (request->Succeeded()) {
        m_TopResponse = request->GetValue();
        processes->Sub();
        // There is no view model yet at this point, so the badges are only cached; SetupViewModel
        // passes them on.
        FindBadges();
    } else {
        // The error has been shown; the screen goes back to the home as it opens rather than wait for ever.
        m_IsTopRequestFailed = true;
        processes->Sub();
    }
    co_await WaitUntil([this] { return m_MainUI->IsLoaded(); });
    co_await processes->WaitForCompletion();
    // Leaving here keeps m_TopViewModel null, which is why later callbacks test it.
    if (m_IsTopRequestFailed)
        co_return;
    SetupViewModel();
    m_TopViewModel->ActivateCurrentQuestButtonEffect();
}

void QuestTopScene::FindBadges() {
    m_CachedQuestBadge = FindBadge(BadgeType::QuestTopRankQuest);
    m_CachedEventQuestBadge = FindBadge(BadgeType::QuestTopEventQuest);
    m_CachedCharacterQuestBadge = FindBadge(BadgeType::QuestTopCharacterQuest);
    m_CachedRankingQuestBadge = FindBadge(BadgeType::QuestTopRankingQuest);
    if (m_TopViewModel)
        UpdateBadges();
}

// Reads the answer and the loaded layout without checking them, so it may run only after both
// waits in OnCreateSceneImpl have succeeded.
void QuestTopScene::SetupViewModel() {
    m_TopViewModel = Manage(Make<QuestTopViewModel>());
    m_MainUI->SetViewModel(m_TopViewModel);
    const std::vector<Ptr<PickUpQuestGroupModel>> banners(m_TopResponse->PickUpQuestGroups.begin(),
                                                          m_TopResponse->PickUpQuestGroups.end());
    m_TopViewModel->Setup(banners, CounterCharacterName());
    // The first condition is fixed to true; the other two follow the user's flags and are worked
    // out again in ApplyUserFlags when a flag changes.
    m_TopViewModel->UpdateReleaseMenuCondition(true, IsUserFlag(UserFlagType::CharacterShop),
                                               IsUserFlag(UserFlagType::RankingQuest));
    UpdateBadges();
    m_TopViewModel->OnClickQuest = {this, [this] {
                                        // The parameter is read at the click, so a quest handed
                                        // over by the home is selected through the button as well,
                                        // not only when the screen opens.
                                        const Ptr<Parameter> param = Param();
                                        ClickQuest(param ? param->SelectedQuestParam : std::nullopt);
                                    }};
    m_TopViewModel->OnClickPickup = {this, &QuestTopScene::OnClickBanner};
    m_TopViewModel->OnClickRankingQuest = {this, &QuestTopScene::ClickRankingQuest};
    m_TopViewModel->OnClickCharaQuest = {this, &QuestTopScene::OnClickCharacterQuest};
}

void QuestTopScene::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    // Comes before the tutorial and the resume, as both expect a screen that has been set up.
    if (m_IsTopRequestFailed) {
        Back();
        return;
    }
    const Ptr<TutorialController> tutorial = Tutorial();
    if (tutorial && tutorial->CanStartTutorial()) {
        // The rank groups play the hard mode's release: deferred actions wait until the screen resumes.
        if (tutorial->HasTutorial(TutorialType::QuestHard))
            return;
        m_PauseUIActionStacker.Resume();
        // Input stays off until the tutorial's callback turns it on again. A quest handed over by
        // the home is not opened on this path.
        UI()->SetInteractable(false);
        tutorial->StartTutorial({this, [this](bool /*isMovedScene*/) { UI()->SetInteractable(true); }}, false);
        return;
    }
    UI()->SetInteractable(true);
    m_PauseUIActionStacker.Resume();
    const Ptr<Parameter> param = Param();
    // A parameter with both ids at 0 names no quest. Group 12 with quest 0 still opens the list,
    // while 0 and 0 leaves the player on this screen.
    if (param && param->SelectedQuestParam &&
        (param->SelectedQuestParam->QuestGroupId != 0 || param->SelectedQuestParam->QuestId != 0))
        ClickQuest(param->SelectedQuestParam);
}

void QuestTopScene::OnStartResumeScene() {
    UIScene::OnStartResumeScene();
    if (m_TopViewModel)
        UpdateBadges();
    // Runs the flag updates still waiting, including those held back when OnCompleteCreateScene
    // returned early for the hard mode's tutorial.
    m_PauseUIActionStacker.Resume();
    // OverrideCapture only noted the request while another screen was on top; the capture is sent
    // now that this one is back.
    if (std::exchange(m_RequireResumeCapture, false))
        if (const auto scenes = AppGameSceneManager::I())
            scenes->Dispatch(HomeTopScene::Event::CaptureBlur);
}

void QuestTopScene::FinishImpl() {
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(InGameScene::Event::GoOutUnMovableScene);
}

void QuestTopScene::OnCompleteShowUI() {
    if (m_TopViewModel)
        m_TopViewModel->ActivateCurrentQuestButtonEffect();
}

void QuestTopScene::OnCompleteHideUI() {
    if (m_TopViewModel)
        m_TopViewModel->InActivateCurrentQuestButtonEffect();
}

bool QuestTopScene::Escape() {
    // Closes only while this screen is active, yet returns true either way.
    if (IsActive())
        Back();
    return true;
}

// Needs the view model; callers check it or have just made it.
void QuestTopScene::UpdateBadges() {
    m_TopViewModel->UpdateBadges(m_CachedQuestBadge, m_CachedEventQuestBadge, m_CachedCharacterQuestBadge,
                                 m_CachedRankingQuestBadge);
}

// IsActiveHome is false for this screen, so the header's home button is switched on by hand before
// going deeper into the quests and off again on an immediate close. Without a header or its view
// model nothing happens.
void QuestTopScene::ShowHeaderHome(bool active) const {
    const auto scenes = AppGameSceneManager::I();
    const auto header = scenes ? scenes->GetComponent<UIOutGameHeaderController>() : nullptr;
    if (header && header->GetViewModel())
        header->GetViewModel()->SetActiveHome(active);
}

void QuestTopScene::ClickQuest(std::optional<QuestOpenParam> selected) {
    ShowHeaderHome(true);
    const auto param = Make<QuestRankGroupListScene::SceneParam>();
    // The list gets the same answer object, not a copy, so changes made through ReplaceRankGroups
    // reach it too.
    param->Response = m_TopResponse;
    param->LastRank = 0;
    param->SelectedQuestParam = selected;
    Push<QuestRankGroupListScene>(Value(param));
}

void QuestTopScene::ClickRankingQuest() {
    // While the menu entry is locked, the click only shows a hint naming the episode that opens
    // it, here episode 2.
    if (!m_TopViewModel->IsRankingQuestActive()) {
        CommonDialogParam::Ok("",
                              Format(TextHolder::SystemTxt(TextIdSystem::UnlockHintsEpisode), UNLOCK_CONTENTS_EPISODE),
                              TextHolder::ButtonTxt(TextIdButton::Close))
            ->Small()
            ->Show();
        return;
    }
    const Ptr<TutorialController> tutorial = Tutorial();
    // Without a pending tutorial the ranking opens at once and needs no forced fade-in. Otherwise
    // the story plays first and PlayRankingTutorialEpisode opens the ranking after it.
    if (!tutorial || !tutorial->HasTutorial(TutorialType::RankingQuest)) {
        OpenRanking(false);
        return;
    }
    const auto episode = Make<EpisodeParameter>(RANKING_QUEST_EPISODE, false);
    episode->SetTransition(EpisodeTransitionType::Fade);
    // The screen stays dark past the story's end: the ranking fades itself in.
    episode->OnAfterEpisode({this, [](Ptr<EpisodeAfterParam> after) -> Routine {
                                 if (after)
                                     after->Episode.ImmediateKeepFade = true;
                                 co_return;
                             }});
    StartRoutine(PlayRankingTutorialEpisode(episode));
}

// Takes the episode by value, so the coroutine owns its reference after ClickRankingQuest has
// returned.
Routine QuestTopScene::PlayRankingTutorialEpisode(Ptr<EpisodeParameter> episode) {
    co_await EpisodeManager::I()->Play(std::move(episode));
    // The story was told to leave the screen dark; that hold is lifted here, before the ranking is
    // asked to fade in.
    if (UIManager::IsValid() && UIManager::I()->Fade())
        UIManager::I()->Fade()->SetIsFadeOutKeep(false);
    // The camera jumps back while the screen is still dark, so the cut is not seen.
    if (const Handle<HomeController> home = TownHome())
        home->ResetCurrentCameraImmediately();
    OpenRanking(true);
}

void QuestTopScene::OpenRanking(bool forceFadeIn) {
    // Once the last original ranking quest has expired, the history takes the place of the ranking
    // top. Both are opened with the same two settings.
    if (RankingQuestSchedule::IsLastOriginalRankingQuestExpired()) {
        const auto param = Make<RankingQuestHistoryScene::Parameter>();
        param->FromHomeScene = true;
        param->ForceFadeIn = forceFadeIn;
        Push<RankingQuestHistoryScene>(Value(param));
        return;
    }
    const auto param = Make<RankingQuestTopScene::Parameter>();
    param->FromHomeScene = true;
    param->ForceFadeIn = forceFadeIn;
    Push<RankingQuestTopScene>(Value(param));
}

void QuestTopScene::OnClickCharacterQuest() {
    PushIfActive<CharacterQuestGroupListScene>();
}

void QuestTopScene::OnClickBanner(const Ptr<PickUpQuestGroupModel>& banner) {
    ShowHeaderHome(true);
    if (banner->QuestType == QuestType::CharacterQuest) {
        StartRoutine(OpenCharacterQuestBanner(banner));
        return;
    }
    if (banner->QuestType != QuestType::RankQuest)
        return;
    QuestOpenParam selected{banner->QuestGroupId, banner->QuestId, banner->Difficulty};
    // When the answer flags a release performance for the banner's difficulty, the player goes
    // through the group list with the banner's quest selected, instead of straight to the rank's
    // quest list.
    if (m_TopResponse->GetReleasePerformanceUserContentFlag(banner->Difficulty)) {
        const auto param = Make<QuestRankGroupListScene::SceneParam>();
        param->Response = m_TopResponse;
        param->LastRank = 0;
        param->SelectedQuestParam = selected;
        const Ptr<UserCurrentQuestModel> current = CurrentQuest();
        // The difficulty is forced only when it differs from the one the user has selected;
        // without a current quest record it is left unset.
        if (current && current->SelectedDifficulty != banner->Difficulty)
            param->ForceSelectDifficulty = banner->Difficulty;
        Push<QuestRankGroupListScene>(Value(param));
        return;
    }
    StartRoutine(OpenRankQuestList(banner->QuestGroupId, banner->Rank, selected));
}

// Holds its own pointer to the banner, which is read again after the request has been awaited.
Routine QuestTopScene::OpenCharacterQuestBanner(Ptr<PickUpQuestGroupModel> banner) {
    const auto api = Make<CharacterQuestListApi>();
    api->Param->QuestGroupId = banner->QuestGroupId;
    const auto request = Request(api);
    co_await request;
    // On failure nothing is pushed and the player stays on this screen.
    if (!request->Succeeded())
        co_return;
    const auto param = Make<CharacterQuestSelectScene::Parameter>();
    param->Resp = request->GetValue();
    param->QuestGroupId = banner->QuestGroupId;
    // A pack's banner opens its list under the packs' title, as the group list does.
    param->IsPackageQuest = banner->IsPackage;
    param->SelectedQuestParam = QuestOpenParam{banner->QuestGroupId, banner->QuestId, banner->Difficulty};
    // The player may have moved on while the request was running, so the push depends on this
    // screen still being active.
    PushIfActive<CharacterQuestSelectScene>(Value(param));
}

// Serves both the rank banners and the header's rank button. The group id goes to the server; the
// rank is only handed on to the list.
Routine QuestTopScene::OpenRankQuestList(int32_t questGroupId, int32_t listRank,
                                         std::optional<QuestOpenParam> selected) {
    const auto api = Make<RankQuestListApi>();
    api->Param->QuestGroupId = questGroupId;
    const auto request = Request(api);
    co_await request;
    if (!request->Succeeded())
        co_return;
    const auto param = Make<RankQuestSelectScene::Parameter>();
    param->Response = request->GetValue();
    param->ListRank = listRank;
    param->SelectedQuestParam = selected;
    // A change of difficulty made in the list is written back into this screen's answer, so a
    // group list opened later starts from the new groups and highest rank.
    param->OnChangeDifficulty = {this, [this](const Ptr<RankQuestChangeDifficultyResponse>& changed) {
                                     if (changed)
                                         ReplaceRankGroups({changed->QuestGroups.begin(), changed->QuestGroups.end()},
                                                           changed->MaxRank);
                                 }};
    Push<RankQuestSelectScene>(Value(param));
}

// The callback is taken by value to survive the wait, which may last as long as other screens stay
// on top.
Routine QuestTopScene::OpenFreeWalkReleaseDirection(Action<> onComplete) {
    co_await WaitUntil([this] { return IsActive(); });
    const auto param = Make<FreeWalkQuestUnlockDirectionScene::Parameter>();
    param->OnComplete = std::move(onComplete);
    Push<FreeWalkQuestUnlockDirectionScene>(Value(param));
}

bool QuestTopScene::GotoCurrentRankQuest() {
    const Ptr<UserCurrentQuestModel> current = CurrentQuest();
    if (!current)
        return true;
    const int32_t groupId = current->CurrentDifficultyRankQuestGroupId();
    // Quest id 0 picks no single quest: for group 31 at rank 5 the request asks for group 31, the
    // list gets rank 5 and the selection is {31, 0} with the default difficulty.
    StartRoutine(OpenRankQuestList(groupId, current->CurrentDifficultyRank(), QuestOpenParam{groupId, 0, {}}));
    ShowHeaderHome(true);
    return true;
}

void QuestTopScene::Close(bool immediate) {
    // A second press, or Home right after Back, would otherwise tell the home and complete the
    // scene twice.
    if (std::exchange(m_IsClosing, true))
        return;
    if (immediate) {
        // Makes WaitUIClose return false, so the scene change does not wait for the closing of the
        // UI. It has to be set before Complete.
        m_IsImmediateClose = true;
        ShowHeaderHome(false);
    }
    if (const Ptr<Parameter> param = Param())
        param->OnBack(true);
    Complete();
}

bool QuestTopScene::Back() {
    Close(false);
    return true;
}

bool QuestTopScene::Home() {
    Close(true);
    return true;
}

bool QuestTopScene::GoToBreeding(const Value& breeding) {
    // Same latch as in Close, which this method does not call because it changes to another scene
    // instead of completing.
    if (std::exchange(m_IsClosing, true))
        return true;
    m_IsImmediateClose = true;
    ShowHeaderHome(false);
    if (const Ptr<Parameter> param = Param())
        param->OnBack(false);
    const auto farm = Make<FarmCounterScene::SceneParam>();
    // The farms come from the home, so the list stays empty without one; the buildings are read
    // from the database in either case.
    if (const Handle<HomeController> home = TownHome()) {
        const std::vector<Ptr<UserFarmModel>>& farms = home->UserFarms();
        farm->UserFarmModels.assign(farms.begin(), farms.end());
    }
    for (const Ptr<UserFarmBuildingModel>& building : Database::I().UserFarmBuildings())
        farm->UserFarmBuildingModels.push_back(building);
    // If the event carries no pair, the farm counter opens without a breeding parameter.
    if (const auto pair = breeding.As<Ptr<BreedingSceneParameter>>())
        farm->BreedingSceneParam = pair;
    // The popup that sent the pair faded the screen out; the farm counter and breeding come out of that black.
    if (const auto scenes = AppGameSceneManager::I())
        scenes->InvokeAfterTransition([] {
            if (UIManager::IsValid() && UIManager::I()->Fade())
                UIManager::I()->Fade()->In();
        });
    Change<FarmCounterScene>(Value(farm));
    return true;
}

bool QuestTopScene::RequestUpdate(const Value& param) {
    // A value of another type is ignored.
    if (const auto update = param.As<Ptr<RankQuestGroupParam>>())
        ReplaceRankGroups(update->RankQuestGroups, update->MaxRank);
    return true;
}

// Changes the contents of the answer and keeps the object, so screens holding the pointer see the
// new groups. Before the answer has come there is nothing to change.
void QuestTopScene::ReplaceRankGroups(const std::vector<Ptr<QuestGroupModel>>& groups, int32_t maxRank) {
    if (!m_TopResponse)
        return;
    m_TopResponse->RankQuestGroups.assign(groups.begin(), groups.end());
    m_TopResponse->MaxRank = maxRank;
}

bool QuestTopScene::BadgeUpdate(const Value& param) {
    const auto update = param.As<Ptr<BadgeUpdateParam>>();
    if (!update || !m_TopResponse)
        return true;
    // Null entries are skipped and an unknown group id changes nothing. Only the group's badge
    // inside the answer is set; the cached badges of the top menu are separate.
    const auto found = std::ranges::find_if(m_TopResponse->RankQuestGroups, [&](const Ptr<QuestGroupModel>& group) {
        return group && group->QuestGroupId == update->QuestGroupId;
    });
    if (found != m_TopResponse->RankQuestGroups.end())
        (*found)->Badge = update->Badge;
    return true;
}

bool QuestTopScene::OnUpdateUserFlag() {
    // Runs at once on a ready screen, or waits in the stacker while it is paused.
    m_PauseUIActionStacker.Execute({this, &QuestTopScene::ApplyUserFlags});
    return false;
}

void QuestTopScene::ApplyUserFlags() {
    // A flag can change after the top request has failed, when there is no view model to update.
    if (!m_TopViewModel)
        return;
    m_TopViewModel->UpdateReleaseMenuCondition(true, IsUserFlag(UserFlagType::CharacterShop),
                                               IsUserFlag(UserFlagType::RankingQuest));
    UpdateBadges();
}

bool QuestTopScene::OverrideCapture() {
    // Only remembered here; OnStartResumeScene sends the capture.
    m_RequireResumeCapture = true;
    return false;
}

} // namespace Velk
