/*
 * Collects a transfer code and its password and logs in with them. The view model enables the OK
 * button once every field is filled, then joins the code parts and passes them to the scene. The
 * scene sends the login with any consents it was given and announces success as an event, leaving
 * the reboot to the listener.
 */
#include "outgame/account/title/LoginPasswordInputScene.h"

#include "app/startup/consent/StartupSequence.h"
#include "engine/core/strings/Unicode.h"
#include "framework/scene/GameSceneManager.h"
#include "net/endpoints/AccountLinkApis.h"
#include "platform/attribution/TrackingWrappers.h"

namespace Velk {

VELK_REGISTER(LoginPasswordInputScene) {}

LoginPasswordInputViewModel::LoginPasswordInputViewModel() {
    // Each field is watched, since a change in any of them can enable or disable OK.
    for (auto& field : m_CodeFields) {
        field.Observe(this, [this](const std::string&) { UpdateInteractableOk(); });
    }
    m_PasswordField.Observe(this, [this](const std::string&) { UpdateInteractableOk(); });
}

void LoginPasswordInputViewModel::UpdateInteractableOk() {
    const bool codeComplete = std::ranges::all_of(m_CodeFields, [](const Property<std::string>& field) {
        // Counts UTF-16 units rather than bytes: "ABC" is 3, and so are three kana, though these
        // take nine bytes in UTF-8.
        return Unicode::Utf16Length(field.Get()) == CODE_PART_LENGTH;
    });
    m_InteractableOk.Set(codeComplete && !m_PasswordField.Get().empty());
}

void LoginPasswordInputViewModel::ClickOk() {
    // Parts are joined in field order without a separator: "ABC", "DEF", "GHI" and "JKL" give
    // "ABCDEFGHIJKL".
    std::string code;
    for (const auto& field : m_CodeFields) {
        code += field.Get();
    }
    OnClickOk(code, m_PasswordField.Get());
}

Routine LoginPasswordInputScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> layout = OpenUI("New/OutGameCommon/DialogBase_W920_H626_PasswordLogin", /*isABLoad=*/false);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    const auto viewModel = Make<LoginPasswordInputViewModel>();
    viewModel->OnClickOk.Add(this, &LoginPasswordInputScene::Login);
    viewModel->OnClickCancel.Add(this, [this] { Complete(); });
    layout->SetViewModel(viewModel);
}

void LoginPasswordInputScene::Login(const std::string& code, const std::string& password) {
    const Ptr<StartupSequenceData> data = Param()->Data;
    const auto api = Make<SnsLoginMigrationNumberApi>();
    api->Param->Code = code;
    api->Param->Password = password;
    // Without consents the request's two consent fields are left as they were constructed.
    if (data) {
        api->Param->CanTrackAd = data->AllowedTracking;
        api->Param->CanUseIp = data->AllowedIpAnalysis;
    }
    // Three states are kept apart for the attribution event: agreed, declined, and not asked
    // (nullopt).
    const std::optional<bool> tracking = data ? std::optional(data->AllowedTracking) : std::nullopt;
    Request(NetworkManager::I()->LoginRequest(api))
        ->ObserveSuccess([tracking](const Ptr<SnsLoginMigrationNumberResponse>& response) {
            VelkAttributionPluginWrapper::SendEventMigrationUserData(response->UserId, tracking);
            SceneManagement::GameSceneManagerBase::I()->Dispatch(Event::OnLogin);
        });
}

} // namespace Velk
