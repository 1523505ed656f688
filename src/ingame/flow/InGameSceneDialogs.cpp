/*
 * Opens the dialogs and detail popups that scene events ask for, puts up the free-walk tutorial's
 * gamepad guide and carries the renaming of a mount monster through to the server. The event
 * handlers return true even when nothing could be opened. The detail popups go through
 * PushIfNotTutorial, and some have their button flags narrowed first. A rename lives in
 * m_ChangeMountMonsterNameParam from the opening of its dialog to the successful answer, so the
 * scene keeps one rename at a time and a new request replaces the old one.
 */
#include "app/dialogs/CommonDialogParam.h"
#include "app/dialogs/input/InputFieldDialogScene.h"
#include "app/input/pad/GamePadControllInfo.h"
#include "app/input/pad/UIPadInput.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "engine/core/strings/Strings.h"
#include "episode/EpisodeScene.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/popups/GeneralItemModelDetailParameter.h"
#include "ingame/quests/QuestManager.h"
#include "net/endpoints/farm/MountMonsterApis.h"
#include "net/endpoints/tutorial/TutorialFarmApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/quests/menu/QuestMenuPopupScene.h"
#include "outgame/thumbnails/ItemDetailDialogScene.h"
#include "outgame/tutorial/TutorialController.h"
#include "outgame/tutorial/UITutorial.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "text/TextHolder.h"

namespace Velk {

bool InGameScene::ShowQuestMenuPopupDialog(const Value& param) {
    Push<QuestMenuPopupScene>(param);
    return true;
}

bool InGameScene::OpenEpisode(const Value& param) {
    Push<EpisodeScene>(param);
    return true;
}

// The detail popups that lists, thumbnails and screens ask for. Screens above may have filled the parameter's list
// before the event reached the bottom of the stack; here the buttons are fitted to the situation.

namespace {

// Without a quest manager this is false, and the home button stays as the requester set it.
bool IsQuestStart() {
    return QuestManager::IsValid() && QuestManager::I()->IsQuestStart();
}

// The declared type of the info need not carry the owner flag, so the object itself is asked. A
// missing info and an info without the flag both give null, which FitEquipmentDetailPop treats as
// not the player's own.
template <class TParam>
const IHasMyItemFlag* OwnerFlagOf(const TParam& param) {
    const auto info = param.Info();
    return info ? dynamic_cast<const IHasMyItemFlag*>(info.Get()) : nullptr;
}

} // namespace

// Flags are only ever cleared here. A request with isExistFavorite false keeps it false even for
// the player's own monster, and one with true loses it when the info is missing or belongs to
// someone else.
void InGameScene::FitMountMonsterDetailPop(DetailPopParameterMountMonster& param, bool isQuestStart) {
    if (isQuestStart)
        param.isExistHome = false;
    const Ptr<MountMonsterInfo> info = param.Info();
    const bool isMine = info && info->IsMyItem();
    param.isExistChangeNickName = param.isExistChangeNickName && isMine;
    param.isExistFavorite = param.isExistFavorite && isMine;
}

// Takes the owner flag apart from the parameter because option monsters, weapons and accessories
// each have their own parameter type and share only this base.
void InGameScene::FitEquipmentDetailPop(DetailPopParameterBase& param, const IHasMyItemFlag* info, bool isQuestStart) {
    if (isQuestStart)
        param.isExistHome = false;
    param.isExistFavorite = param.isExistFavorite && info && info->IsMyItem();
}

bool InGameScene::OnShowCharacterDetailPopup(const Value& param) {
    PushIfNotTutorial<PartyDetailPopupSceneCharacter>(param);
    return true;
}

bool InGameScene::OnShowMountMonsterDetailPopup(const Value& param) {
    // The popup parameter is changed in place before the push, so the scene that opens receives
    // the fitted flags through the same value.
    if (const auto popup = param.As<Ptr<DetailPopParameterMountMonster>>())
        FitMountMonsterDetailPop(*popup, IsQuestStart());
    PushIfNotTutorial<PartyDetailPopupSceneMountMonster>(param);
    return true;
}

bool InGameScene::OnShowOptionMonsterDetailPopup(const Value& param) {
    if (const auto popup = param.As<Ptr<DetailPopParameterOptionMonster>>())
        FitEquipmentDetailPop(*popup, OwnerFlagOf(*popup), IsQuestStart());
    PushIfNotTutorial<PartyDetailPopupSceneOptionMonster>(param);
    return true;
}

bool InGameScene::OnShowWeaponDetailPopup(const Value& param) {
    if (const auto popup = param.As<Ptr<DetailPopParameterWeapon>>())
        FitEquipmentDetailPop(*popup, OwnerFlagOf(*popup), IsQuestStart());
    PushIfNotTutorial<PartyDetailPopupSceneWeapon>(param);
    return true;
}

bool InGameScene::OnShowAccessoryDetailPopup(const Value& param) {
    if (const auto popup = param.As<Ptr<DetailPopParameterAccessory>>())
        FitEquipmentDetailPop(*popup, OwnerFlagOf(*popup), IsQuestStart());
    PushIfNotTutorial<PartyDetailPopupSceneAccessory>(param);
    return true;
}

bool InGameScene::OnShowMysteriousEggDetailPopup(const Value& param) {
    PushIfNotTutorial<PartyDetailPopupSceneMysteriousEgg>(param);
    return true;
}

bool InGameScene::OnShowItemDetailDialog(const Ptr<GeneralItemModel>& item) {
    // The conversion to Ptr<ItemDetailParameter> makes the Value hold the base pointer type, as in
    // the other overload, and not a pointer to the derived class.
    PushIfNotTutorial<ItemDetailDialogScene>(
        Value(Ptr<ItemDetailParameter>(Make<GeneralItemModelDetailParameter>(item))));
    return true;
}

bool InGameScene::OnShowItemDetailDialog(const Ptr<ItemDetailParameter>& detail) {
    PushIfNotTutorial<ItemDetailDialogScene>(Value(detail));
    return true;
}

// The free-walk tutorial's gamepad guide

bool InGameScene::TutorialReturnFreeWalkQuestCreateGuide() {
    StartRoutine(DoTutorialReturnFreeWalkQuestCreateGuide());
    return true;
}

Routine InGameScene::DoTutorialReturnFreeWalkQuestCreateGuide() {
    // Waits frame by frame until this scene is on top and the scene manager is idle. A manager
    // that has gone also ends the wait.
    while (AppGameSceneManager::I() &&
           (AppGameSceneManager::I()->PeekScene() != this || AppGameSceneManager::I()->IsBusy()))
        co_await NextFrame();
    // Kept in the member so that ReleaseTutorialPadInputController can take the guide off the same
    // controller later.
    m_TutorailPadInputController = UIPadInputController::Find();
    if (const Ptr<UIPadInputController> controller = m_TutorailPadInputController) {
        if (const Handle<UIPadInput> padInput = controller->GetUIPadInput())
            padInput->AddGamePadEditGuide(
                this, {this, [](const Ptr<GamePadControllInfo>& info) { info->isDisableCursor = true; }});
        controller->InitalizeUIPadInput(*this, Inactive::Skip);
    }
    // Reached with or without a gamepad controller, so the tutorial steps move on even when no
    // guide could be added.
    if (GameManager::IsValid())
        if (const Handle<UITutorial> tutorial = GameManager::I()->InGameTutorial()) {
            tutorial->FinishCurrentStep();
            tutorial->StartCurrentStep();
        }
}

// Emptying the member first makes a second call return at once. The guide is removed under the key
// it was added with, which is this scene.
void InGameScene::ReleaseTutorialPadInputController() {
    const Ptr<UIPadInputController> controller = std::exchange(m_TutorailPadInputController, nullptr);
    if (!controller)
        return;
    if (const Handle<UIPadInput> padInput = controller->GetUIPadInput())
        padInput->RemoveGamePadEditGuide(this);
}

void InGameScene::OnCompletePauseScene() {
    GameCommonScene::OnCompletePauseScene();
    // Runs at every completed pause and does nothing when no guide is held.
    ReleaseTutorialPadInputController();
}

// Renaming a mount monster, from the detail popup's request to the server's answer.

std::optional<std::string> InGameScene::NameToSend(std::string_view newName) {
    if (Strings::IsBlank(newName))
        return std::nullopt;
    return std::string(newName);
}

// The comparison is exact, so case and spaces count. For a monster without a name, an entry of one
// space differs from the empty name and goes on to DoChangeName, where NameToSend turns it into no
// name.
bool InGameScene::IsUnchangedName(const UserMountMonsterModel& monster, std::string_view newName) {
    return std::string_view(monster.Name) == newName;
}

bool InGameScene::RenamesThroughTutorial(bool isUITutorialRunning, TutorialType currentTutorialType) {
    return isUITutorialRunning && currentTutorialType == TutorialType::FarmBreed;
}

bool InGameScene::ChangeMountMonsterName(const Value& param) {
    const Ptr<ChangeMountMonsterNameParam> rename = param.As<Ptr<ChangeMountMonsterNameParam>>();
    if (!rename || !rename->userMountMonster)
        return true;
    // Stored before the dialog opens, because the dialog hands back only the text and ChangeName
    // finds the monster here.
    m_ChangeMountMonsterNameParam = rename;
    // The dialog gets a validator, an action that passes the entered name to ChangeName and
    // ignores its second argument, and a last action that drops the kept rename.
    const auto dialog = Make<InputFieldDialogScene::Parameter>(
        TextHolder::SystemTxt(TextIdSystem::InputNickName), std::string(rename->userMountMonster->Name), true, true,
        Func<std::string(std::string)>(
            [](const std::string& name) { return GameManager::OnValidateMountMonsterNameInput(name); }),
        Action<std::string, Action<>>(this, [this](const std::string& name, const Action<>&) { ChangeName(name); }),
        Action<>(), true, Action<>(this, [this] { m_ChangeMountMonsterNameParam = nullptr; }));
    Push<InputFieldDialogScene>(dialog);
    return true;
}

void InGameScene::ChangeName(std::string newName) {
    const Ptr<ChangeMountMonsterNameParam> rename = m_ChangeMountMonsterNameParam;
    // An unchanged name ends the rename quietly: no request, no completion dialog and no call of
    // onChangeName.
    if (!rename || IsUnchangedName(*rename->userMountMonster, newName)) {
        m_ChangeMountMonsterNameParam = nullptr;
        return;
    }
    StartRoutine(DoChangeName(std::move(newName)));
}

Routine InGameScene::DoChangeName(std::string newName) {
    const Ptr<ChangeMountMonsterNameParam> rename = m_ChangeMountMonsterNameParam;
    if (!rename || !NetworkManager::IsValid())
        co_return;
    const std::optional<std::string> name = NameToSend(newName);
    const Ptr<TutorialController> tutorial = GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
    bool succeeded = false;
    // The two requests identify the monster differently: the tutorial one carries only the
    // tutorial type, the ordinary one the monster's id. Without a tutorial controller the ordinary
    // one is used.
    if (tutorial && RenamesThroughTutorial(tutorial->IsUITutorialRunning(), tutorial->CurrentTutorialType())) {
        const auto api = Make<TutorialMountMonsterChangeNameApi>();
        api->Param->TutorialType = TutorialType::FarmBreed;
        if (name)
            api->Param->Name = *name;
        const auto answer = NetworkManager::I()->Request(api, true);
        co_await answer;
        succeeded = answer->Succeeded();
    } else {
        const auto api = Make<MountMonsterChangeNameApi>();
        api->Param->UserMountMonsterId = rename->userMountMonster->UserMountMonsterId;
        // For a blank entry the request's Name is left untouched instead of being set to an empty
        // string.
        if (name)
            api->Param->Name = *name;
        const auto answer = NetworkManager::I()->Request(api, true);
        co_await answer;
        succeeded = answer->Succeeded();
    }
    // A failure has been answered by the request layer; the rename stays kept until the next one replaces it.
    if (succeeded)
        CompleteChangeNickName();
}

void InGameScene::CompleteChangeNickName() {
    CommonDialogParam::Ok(TextHolder::SystemTxt(TextIdSystem::InputNickNameComplete))->Show();
    // The member is emptied before the callback runs, so a rename started from inside onChangeName
    // is kept and not wiped afterwards.
    const Ptr<ChangeMountMonsterNameParam> rename = std::exchange(m_ChangeMountMonsterNameParam, nullptr);
    if (rename)
        rename->onChangeName.Invoke();
    // Sent after onChangeName, so the requester has heard of the new name before an open detail
    // popup is told to update.
    if (AppGameSceneManager::I())
        AppGameSceneManager::I()->Dispatch(PartyDetailPopupSceneMountMonster::Event::UpdateNickName);
}

} // namespace Velk
