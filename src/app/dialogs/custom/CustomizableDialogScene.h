#pragma once

#include "app/dialogs/custom/UICustomizableDialogItems.h"
#include "app/scenes/UIScene.h"
#include "app/sceneui/UIWindowBase.h"

namespace Velk {

struct UICustomizableDialogParam : Object {
    struct ItemInfo {
        /// The template, such as UI/CustomizableDialogText or UI/CustomizableDialogButton. The caller keeps it loaded.
        Handle<UICustomizableDialogItemBase> Prefab;
        Ptr<UICustomizableDialogItemBase::Param> Param;
    };

    std::vector<ItemInfo> Items;
    /// The footer. Each of its buttons also closes the dialog.
    std::vector<ItemInfo> ButtonItemInfo;
    bool HasCloseButton = false;
    bool HasCancelButton = true;
    /// Empty for no header.
    std::string HeaderText;
};

/// A window whose body and footer are built from templates.
class UICustomizableDialog : public UIWindowBase {
public:
    void Setup(const UICustomizableDialogParam& param);
    void OnClickClose() { Close(); }

private:
    VELK_REFLECT(UICustomizableDialog);

    Handle<UICustomizableDialogItemBase> CreateItem(const UICustomizableDialogParam::ItemInfo& info,
                                                    const Handle<Transform>& parent);

    Handle<Transform> m_ItemRoot;
    Handle<Transform> m_ButtonRoot;
    Handle<SceneObject> m_HeaderFrame;
    Handle<Text> m_HeaderText;
    Handle<SceneObject> m_CloseButton;
    Handle<SceneObject> m_CancelButton;
};

class CustomizableDialogScene : public UIScene<UICustomizableDialogParam> {
public:
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }

protected:
    void StartImpl() override;

private:
    void SetUpWindow(const Handle<UICustomizableDialog>& window);
};

} // namespace Velk
