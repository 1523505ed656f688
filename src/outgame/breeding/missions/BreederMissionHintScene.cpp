/*
 * Picks one of two dialogs for a mission's hint and reports back through the two actions in the
 * scene parameter. A hint of the picture-and-text format goes to the tutorial dialog, which is
 * loaded and given its view model here; another hint puts its text in a common OK dialog. Closing
 * either one leads to CompleteHint, which invokes onComplete and then completes the scene. A hint
 * without text skips CompleteHint, and onFinish is invoked apart from it, by FinishImpl.
 */
#include "outgame/breeding/missions/BreederMissionHintScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "data/breeding/BreederRecords.h"
#include "outgame/tutorial/dialogs/TutorialDialog.h"
#include "presentation/sound/SoundManager.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

VELK_REGISTER(BreederMissionHintSceneParam) {}
VELK_REGISTER(BreederMissionHintScene) {}

Routine BreederMissionHintScene::OnCreateSceneImpl() {
    const Ptr<BreederMissionHintModel> hint = Param()->HintModel;
    SetUIInteractable(true);
    if (hint && hint->Format == BreederMissionHintFormat::ImageAndText) {
        co_await ShowImageAndText(hint);
        co_return;
    }
    // The formats that name recipes or quests have no dialog of their own: their text, when they have one, is the hint.
    const std::string text = hint ? std::string(hint->Text) : std::string();
    if (text.empty()) {
        CloseAtOnce();
        co_return;
    }
    ShowText(text);
}

void BreederMissionHintScene::ShowText(const std::string& text) {
    CommonDialogParam::Ok(TextHolder::HeadingTxt(TextIdHeading::BreederMissionHint), text)
        ->OnSubmit({this, &BreederMissionHintScene::CompleteHint})
        ->Show();
}

Routine BreederMissionHintScene::ShowImageAndText(Ptr<BreederMissionHintModel> hint) {
    Ptr<Texture> image;
    const AssetPath::AssetPathData path = AssetPath::BreederMissionHint::NameData(std::string(hint->Image));
    // The picture is optional: without a resource manager or the bundle, image stays null and the
    // dialog still opens with the text.
    if (ResourceManager::IsValid() && ResourceManager::I()->IsExistsAssetBundle(path.AssetBundleName)) {
        const auto loading = ResourceManager::I()->TryLoad<Texture>(path);
        co_await WaitUntil([loading] { return loading->Completed(); });
        image = loading->GetValue();
    }
    const auto data = Make<TutorialDialogData>();
    data->title = TextHolder::HeadingTxt(TextIdHeading::BreederMissionHint);
    data->tutorials.push_back({.image = image, .text = std::string(hint->Text)});
    const Ptr<UIInstance> instance = UI()->Load(TUTORIAL_DIALOG, /*isABLoad=*/false, DEFAULT_UI_PRIORITY);
    // The handler runs once the dialog has loaded, so it holds data and instance by value. The
    // view model gets its data and its OnComplete listener before the instance receives it, so a
    // completion has somewhere to go from the start.
    instance->Setup<UITutorialDialog>({this, [this, data, instance](const Handle<UITutorialDialog>& dialog) {
                                           const auto viewModel = Manage(Make<TutorialDialogViewModel>());
                                           viewModel->Setup(data);
                                           viewModel->OnComplete.Add(this, &BreederMissionHintScene::CompleteHint);
                                           instance->SetViewModel(viewModel);
                                           SoundManager::PlaySEforUX(OPEN_SE);
                                           if (dialog)
                                               dialog->Setup(data, viewModel);
                                           if (const auto pad = UIPadInputController::Find())
                                               pad->InitalizeUIPadInput(*this, Inactive::Include);
                                       }});
    co_await instance->WaitForLoad();
}

void BreederMissionHintScene::CompleteHint() {
    // The caller hears of the completion before the scene is asked to complete, while its
    // parameter is still at hand.
    Param()->onComplete.Invoke();
    Complete();
}

void BreederMissionHintScene::FinishImpl() {
    Param()->onFinish.Invoke();
}

} // namespace Velk
