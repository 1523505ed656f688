/*
 * Runs the screen of past ranking schedules and the popup with the last schedule's result. The
 * history screen requests its list while its layouts load, builds the banners, and once it is up
 * goes through tutorial, result and notices one at a time by way of its RankingQuestMenuFlow. Each
 * of these steps covers the screen and asks the flow for a resume, and OnResumeScene then calls
 * Stable for the next. A tapped banner opens the ranking top for that schedule.
 */
#include "app/input/pad/UIPadInput.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/sceneui/UIInstance.h"
#include "data/quests/RankingQuestRecords.h"
#include "framework/scene/SceneEvents.h"
#include "net/endpoints/quests/RankingQuestApis.h"
#include "outgame/home/HomeTopScene.h"
#include "outgame/quests/ranking/RankingQuestHistoryViewModel.h"
#include "outgame/quests/ranking/RankingQuestScenes.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr int LAYOUT_PRIORITY = 50;
constexpr int HEADER_PRIORITY = 100;

/// The history's answer read as a schedule's, as the result popup takes it: the history names no icon.
Ptr<RankingQuestCurrentOriginalScheduleResponse> AsSchedule(const RankingQuestHistoryListResponse& history) {
    // The popup reads its values from a schedule response, so the history's result is wrapped in
    // one. The icon id and type are zeroed explicitly, as the history has none to give.
    const auto schedule = Make<RankingQuestCurrentOriginalScheduleResponse>();
    schedule->PreviousRankingQuestResult = history.PreviousRankingQuestResult;
    schedule->UserGeneralItemDataSet = history.UserGeneralItemDataSet;
    schedule->Dialogs = history.Dialogs;
    schedule->PreviousRankingQuestIconId = 0;
    schedule->PreviousRankingQuestIconType = static_cast<RankingQuestIconType>(0);
    return schedule;
}

} // namespace

VELK_REGISTER(RankingQuestHistorySceneParameter) {
    VELK_FIELDS(ForceFadeIn, FromHome, FromHomeScene);
}
VELK_REGISTER(RankingQuestHistoryScene) {
    VELK_SCENE_EVENT(HomeTopScene::Event::Departure, OnDeparture);
    VELK_SCENE_EVENT("ClickHome", ClickHome);
    VELK_SCENE_EVENT("ClickBack", ClickBack);
}
VELK_REGISTER(RankingQuestRankResultSceneParameter) {}
VELK_REGISTER(RankingQuestRankResultScene) {}

// The past schedules.

std::string RankingQuestHistoryScene::Title() const {
    return TextHolder::ButtonTxt(TextIdButton::PastPvE);
}

// The home button is inactive only when a parameter says that the screen was opened from home;
// without a parameter it stays active.
bool RankingQuestHistoryScene::IsActiveHome() const {
    return !(Param() && Param()->FromHome);
}

Routine RankingQuestHistoryScene::OnCreateSceneImpl() {
    const auto request = Request(Make<RankingQuestHistoryListApi>());
    request->ObserveSuccess(Action<Ptr<RankingQuestHistoryListResponse>>(
        this, [this](const Ptr<RankingQuestHistoryListResponse>& response) { m_Response = response; }));
    // Marks the end whatever the outcome, so that a failed request does not keep the wait below
    // going forever.
    request->Observe(Action<Error>(this, [this](const Error&) { m_RequestEnded = true; }));
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    const Ptr<UIInstance> header = SetupOutGameHeader(HEADER_PRIORITY);
    // The request and the layouts run side by side, and the screen goes on only when all are done.
    // A screen without a header does not wait for one.
    co_await WaitUntil(
        [this, layout, header] { return layout->IsLoaded() && (!header || header->IsLoaded()) && m_RequestEnded; });

    m_ViewModel = Make<RankingQuestGroupListViewModel>();
    // A failed request has had the common handling: the list stays empty.
    if (m_Response)
        m_ViewModel->Setup(m_Response->RankingQuestHistories);
    m_ViewModel->OnClickBanner.Add(
        this, [this](const Ptr<RankingQuestGroupListFrameViewModel>& banner) { OnClickBanner(banner); });
    layout->SetViewModel(m_ViewModel);

    m_Flow.EnterSound(Param() && Param()->FromHomeScene);
}

void RankingQuestHistoryScene::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    // FadeIn returns true when it has taken over the call to Stable, which then comes after the
    // fade; on false it has to be called here, or the opening steps would never start.
    if (!RankingQuestMenuFlow::FadeIn(Param() && Param()->ForceFadeIn, {this, [this] { Stable(); }}))
        Stable();
}

// Takes one step per call, in a fixed order. With a tutorial, a result and two notices to show,
// the first four calls show one each and the fifth reports the notices as read. Without a response
// nothing follows the tutorial.
void RankingQuestHistoryScene::Stable() {
    if (m_Flow.ShowTutorial(*this) || !m_Response)
        return;
    if (m_Response->PreviousRankingQuestResult) {
        m_Flow.ShowResult(*this, AsSchedule(*m_Response));
        // Cleared so that the next call passes on to the notices instead of showing the result
        // again. This must come after AsSchedule has taken the result.
        m_Response->PreviousRankingQuestResult = nullptr;
        return;
    }
    m_Flow.ShowNotices(*this, m_Response->Dialogs);
}

Routine RankingQuestHistoryScene::OnResumeScene() {
    co_await UIScene::OnResumeScene();
    // Only a step of the flow sets this request, so coming back from a schedule opened by a banner
    // does not run the steps again.
    if (m_Flow.TakeResume())
        Stable();
}

void RankingQuestHistoryScene::OnClickBanner(const Ptr<RankingQuestGroupListFrameViewModel>& banner) {
    // A banner made from a null history has no model, and taps are ignored while the screen is not
    // active.
    if (!banner || !banner->Model || !IsActive())
        return;
    const auto top = Make<RankingQuestTopScene::Parameter>();
    top->HistoryRankingQuestScheduleId = banner->Model->RankingQuestScheduleId;
    Push<RankingQuestTopScene>(Value(top));
}

void RankingQuestHistoryScene::OnStartDestroyScene() {
    UIScene::OnStartDestroyScene();
    // A departure noted earlier keeps LeaveSound from bringing the field's music back.
    m_Flow.LeaveSound(m_Departure, Param() && Param()->FromHomeScene);
}

void RankingQuestHistoryScene::FinishImpl() {
    if (const Ptr<Parameter> param = Param())
        param->OnFinish.Invoke();
}

// Only notes the departure for the sound handling at the end; the screen does not close here.
bool RankingQuestHistoryScene::OnDeparture() {
    m_Departure = true;
    return false;
}

// Closes the screen just as the back button does, but only when it was opened from home; otherwise
// it returns false and leaves the screen open.
bool RankingQuestHistoryScene::ClickHome() {
    if (!(Param() && Param()->FromHome))
        return false;
    Complete();
    return true;
}

bool RankingQuestHistoryScene::ClickBack() {
    Complete();
    return true;
}

// The last schedule's result.

Routine RankingQuestRankResultScene::OnCreateSceneImpl() {
    if (const Handle<UIPadInput> pad = UIPadInputController::FindUIPadInput())
        pad->Hide();
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    RankingQuestMenuFlow::CaptureBlur();
    m_ViewModel = Make<RankingQuestRankResultViewModel>();
    const Ptr<Parameter> param = Param();
    // A missing parameter or a response of another kind gives null, and the popup then opens with
    // its values unset.
    if (const auto schedule = param ? param->Response.As<RankingQuestCurrentOriginalScheduleResponse>() : nullptr)
        m_ViewModel->Setup(schedule->PreviousRankingQuestResult, schedule->PreviousRankingQuestIconId,
                           schedule->PreviousRankingQuestIconType);
    m_ViewModel->OnTapScreen.Add(this, [this] { Complete(); });
    layout->SetViewModel(m_ViewModel);
}

void RankingQuestRankResultScene::OnCompleteDestroyScene() {
    UIScene::OnCompleteDestroyScene();
    // Called only once the popup is destroyed. For a popup pushed by RankingQuestMenuFlow this
    // sets the resume request that the screen below picks up.
    if (const Ptr<Parameter> param = Param())
        param->OnComplete.Invoke();
}

} // namespace Velk
