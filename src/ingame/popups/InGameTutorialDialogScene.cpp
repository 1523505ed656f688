/*
 * Loads the tutorial data for the requested name and picks how to show it: a lone page without an
 * image becomes an ordinary message dialog, anything else the paged dialog. In both, confirming
 * the end runs the parameter's onComplete and completes the scene. When no data arrives the scene
 * completes without onComplete. FinishImpl undoes the pause taken at creation and runs onFinish.
 */
#include "ingame/popups/InGameTutorialDialogScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "engine/core/Log.h"
#include "net/store/LanguageUtility.h"
#include "outgame/tutorial/dialogs/TutorialDialog.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(InGameTutorialDialogSceneParam) {}
VELK_REGISTER(InGameTutorialDialogScene) {}

namespace {

constexpr int LAYOUT_PRIORITY = 50;

} // namespace

std::string InGameTutorialDialogScene::AssetName(const std::string& assetName) {
    return LanguageUtility::GetLanguage() == Multilingual::Language::English ? assetName + "_en" : assetName;
}

bool InGameTutorialDialogScene::IsEnableEscape() const {
    const Ptr<SceneParam> param = Param();
    return param && param->isEnableEscape;
}

Routine InGameTutorialDialogScene::OnCreateSceneImpl() {
    const Ptr<SceneParam> param = Param();
    if (param && param->isOperatingPauseResume && GameManager::IsValid()) {
        // Paused before the load is awaited, so play does not run on while the data is still
        // coming. The flag records that this scene took the pause.
        GameManager::I()->Pause(true);
        m_IsPaused = true;
    }
    const std::string name = AssetName(param ? param->assetName : std::string());
    Ptr<TutorialDialogData> data;
    if (ResourceManager::IsValid()) {
        // The load callback is empty because the result is read from data after the wait. Without
        // a ResourceManager data stays null and takes the same branch as a load that yields
        // nothing.
        const auto loading = ResourceManager::I()->Load<TutorialDialogData>(
            AssetPath::UI_Tutorial::NameData(name), false, {this, [](const Ptr<ResourceManager::Holder>&, Error) {}});
        co_await loading;
        data = loading->GetValue();
    }
    if (!data) {
        // Nothing to show: the game goes on as though the dialog had been read.
        EngineLog::Error("[TutorialDialog] " + name + " could not be loaded");
        Complete();
        co_return;
    }
    // One page with an image, or two pages of plain text, still go to the paged dialog. The size
    // test comes first, so front() is not read on an empty list.
    if (data->tutorials.size() == 1 && !data->tutorials.front().image) {
        ShowAsMessage(data);
        co_return;
    }
    co_await ShowAsDialog(data);
}

void InGameTutorialDialogScene::ShowAsMessage(const Ptr<TutorialDialogData>& data) {
    // IsTapInputBlockPanel compares this count with 2: it holds at the initial 0 and at 1 here,
    // and a dialog of two or more pages turns it off.
    m_TutorialPageCount = 1;
    const Ptr<SceneParam> param = Param();
    CommonDialogParam::Ok(data->title, data->tutorials.front().text)
        ->OnSubmit({this,
                    [this, param] {
                        if (param)
                            param->onComplete();
                        Complete();
                    }})
        ->Show();
}

Routine InGameTutorialDialogScene::ShowAsDialog(Ptr<TutorialDialogData> data) {
    m_PadInputController = UIPadInputController::Find();
    const Ptr<SceneParam> param = Param();
    const Ptr<UIInstance> instance = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    instance->Setup<UITutorialDialog>({this, [this, param, data, instance](const Handle<UITutorialDialog>& dialog) {
                                           m_TutorialPageCount = static_cast<int>(data->tutorials.size());
                                           const auto viewModel = Make<TutorialDialogViewModel>();
                                           viewModel->Setup(data);
                                           if (param)
                                               viewModel->OnComplete.Add(this, [param] { param->onComplete(); });
                                           // The submit button on the last page ends the dialog.
                                           viewModel->OnComplete.Add(this, [this] { Complete(); });
                                           viewModel->OnUpdateFooter.Add(this, [this] {
                                               if (m_PadInputController)
                                                   m_PadInputController->InitalizeUIPadInput(*this, Inactive::Include);
                                           });
                                           // Handed over only after the handlers above are
                                           // attached, so an event raised as the view binds finds
                                           // them in place.
                                           instance->SetViewModel(viewModel);
                                           SoundManager::PlaySEforUX(OPEN_SE);
                                           if (dialog)
                                               dialog->Setup(data, viewModel);
                                       }});
    // OnCreateSceneImpl awaits this routine, so scene creation does not finish before the layout
    // has loaded.
    co_await instance->WaitForLoad();
}

void InGameTutorialDialogScene::FinishImpl() {
    // Only a pause this scene took is undone, and clearing the flag in the same step keeps a
    // repeated finish from resuming twice.
    if (std::exchange(m_IsPaused, false) && GameManager::IsValid())
        GameManager::I()->Resume();
    if (const Ptr<SceneParam> param = Param())
        param->onFinish();
}

} // namespace Velk
