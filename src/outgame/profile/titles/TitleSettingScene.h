#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "net/endpoints/progress/EmblemApis.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Velk {

class EmblemViewModel;
class Profile;
class TitleSettingViewModel;
struct UserEmblemModel;

/// What the title setting is opened with.
class TitleSettingSceneParameter final : public Object {
public:
    /// The profile of the opening screen.
    Ptr<Velk::Profile> Profile;
};

/// The titles of the Challenge and Event tabs: the one set now, the one selected, deciding sets or removes it, and a
/// locked one tells how to obtain it. Leaving tells the server, once, which new titles the player has looked at.
class TitleSettingScene : public UIScene<TitleSettingSceneParameter>,
                          public IRequireSharedSceneUI,
                          public IHasOutGameHeader {
public:
    using Parameter = TitleSettingSceneParameter;
    enum class Event {
        UpdateEmblem = 0
    };

    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIOutGameHeader; }
    std::string Title() const override;
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }
    bool HideUIOnPause() const override { return false; }

    /// The category's titles, from the screen's cache once they have come.
    Ptr<IFuture<std::vector<Ptr<UserEmblemModel>>>> RequestEmblemList(EmblemCategory emblemCategory);
    /// Tells of the titles looked at, then completes.
    void CompleteScene();
    void SetInteractable(bool isInteractable);

    const Ptr<TitleSettingViewModel>& ViewModel() const { return m_ViewModel; }
    const std::vector<int32_t>& CheckedIds() const { return m_CheckedIds; }

protected:
    Routine OnCreateSceneImpl() override;
    bool Escape() override;

private:
    VELK_REFLECT(TitleSettingScene);

    bool ClickBack();
    void OnClickEmblem(const Ptr<EmblemViewModel>& tile);
    void OnClickDecide();
    void OnChangeTab(EmblemCategory category);
    void UpdateCheckedIdList();

    std::map<EmblemCategory, std::vector<Ptr<UserEmblemModel>>> m_Cache;
    std::vector<int32_t> m_CheckedIds;
    Ptr<TitleSettingViewModel> m_ViewModel;
    Ptr<UIInstance> m_Layout;
    bool m_Completing = false;
};

} // namespace Velk
