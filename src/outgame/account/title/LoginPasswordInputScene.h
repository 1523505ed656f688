#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/dialogs/PopupScene.h"

namespace Velk {

class StartupSequenceData;

/// The transfer code in four parts of three characters, and its password.
class LoginPasswordInputViewModel : public VelkViewModel {
public:
    static constexpr int CODE_PART_LENGTH = 3;

    LoginPasswordInputViewModel();

    bool InteractableOk() const { return m_InteractableOk.Get(); }

    VELK_EVENT(ClickOk);
    VELK_EVENT(ClickCancel) { OnClickCancel(); }

    /// With the code, its parts joined, and the password.
    Action<std::string, std::string> OnClickOk;
    Action<> OnClickCancel;

private:
    void UpdateInteractableOk();

    std::array<Property<std::string>, 4> m_CodeFields{{
        {this, "CodeField_1"},
        {this, "CodeField_2"},
        {this, "CodeField_3"},
        {this, "CodeField_4"},
    }};
    Property<std::string> m_PasswordField{this, "PasswordField"};
    Property<bool> m_InteractableOk{this, "InteractableOk"};
};

struct LoginPasswordInputSceneParameter final : Object {
    /// The consents collected on the title's account menu; none sends no consent.
    Ptr<StartupSequenceData> Data;
};

/// Logs in to the account of a transfer code. A success is announced with Event::OnLogin, and the popup stays for
/// whoever reboots the game; a refusal leaves it open with what was typed.
class LoginPasswordInputScene : public PopupScene<LoginPasswordInputSceneParameter> {
public:
    using Parameter = LoginPasswordInputSceneParameter;
    VELK_MEMBER_ENUM(Event, OnLogin = 0);

    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }

private:
    VELK_REFLECT(LoginPasswordInputScene);

    Routine OnCreateSceneImpl() override;
    void Login(const std::string& code, const std::string& password);
};

} // namespace Velk
