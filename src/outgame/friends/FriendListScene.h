#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/friends/FriendList.h"
#include "outgame/friends/FriendSortFilterList.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Velk {

class FriendListViewModel;
class UIInstance;

/// The friend list, opened from the sub menu: the friends, the requests the player sent and those they received, one
/// tab each, with the player's own id to copy, the search for another player and the sort. Each row's buttons fit
/// its list: the profile and ending the friendship, withdrawing a request, or accepting or declining one; a tap on the
/// player's picture shows their detail, with the same actions.
class FriendListScene : public UIScene<>,
                        public IRequireSharedSceneUI,
                        public IHasOutGameHeader,
                        public FriendSortFilterList<FriendModel> {
public:
    using ListType = FriendListType;
    using Event = FriendListEvent;

    bool IsRequire(SharedUIType type) const override {
        return type == SharedUIType::UIOutGameHeader || type == SharedUIType::UICommonBlurBg;
    }
    std::string Title() const override;
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }

    std::string KeyName() const override { return "FriendList"; }

    const Ptr<FriendList>& Model() const { return m_FriendListModel; }
    const Ptr<FriendListViewModel>& ViewModel() const { return m_FriendListViewModel; }

protected:
    Routine OnCreateSceneImpl() override;
    void OnStartResumeScene() override;
    Ptr<ISortUI<FriendModel>> SortFilterTarget() const override;
    void ShowSortFilterCondition(const Ptr<SortFilterDirector>& director) override;

private:
    VELK_REFLECT(FriendListScene);

    Routine RequestList(int32_t listType);
    void OnChangeBaseCollection(const Ptr<FriendList>&);
    bool OnParty(const Ptr<FriendModel>& record);
    bool Unfollow(const Ptr<FriendModel>& record);
    bool CancelApplying(const Ptr<FriendModel>& record);
    bool OnApproval(const Ptr<FriendModel>& record);
    bool OnCancelRequest(const Ptr<FriendModel>& record);
    bool OnRequestFollow(const Ptr<FriendModel>& record);
    /// Asks for the player's detail and shows it; an action taken there keeps the list in step, as the profile does.
    void OnUserDetail(const Ptr<FriendModel>& record);
    bool OnEventParty(const Value& value) { return OnParty(value.AsOr<Ptr<FriendModel>>(nullptr)); }
    bool OnEventUnfollow(const Value& value) { return Unfollow(value.AsOr<Ptr<FriendModel>>(nullptr)); }
    bool OnEventCancelApplying(const Value& value) { return CancelApplying(value.AsOr<Ptr<FriendModel>>(nullptr)); }
    bool OnEventApproval(const Value& value) { return OnApproval(value.AsOr<Ptr<FriendModel>>(nullptr)); }
    bool OnEventCancelRequest(const Value& value) { return OnCancelRequest(value.AsOr<Ptr<FriendModel>>(nullptr)); }
    bool OnEventRequestFollow(const Value& value) { return OnRequestFollow(value.AsOr<Ptr<FriendModel>>(nullptr)); }
    void OnAddFriendWindow();
    void OnCopyMyId();
    bool OnClickBack();
    static void ShowOk(const std::string& text);

    Ptr<UIInstance> m_MainInstance;
    Ptr<FriendList> m_FriendListModel = Make<FriendList>();
    Ptr<FriendListViewModel> m_FriendListViewModel;
};

} // namespace Velk
