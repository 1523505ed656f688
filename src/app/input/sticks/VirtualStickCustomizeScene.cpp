/*
 * Runs the editing of the stick's place and size, and decides what goes into the store. The
 * controller reports changes into m_VirtualStickPositionData, and the flags record whether these
 * are edits or a reset. OK and Cancel ask for confirmation only if the state differs from the
 * store; Commit then saves or deletes the entry, tells the opener and completes.
 */
#include "app/input/sticks/VirtualStickCustomizeScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "net/store/SaveData.h"
#include "text/TextHolder.h"

namespace Velk {

VELK_REGISTER(VirtualStickCustomizeScene) {}

Routine VirtualStickCustomizeScene::OnCreateSceneImpl() {
    GetSharedUI(SharedUIType::UICommonBlurBg, -1);
    // Taken before any editing; it decides whether a reset has something to delete.
    m_HasSaveData = SaveData::IsData(SaveData::Key::BattleSetting, VirtualStickSaveDataKey());
    UI()->Load("New/Option/UICustom_InputVirtuakStick", 1)
        ->Setup<UIVirtualStickCustomizeController>({this, &VirtualStickCustomizeScene::SetupController});
    co_return;
}

void VirtualStickCustomizeScene::SetupController(const Handle<UIVirtualStickCustomizeController>& controller) {
    m_Controller = controller;
    controller->Setup({.OnUpdateRectTransform = {this, &VirtualStickCustomizeScene::OnUpdateRect},
                       .OnUpdateScale = {this, &VirtualStickCustomizeScene::OnChangeScale},
                       .OnOk = {this, &VirtualStickCustomizeScene::OnOk},
                       .OnCancel = {this, &VirtualStickCustomizeScene::OnCancel},
                       .OnReset = {this, &VirtualStickCustomizeScene::OnReset}},
                      UIInputVirtualStick::VirtualStickSettingData::Load(), IngameSaveData::InGameUILayoutSetting());
    // Must follow Setup, whose own reports set the flag; otherwise closing an untouched screen
    // would ask for confirmation.
    m_IsChanged = false;
}

void VirtualStickCustomizeScene::OnUpdateRect(const Handle<RectTransform>& rect) {
    OnChangePosition({rect->AnchoredPosition().x, rect->AnchoredPosition().y, 0});
}

void VirtualStickCustomizeScene::OnChangePosition(const Vector3& position) {
    m_VirtualStickPositionData.Position = position;
    m_IsChanged = true;
    // An edit after a reset makes OK save the new values instead of deleting the entry.
    m_IsReseted = false;
}

void VirtualStickCustomizeScene::OnChangeScale(float scale) {
    m_VirtualStickPositionData.Scale = scale;
    m_IsChanged = true;
    m_IsReseted = false;
}

void VirtualStickCustomizeScene::OnOk() {
    if (!TakesButtons())
        return;
    if (DiffersFromStore())
        Confirm(TextIdSystem::CustomScreenTextOK, {this, &VirtualStickCustomizeScene::Commit});
    else
        Complete();
}

void VirtualStickCustomizeScene::OnCancel() {
    if (!TakesButtons())
        return;
    // Leaving writes nothing, so even a confirmed reset is dropped here and the stored entry
    // stays.
    if (DiffersFromStore())
        Confirm(TextIdSystem::CustomScreenTextBack, {this, [this] { Complete(); }});
    else
        Complete();
}

void VirtualStickCustomizeScene::OnReset() {
    // Asks only if there is something to undo: an edit or a stored entry, and no reset already in
    // force.
    if (TakesButtons() && !m_IsReseted && (m_IsChanged || m_HasSaveData))
        Confirm(TextIdSystem::CustomScreenTextReset, {this, &VirtualStickCustomizeScene::ResetEditData});
}

void VirtualStickCustomizeScene::Confirm(TextIdSystem message, const Action<>& onYes) {
    // Set before the dialog opens, so that a second button press is ignored until OnComplete
    // clears it.
    m_IsBusy = true;
    CommonDialogParam::YesNo(TextHolder::ButtonTxt(TextIdButton::OK3), TextHolder::SystemTxt(message))
        ->OnSubmit(onYes)
        ->OnComplete({this, [this] { m_IsBusy = false; }})
        ->Show();
}

void VirtualStickCustomizeScene::Commit() {
    if (m_IsReseted)
        SaveData::ResetData(SaveData::Key::BattleSetting, VirtualStickSaveDataKey());
    else
        Save();
    // Called after the store is written, so that a receiver which loads the setting gets the new
    // state.
    Param()->OnUpdateData();
    Complete();
}

void VirtualStickCustomizeScene::Save() {
    SaveData::SetData(SaveData::Key::BattleSetting, VirtualStickSaveDataKey(), m_VirtualStickPositionData);
    SaveData::Save();
}

void VirtualStickCustomizeScene::ResetEditData() {
    // Shows the layout's default; ResetPosition would bring back the stored place.
    m_Controller->SetupPosition(IngameSaveData::InGameUILayoutSetting());
    // The flags come last, because SetupPosition reports a change that sets them the other way.
    // With nothing stored, OK then closes without asking.
    m_IsChanged = false;
    m_IsReseted = true;
}

} // namespace Velk
