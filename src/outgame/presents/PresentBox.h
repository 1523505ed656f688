#pragma once

#include "data/RecordsFwd.h"
#include "net/endpoints/items/PresentApis.h"

#include <map>

namespace Velk {

class PresentBoxListItemViewModel;
class ReceiveCheck;
struct UICommonDialogItemListParam;

/// The server's pages of presents, by page number, each in the server's order.
class PresentBoxListCacheController {
public:
    using List = std::vector<Ptr<UserPresentModel>>;

    /// Replaces the page; none leaves it dropped.
    void Add(int32_t page, const WireArray<Ptr<UserPresentModel>>* presents);
    const List* GetList(int32_t page) const;
    void AddElements(int32_t page, const WireArray<Ptr<UserPresentModel>>& presents);
    void RemoveElement(int32_t page, const std::string& userPresentId);
    void Remove(int32_t page) { m_PageCacheLists.erase(page); }
    void RemoveAfter(int32_t page);
    void RemoveExcept(int32_t page);
    void Clear() { m_PageCacheLists.clear(); }

private:
    std::map<int32_t, List> m_PageCacheLists;
};

/// One tab of the present box: its cached pages, where the player stands among them and the counters.
class PresentBoxController : public Object {
public:
    /// Whenever the shown list or its counters changed.
    Action<> OnUpdateListAction;
    Action<Ptr<UICommonDialogItemListParam>> OnDialogItems;
    Action<> OnApiError;

    bool IsNeedRefresh = false;
    int32_t NowPage = 1;
    int32_t MaxPage = 1;
    int32_t TotalPresentCount = 0;
    /// Of the history: how many received presents it keeps.
    int32_t MaxCount = 0;

    /// The rows of the page shown; none while that page is not cached, when the screen is asked to fetch it.
    virtual std::optional<std::vector<Ptr<PresentBoxListItemViewModel>>> GetUserPresentViewModels() = 0;
    virtual void Destroy() { m_ListCache.Clear(); }
    virtual void UpdateListAction() { OnUpdateListAction(); }
    virtual void ApiErrorAction() { OnApiError(); }

    bool GetNeedRefresh() const { return !m_ListCache.GetList(NowPage) || IsNeedRefresh; }
    /// Page by page within the pages there are; the list is told of it also when the page stays.
    void ToPrevPage();
    void ToNextPage();
    bool IsFirstPage() const { return NowPage == 1; }
    bool IsLastPage() const { return NowPage >= MaxPage; }
    void ResetPage() { NowPage = MaxPage = 1; }
    void ClearList();
    const PresentBoxListCacheController& Cache() const { return m_ListCache; }

protected:
    PresentBoxListCacheController m_ListCache;
};

/// The presents still in the box.
class PresentBoxControllerPresent final : public PresentBoxController {
public:
    std::optional<std::vector<Ptr<PresentBoxListItemViewModel>>> GetUserPresentViewModels() override;
    Ptr<ReceiveCheck> CheckReceive(const UserPresentModel& present) const;
    /// Of every present of the page shown.
    Ptr<ReceiveCheck> CheckReceiveAll() const;

    Ptr<PresentListApi> CreatePresentBoxListApi() const;
    Ptr<PresentReceiveApi> CreatePresentBoxReceiveApi(const UserPresentModel& present) const;
    Ptr<PresentReceiveAllApi> CreatePresentBoxReiceiveAllApi() const;

    /// The page answered becomes the one shown, so that a page the server no longer has is not asked for again.
    void OnListAnswered(const PresentListResponse& answer);
    void OnReceived(const std::string& userPresentId, const PresentReceiveResponse& answer);
    /// Counts down by the presents that were sent, whichever page the server shows after them.
    void OnReceivedAll(std::size_t sent, const PresentReceiveAllResponse& answer);
};

/// The presents received, on one page.
class PresentBoxControllerHistory final : public PresentBoxController {
public:
    std::optional<std::vector<Ptr<PresentBoxListItemViewModel>>> GetUserPresentViewModels() override;
    Ptr<PresentHistoryApi> CreatePresentBoxHistroyApi() const;
    void OnHistoryAnswered(const PresentHistoryResponse& answer);
    void ClearHistory() { ClearList(); }
};

/// The present box's two tabs, the presents and their history.
class PresentBox final : public Object, public IDisposable {
public:
    VELK_MEMBER_ENUM(Type, Present = 0, History = 1);

    PresentBox();

    const Ptr<PresentBoxController>& ActiveController() const { return GetController(CurrentType); }
    const Ptr<PresentBoxController>& GetController(Type type) const;
    const Ptr<PresentBoxControllerPresent>& Presents() const { return m_Present; }
    const Ptr<PresentBoxControllerHistory>& History() const { return m_History; }
    void ChangeType(Type type);
    void Dispose() override;

    Type CurrentType = Type::Present;
    Action<> OnChangeTab;
    Action<> OnApiError;

private:
    Ptr<PresentBoxControllerPresent> m_Present = Make<PresentBoxControllerPresent>();
    Ptr<PresentBoxControllerHistory> m_History = Make<PresentBoxControllerHistory>();
    std::array<Ptr<PresentBoxController>, 2> m_Controllers{m_Present, m_History};
};

} // namespace Velk
