/*
 * Runs the leaderboard of a running or past schedule, and the best record and reward screens
 * opened from it. The shared template asks for page 0, waits for it and then for the layout, fills
 * the view model, and later appends further pages as the list reaches its bottom. The two kinds
 * differ mainly in the request they send and in where the schedule's data comes from; both go
 * through SendPage, which merges notice, failure and success into one future. The paging state
 * lives in the scene's base and is shared by the creation routine and the scroll handler, so the
 * first page must be answered before the handler is connected.
 */
#include "outgame/quests/ranking/RankingQuestUserListScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/UIInstance.h"
#include "app/systemui/UIManager.h"
#include "data/quests/RankingQuestRecords.h"
#include "framework/scene/SceneEvents.h"
#include "net/api/ApiError.h"
#include "net/endpoints/quests/RankingQuestApis.h"
#include "net/session/ErrorType.h"
#include "outgame/home/HomeTopScene.h"
#include "outgame/quests/ranking/RankingQuestRewardListViewModel.h"
#include "outgame/quests/ranking/RankingQuestScenes.h"
#include "outgame/quests/ranking/RankingQuestUserListViewModel.h"
#include "outgame/units/unitdetail/PartyUnitDetailScene.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr int LAYOUT_PRIORITY = 50;
constexpr int HEADER_PRIORITY = 100;

// Does nothing when there is no scene manager, so a dialog callback may call it late.
void Dispatch(const char* event, Value argument = {}) {
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(Value(event), std::move(argument));
}

// The camera is read from the UI manager, so both managers must exist; with either missing the
// event is skipped.
void CaptureBlur() {
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I(); scenes && UIManager::IsValid())
        scenes->Dispatch(Value(HomeTopScene::Event::CaptureBlur), Value(UIManager::I()->GetCamera()));
}

/// The unit detail over a ranked player's party, opened at that unit.
Value UnitDetailOf(const Ptr<RankingPlayerViewModel>& row, int32_t unitNo) {
    // A null row gives a detail with no units, though both callers already check the row and its
    // Model.
    const auto detail = Make<PartyUnitDetailScene::Parameter>();
    detail->model = Make<RankingUserPartyUnitDetail>(row ? row->Model : nullptr);
    detail->targetUnitNo = unitNo;
    return Value(detail);
}

} // namespace

VELK_REGISTER(CurrentRankingQuestUserListSceneParameter) {}
VELK_REGISTER(CurrentRankingQuestUserListScene) {
    // Names the handler inherited from the template, which completes the scene.
    VELK_SCENE_EVENT("ClickBack", ClickBack);
}
VELK_REGISTER(PreviousRankingQuestUserListSceneParameter) {
    VELK_FIELDS(RankingQuestScheduleId);
}
VELK_REGISTER(PreviousRankingQuestUserListScene) {
    VELK_SCENE_EVENT("ClickBack", ClickBack);
}
VELK_REGISTER(RankingQuestRewardListSceneParameter) {
    VELK_FIELDS(ScheduleId);
}
VELK_REGISTER(RankingQuestRewardListScene) {
    VELK_SCENE_EVENT("ClickBack", ClickBack);
}
// Registers no back event: this window ends through its view model's OnClickClose.
VELK_REGISTER(RankingQuestBestRecordPartyUnitScene) {}

// The layout is not loaded until the first page is in, so a notice or a failure never shows an
// empty board. The order of the checks matters: a notice also fails the page, and would otherwise
// be taken for an ordinary failure and close the scene without its message.
template <class TParam, class TResponse>
Routine RankingQuestUserListScene<TParam, TResponse>::OnCreateSceneImpl() {
    // SendPage runs this hook before it fails the page, so m_Notice is already set when the wait
    // below ends.
    const Ptr<Future<Page>> first =
        RequestUpdateList(0, {this, [this](const Ptr<Net::ApiError>& error) { m_Notice = error; }});
    co_await first->WaitForCompletion();
    if (m_Notice) {
        CommonDialogParam::Ok(TextHolder::ErrorTxt(TextIdError::ErrorTitle), std::string(m_Notice->Message),
                              TextHolder::ButtonTxt(TextIdButton::OK))
            ->OnSubmit({this, [] { Dispatch(RankingQuestTopScene::FORCE_UPDATE); }})
            ->Show();
        co_return;
    }
    // Any other failure has had the common handling already: there is nothing to show.
    if (!first->Succeeded() || !first->GetValue().first) {
        // A success that carries no response ends here too, since the code below dereferences it.
        this->Complete();
        co_return;
    }
    // These names refer into the future's own value; `first` lives in the coroutine frame, which
    // keeps them valid across the wait for the layout.
    const auto& [response, group] = first->GetValue();
    // Kept for the reward button, which needs the schedule's id after this routine has ended.
    m_GroupModel = group;

    const Ptr<UIInstance> layout = this->UI()->Load(LayoutName(), false, LAYOUT_PRIORITY);
    this->SetupOutGameHeader(HEADER_PRIORITY);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    CaptureBlur();

    m_ViewModel = this->Manage(Make<RankingQuestUserListViewModel>());
    // Data first, then listeners, then the layout: when the layout receives the view model, it is
    // filled and its taps are answered.
    m_ViewModel->Setup(m_GroupModel, *response, CanConfirmReward());
    Connect();
    m_MaxScrollIndex = response->MaxScrollIndex;
    layout->SetViewModel(m_ViewModel);
    // Page 0 is already in the list, so the next one to ask for is 1.
    m_PageIndex = 1;
}

// The handlers need `this->template` because Push is a member template of a base that depends on
// TParam.
template <class TParam, class TResponse>
void RankingQuestUserListScene<TParam, TResponse>::Connect() {
    m_ViewModel->OnReachScrollBottom.Add(this, [this] { OnReachScrollBottom(); });
    m_ViewModel->OnClickMyUnit.Add(this, [this](const Ptr<RankingPlayerViewModel>& row) {
        // The own row exists even when the answer holds no record for the player; it then has no
        // Model and the tap does nothing.
        if (row && row->Model)
            this->template Push<RankingQuestBestRecordPartyUnitScene>(Value(row->Model));
    });
    m_ViewModel->OnClickPartyUnit.Add(this, [this](const Ptr<RankingPlayerViewModel>& row, int32_t unitNo) {
        if (row && row->Model)
            this->template Push<PartyUnitDetailScene>(UnitDetailOf(row, unitNo));
    });
    m_ViewModel->OnClickRewardListButton.Add(this, [this] {
        const auto rewards = Make<RankingQuestRewardListScene::Parameter>();
        rewards->ScheduleId = m_GroupModel ? m_GroupModel->RankingQuestScheduleId : 0;
        this->template Push<RankingQuestRewardListScene>(Value(rewards));
    });
}

// MaxScrollIndex is the last page, inclusive: with 2, pages 1 and 2 are fetched here, the counter
// ends at 3, and 2 < 3 stops any further request.
template <class TParam, class TResponse>
void RankingQuestUserListScene<TParam, TResponse>::OnReachScrollBottom() {
    if (m_MaxScrollIndex < m_PageIndex || m_IsReachEmpty || isUpdating)
        return;
    // Set before sending, so that reaching the bottom again while the answer is on its way does
    // not ask for the same page twice.
    isUpdating = true;
    RequestUpdateList(m_PageIndex, {})->ObserveSuccess(Action<Page>(this, [this](const Page& page) {
        // An empty page ends the paging for good, even below MaxScrollIndex.
        if (!page.first || page.first->TopUsers.empty()) {
            m_IsReachEmpty = true;
            isUpdating = false;
            return;
        }
        m_ViewModel->UpdateRank(page.first->TopUsers);
        isUpdating = false;
        // Moves on only after the rows are in, so pages are appended in order and none is skipped.
        ++m_PageIndex;
    }));
    // A failed page leaves `isUpdating` set: this screen asks for no further page.
}

// Gives the page a future of its own, because it can end by two routes: the notice handler or the
// request's result. Whichever comes first completes it, and the Completed checks turn the other
// into a no-op.
template <class TParam, class TResponse>
template <class TApi, class TGroupOf>
auto RankingQuestUserListScene<TParam, TResponse>::SendPage(const Ptr<TApi>& api,
                                                            NetworkManager::NotificationHandler hook, TGroupOf groupOf)
    -> Ptr<Future<Page>> {
    const auto page = Make<Future<Page>>();
    const bool hooked = static_cast<bool>(hook);
    NetworkManager::NotificationHandler onNotice;
    if (hooked)
        onNotice = {this, [page, hook](const Ptr<Net::ApiError>& error) {
                        // The hook goes first: whoever waits for the page reads what the hook
                        // stored.
                        hook.Invoke(error);
                        if (!page->Completed())
                            page->Fail(Net::ApiResponseException(error, true));
                    }};
    const auto request = this->Request(api, std::move(onNotice));
    request->Observe(
        Action<Ptr<TResponse>, Error>(this, [page, groupOf](const Ptr<TResponse>& response, const Error& error) {
            if (page->Completed())
                return;
            // `groupOf` runs only on success, but the response may still be null there, so it must
            // cope with that.
            if (error)
                page->Fail(error);
            else
                page->Success(Page{response, groupOf(response)});
        }));
    return page;
}

// The running ranking.

auto CurrentRankingQuestUserListScene::RequestUpdateList(int32_t pageIndex, NetworkManager::NotificationHandler hook)
    -> Ptr<Future<Page>> {
    // The group comes from the opener and is captured, so the response is not consulted for it.
    // Without a group the request carries schedule id 0.
    const Ptr<Parameter> param = Param();
    const Ptr<RankingQuestGroupModel> group = param ? param->GroupModel : nullptr;
    const auto api = Make<RankingQuestActiveRankingApi>();
    api->Param->RankingQuestScheduleId = group ? group->RankingQuestScheduleId : 0;
    api->Param->ScrollIndex = pageIndex;
    return SendPage(api, std::move(hook), [group](const Ptr<RankingQuestActiveRankingResponse>&) { return group; });
}

// A schedule without an expiry offers no reward list, and neither does a missing parameter or
// group.
bool CurrentRankingQuestUserListScene::CanConfirmReward() const {
    const Ptr<Parameter> param = Param();
    return param && param->GroupModel && !param->GroupModel->IsUnlimitedExpireMission();
}

// The final ranking of a past schedule.

auto PreviousRankingQuestUserListScene::RequestUpdateList(int32_t pageIndex, NetworkManager::NotificationHandler hook)
    -> Ptr<Future<Page>> {
    // Only the id is known beforehand; the group arrives with the answer, which is why the
    // template takes it from the page.
    const Ptr<Parameter> param = Param();
    const auto api = Make<RankingQuestRankingResultApi>();
    api->Param->RankingQuestScheduleId = param ? param->RankingQuestScheduleId : 0;
    api->Param->ScrollIndex = pageIndex;
    return SendPage(api, std::move(hook), [](const Ptr<RankingQuestRankingResultResponse>& response) {
        return response ? response->RankingQuestGroup : nullptr;
    });
}

// A player's best record.

Routine RankingQuestBestRecordPartyUnitScene::OnCreateSceneImpl() {
    // No request is made here: the parameter is the tapped row's own record.
    CaptureBlur();
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    m_ViewModel = Manage(Make<RankingPlayerWindowViewModel>());
    m_ViewModel->Setup(Param());
    m_ViewModel->OnClickClose.Add(this, [this] { Complete(); });
    m_ViewModel->OnClickUnitButton.Add(this, [this](const Ptr<RankingPlayerViewModel>& row, int32_t unitNo) {
        if (row && row->Model)
            Push<PartyUnitDetailScene>(UnitDetailOf(row, unitNo));
    });
    layout->SetViewModel(m_ViewModel);
}

// The rank bands' rewards.

std::string RankingQuestRewardListScene::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::RankingQuestItemList);
}

// The request goes out while the layout is loading, and one wait covers both. The callbacks only
// store their outcome in members; the decisions come after the wait.
Routine RankingQuestRewardListScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    const auto api = Make<RankingQuestRankingRewardApi>();
    const Ptr<Parameter> param = Param();
    api->Param->CurrentRankingQuestScheduleId = param ? param->ScheduleId : 0;
    const auto request = Request(api, {this, [this](const Ptr<Net::ApiError>&) { m_IsNotification = true; }});
    request->ObserveSuccess(Action<Ptr<RankingQuestRankingRewardResponse>>(
        this, [this](const Ptr<RankingQuestRankingRewardResponse>& response) { m_Response = response; }));
    // Runs on success and failure alike; tied to success alone, it would leave the wait below
    // hanging after a failed request.
    request->Observe(Action<Error>(this, [this](const Error&) { m_RequestEnded = true; }));
    SetupOutGameHeader(HEADER_PRIORITY);
    co_await WaitUntil([this, layout] { return layout->IsLoaded() && m_RequestEnded; });
    // Unlike the leaderboard, this shows no dialog first: the event goes out at once.
    if (m_IsNotification) {
        Dispatch(RankingQuestTopScene::FORCE_UPDATE);
        co_return;
    }
    // Any other failure has had the common handling: the list stays empty.
    if (!m_Response)
        co_return;
    CaptureBlur();
    m_ViewModel = Make<RankingQuestRewardListViewModel>();
    m_ViewModel->Setup(m_Response->Rewards);
    layout->SetViewModel(m_ViewModel);
}

bool RankingQuestRewardListScene::ClickBack() {
    Complete();
    return true;
}

// The template's bodies are in this file, so a scene kind with other types needs its own line
// here. SendPage is a member template and is not covered by these lines; it is instantiated by the
// calls above.
template class RankingQuestUserListScene<CurrentRankingQuestUserListSceneParameter, RankingQuestActiveRankingResponse>;
template class RankingQuestUserListScene<PreviousRankingQuestUserListSceneParameter, RankingQuestRankingResultResponse>;

} // namespace Velk
