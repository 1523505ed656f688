#pragma once

#include "app/scenes/UIScene.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Velk {

class ContactViewModel;

/// Sends an inquiry to the game's support. The chosen type decides what the form asks for.
class ContactSceneScene : public UIScene<>, public IRequireSharedSceneUI, public IHasOutGameHeader {
public:
    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIOutGameHeader; }
    std::string Title() const override;
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }

private:
    VELK_REFLECT(ContactSceneScene);

    Routine OnCreateSceneImpl() override;
    bool Back();

    void OnClickContactType();
    void OnClickContactCategory();
    void OnClickBirthDay();
    void OnClickRegisterDate() {}
    void Submit();

    Ptr<ContactViewModel> m_ViewModel;
};

} // namespace Velk
