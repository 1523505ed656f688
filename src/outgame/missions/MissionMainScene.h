#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "data/account/AccountEnums.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Velk {

class MissionTopViewModel;
class Missions;
class ReceiveCheck;
struct MissionModel;

/// The tab that the mission screen opens on.
class MissionMainSceneParameter final : public Object {
public:
    Velk::MissionType MissionType = Velk::MissionType::Daily;
};

/// The player's daily, weekly, normal and event missions under four tabs: a completed mission's reward, or all of
/// the tab's, is checked against its expiry and the storage, then claimed.
class MissionMainScene : public UIScene<MissionMainSceneParameter>,
                         public IRequireSharedSceneUI,
                         public IHasOutGameHeader {
public:
    using Parameter = MissionMainSceneParameter;
    VELK_MEMBER_ENUM(Event, Refresh = 0);
    static constexpr const char* LAYOUT = "New/Mission/UIMissionMain";

    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIOutGameHeader; }
    std::string Title() const override;
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }
    bool HideUIOnPause() const override { return false; }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }

    const Ptr<Missions>& Model() const { return m_Missions; }
    const Ptr<MissionTopViewModel>& ViewModel() const { return m_ViewModel; }

    /// Asks for the list again.
    void Refresh();
    bool OpenCommonItemList(const Value& parameter);

protected:
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(MissionMainScene);

    void OnReceive(const Ptr<MissionModel>& mission);
    void OnReceiveAll();
    /// Stops with the check's message when nothing can be claimed.
    bool CanReceive(const ReceiveCheck& check) const;
    void ShowReceived(const ReceiveCheck& check);
    bool OnRefresh();
    bool ClickBack();

    Ptr<Missions> m_Missions;
    Ptr<MissionTopViewModel> m_ViewModel;
};

} // namespace Velk
