#pragma once

#include "app/scenes/UIScene.h"
#include "outgame/account/TitledOutGameHeader.h"

namespace Velk {

class ContactViewModel;

/// Sends an inquiry to the game's support. The chosen type decides what the form asks for.
class ContactSceneScene : public UIScene<>, public TitledOutGameHeader {
public:
    std::string Title() const override;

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
