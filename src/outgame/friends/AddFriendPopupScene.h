#pragma once

#include "app/dialogs/PopupScene.h"
#include "app/sceneui/UIWindowBase.h"
#include "net/endpoints/social/FriendApis.h"

namespace Engine {
class InputField;
}

namespace Velk {

/// What the add-friend pop-up hands on to the profile it opens: told of each confirmed status change with the
/// player's record, so that the list underneath keeps in step.
struct AddFriendPopupParameter : Object {
    Action<FriendStatus, Ptr<FriendModel>> OnChangedFriendStatus;
};

/// The pop-up's window: the field for the player id and the search button.
class UIAddFriendPopup : public UIWindowBase {
public:
    void Setup() {}
    /// Asks the screen to look up the id typed in the field.
    void OnSearch();

private:
    VELK_REFLECT(UIAddFriendPopup);

    Handle<Engine::InputField> m_InputText;
};

/// Looks up another player by the nine-character id that players exchange. A found player's profile replaces the
/// pop-up, where a friend request can be sent; an unknown id, or one of the wrong length, is said so in a dialog.
class AddFriendPopupScene : public PopupScene<AddFriendPopupParameter> {
public:
    using Parameter = AddFriendPopupParameter;
    VELK_MEMBER_ENUM(Event, Share = 0, Search = 1);

    static constexpr const char* LAYOUT = "New/OutGameMenu/Profile/UIAddFriendPopup_new";
    static constexpr int PERSONAL_CODE_LENGTH = 9;

    /// What is wrong with a typed id before it is sent, or the empty text.
    static std::string ValidatePersonalCode(const std::string& text);

    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }

protected:
    void StartImpl() override;

private:
    VELK_REFLECT(AddFriendPopupScene);

    bool OnSearch(const Value& value);
    void OnFound(const std::string& personalCode, const Ptr<FriendDetailResponse>& response);
};

} // namespace Velk
