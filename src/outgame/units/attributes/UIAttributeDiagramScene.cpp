/*
 * Loads a popup layout whose close click travels from the view model to a shared dialog. The scene
 * listens to that dialog and completes itself in Close.
 */
#include "outgame/units/attributes/UIAttributeDiagramScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/sceneui/windows/SimpleDialog.h"

namespace Velk {
namespace {

constexpr const char* LAYOUT = "New/OutGameCommon/UIAttributeDiagram";
constexpr int LAYOUT_PRIORITY = 50;

} // namespace

VELK_REGISTER(AttributeDiagramViewModel) {}
VELK_REGISTER(UIAttributeDiagramScene) {}

void AttributeDiagramViewModel::Setup(const Ptr<SimpleDialog>& dialog) {
    m_Dialog = dialog;
}

// The dialog is held weakly, so a click after it is gone does nothing.
void AttributeDiagramViewModel::OnClickClose() {
    if (const Ptr<SimpleDialog> dialog = m_Dialog.Pin())
        dialog->ClickClose();
}

Routine UIAttributeDiagramScene::OnCreateSceneImpl() {
    m_Dialog = Make<SimpleDialog>();
    m_Dialog->OnClickClose.Add(this, &UIAttributeDiagramScene::Close);
    const auto viewModel = Manage(Make<AttributeDiagramViewModel>());
    viewModel->Setup(m_Dialog);
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, /*isABLoad=*/false, LAYOUT_PRIORITY);
    layout->SetViewModel(viewModel);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
}

void UIAttributeDiagramScene::Close() {
    // The member is emptied first while the local keeps the dialog alive, as this may run from
    // within the dialog's own event.
    if (const Ptr<SimpleDialog> dialog = std::exchange(m_Dialog, nullptr))
        dialog->OnClickClose.RemoveAll(this);
    Complete();
}

} // namespace Velk
