/*
 * Runs the ranking quest screens: the top asks the server for a current or past schedule, turns
 * the answer into its view model and opens the other ranking screens from there. The outcome of
 * the request lands in m_Response or in one of three flags; the creation waits for any of them,
 * and OnCompleteCreateScene then chooses between showing the schedule, changing to the history and
 * closing. The top and the difficulty screen share one rank object and one background instance. A
 * refused quest entry is marked by the difficulty screen, while the top answers it with a dialog
 * and rebuilds itself.
 */
#include "outgame/quests/ranking/RankingQuestScenes.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "app/systemui/Alert.h"
#include "assets/AssetPath.h"
#include "data/account/MenuRecords.h"
#include "data/boot/FixedDataRecords.h"
#include "data/quests/RankingQuestRecords.h"
#include "engine/render/Camera.h"
#include "framework/scene/SceneEvents.h"
#include "ingame/map/MapManager.h"
#include "ingame/quests/QuestManager.h"
#include "net/api/ApiError.h"
#include "net/api/ApiEventArgs.h"
#include "net/endpoints/quests/RankingQuestApis.h"
#include "net/session/ErrorType.h"
#include "net/session/ServerTime.h"
#include "outgame/home/HomeTopScene.h"
#include "outgame/quests/enter/QuestEnterScene.h"
#include "outgame/quests/ranking/RankingQuestTopViewModel.h"
#include "outgame/quests/ranking/RankingQuestUserListScene.h"
#include "outgame/quests/ranking/RankingQuestViewModel.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr int BACKGROUND_PRIORITY = 0;
constexpr int LAYOUT_PRIORITY = 3;
constexpr int HEADER_PRIORITY = 10;

} // namespace

VELK_REGISTER(RankingQuestTopSceneParameter) {
    VELK_FIELDS(ForceFadeIn, FromHome, FromHomeScene, HistoryRankingQuestScheduleId);
}
VELK_REGISTER(RankingQuestTopScene) {
    VELK_SCENE_EVENT(HomeTopScene::Event::Departure, OnDeparture);
    VELK_SCENE_EVENT(RankingQuestTopScene::FORCE_UPDATE, OnForceUpdate);
    VELK_SCENE_EVENT(QuestManager::QUEST_ENTER_NOTIFICATION_ERROR, OnQuestEnterNotificationError);
    VELK_SCENE_EVENT("ClickHome", ClickHome);
    VELK_SCENE_EVENT("ClickBack", ClickBack);
}
VELK_REGISTER(RankingQuestSceneParameter) {}
VELK_REGISTER(RankingQuestScene) {
    VELK_SCENE_EVENT(QuestManager::QUEST_ENTER_NOTIFICATION_ERROR, OnQuestEnterNotificationError);
    VELK_SCENE_EVENT(HomeTopScene::Event::CaptureBlur, OnCaptureBlur);
    VELK_SCENE_EVENT("ClickBack", ClickBack);
}
VELK_REGISTER(RankingQuestInfoScene) {}
VELK_REGISTER(RankingQuestInfoSceneParameter) {}

// Without a GameManager there is no server time to compare with, so the answer is false.
bool RankingQuestSchedule::IsLastOriginalRankingQuestExpired() {
    return GameManager::IsValid() &&
           MasterPartialDataModel::IsLastOriginalRankingQuestExpired(GameManager::I()->GetServerTime()->Get());
}

// The top screen.

std::string RankingQuestTopScene::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::RankingQuest);
}

bool RankingQuestTopScene::IsActiveHome() const {
    return !(Param() && Param()->FromHome);
}

// The current and the past schedule arrive as different response types, so m_Response is kept as a
// plain Model and read through their common interface. Null means that no schedule has arrived.
// The pointer is borrowed from m_Response and must not outlive it.
const IRankingQuestSchedule* RankingQuestTopScene::Schedule() const {
    return dynamic_cast<const IRankingQuestSchedule*>(m_Response.Get());
}

// A history id in the parameter selects the past schedule; otherwise the current one is requested.
// Only the current request carries OnScheduleError, so the two special error codes are looked for
// on that path alone.
void RankingQuestTopScene::RequestSchedule() {
    const Ptr<Parameter> param = Param();
    // The rank object is updated in place, never replaced, because the frames and the difficulty
    // screen hold the same object.
    const auto keep = [this](const Ptr<Model>& response, int32_t rank) {
        m_Response = response;
        m_CurrentRank->Update(rank);
    };
    if (param && param->HistoryRankingQuestScheduleId) {
        const auto api = Make<RankingQuestHistoryScheduleApi>();
        api->Param->RankingQuestScheduleId = *param->HistoryRankingQuestScheduleId;
        const auto request = Request(api);
        request->ObserveSuccess(Action<Ptr<RankingQuestHistoryScheduleResponse>>(
            this, [keep](const Ptr<RankingQuestHistoryScheduleResponse>& response) {
                if (response)
                    keep(response, response->MyRank);
            }));
        // Ends the wait in OnCreateSceneImpl even when the request brought no schedule; without it
        // the creation could wait forever.
        request->Observe(Action<Error>(this, [this](const Error&) { m_RequestEnded = true; }));
        return;
    }
    const auto request =
        Request(Make<RankingQuestCurrentOriginalScheduleApi>(), {}, -1,
                {this, [this](const Ptr<Net::ApiErrorEventArgs>& args,
                              const Action<Ptr<Net::ApiErrorEventArgs>>& next) { OnScheduleError(args, next); }});
    request->ObserveSuccess(Action<Ptr<RankingQuestCurrentOriginalScheduleResponse>>(
        this, [keep](const Ptr<RankingQuestCurrentOriginalScheduleResponse>& response) {
            if (response)
                keep(response, response->MyRank);
        }));
    request->Observe(Action<Error>(this, [this](const Error&) { m_RequestEnded = true; }));
}

// Takes two codes of the transfer kind for itself and hands everything else, a null error
// included, to the next handler. For example, 32001 raises m_TransferHistory and 32002 raises
// m_IsEmergencyStop, both without calling next, while another code goes on to the common handling.
void RankingQuestTopScene::OnScheduleError(const Ptr<Net::ApiErrorEventArgs>& args,
                                           const Action<Ptr<Net::ApiErrorEventArgs>>& next) {
    const Ptr<Net::ApiError>& error = args->Error;
    if (error && error->Type == static_cast<int32_t>(ErrorType::TransferErrorCode)) {
        if (error->Code == EmergencyStopRankingQuest) {
            // Releases the creation's wait and makes OnCompleteCreateScene take its own branch, so
            // that Complete is not called a second time there for the missing schedule.
            m_IsEmergencyStop = true;
            args->DequeueRequest();
            // The alert outlasts the screen, which completes under it.
            Alert::Show("", std::string(error->Message), TextHolder::ButtonTxt(TextIdButton::OK), Action<>([] {}),
                        false, {}, false);
            Complete();
            return;
        }
        if (error->Code == RankingQuestCurrentOriginalMissing) {
            // Only a flag is raised here, as the screen is still being created;
            // OnCompleteCreateScene makes the change to the history.
            m_TransferHistory = true;
            args->DequeueRequest();
            return;
        }
    }
    next.Invoke(args);
}

Routine RankingQuestTopScene::OnCreateSceneImpl() {
    RequestSchedule();
    // A request that ended without a schedule, after the common error handling, leaves nothing to show.
    co_await WaitUntil([this] { return Schedule() || m_TransferHistory || m_IsEmergencyStop || m_RequestEnded; });
    // Leaves m_Instance and m_ViewModel null. OnCompleteCreateScene handles each of these outcomes
    // before it can reach Stable.
    if (!Schedule())
        co_return;

    const Ptr<UIInstance> background = GetSharedUI(SharedUIType::RankingQuestBg, BACKGROUND_PRIORITY);
    m_Instance = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    SetupOutGameHeader(HEADER_PRIORITY);
    // The shared background may be null, in which case only the layout is waited for.
    co_await WaitUntil(
        [this, background] { return m_Instance->IsLoaded() && (!background || background->IsLoaded()); });

    m_Flow.EnterSound(Param() && Param()->FromHomeScene);

    m_ViewModel = Manage(Make<RankingQuestTopViewModel>());
    m_ViewModel->Setup(*Schedule(), m_CurrentRank);
    // The buttons are bound before the layout receives the view model, so no tap can come through
    // it without a handler.
    BindButtons();
    m_Instance->SetViewModel(m_ViewModel);
    if (const Ptr<RankingQuestGroupModel> group = Schedule()->GetRankingQuestGroup())
        m_Bg = AssetPath::RankingQuest::NameData(group->ImageId, "top");
    SetupBackground();
}

// Reuses the view model already on the shared background when it has the right type and replaces
// it otherwise. It runs at creation and again on each resume, so the top's picture comes back
// whatever a screen above has put there; m_Bg is a member for that reason.
void RankingQuestTopScene::SetupBackground() {
    const Ptr<UIInstance> background = GetSharedUI(SharedUIType::RankingQuestBg, BACKGROUND_PRIORITY);
    if (!background)
        return;
    Ptr<RankingQuestBgViewModel> model = background->GetViewModel().As<RankingQuestBgViewModel>();
    if (!model) {
        model = Make<RankingQuestBgViewModel>();
        background->SetViewModel(model);
    }
    model->Setup(m_Bg);
}

void RankingQuestTopScene::BindButtons() {
    m_ViewModel->OnClickQuestItemFrame.Add(
        this, [this](const Ptr<RankingQuestItemFrameViewModel>& frame) { OnClickQuestItemFrame(frame); });
    m_ViewModel->OnClickPrevRanking.Add(this, [this] {
        if (!Schedule())
            return;
        const auto list = Make<PreviousRankingQuestUserListScene::Parameter>();
        list->RankingQuestScheduleId = Schedule()->GetPreviousRankingQuestScheduleId();
        Push<PreviousRankingQuestUserListScene>(Value(list));
    });
    m_ViewModel->OnClickNextInfo.Add(this, [this] {
        if (Schedule())
            Push<RankingQuestInfoScene>(
                Value(RankingQuestInfoScene::Parameter::Next(Schedule()->GetNextRankingQuestGroup())));
    });
    m_ViewModel->OnClickQuestHistory.Add(this, [this] {
        if (Schedule())
            Push<RankingQuestHistoryScene>(Value(Make<RankingQuestHistoryScene::Parameter>()));
    });
    // The cast lets only a past schedule through; with a current one the tap does nothing. The
    // list opened is that of the schedule on show, not of the one before it as in
    // OnClickPrevRanking.
    m_ViewModel->OnClickHistoryRanking.Add(this, [this] {
        const auto history = m_Response.As<RankingQuestHistoryScheduleResponse>();
        if (!history)
            return;
        const auto list = Make<PreviousRankingQuestUserListScene::Parameter>();
        list->RankingQuestScheduleId = history->OriginalRankingQuestScheduleId;
        Push<PreviousRankingQuestUserListScene>(Value(list));
    });
}

// A tap that arrives while the top is not active opens nothing. The rank is passed as the shared
// object, so a later update reaches the opened screen too.
void RankingQuestTopScene::OnClickQuestItemFrame(const Ptr<RankingQuestItemFrameViewModel>& frame) {
    if (!Schedule() || !frame || !IsActive())
        return;
    Push<RankingQuestScene>(
        Value(Make<RankingQuestScene::Parameter>(Schedule()->GetRankingQuestGroup(), frame->Model, m_CurrentRank)));
}

// A difficulty of the schedule.

std::string RankingQuestScene::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::RankingQuest);
}

void RankingQuestScene::CaptureBlur() const {
    RankingQuestMenuFlow::CaptureBlur();
}

Routine RankingQuestScene::OnCreateSceneImpl() {
    // The blur is captured before this screen's own layout is loaded.
    CaptureBlur();
    const Ptr<UIInstance> background = GetSharedUI(SharedUIType::RankingQuestBg, BACKGROUND_PRIORITY);
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    SetupOutGameHeader(HEADER_PRIORITY);
    co_await WaitUntil([layout, background] { return layout->IsLoaded() && (!background || background->IsLoaded()); });

    const Ptr<Parameter> param = Param();
    m_ViewModel = Manage(Make<RankingQuestViewModel>());
    // Without a parameter the view model stays unfilled, yet its buttons are still bound; both
    // click handlers check the parameter themselves.
    if (param)
        m_ViewModel->Setup(param->GroupModel, param->QuestModel, param->CurrentRank);
    m_ViewModel->OnClickDeparture.Add(this, [this] { OnClickDeparture(); });
    m_ViewModel->OnClickRanking.Add(this, [this] { OnClickRanking(); });
    layout->SetViewModel(m_ViewModel);

    // The top below has given the shared background its picture already when it opened this screen.
    if (!background || background->GetViewModel() || !param || !param->GroupModel)
        co_return;
    const auto model = Make<RankingQuestBgViewModel>();
    model->Setup(AssetPath::RankingQuest::NameData(param->GroupModel->ImageId, "top"));
    background->SetViewModel(model);
}

// Taking the flag with exchange clears it, so a capture made above leads to one recapture here and
// a plain resume to none. The base resume has to finish first.
Routine RankingQuestScene::OnResumeScene() {
    co_await UIScene::OnResumeScene();
    if (std::exchange(m_ResumeRecaptureBlur, false))
        CaptureBlur();
}

// Collects what the entry screen needs from the quest and its group. A missing quest stops the
// departure, but a missing group does not: the title is then empty and the schedule id 0.
void RankingQuestScene::OnClickDeparture() {
    const Ptr<Parameter> param = Param();
    if (!param || !param->QuestModel || !IsActive())
        return;
    const auto enter = Make<QuestEnterScene::RankingQuestParameter>();
    enter->onEnter = {this, [this] { OnEnter(); }};
    enter->OpenPartySelect = GameManager::IsValid() && GameManager::I()->IsUserFlag(UserFlagType::PartyEdit);
    // The fade is asked for only when a map is present and it is the town.
    enter->DoFade = MapManager::IsValid() && MapManager::I()->GetMapType() == MapType::Town;
    enter->Title = param->GroupModel ? std::string(param->GroupModel->Name) : std::string();
    enter->Quest = param->QuestModel;
    enter->ScheduleId = param->GroupModel ? param->GroupModel->RankingQuestScheduleId : 0;
    Push<QuestEnterScene>(Value(Ptr<QuestEnterScene::ParameterBase>(enter)));
}

// The refusal flag is cleared as it is read, so it cancels one entry and the next attempt departs
// normally. The event sent here is also what sets m_Departure in the top.
void RankingQuestScene::OnEnter() {
    // A refused entry sets out for nothing: the top below tells why and rebuilds itself.
    if (std::exchange(m_DepartureCancel, false))
        return;
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(Value(HomeTopScene::Event::Departure));
}

void RankingQuestScene::OnClickRanking() {
    const Ptr<Parameter> param = Param();
    if (!param)
        return;
    const auto list = Make<CurrentRankingQuestUserListScene::Parameter>();
    list->GroupModel = param->GroupModel;
    Push<CurrentRankingQuestUserListScene>(Value(list));
}

// Marks the refusal for OnEnter and returns false, leaving the event to the top below, which shows
// the dialog.
bool RankingQuestScene::OnQuestEnterNotificationError() {
    m_DepartureCancel = true;
    return false;
}

// The recapture is put off to OnResumeScene, since another screen is in front when this arrives.
bool RankingQuestScene::OnCaptureBlur() {
    m_ResumeRecaptureBlur = true;
    return false;
}

bool RankingQuestScene::ClickBack() {
    Complete();
    return true;
}

void RankingQuestTopScene::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    const Ptr<Parameter> param = Param();
    // The emergency stop and the transfer also come without a schedule, so both must be tested
    // before the check for a missing one. The fade-in has no callback here, which keeps Stable
    // from running.
    if (m_IsEmergencyStop) {
        RankingQuestMenuFlow::FadeIn(true, {});
        return;
    }
    if (m_TransferHistory) {
        if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
            scenes->Dispatch(Value(HomeTopScene::Event::CaptureBlur), Value(Handle<Camera>(Camera::Main())));
        // The new screen inherits how this one was opened, so its fade and home behaviour follow
        // the same flags.
        const auto history = Make<RankingQuestHistoryScene::Parameter>();
        if (param) {
            history->ForceFadeIn = param->ForceFadeIn;
            history->FromHome = param->FromHome;
            history->FromHomeScene = param->FromHomeScene;
        }
        Change<RankingQuestHistoryScene>(Value(history));
        return;
    }
    if (!Schedule()) {
        // The schedule could not be had: the common handling has told the player why.
        Complete();
        return;
    }
    // A false return means that no fade will call back, so Stable is called directly; otherwise
    // the callback does it.
    if (!RankingQuestMenuFlow::FadeIn(param && param->ForceFadeIn, {this, [this] { Stable(); }}))
        Stable();
}

// Shows at most one thing per call, in the order tutorial, result, notices, and is called again
// from OnResumeScene when m_Flow says so. With all three due, the first call shows the tutorial,
// the second the result and the third the notices.
void RankingQuestTopScene::Stable() {
    const IRankingQuestSchedule* schedule = Schedule();
    if (m_Flow.ShowTutorial(*this) || !schedule)
        return;
    if (schedule->GetPreviousRankingQuestResult()) {
        if (const auto current = m_Response.As<RankingQuestCurrentOriginalScheduleResponse>()) {
            // The popup gets a copy because the result is removed from m_Response right after.
            // Clearing it first would leave the popup without a result, and not clearing it would
            // show the result again on the next call instead of the notices.
            m_Flow.ShowResult(*this, current->Clone());
            current->PreviousRankingQuestResult = nullptr;
            return;
        }
    }
    m_Flow.ShowNotices(*this, schedule->GetDialogs());
}

Routine RankingQuestTopScene::OnResumeScene() {
    co_await UIScene::OnResumeScene();
    SetupBackground();
    if (m_Flow.TakeResume())
        Stable();
}

// The departure flag must be set by now, as LeaveSound is told whether the screen closes for a
// quest or not.
void RankingQuestTopScene::OnStartDestroyScene() {
    UIScene::OnStartDestroyScene();
    m_Flow.LeaveSound(m_Departure, Param() && Param()->FromHomeScene);
}

void RankingQuestTopScene::FinishImpl() {
    if (const Ptr<Parameter> param = Param())
        param->OnComplete.Invoke();
}

bool RankingQuestTopScene::OnDeparture() {
    m_Departure = true;
    return false;
}

// The replacement starts from default parameters, so it requests the current schedule even if this
// screen showed a past one.
bool RankingQuestTopScene::OnForceUpdate() {
    Change<RankingQuestTopScene>(Value(Make<Parameter>()));
    return true;
}

// The event's value may hold something other than an ApiError; the dialog then appears with an
// empty message.
bool RankingQuestTopScene::OnQuestEnterNotificationError(const Value& error) {
    const Ptr<Net::ApiError> apiError = error.Is<Ptr<Net::ApiError>>() ? error.As<Ptr<Net::ApiError>>() : nullptr;
    CommonDialogParam::Ok(TextHolder::ErrorTxt(TextIdError::ErrorTitle), apiError ? std::string(apiError->Message) : "",
                          TextHolder::ButtonTxt(TextIdButton::OK))
        ->OnSubmit({this,
                    [this] {
                        // The same parameter is reused, unlike in OnForceUpdate, so a past
                        // schedule and the way the screen was opened survive the rebuild. Only the
                        // fade-in is forced.
                        const Ptr<Parameter> param = Param() ? Param() : Make<Parameter>();
                        param->ForceFadeIn = true;
                        Change<RankingQuestTopScene>(Value(param));
                    }})
        ->Show();
    return true;
}

// The home button is handled here only when the top was opened from the home; false leaves the
// event unhandled.
bool RankingQuestTopScene::ClickHome() {
    if (!(Param() && Param()->FromHome))
        return false;
    Complete();
    return true;
}

bool RankingQuestTopScene::ClickBack() {
    Complete();
    return true;
}

// What the top hands the next schedule's preview.

Ptr<RankingQuestInfoSceneParameter> RankingQuestInfoSceneParameter::Next(Ptr<RankingQuestGroupModel> group) {
    // The group may be null: the preview then shows this header and leaves its other fields unset.
    return Make<RankingQuestInfoSceneParameter>(TextHolder::ButtonTxt(TextIdButton::NextPreview), std::move(group));
}

// The next schedule's preview.

Routine RankingQuestInfoScene::OnCreateSceneImpl() {
    const Ptr<Parameter> param = Param();
    m_ViewModel = Make<RankingQuestInfoViewModel>();
    if (param)
        m_ViewModel->Setup(param->Model, param->Header);
    // The view model's close action is the only way out bound here; it completes the preview and
    // uncovers the screen below.
    m_ViewModel->OnClickClose.Add(this, [this] { Complete(); });
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, DEFAULT_UI_PRIORITY);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    RankingQuestMenuFlow::CaptureBlur();
    layout->SetViewModel(m_ViewModel);
}

} // namespace Velk
