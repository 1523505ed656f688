/*
 * Runs the screen of the player's own profile. OnCreateSceneImpl builds a Profile from the
 * attribute and unit held by UserManager, then sets up a ProfileViewModel on it and binds that to
 * the layout. The view model's buttons pass ProfileScene::Event values to the Profile, and the
 * handlers registered here open the matching dialog or scene. A change that succeeds ends in
 * Fetch, which gives the Profile the attribute again. The Profile is therefore the state that this
 * scene, its view model and the title screen share.
 */
#include "outgame/profile/ProfileScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/dialogs/input/InputFieldDialogScene.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "app/text/TextReplacers.h"
#include "data/account/UserAttributeModel.h"
#include "data/party/UserPartyModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "net/endpoints/UserApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/profile/Profile.h"
#include "outgame/profile/ProfilePartyUnitSkillDetailScene.h"
#include "outgame/profile/ProfileViewModel.h"
#include "outgame/profile/titles/TitleSettingScene.h"
#include "outgame/profile/userdetail/PublicSettingScene.h"
#include "outgame/units/unitdetail/ProfilePartyUnitDetailScene.h"
#include "platform/native/NativeUtil.h"
#include "presentation/sound/SoundManager.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr const char* LAYOUT = "New/OutGameMenu/Profile/UIProfileTop_new_2";
constexpr int HEADER_PRIORITY = 100;
constexpr int BLUR_PRIORITY = -2;
constexpr int LAYOUT_PRIORITY = 50;
constexpr int32_t OPEN_SOUND_ID = 1000012;
/// The unit that the profile shows: the leader of the current party.
constexpr int32_t SHOWN_UNIT_NO = 1;

// Looked up anew on each call instead of being kept in the scene, so handlers compare and show
// what UserManager holds at that moment. Null when there is no UserManager, which callers have to
// handle.
Ptr<UserAttributeModel> MyAttribute() {
    return UserManager::IsValid() ? UserManager::I()->My()->Attribute() : nullptr;
}

// Null without a UserManager or a current party. ShowUnitSkill and ShowUnit call this again when
// they open their scenes, so they do not depend on the unit that the Profile was set up with.
Ptr<UserPartyUnitModel> ShownUnit() {
    const Ptr<UserPartyModel> party = UserManager::IsValid() ? UserManager::I()->My()->GetCurrentParty() : nullptr;
    return party ? party->GetPartyUnitByNo(SHOWN_UNIT_NO) : nullptr;
}

/// The server keeps the play records of a signed-in player only.
bool CanAskForRecords() {
    return NetworkManager::IsValid() && NetworkManager::I()->IsAuthenticated();
}

} // namespace

VELK_REGISTER(ProfileScene) {
    VELK_SCENE_EVENT(ProfileScene::Event::ChangeName, ChangeName);
    VELK_SCENE_EVENT(ProfileScene::Event::ChangeComment, ChangeComment);
    VELK_SCENE_EVENT(ProfileScene::Event::ChangeEmblem, ChangeEmblem);
    VELK_SCENE_EVENT(ProfileScene::Event::ChangePublicSetting, ChangePublicSetting);
    VELK_SCENE_EVENT(ProfileScene::Event::ShowUnitSkill, ShowUnitSkill);
    VELK_SCENE_EVENT(ProfileScene::Event::ShowUnit, ShowUnit);
    VELK_SCENE_EVENT(TitleSettingScene::Event::UpdateEmblem, UpdateEmblem);
    VELK_SCENE_EVENT("ClickBack", ClickBack);
    VELK_SCENE_EVENT("ClickHome", ClickHome);
}

std::string ProfileScene::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::Profile);
}

// Pairs with ClickHome: the home button is off on standalone Windows, the one platform where
// ClickHome closes this scene itself.
bool ProfileScene::IsActiveHome() const {
    return !PlatformUtility::IsStandaloneWin;
}

// The order matters: the Profile must have its attribute and unit before the view model's Setup,
// which reads both at once, and the view model must exist before the records' answer can fill it.
Routine ProfileScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> header = SetupOutGameHeader(HEADER_PRIORITY);
    GetSharedUI(SharedUIType::UICommonBlurBg, BLUR_PRIORITY);
    m_Profile = Make<Profile>();
    m_Profile->Setup(MyAttribute(), ShownUnit());
    m_Profile->onCopyIdButton.Add(this, &ProfileScene::CopyId);
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    m_ProfileViewModel = Manage(Make<ProfileViewModel>());
    m_ProfileViewModel->Setup(m_Profile);
    // The screen's own part comes in as it opens, so that a screen closing above it later finds it shown.
    m_ProfileViewModel->ShowHeader();
    m_ProfileViewModel->OnClickClose.Add(this, [this] { Escape(); });
    layout->SetViewModel(m_ProfileViewModel);
    // The records are not waited for. The screen opens without them, and the lists are filled when
    // the answer arrives; when no request is made, or it fails, they stay empty.
    if (CanAskForRecords()) {
        const auto answer = Request(m_Profile->CreateUserDetailApi());
        answer->ObserveSuccess(this, [this, answer] {
            if (const Ptr<UserDetailResponse> response = answer->GetValue())
                m_ProfileViewModel->CreateRecordListItem(
                    {response->PlayRecordGroups.begin(), response->PlayRecordGroups.end()});
        });
    }
    // Holds the scene's creation back until both layouts are loaded, so the opening sound does not
    // play ahead of the picture. A null header counts as loaded, otherwise the wait would never
    // end.
    co_await WaitUntil([layout, header] { return layout->IsLoaded() && (!header || header->IsLoaded()); });
    SoundManager::PlaySEforUX(OPEN_SOUND_ID, 1, 1, false);
}

// Brings back what ShowUnit hid. The view model is null until OnCreateSceneImpl has made it, hence
// the check.
void ProfileScene::ResumeImpl() {
    if (m_ProfileViewModel)
        m_ProfileViewModel->ShowHeader();
}

// The dialog starts from the current name, or from an empty text when there is no attribute.
// GameManager's check judges the input, and the entered name goes on to SubmitName.
bool ProfileScene::ChangeName() {
    const Ptr<UserAttributeModel> attribute = MyAttribute();
    PushIfActive<InputFieldDialogScene>(Make<InputFieldDialogScene::Parameter>(
        TextHolder::SystemTxt(TextIdSystem::InputUserName), attribute ? std::string(attribute->Name) : std::string(),
        true, true, [](std::string name) { return GameManager::OnValidateNameInput(name); },
        Action<std::string, Action<>>(this, [this](std::string name, Action<>) { SubmitName(name); })));
    return false;
}

bool ProfileScene::ChangeComment() {
    const Ptr<UserAttributeModel> attribute = MyAttribute();
    PushIfActive<InputFieldDialogScene>(Make<InputFieldDialogScene::Parameter>(
        TextHolder::SystemTxt(TextIdSystem::InputComment), attribute ? std::string(attribute->Message) : std::string(),
        true, true, [](std::string comment) { return InputFieldDialogScene::ValidateComment(comment); },
        Action<std::string, Action<>>(this, [this](std::string comment, Action<>) { SubmitComment(comment); })));
    return false;
}

// An unchanged name ends here: with "Mika" stored and "Mika" entered, there is no request and no
// completion dialog. Without an attribute there is nothing to compare with, so the request is
// sent.
void ProfileScene::SubmitName(const std::string& name) {
    const Ptr<UserAttributeModel> attribute = MyAttribute();
    if (attribute && std::string(attribute->Name) == name)
        return;
    const auto api = Make<UserChangeNameApi>();
    api->Param->Name = name;
    // Only a success shows the completion dialog and refreshes the profile; after a failure the
    // Profile keeps the attribute it had.
    Request(api)->ObserveSuccess(this, [this] {
        CommonDialogParam::Ok(TextHolder::SystemTxt(TextIdSystem::InputUserNameComplete))->Show();
        Fetch();
    });
}

// Follows the same path as SubmitName, including the early return for an unchanged text. The new
// comment reaches the label through Fetch, the Profile's onUpdateAttribute and the view model's
// UpdateComment.
void ProfileScene::SubmitComment(const std::string& comment) {
    const Ptr<UserAttributeModel> attribute = MyAttribute();
    if (attribute && std::string(attribute->Message) == comment)
        return;
    const auto api = Make<UserChangeMessageApi>();
    api->Param->Message = comment;
    Request(api)->ObserveSuccess(this, [this] {
        CommonDialogParam::Ok(TextHolder::SystemTxt(TextIdSystem::InputCommentComplete))->Show();
        Fetch();
    });
}

// Sends no request, despite its name: it hands the attribute already held by UserManager to the
// Profile, whose listeners then update the screen.
void ProfileScene::Fetch() {
    m_Profile->Update(MyAttribute());
}

void ProfileScene::CopyId(const std::string& id) {
    NivoraNative::NativeUtil::CopyToClipboard(id);
    CommonDialogParam::Ok(std::string(), TextHolder::SystemTxt(TextIdSystem::CopyPlayerID))->Show();
}

// The title screen gets this scene's own Profile, not a new one. Its UpdateEmblem event comes back
// to the handler below, which refreshes that Profile.
bool ProfileScene::ChangeEmblem() {
    const auto parameter = Make<TitleSettingScene::Parameter>();
    parameter->Profile = m_Profile;
    PushIfActive<TitleSettingScene>(parameter);
    return false;
}

// The settings screen starts from the privacy settings in the attribute, so without an attribute
// it is not opened.
bool ProfileScene::ChangePublicSetting() {
    const Ptr<UserAttributeModel> attribute = MyAttribute();
    if (!attribute)
        return false;
    const auto parameter = Make<PublicSettingScene::Parameter>();
    parameter->PrivacySettings = attribute->PrivacySettings;
    PushIfActive<PublicSettingScene>(parameter);
    return false;
}

bool ProfileScene::ShowUnitSkill() {
    const auto parameter = Make<ProfilePartyUnitSkillDetailScene::Parameter>();
    parameter->model = ShownUnit();
    PushIfActive<ProfilePartyUnitSkillDetailScene>(parameter);
    return false;
}

// The header part is hidden before the unit's detail opens, and ResumeImpl shows it again when
// this scene resumes. ShowUnitSkill has no such step and leaves the header part as it is.
bool ProfileScene::ShowUnit() {
    m_ProfileViewModel->HideHeader();
    const auto parameter = Make<ProfilePartyUnitDetailScene::Parameter>();
    parameter->UserPartyUnitModel = ShownUnit();
    PushIfActive<ProfilePartyUnitDetailScene>(parameter);
    return false;
}

bool ProfileScene::UpdateEmblem() {
    Fetch();
    return false;
}

// Closes the scene only while it is active, but returns true in either case.
bool ProfileScene::ClickBack() {
    if (IsActive())
        Escape();
    return true;
}

// On other platforms this returns false and leaves the scene open; on standalone Windows it
// completes the scene and returns true.
bool ProfileScene::ClickHome() {
    if (!PlatformUtility::IsStandaloneWin)
        return false;
    Complete();
    return true;
}

} // namespace Velk
