#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/header/IHasOutGameHeader.h"
#include "outgame/lists/icons/ElementValueViewModel.h"

namespace Velk {

class PresentBox;
class PresentBoxTopViewModel;
class UIOutGameHeaderController;
struct UserPresentModel;

/// The present box, from the sub menu: the presents waiting for the player page by page, received one by one or a
/// page at once after a check of their expiry and the player's storage, and the history of those received.
class PresentBoxMainScene : public UIScene<>, public IRequireSharedSceneUI, public IHasOutGameHeader {
public:
    VELK_MEMBER_ENUM(Event, ChangeList = 0, OpenCommonItemList = 1, RefreshList = 2);

    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIOutGameHeader; }
    std::string Title() const override;
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        using enum UIOutGameHeaderViewModel::FrameType;
        return type == Title || type == Money || type == Exp;
    }

    const Ptr<PresentBox>& Box() const { return m_PresentBox; }
    const Ptr<PresentBoxTopViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    void StartImpl() override;
    void FinishImpl() override;

private:
    VELK_REFLECT(PresentBoxMainScene);

    bool OpenCommonItemList(const Value& parameter);
    bool OnRefreshList();
    bool OnClickBack();
    void RefreshList();
    void Receive(const Ptr<UserPresentModel>& present);
    void ReceiveAll();
    void ShowReceived() const;
    static void ShowError(const std::string& text);

    Ptr<PresentBox> m_PresentBox;
    Ptr<PresentBoxTopViewModel> m_ViewModel;
    Ptr<ElementValueViewModel> m_BGViewModel;
};

} // namespace Velk
