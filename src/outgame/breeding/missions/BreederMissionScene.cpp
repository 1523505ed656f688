/*
 * Runs the mission list screen: it fetches the rank and the missions, builds the view model and
 * then serves its clicks. A claim goes from the request through a Receipt into ReceiveProcess,
 * which shows the rewards, updates the rows, runs the gauge and ends in MergeAndEnd, directly or
 * after the rank-up scenes. The flags behind IsBusy keep clicks, paging and leaving from cutting
 * into a running step, so a path that raises one must lower it on success and on failure. Received
 * missions are kept in two stores, the pages fetched by scrolling and the claims made while they
 * are shown. The claiming tutorial is moved on from several of these points.
 */
#include "outgame/breeding/missions/BreederMissionScene.h"

#include "app/input/pad/UIPadInputController.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "data/breeding/BreederRecords.h"
#include "engine/core/format/Format.h"
#include "net/endpoints/progress/BreederMissionApis.h"
#include "net/session/ServerTime.h"
#include "outgame/breeding/missions/BreederMissionHintScene.h"
#include "outgame/breeding/missions/BreederMissionRewardDialogScene.h"
#include "outgame/breeding/missions/BreederRankScenes.h"
#include "outgame/quests/rank/RankQuestSelectScene.h"
#include "outgame/tutorial/TutorialController.h"
#include "outgame/tutorial/UITutorial.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

VELK_REGISTER(BreederMissionScene) {
    VELK_SCENE_EVENT("ClickBack", Back);
    VELK_SCENE_EVENT(std::string(TutorialController::ON_TUTORIAL_END), OnTutorialEnd);
}

namespace {

constexpr int BLUR_PRIORITY = -2;
constexpr int HEADER_PRIORITY = 100;
constexpr const char* LARGE_EMBLEM = "large";
constexpr const char* LARGE_BAND = "large_band";

Ptr<TutorialController> Tutorial() {
    return GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
}

/// Moves the running tutorial on when it stands at the step.
void ForwardTutorialAt(UITutorialStep step) {
    // Call sites need not know whether a tutorial runs: with none running, or one at another step,
    // this does nothing.
    const Ptr<TutorialController> tutorial = Tutorial();
    if (tutorial && tutorial->IsUITutorialRunning() && tutorial->CurrentStepIs(step))
        if (const Ptr<UITutorial> running = tutorial->GetUITutorial())
            running->ForwardStep();
}

template <class T>
std::vector<T> ToVector(const WireArray<T>& array) {
    return {array.begin(), array.end()};
}

/// A texture of the rank's emblem; none when the content has no such picture or it fails to load.
Ptr<Future<Ptr<Texture>>> LoadEmblemTexture(const char* size, int32_t iconId) {
    const AssetPath::AssetPathData path = AssetPath::BreederMissionEmblem::NameData(size, iconId);
    // A missing picture gives a future that already holds null, so callers wait on it and read it
    // like a real load.
    if (!ResourceManager::IsValid() || !ResourceManager::I()->IsExistsAssetBundle(path.AssetBundleName))
        return Future<Ptr<Texture>>::FromValue(nullptr);
    return ResourceManager::I()->TryLoad<Texture>(path);
}

} // namespace

std::string BreederMissionScene::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::BreederMissionHeader);
}

bool BreederMissionScene::IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const {
    using FrameType = UIOutGameHeaderViewModel::FrameType;
    return type == FrameType::Title || type == FrameType::Money || type == FrameType::Exp;
}

void BreederMissionScene::StartImpl() {
    SetupOutGameHeader(HEADER_PRIORITY);
}

Routine BreederMissionScene::OnCreateSceneImpl() {
    const auto api = Make<BreederMissionListApi>();
    // The first list leaves received missions out; OnScrollBottom asks for those separately, with
    // pages counted from 1.
    api->Param->ContainsReceived = false;
    api->Param->ScrollIndex = 0;
    const auto list = Request(api);
    // The answer is parked in members because the view model is not made until the request and the
    // layouts are both done.
    list->ObserveSuccess(this, [this](const Ptr<BreederMissionListResponse>& response) {
        m_CurrentUserBreederRank = response->UserBreederRank;
        for (const Ptr<BreederMissionModel>& mission : response->BreederMissions)
            m_CurrentBreederMission.push_back(mission);
    });
    const Ptr<UIInstance> blur = GetSharedUI(SharedUIType::UICommonBlurBg, BLUR_PRIORITY);
    const Ptr<UIInstance> layout = UI()->Load(ResourcePath, /*isABLoad=*/false, DEFAULT_UI_PRIORITY);
    co_await WaitUntil(
        [list, blur, layout] { return list->Completed() && (!blur || blur->IsLoaded()) && layout->IsLoaded(); });
    // Without the rank there is nothing to show: the error has been told, and the screen goes.
    if (!list->Succeeded() || !m_CurrentUserBreederRank || !m_CurrentUserBreederRank->BreederRank) {
        CloseAtOnce();
        co_return;
    }
    const Ptr<BreederRankModel> rank = m_CurrentUserBreederRank->BreederRank;
    const auto emblem = LoadEmblemTexture(LARGE_EMBLEM, rank->IconId);
    const auto band = LoadEmblemTexture(LARGE_BAND, rank->IconId);
    // The pictures of the current rank are waited for before the view model exists, so the panel
    // has them when it is first bound.
    co_await WaitUntil([emblem, band] { return emblem->Completed() && band->Completed(); });

    m_ViewModel = Manage(Make<BreederMissionViewModel>());
    m_ViewModel->Setup(m_CurrentUserBreederRank, m_CurrentBreederMission, m_EnableReceiveFilter);
    // The pair is band first, emblem second; LoadEmblems registers the later ranks in the same
    // order.
    m_ViewModel->RegisterEmblemSprite(rank->Rank, {band->GetValue(), emblem->GetValue()});
    m_ViewModel->OnClickReceiveAll.Add(this, &BreederMissionScene::OnClickReceiveAll);
    m_ViewModel->OnClickReceive.Add(this, &BreederMissionScene::OnClickReceive);
    m_ViewModel->OnClickHint.Add(this, &BreederMissionScene::OnClickHint);
    m_ViewModel->OnClickClassinfo.Add(this, &BreederMissionScene::OnClickClassInfo);
    m_ViewModel->OnToggleReceiveFilter.Add(this, &BreederMissionScene::OnToggleReceiveFilter);
    m_ViewModel->OnScrollViewContentBottom.Add(this, &BreederMissionScene::OnScrollBottom);
    layout->SetViewModel(m_ViewModel);
    // Started and not awaited: its condition may not come true for a long time, and waiting for it
    // here would hold up the creation of the scene.
    StartRoutine(PassUnclaimableTutorial());
    StartClaimingTutorial();
}

void BreederMissionScene::ResumeImpl() {
    // Coming back from the reward dialog in the middle of a claim finds the scene busy, and the
    // tutorial step is then left to MergeAndEnd. When the claim has already ended before the scene
    // resumes, the step is passed here.
    if (!IsBusy())
        ForwardTutorialAt(UITutorialStep::WaitReceiveBreederMission);
}

void BreederMissionScene::UpdateStep() {
    // The view model is null until OnCreateSceneImpl has loaded everything, and stays null when
    // the scene closes early for lack of a rank.
    if (m_ViewModel && GameManager::IsValid() && GameManager::I()->GetServerTime())
        m_ViewModel->UpdateCurrentTime(GameManager::I()->GetServerTime()->Get());
}

void BreederMissionScene::OnStartDestroyScene() {
    UIScene::OnStartDestroyScene();
    if (m_ViewModel)
        if (const auto detail = m_ViewModel->DetailViewModel())
            detail->Release();
    // The holders were collected by LoadEmblemChangeEffect and are kept for the life of the scene,
    // so this is where they are given back.
    for (const Ptr<EffectManager::EffectHolder>& holder : m_EffectHolders)
        holder->Release();
    m_EffectHolders.clear();
}

bool BreederMissionScene::Back() {
    // A back click while busy is dropped, but the method still returns true. Escape differs: it
    // returns false when the scene is busy or not on top.
    if (!IsBusy())
        Complete();
    return true;
}

bool BreederMissionScene::Escape() {
    if (IsBusy() || !IsActive())
        return false;
    Back();
    return true;
}

bool BreederMissionScene::OnTutorialEnd() {
    // Pad input is set up again only while this scene is active, so a tutorial that ends under
    // another scene does not touch it.
    if (const auto manager = Manager(); manager && IsActive())
        if (const auto pad = UIPadInputController::Find())
            pad->InitalizeUIPadInput(*this, Inactive::Skip);
    return false;
}

// Receiving

template <class TResponse>
Ptr<BreederMissionScene::Receipt> BreederMissionScene::MakeReceipt(const TResponse& response,
                                                                   std::vector<int32_t> ids) {
    // Both claim responses name their fields alike, which is what lets one template serve them.
    // The ids come from the caller: a single claim knows its own id, and a claim of all reads them
    // from its response. Null entries are copied too; ReceiveProcess erases them from the rewards
    // and from the list of emblems to load.
    const auto receipt = Make<Receipt>();
    receipt->ids = std::move(ids);
    receipt->userRank = response.UserBreederRank;
    receipt->missions = ToVector(response.BreederMissions);
    receipt->skippedRanks = ToVector(response.SkippedBreederRanks);
    receipt->rewards = ToVector(response.ReceivedRewards);
    receipt->rankUpRewards = ToVector(response.BreederRankUpRewards);
    return receipt;
}

void BreederMissionScene::OnClickReceive(const Ptr<BreederMissionListItemViewModel>& item) {
    if (IsBusy() || !item || !item->Model())
        return;
    const int32_t id = item->Model()->BreederMissionId;
    // A claimed row can stay on screen while received missions are shown, so the id is checked to
    // stop a second claim. Ids are inserted on success only, which leaves a failed claim open to
    // another try.
    if (m_ReceivedIds.contains(id))
        return;
    ForwardTutorialAt(UITutorialStep::ReceiveBreederMission);
    m_IsApiRunning = true;
    const auto api = Make<BreederMissionReceiveApi>();
    api->Param->BreederMissionId = id;
    Request(api)
        ->ObserveSuccess(this,
                         [this, id](const Ptr<BreederMissionReceiveResponse>& response) {
                             m_ReceivedIds.insert(id);
                             // The process is started before m_IsApiRunning drops. It raises
                             // m_IsReceiveProcess in its first statement, so the busy state passes
                             // from one flag to the other.
                             StartRoutine(ReceiveProcess(MakeReceipt(*response, {id})));
                             m_IsApiRunning = false;
                         })
        ->ObserveFail(this, [this](const Error&) { m_IsApiRunning = false; });
}

void BreederMissionScene::OnClickReceiveAll() {
    if (IsBusy())
        return;
    m_IsApiRunning = true;
    Request(Make<BreederMissionReceiveAllApi>())
        ->ObserveSuccess(this,
                         [this](const Ptr<BreederMissionReceiveAllResponse>& response) {
                             std::vector<int32_t> ids = ToVector(response->ReceivedBreederMissionIds);
                             // The ids go into the set before the next line moves the vector away.
                             m_ReceivedIds.insert(ids.begin(), ids.end());
                             StartRoutine(ReceiveProcess(MakeReceipt(*response, std::move(ids))));
                             m_IsApiRunning = false;
                         })
        ->ObserveFail(this, [this](const Error&) { m_IsApiRunning = false; });
}

// Plays one claim from start to end, in an order that matters: load the pictures of the ranks
// reached, add up the points, show the rewards and wait for that dialog, update the rows, then run
// the gauge. Without a new rank it ends in MergeAndEnd; with one it pushes the rank-up scene, and
// MergeAndEnd runs when the dialog behind it completes. m_IsReceiveProcess stays raised until
// then, so the scene counts as busy throughout.
Routine BreederMissionScene::ReceiveProcess(Ptr<Receipt> receipt) {
    m_IsReceiveProcess = true;
    m_IsLoading = true;
    const Ptr<BreederRankModel> beforeRank = m_CurrentUserBreederRank->BreederRank;
    // A receipt without a user rank, or whose user rank has no BreederRank, counts as no change.
    // When this is true, both pointers are therefore set, and the rank-up part below relies on
    // that.
    const bool rankChanged =
        receipt->userRank && receipt->userRank->BreederRank && receipt->userRank->BreederRank->Rank != beforeRank->Rank;
    // The gauge passes through the skipped ranks as well, so their emblems are needed too. If the
    // player goes from rank 3 to 6 and the receipt lists 4 and 5 as skipped, the emblems of 4, 5
    // and 6 are loaded, but the change effect only for 6.
    std::vector<Ptr<BreederRankModel>> emblemRanks = receipt->skippedRanks;
    std::erase(emblemRanks, nullptr);
    if (rankChanged) {
        emblemRanks.push_back(receipt->userRank->BreederRank);
        co_await LoadEmblemChangeEffect(receipt->userRank->BreederRank);
    }
    co_await LoadEmblems(emblemRanks);

    // The points are looked up by mission id in the view model, so this comes before
    // UpdateReceivedRows, which may remove those rows. Claims worth 10, 20 and 30 points give 60.
    int32_t rankPoint = 0;
    for (const int32_t id : receipt->ids)
        rankPoint += m_ViewModel->GetBreederMissionRewardRankPoint(id);
    std::erase(receipt->rewards, nullptr);
    if (!receipt->rewards.empty()) {
        co_await WaitUntilCanPush();
        const auto param = Make<BreederMissionRewardDialogParam>();
        param->title = TextHolder::HeadingTxt(TextIdHeading::BreederMissionCompletionReward);
        param->itemModels = receipt->rewards;
        param->rankPoint = rankPoint;
        param->onComplete = {this, [this] { m_IsWaitingDialog = false; }};
        // Raised before the push, because the dialog's onComplete lowers it and the wait below
        // ends on that.
        m_IsWaitingDialog = true;
        PushIfActive<BreederMissionRewardDialogScene>(Value(param));
        // The loading is over once the dialog is pushed; m_IsReceiveProcess alone keeps the scene
        // busy while the dialog is open.
        m_IsLoading = false;
        co_await WaitUntil([this] { return !m_IsWaitingDialog; });
    }
    m_IsLoading = false;

    Ptr<UserBreederRankModel> newRank = receipt->userRank;
    // The gauge's stops: the skipped ranks first, the rank now held last.
    std::vector<Ptr<BreederRankModel>> steps = receipt->skippedRanks;
    if (newRank && newRank->BreederRank) {
        steps.push_back(newRank->BreederRank);
    } else {
        newRank = m_CurrentUserBreederRank;
        // newRank is the same object as the member here, so the points are added to the stored
        // rank itself: a total of 250 and a claim of 60 make 310.
        newRank->TotalRankPoint += rankPoint;
    }
    UpdateReceivedRows(receipt->ids);
    // Raised before the call: if the gauge had nothing to run and called back at once, raising it
    // afterwards would leave the wait below without an end.
    m_IsPlayGaugeAnimation = true;
    m_ViewModel->PlayRankGaugeUpdate(rankPoint, steps, newRank, {this, [this] { m_IsPlayGaugeAnimation = false; }});
    co_await WaitUntil([this] { return !m_IsPlayGaugeAnimation; });

    if (!rankChanged) {
        MergeAndEnd(receipt->missions);
        co_return;
    }
    m_CurrentUserBreederRank = newRank;
    co_await WaitUntilCanPush();
    const auto dialog = Make<BreederMissionRankupRewardDialogParam>();
    dialog->models = receipt->rankUpRewards;
    // The missions are captured by value, since this routine and its receipt may be gone by the
    // time the dialog completes.
    dialog->onComplete = {this, [this, missions = receipt->missions] { MergeAndEnd(missions); }};
    const auto rankUp = Make<BreederRankUpScene::Parameter>();
    rankUp->BreederRankName = std::string(newRank->BreederRank->Name);
    rankUp->DialogParam = dialog;
    PushIfActive<BreederRankUpScene>(Value(rankUp));
    // The cached list was fetched before this rank was reached, so the next click on the class
    // info asks for it again.
    m_RankListCache = nullptr;
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(RankQuestSelectScene::ReceiveEvent::RequestResumeUpdate);
}

// The claiming tutorial lifts the claim buttons; on a list without a finished mission it would lift nothing and leave
// the player under its overlay, so it is passed over, its claim and its wait alike.
Routine BreederMissionScene::PassUnclaimableTutorial() {
    // Everything is tested in one go, so the tutorial is passed over only while the scene is on
    // top and idle. During a claim the rows are changing, and CanReceive would not yet give a
    // settled answer.
    co_await WaitUntil([this] {
        const Ptr<TutorialController> tutorial = Tutorial();
        return IsActive() && !IsBusy() && tutorial && tutorial->IsUITutorialRunning() &&
               tutorial->CurrentStepIs(UITutorialStep::ReceiveBreederMission) && !m_ViewModel->CanReceive();
    });
    ForwardTutorialAt(UITutorialStep::ReceiveBreederMission);
    // This takes effect only if the call above has made the waiting step the current one;
    // otherwise the step check turns it into nothing.
    ForwardTutorialAt(UITutorialStep::WaitReceiveBreederMission);
}

// The claiming tutorial begins on this list and nowhere else: a player who opens it with a mission to claim while the
// tutorial is pending is guided to the claim now. One that comes in a chain, from the tutorial that brought the player
// here, is already running and is left to it.
void BreederMissionScene::StartClaimingTutorial() {
    const Ptr<TutorialController> tutorial = Tutorial();
    if (tutorial && tutorial->CanStartTutorial() && tutorial->HasTutorial(TutorialType::BreederMissionRecive) &&
        m_ViewModel->CanReceive())
        tutorial->StartTutorial({}, GameManager::IsStandaloneWin());
}

Routine BreederMissionScene::WaitUntilCanPush() {
    // Being active is not enough: the scene manager may still be busy with another change of
    // scene, so both must hold at the same moment.
    co_await WaitUntil([this] {
        const auto manager = Manager();
        return IsActive() && manager && !manager->IsBusy();
    });
}

Routine BreederMissionScene::LoadEmblemChangeEffect(Ptr<BreederRankModel> rank) {
    // The icon id is padded to six digits: id 12 gives a name that ends in 000012.
    const std::string name = Format(EMBLEM_CHANGE_EFFECT, rank->IconId);
    // An effect that the content lacks is left out: the emblem changes without it.
    if (!EffectManager::IsValid() || !ResourceManager::IsValid() ||
        !ResourceManager::I()->IsExistsAssetBundle(AssetPath::Effect::NameData(name).AssetBundleName))
        co_return;
    // Raised before the load is asked for, so a callback that comes at once is not overwritten and
    // the wait below can end.
    m_IsLoadingEffect = true;
    EffectManager::I()->LoadEffect(name, {this, [this, name, rank](const Ptr<EffectManager::EffectHolder>& holder) {
                                              // The holder is kept even when its effect turns out
                                              // not to be playable, so that OnStartDestroyScene
                                              // still releases it.
                                              if (holder)
                                                  m_EffectHolders.push_back(holder);
                                              // One that failed to load is left out, as one the content lacks.
                                              const int hash = EffectManager::NameToHash(name);
                                              // The effect is named after the icon id but
                                              // registered under the rank number, the same key the
                                              // emblem pictures use.
                                              if (holder && EffectManager::I()->IsPlayableEffect(hash))
                                                  m_ViewModel->RegisterEffect(rank->Rank, hash);
                                              m_IsLoadingEffect = false;
                                          }});
    co_await WaitUntil([this] { return !m_IsLoadingEffect; });
}

Routine BreederMissionScene::LoadEmblems(std::vector<Ptr<BreederRankModel>> ranks) {
    // Entry i belongs to ranks[i], and the loop at the end relies on that. Ranks must hold no
    // null, which ReceiveProcess sees to before the call. All loads are started before the wait,
    // so they run side by side, and an empty list passes straight through.
    std::vector<std::pair<Ptr<Future<Ptr<Texture>>>, Ptr<Future<Ptr<Texture>>>>> loads;
    for (const Ptr<BreederRankModel>& rank : ranks)
        loads.emplace_back(LoadEmblemTexture(LARGE_BAND, rank->IconId), LoadEmblemTexture(LARGE_EMBLEM, rank->IconId));
    co_await WaitUntil([&loads] {
        return std::ranges::all_of(
            loads, [](const auto& load) { return load.first->Completed() && load.second->Completed(); });
    });
    for (std::size_t i = 0; i < ranks.size(); ++i)
        m_ViewModel->RegisterEmblemSprite(ranks[i]->Rank, {loads[i].first->GetValue(), loads[i].second->GetValue()});
}

void BreederMissionScene::UpdateReceivedRows(const std::vector<int32_t>& ids) {
    if (!m_EnableReceiveFilter) {
        for (const int32_t id : ids)
            m_ViewModel->RemoveBreederMission(id);
        // With received missions hidden, neither store is on screen, so both can go. The new
        // claims belong among the received missions, and pages fetched earlier would lack them.
        // Showing received missions again then starts from page 1, and a last page found before no
        // longer counts.
        m_PageCache.clear();
        m_ReceivedMissions.clear();
        m_LoadLastPage = false;
        return;
    }
    for (const int32_t id : ids)
        m_ViewModel->UpdateBreederMission(id, {this, [this](Ptr<BreederMissionModel> mission) {
                                                   // The model is changed in place and also remembered,
                                                   // so that hiding received missions later can find
                                                   // this row and remove it.
                                                   mission->State = BreederMissionState::Received;
                                                   m_ReceivedMissions.push_back(mission);
                                                   return mission;
                                               }});
}

void BreederMissionScene::MergeAndEnd(std::vector<Ptr<BreederMissionModel>> missions) {
    if (!missions.empty())
        m_ViewModel->AddBreederMission(std::move(missions));
    // Lowered before the check below, because IsBusy includes this flag and the tutorial would
    // otherwise not move on here.
    m_IsReceiveProcess = false;
    // A claim without a new class comes back from its reward dialog while the gauge still runs: the tutorial that
    // waits for the claim goes on once the screen, still on top, is done with it.
    if (IsActive() && !IsBusy())
        ForwardTutorialAt(UITutorialStep::WaitReceiveBreederMission);
}

// Hints, ranks and received missions

void BreederMissionScene::OnClickHint(const Ptr<BreederMissionListItemViewModel>& item) {
    if (IsBusy() || !item || !item->Model())
        return;
    const auto param = Make<BreederMissionHintScene::SceneParam>();
    // The hint may be null; the hint scene then closes at once.
    param->HintModel = item->Model()->Hint;
    PushIfActive<BreederMissionHintScene>(Value(param));
}

void BreederMissionScene::OnClickClassInfo() {
    // At the highest rank the click does nothing, as it does before the rank is known.
    if (IsBusy() || !m_CurrentUserBreederRank || m_CurrentUserBreederRank->IsMaxRank())
        return;
    if (m_RankListCache) {
        PushRankList(m_RankListCache);
        return;
    }
    m_IsApiRunning = true;
    Request(Make<BreederMissionRankListApi>())
        ->ObserveSuccess(this,
                         [this](const Ptr<BreederMissionRankListResponse>& response) {
                             m_RankListCache = response;
                             PushRankList(response);
                             m_IsApiRunning = false;
                         })
        ->ObserveFail(this, [this](const Error&) { m_IsApiRunning = false; });
}

void BreederMissionScene::PushRankList(const Ptr<BreederMissionRankListResponse>& response) {
    const auto param = Make<BreederRankListScene::Parameter>();
    param->Ranks = ToVector(response->BreederRanks);
    PushIfActive<BreederRankListScene>(Value(param));
}

void BreederMissionScene::OnToggleReceiveFilter(bool show) {
    if (IsBusy())
        return;
    m_EnableReceiveFilter = show;
    if (show) {
        // Pages already fetched go back into the list without a request, in page order, since the
        // map is sorted by page number.
        for (const auto& [page, missions] : m_PageCache)
            m_ViewModel->AddBreederMission(missions);
        if (!m_ReceivedMissions.empty())
            m_ViewModel->AddBreederMission(m_ReceivedMissions);
        // Before the first page the list may be too short to scroll, and so stands at its end already.
        if (m_PageCache.empty())
            OnScrollBottom();
        return;
    }
    // Rows leave the view model only. Both stores keep their missions, so showing them again needs
    // no new request for these pages.
    for (const auto& [page, missions] : m_PageCache)
        for (const Ptr<BreederMissionModel>& mission : missions)
            m_ViewModel->RemoveBreederMission(mission->BreederMissionId);
    for (const Ptr<BreederMissionModel>& mission : m_ReceivedMissions)
        m_ViewModel->RemoveBreederMission(mission->BreederMissionId);
}

void BreederMissionScene::OnScrollBottom() {
    if (!m_EnableReceiveFilter || m_LoadLastPage || IsBusy())
        return;
    // Keeps a second scroll event from asking for the same page twice. A failure lowers it and
    // stores nothing, so the next scroll asks for that page again.
    m_IsLoading = true;
    // Pages are stored without gaps from 1, so the count gives the next one: an empty cache asks
    // for page 1, and pages 1 and 2 lead to page 3.
    const int page = static_cast<int>(m_PageCache.size()) + 1;
    const auto api = Make<BreederMissionListApi>();
    api->Param->ContainsReceived = true;
    api->Param->ScrollIndex = page;
    Request(api)
        ->ObserveSuccess(this,
                         [this, page](const Ptr<BreederMissionListResponse>& response) {
                             m_IsLoading = false;
                             std::vector<Ptr<BreederMissionModel>> missions = ToVector(response->BreederMissions);
                             std::erase(missions, nullptr);
                             if (missions.empty()) {
                                 // An empty page marks the end and is not cached. Scrolling then
                                 // asks for nothing more until a claim made with received missions
                                 // hidden resets the flag.
                                 m_LoadLastPage = true;
                                 return;
                             }
                             // A mission claimed on this screen can come back in a fetched page.
                             // It is then dropped from the claims, so that only one store holds
                             // it: with 7 and 9 claimed and a page of 9 and 4, only 7 stays in
                             // m_ReceivedMissions.
                             std::erase_if(m_ReceivedMissions, [&missions](const Ptr<BreederMissionModel>& received) {
                                 return std::ranges::any_of(missions, [&received](const auto& mission) {
                                     return mission->BreederMissionId == received->BreederMissionId;
                                 });
                             });
                             m_ViewModel->AddBreederMission(missions);
                             // Stored last, because the move empties the vector that the view
                             // model was just given.
                             m_PageCache[page] = std::move(missions);
                         })
        ->ObserveFail(this, [this](const Error&) { m_IsLoading = false; });
}

} // namespace Velk
