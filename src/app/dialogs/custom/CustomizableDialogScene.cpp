/*
 * Builds a dialog from a list of templates. The scene opens the window, and when SetUpWindow is
 * called back with it, the window sets its fixed parts and clones one item per entry into the body
 * and the footer. Body items close the window by notifying an observer, footer buttons by their
 * click action.
 */
#include "app/dialogs/custom/CustomizableDialogScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(UICustomizableDialog) {
    VELK_FIELDS(m_ItemRoot, m_ButtonRoot, m_HeaderFrame, m_HeaderText, m_CloseButton, m_CancelButton);
    VELK_METHODS(OnClickClose);
}

void UICustomizableDialog::Setup(const UICustomizableDialogParam& param) {
    using Item = UICustomizableDialogItemBase;

    m_CloseButton->SetActive(param.HasCloseButton);
    m_CancelButton->SetActive(param.HasCancelButton);
    m_HeaderFrame->SetActive(!param.HeaderText.empty());
    m_HeaderText->SetText(param.HeaderText);

    const Action<Handle<Item>> close{this, [this](const Handle<Item>&) { Close(); }};
    for (const auto& info : param.Items) {
        CreateItem(info, m_ItemRoot)->Setup(info.Param, Make<Item::Observer>(close, Item::ItemNotify::Complete));
    }
    for (const auto& info : param.ButtonItemInfo) {
        const Handle<Item> item = CreateItem(info, m_ButtonRoot);
        item->Setup(info.Param, nullptr);
        // A footer item of another type, such as a text, is shown but gets no way to close the
        // dialog.
        if (const auto button = item.As<UICustomizableDialogButton>()) {
            button->ClickAction.Add(this, &UICustomizableDialog::OnClickClose);
        }
    }
}

Handle<UICustomizableDialogItemBase> UICustomizableDialog::CreateItem(const UICustomizableDialogParam::ItemInfo& info,
                                                                      const Handle<Transform>& parent) {
    // Prefab is a component handle, so its scene object is cloned and the item component is
    // fetched from the copy.
    return CreateInstance(info.Prefab->GetSceneObject(), parent)->GetComponent<UICustomizableDialogItemBase>();
}

VELK_REGISTER(CustomizableDialogScene) {}

void CustomizableDialogScene::StartImpl() {
    OpenUI("CustomizableDialog", /*isABLoad=*/false)
        ->Setup<UICustomizableDialog>({this, &CustomizableDialogScene::SetUpWindow});
}

void CustomizableDialogScene::SetUpWindow(const Handle<UICustomizableDialog>& window) {
    SoundManager::PlaySEforUX(ToNumber(OpenSoundType::Normal));
    window->Setup(*Param());
}

} // namespace Velk
