/*
 * Declares what the present box's layout binds to, in three levels: a row, a tab's page of rows,
 * and the two tabs together. Data flows down from the controllers into properties, and clicks flow
 * up as events, which either call the controller or raise an action for the scene. The view models
 * send no requests themselves.
 */
#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "outgame/lists/emblems/EmblemViewModel.h"
#include "outgame/presents/PresentBox.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

/// One present of a list: its item and count, or the plate and name of the title it gives, its description and, while
/// it waits, how long it has left.
class PresentBoxListItemViewModel final : public VelkViewModel {
public:
    // {0} takes the item's name and {1} its count; titles are shown without it.
    static constexpr const char* FORMAT_NAME = "{0}×{1}";

    /// None shows an empty row.
    void Setup(const Ptr<UserPresentModel>& present);
    // Null for an empty row, which is how the Receive event recognises one.
    const Ptr<UserPresentModel>& UserPresentModel() const { return m_UserPresentModel; }
    std::string ItemName() const { return m_ItemName.Get(); }
    std::string RemainDayText() const { return m_RemainDayText.Get(); }
    bool IsTimeLimit() const { return m_IsTimeLimit.Get(); }
    bool IsEmblem() const { return m_IsEmblem.Get(); }
    Ptr<EmblemViewModel> Emblem() const { return m_Emblem.Get(); }
    Ptr<ThumbnailViewModel> Thumbnail() const { return m_Thumbnail.Get(); }

private:
    Property<bool> m_IsNoItem{this, "IsNoItem"};
    Property<bool> m_IsEmblem{this, "IsEmblem"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_Thumbnail{this, "Thumbnail"};
    // Starts out with a plate of its own, so Emblem() has an object to give before Setup has run.
    DisposableProperty<Ptr<EmblemViewModel>> m_Emblem{this, "Emblem", Make<EmblemViewModel>()};
    Property<std::string> m_ItemName{this, "ItemName"};
    Property<std::string> m_Description{this, "Description"};
    Property<bool> m_IsReceived{this, "IsReceived"};
    Property<bool> m_IsTimeLimit{this, "IsTimeLimit"};
    // Written only for a waiting present with a time limit, so it means something only while
    // IsTimeLimit is true.
    Property<std::string> m_RemainDayText{this, "RemainDayText"};
    // The type is qualified because the accessor of the same name hides it inside this class.
    Ptr<Velk::UserPresentModel> m_UserPresentModel;
};

/// One tab: its page of presents, the pager and whether anything can be received.
class PresentBoxContentsViewModel final : public VelkViewModel {
public:
    // Must run before the paging events or UpdateList, as all of them use the controller without a
    // check.
    void Setup(const Ptr<PresentBoxController>& controller);
    /// Shows the controller's page, unless it is not cached yet.
    void UpdateList();
    const auto& Presents() const { return m_Presents; }
    std::string PagerText() const { return m_PagerText.Get(); }
    bool CanReceive() const { return m_CanReceive.Get(); }
    bool HasPresent() const { return m_HasPresent.Get(); }

    // Paging only tells the controller. The rows and the pager change when UpdateList runs, not
    // here.
    VELK_EVENT(PagePrev) { m_Controller->ToPrevPage(); }
    VELK_EVENT(PageNext) { m_Controller->ToNextPage(); }

private:
    Property<int32_t> m_NumberOfPresents{this, "NumberOfPresents"};
    Property<std::string> m_HistoryMaxCountText{this, "HistoryMaxCountText"};
    DisposableCollection<PresentBoxListItemViewModel> m_Presents{this, "Presents"};
    Property<std::string> m_PagerText{this, "PagerText"};
    Property<bool> m_IsFirstPage{this, "IsFirstPage"};
    Property<bool> m_IsLastPage{this, "IsLastPage"};
    Property<bool> m_CanReceive{this, "CanReceive"};
    // Starts as true, so the tab does not claim to be empty before the first list has arrived.
    Property<bool> m_HasPresent{this, "HasPresent", true};
    Ptr<PresentBoxController> m_Controller;
};

/// The present box's two tabs and what their rows ask for.
class PresentBoxTopViewModel final : public VelkViewModel {
public:
    void Setup(const Ptr<PresentBox>& box);
    int32_t Tab() const { return m_Tab.Get(); }
    const Ptr<PresentBoxContentsViewModel>& PresentContents() const { return m_PresentContents; }
    const Ptr<PresentBoxContentsViewModel>& HistoryContents() const { return m_HistoryContents; }

    // Carries the present of the clicked row. The listener decides whether it can be received;
    // this class checks neither expiry nor storage.
    Action<Ptr<UserPresentModel>> OnReceive;
    Action<> OnReceiveAll;
    Action<> OnUpdateAttribute;

    // A missing row or one without a present is dropped here, so listeners get a present that
    // exists.
    VELK_EVENT(Receive, const Ptr<PresentBoxListItemViewModel>& row) {
        if (row && row->UserPresentModel())
            OnReceive(row->UserPresentModel());
    }
    VELK_EVENT(ReceiveAll) { OnReceiveAll(); }
    VELK_EVENT(ClickTab, int32_t index);
    void UpdateAttribute() { OnUpdateAttribute(); }

private:
    Property<int32_t> m_InitialTab{this, "InitialTab"};
    Property<int32_t> m_Tab{this, "Tab"};
    // The properties expose the same two objects that the plain pointers below hold; Setup fills
    // both, and they must be replaced together.
    DisposableProperty<Ptr<PresentBoxContentsViewModel>> m_PresentContentsProperty{this, "PresentContentsViewModel"};
    DisposableProperty<Ptr<PresentBoxContentsViewModel>> m_HistoryContentsProperty{this, "HistoryContentsViewModel"};
    Ptr<PresentBoxContentsViewModel> m_PresentContents;
    Ptr<PresentBoxContentsViewModel> m_HistoryContents;
    Ptr<PresentBox> m_Model;
};

} // namespace Velk
