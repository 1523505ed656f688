/*
 * Keeps the pages of presents fetched from the server, builds the requests for them and applies
 * the answers. Each tab's controller has its own page cache, page position and counters. An answer
 * handler first brings these up to date and then fires the update action, so that listeners read
 * the new state. Reading a page of presents that is not held asks the screen for a refresh and
 * gives no rows until an answer fills the cache. The box joins the two controllers, passes on
 * their errors and tells which tab is current.
 */
#include "outgame/presents/PresentBox.h"

#include "app/dialogs/items/CommonDialogItemListScene.h"
#include "data/account/MenuRecords.h"
#include "data/registry/Database.h"
#include "framework/scene/GameSceneManager.h"
#include "outgame/presents/PresentBoxMainScene.h"
#include "outgame/presents/PresentBoxViewModels.h"
#include "outgame/presents/ReceiveCheck.h"
#include "presentation/sound/SoundManager.h"

#include <algorithm>

namespace Velk {
namespace {

constexpr int32_t RECEIVE_PRESENT_BOX = 1000027;

void PlayReceived() {
    SoundManager::PlaySEforUX(RECEIVE_PRESENT_BOX, 1, 1);
}

/// Lowers the home menu's count of presents along with the box's.
void CountDownMenu(int32_t count) {
    // The menu record may not exist, and then just the box's own counter falls.
    if (const Ptr<MenuTopModel>& menu = Database::I().GetMenuTopModel())
        menu->PresentCount -= count;
}

void Dispatch(PresentBoxMainScene::Event event, Value value = {}) {
    if (const auto scenes = SceneManagement::GameSceneManagerBase::I())
        scenes->Dispatch(Value(event), std::move(value));
}

std::vector<Ptr<PresentBoxListItemViewModel>> RowsOf(const PresentBoxListCacheController::List& presents) {
    std::vector<Ptr<PresentBoxListItemViewModel>> rows;
    for (const Ptr<UserPresentModel>& present : presents) {
        const auto row = Make<PresentBoxListItemViewModel>();
        row->Setup(present);
        rows.push_back(row);
    }
    return rows;
}

} // namespace

void PresentBoxListCacheController::Add(int32_t page, const WireArray<Ptr<UserPresentModel>>* presents) {
    // Erasing first makes a null list leave the page absent. An empty list is still stored, so the
    // page counts as held and shows no rows instead of being fetched again.
    m_PageCacheLists.erase(page);
    if (presents)
        m_PageCacheLists[page] = List(presents->begin(), presents->end());
}

// The pointer leads into the map: it survives changes to other pages, but dangles once its own
// page is removed or replaced.
const PresentBoxListCacheController::List* PresentBoxListCacheController::GetList(int32_t page) const {
    const auto found = m_PageCacheLists.find(page);
    return found != m_PageCacheLists.end() ? &found->second : nullptr;
}

void PresentBoxListCacheController::AddElements(int32_t page, const WireArray<Ptr<UserPresentModel>>& presents) {
    // A page not yet held is created here and would then pass for a complete one, so a caller with
    // only part of a page must check first that it is held.
    List& list = m_PageCacheLists[page];
    list.insert(list.end(), presents.begin(), presents.end());
}

void PresentBoxListCacheController::RemoveElement(int32_t page, const std::string& userPresentId) {
    const auto found = m_PageCacheLists.find(page);
    if (found != m_PageCacheLists.end())
        std::erase_if(found->second, [&](const Ptr<UserPresentModel>& each) {
            return each && std::string(each->UserPresentId) == userPresentId;
        });
}

void PresentBoxListCacheController::RemoveAfter(int32_t page) {
    // The given page itself stays: with pages 1, 2, 3 and 5 held, a call with 2 drops 3 and 5.
    m_PageCacheLists.erase(m_PageCacheLists.upper_bound(page), m_PageCacheLists.end());
}

void PresentBoxListCacheController::RemoveExcept(int32_t page) {
    std::erase_if(m_PageCacheLists, [page](const auto& entry) { return entry.first != page; });
}

void PresentBoxController::ToPrevPage() {
    // The inner max keeps the upper bound at 1 or more when the server reports 0 pages, as clamp
    // needs bounds in order. From page 1 the step gives 0 and is held at 1.
    NowPage = std::clamp(NowPage - 1, 1, std::max(MaxPage, 1));
    UpdateListAction();
}

void PresentBoxController::ToNextPage() {
    NowPage = std::clamp(NowPage + 1, 1, std::max(MaxPage, 1));
    UpdateListAction();
}

// Fires no update and leaves TotalPresentCount as it was.
void PresentBoxController::ClearList() {
    m_ListCache.Clear();
    ResetPage();
}

std::optional<std::vector<Ptr<PresentBoxListItemViewModel>>> PresentBoxControllerPresent::GetUserPresentViewModels() {
    const PresentBoxListCacheController::List* list = m_ListCache.GetList(NowPage);
    if (!list) {
        Dispatch(PresentBoxMainScene::Event::RefreshList);
        return std::nullopt;
    }
    return RowsOf(*list);
}

Ptr<ReceiveCheck> PresentBoxControllerPresent::CheckReceive(const UserPresentModel& present) const {
    const Ptr<GeneralItemModel>& item = present.GeneralItem;
    // A present without an item counts as expired and is never passed to the check.
    const ReceiveStatus status = item ? ReceiveCheck::Check(*item, present.ExpireAt) : ReceiveStatus::Expired;
    return Make<ReceiveCheck>(Make<ReceiveCheck::Data>(std::string(present.UserPresentId), status, item));
}

Ptr<ReceiveCheck> PresentBoxControllerPresent::CheckReceiveAll() const {
    std::vector<Ptr<ReceiveCheck::Data>> entries;
    if (const PresentBoxListCacheController::List* list = m_ListCache.GetList(NowPage)) {
        for (const Ptr<UserPresentModel>& present : *list) {
            if (present)
                entries.push_back(CheckReceive(*present)->Entries().front());
        }
    }
    return Make<ReceiveCheck>(std::move(entries));
}

Ptr<PresentListApi> PresentBoxControllerPresent::CreatePresentBoxListApi() const {
    const auto api = Make<PresentListApi>();
    api->Param->Refresh = true;
    api->Param->DisplayPage = NowPage;
    return api;
}

Ptr<PresentReceiveApi> PresentBoxControllerPresent::CreatePresentBoxReceiveApi(const UserPresentModel& present) const {
    const auto api = Make<PresentReceiveApi>();
    api->Param->UserPresentId = present.UserPresentId;
    api->Param->CurrentPage = NowPage;
    return api;
}

Ptr<PresentReceiveAllApi> PresentBoxControllerPresent::CreatePresentBoxReiceiveAllApi() const {
    const auto api = Make<PresentReceiveAllApi>();
    if (const PresentBoxListCacheController::List* list = m_ListCache.GetList(NowPage)) {
        for (const Ptr<UserPresentModel>& present : *list) {
            // The ids come from the cached page, so a page that is not held gives a request with
            // no ids.
            if (present)
                api->Param->UserPresentIds.push_back(present->UserPresentId);
        }
    }
    api->Param->CurrentPage = NowPage;
    return api;
}

void PresentBoxControllerPresent::OnListAnswered(const PresentListResponse& answer) {
    // Stored under the page answered, not the one asked for: if page 4 was asked for and the
    // answer is page 3 of 3, page 3 is cached and becomes current.
    m_ListCache.Add(answer.DisplayPage, &answer.UserPresents);
    TotalPresentCount = answer.PresentCount;
    MaxPage = answer.TotalPage;
    if (answer.DisplayPage >= 1)
        NowPage = answer.DisplayPage;
    UpdateListAction();
}

void PresentBoxControllerPresent::OnReceived(const std::string& userPresentId, const PresentReceiveResponse& answer) {
    if (answer.ReceiveStatus == ReceiveStatus::Received)
        PlayReceived();
    // Set before the cache is touched, since the steps below all work on the page the server now
    // shows.
    NowPage = answer.DisplayPage;
    MaxPage = answer.TotalPage;
    TotalPresentCount -= 1;
    CountDownMenu(1);
    // A page shown that is not held is fetched whole: the presents that move up are only the end of it.
    if (m_ListCache.GetList(NowPage)) {
        m_ListCache.RemoveElement(NowPage, userPresentId);
        m_ListCache.AddElements(NowPage, answer.NextUserPresents);
    }
    // Taking one present out shifts those behind it up by one, so later cached pages no longer
    // match the server's. Earlier pages keep their content.
    m_ListCache.RemoveAfter(NowPage);
    UpdateListAction();
}

void PresentBoxControllerPresent::OnReceivedAll(std::size_t sent, const PresentReceiveAllResponse& answer) {
    if (std::ranges::find(answer.ReceiveStatuses, ReceiveStatus::Received) != answer.ReceiveStatuses.end())
        PlayReceived();
    NowPage = answer.DisplayPage;
    MaxPage = answer.TotalPage;
    // Counts what was sent, not what was received: with 10 sent and 8 received, both counters fall
    // by 10.
    const auto count = static_cast<int32_t>(sent);
    TotalPresentCount -= count;
    CountDownMenu(count);
    // Here the answer's presents replace the page whole, unlike after a single receipt, where they
    // are appended to it.
    m_ListCache.Add(NowPage, &answer.NextUserPresents);
    m_ListCache.RemoveExcept(NowPage);
    UpdateListAction();
}

std::optional<std::vector<Ptr<PresentBoxListItemViewModel>>> PresentBoxControllerHistory::GetUserPresentViewModels() {
    // A miss only returns none; unlike the presents tab, it dispatches no refresh.
    const PresentBoxListCacheController::List* list = m_ListCache.GetList(1);
    if (!list)
        return std::nullopt;
    return RowsOf(*list);
}

Ptr<PresentHistoryApi> PresentBoxControllerHistory::CreatePresentBoxHistroyApi() const {
    return Make<PresentHistoryApi>();
}

void PresentBoxControllerHistory::OnHistoryAnswered(const PresentHistoryResponse& answer) {
    // MaxPage is not set from this answer, so it stays 1 and paging holds NowPage at 1, the page
    // the rows are read from.
    m_ListCache.Add(NowPage, &answer.UserPresents);
    TotalPresentCount = static_cast<int32_t>(answer.UserPresents.size());
    MaxCount = answer.MaxCount;
    UpdateListAction();
    IsNeedRefresh = false;
}

PresentBox::PresentBox() {
    m_Present->OnDialogItems.Add(this, [](const Ptr<UICommonDialogItemListParam>& param) {
        Dispatch(PresentBoxMainScene::Event::OpenCommonItemList, Value(param));
    });
    for (const Ptr<PresentBoxController>& controller : m_Controllers)
        controller->OnApiError.Add(this, [this] { OnApiError(); });
}

const Ptr<PresentBoxController>& PresentBox::GetController(Type type) const {
    // The enum value is the index, so the array must keep the order of Type; a value outside it
    // throws.
    return m_Controllers.at(static_cast<std::size_t>(type));
}

void PresentBox::ChangeType(Type type) {
    // Set before the event, so that listeners asking for the active controller get the new tab.
    // The event fires even if the tab is unchanged.
    CurrentType = type;
    OnChangeTab();
}

void PresentBox::Dispose() {
    // Empties the caches but keeps the controllers, their page numbers and their counters.
    for (const Ptr<PresentBoxController>& controller : m_Controllers)
        controller->Destroy();
}

} // namespace Velk
