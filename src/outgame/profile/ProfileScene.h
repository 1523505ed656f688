#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Velk {

class Profile;
class ProfileViewModel;
struct UserAttributeModel;

/// The player's profile: name, id with a copy button, title, comment, the leader of the current party with its
/// status and flick skills, and the play records that the server keeps. Name, comment and title are changed here.
class ProfileScene : public UIScene<>, public IRequireSharedSceneUI, public IHasOutGameHeader {
public:
    enum class Event {
        ChangeName = 0,
        ChangeComment = 1,
        ChangeEmblem = 2,
        ShowUnitSkill = 3,
        ShowUnit = 4,
        Fetch = 5,
        ChangePublicSetting = 6
    };

    bool IsRequire(SharedUIType type) const override {
        return type == SharedUIType::UICommonBlurBg || type == SharedUIType::UIOutGameHeader;
    }
    std::string Title() const override;
    bool IsActiveHome() const override;
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }
    bool HideUIOnPause() const override { return false; }

    const Ptr<Profile>& GetProfile() const { return m_Profile; }
    const Ptr<ProfileViewModel>& ViewModel() const { return m_ProfileViewModel; }

protected:
    Routine OnCreateSceneImpl() override;
    void ResumeImpl() override;

private:
    VELK_REFLECT(ProfileScene);

    bool ChangeName();
    bool ChangeComment();
    bool ChangeEmblem();
    bool ChangePublicSetting();
    bool ShowUnitSkill();
    bool ShowUnit();
    bool UpdateEmblem();
    bool ClickBack();
    bool ClickHome();

    void SubmitName(const std::string& name);
    void SubmitComment(const std::string& comment);
    void Fetch();
    void CopyId(const std::string& id);

    Ptr<Profile> m_Profile;
    Ptr<ProfileViewModel> m_ProfileViewModel;
};

} // namespace Velk
