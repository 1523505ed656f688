/*
 * Lets the player look up a friend by personal code. The window sends its text as a Search event,
 * the scene checks the length and asks the server, and a hit leads to the profile scene, while a
 * bad code or an empty answer shows a dialog and leaves the popup open.
 */
#include "outgame/friends/AddFriendPopupScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "engine/core/format/Format.h"
#include "engine/core/strings/Unicode.h"
#include "engine/ui/widgets/InputField.h"
#include "net/endpoints/social/FriendApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/friends/FriendProfileScene.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr int LAYOUT_PRIORITY = 50;

void ShowOk(const std::string& text) {
    CommonDialogParam::Ok("", text)->Show();
}

} // namespace

VELK_REGISTER(AddFriendPopupParameter) {}
VELK_REGISTER(UIAddFriendPopup) {
    VELK_FIELDS(m_InputText);
    VELK_METHODS(Setup, OnSearch);
}
VELK_REGISTER(AddFriendPopupScene) {
    VELK_SCENE_EVENT(AddFriendPopupScene::Event::Search, OnSearch);
}

void UIAddFriendPopup::OnSearch() {
    // A missing input field sends an empty string, which the scene then rejects like any other bad
    // code.
    Dispatch(AddFriendPopupScene::Event::Search, Value(m_InputText ? m_InputText->GetText() : std::string()));
}

std::string AddFriendPopupScene::ValidatePersonalCode(const std::string& text) {
    // An empty result means the code is valid. The length counts UTF-16 units, not bytes, so a
    // character outside the basic plane counts as two.
    if (!text.empty() && Unicode::Utf16Length(text) == PERSONAL_CODE_LENGTH)
        return {};
    return Format(TextHolder::SystemTxt(TextIdSystem::InputUserNameValidateGTE), PERSONAL_CODE_LENGTH);
}

void AddFriendPopupScene::StartImpl() {
    UI()->Load(LAYOUT, /*isABLoad=*/false, LAYOUT_PRIORITY)
        ->Setup<UIAddFriendPopup>([](const Handle<UIAddFriendPopup>& window) {
            if (window)
                window->Setup();
        });
}

bool AddFriendPopupScene::OnSearch(const Value& value) {
    const std::string text = value.AsOr<std::string>({});
    // A code of the wrong length is turned away here, before any request is made.
    if (const std::string error = ValidatePersonalCode(text); !error.empty()) {
        ShowOk(error);
        return true;
    }
    const auto api = Make<FriendDetailApi>();
    api->Param->PersonalCode = text;
    NetworkManager::I()->Request(api, true)->ObserveSuccess(
        this, [this, text](const Ptr<FriendDetailResponse>& response) { OnFound(text, response); });
    return true;
}

void AddFriendPopupScene::OnFound(const std::string& personalCode, const Ptr<FriendDetailResponse>& response) {
    // A successful request can still carry no friend, which is treated as an unknown code.
    if (!response || !response->Friend) {
        ShowOk(TextHolder::SystemTxt(TextIdSystem::UserIdNotFound));
        return;
    }
    const auto parameter = Make<FriendProfileScene::Parameter>();
    parameter->PersonalId = personalCode;
    parameter->FriendDetailResponse = response;
    // The opener's callback is handed on so that the profile scene can report a change; without a
    // parameter an empty action takes its place.
    parameter->OnChangedFriendStatus =
        Param() ? Param()->OnChangedFriendStatus : Action<FriendStatus, Ptr<FriendModel>>();
    Change<FriendProfileScene>(Value(parameter));
}

} // namespace Velk
