/*
 * Runs a stack of births as a loop over pushed scenes. The dialog's hiding starts Hatching, which
 * sets up the blur and the background and calls Present for the first model; each later step comes
 * from ResumeImpl, when the pushed birth has ended. m_CurrentIndex and m_IsSkip decide there
 * whether another birth or the result list follows. The births share one render texture, released
 * before the list opens, while the blur is kept until the scene finishes.
 */
#include "outgame/breeding/hatching/StackHatchingBirthScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/systemui/UIManager.h"
#include "data/breeding/BreedingRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "engine/scene/SceneObject.h"
#include "engine/window/Screen.h"
#include "framework/scene/SceneEvents.h"
#include "outgame/breeding/hatching/HatchingResultScene.h"
#include "outgame/breeding/hatching/NewHatchingBirthScene.h"
#include "outgame/breeding/result/BreedingResultSkills.h"
#include "outgame/home/HomeHatchingDialogViewModel.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/graphics/ScreenshotBlur.h"

namespace Velk {

VELK_REGISTER(StackHatchingBirthSceneParam) {}
VELK_REGISTER(StackHatchingBirthScene) {
    VELK_SCENE_EVENT(StackHatchingBirthScene::Events::ClickSkip, OnClickSkip);
}

Routine StackHatchingBirthScene::OnCreateSceneImpl() {
    const Ptr<SceneParam> param = Param();
    m_Dialog = UI()->Load(DIALOG_PREFAB_PATH, false, DIALOG_PRIORITY);
    co_await WaitUntil([this] { return m_Dialog->IsLoaded(); });
    m_DialogViewModel = Manage(Make<HomeHatchingDialogViewModel>());
    // Subscribed before the view model reaches the layout, so the hiding can't be missed; without
    // it the births would never start.
    m_DialogViewModel->OnHideCompleted.Add(this, [this] { StartRoutine(Hatching()); });
    // True only for two or more models.
    m_DialogViewModel->Setup(param && param->Models.size() > 1);
    m_Dialog->SetViewModel(m_DialogViewModel);
}

Routine StackHatchingBirthScene::Hatching() {
    // The holder doubles as the mark that the blur is in place, so a second run neither captures
    // nor pauses again. The capture is requested before the background opens over the home.
    if (!m_ScreenshotBlurHolder && UIManager::IsValid()) {
        m_ScreenshotBlurHolder = UIManager::I()->CaptureBlurImage();
        if (GraphicsManager::IsValid())
            GraphicsManager::I()->PauseInGameSetting();
    }
    const Ptr<UIInstance> background = UI()->LoadAndOpen(BG_PREFAB_PATH, BG_PRIORITY);
    co_await WaitUntil([background] { return background->IsLoaded(); });
    co_await UI()->Show(background, true);
    // The dialog is switched off only once the background has been shown, so there is no gap
    // between the two.
    if (m_Dialog && m_Dialog->Instance())
        m_Dialog->Instance()->SetActive(false);
    Present();
}

Ptr<BreedingResultSceneParameter> StackHatchingBirthScene::BirthParameter(const MountMonsterBornResultModel& model) {
    // Builds a fresh result with just the id, the egg and the encounter text, leaving the stack's
    // own model untouched for the list. Passive skills stay unset when the id leads to no monster.
    const auto parameter = Make<BreedingResultSceneParameter>();
    parameter->Result = Make<MountMonsterBornResultModel>();
    parameter->Result->UserMountMonsterId = model.UserMountMonsterId;
    parameter->Result->Egg = model.Egg;
    parameter->Result->NewMountMonsterEncounterText = model.NewMountMonsterEncounterText;
    if (const Ptr<UserMountMonsterModel> born = model.UserMountMonster())
        parameter->PassiveSkills = BreedingResultPassiveSkill::Of(*born);
    parameter->RenderTexture = m_Texture;
    return parameter;
}

void StackHatchingBirthScene::ReleaseTexture() {
    if (m_Texture)
        std::exchange(m_Texture, nullptr)->Release();
}

void StackHatchingBirthScene::Present() {
    const Ptr<SceneParam> param = Param();
    // Also ends the scene when the stack is empty: with no models, index 0 already equals the
    // size.
    if (!param || m_CurrentIndex >= static_cast<int>(param->Models.size())) {
        Complete();
        return;
    }
    if (!m_Texture)
        m_Texture = Make<Engine::RenderTexture>(Screen::Width(), Screen::Height(), TEXTURE_DEPTH);
    const Ptr<MountMonsterBornResultModel>& model = param->Models[static_cast<std::size_t>(m_CurrentIndex)];
    const Ptr<BreedingResultSceneParameter> birth =
        model ? BirthParameter(*model) : Make<BreedingResultSceneParameter>();
    // Advanced before the push, so that ResumeImpl sees how many births were started. With three
    // models it reads 1, 2 and then 3, and 3 opens the list.
    ++m_CurrentIndex;
    Push<NewHatchingBirthScene>(Value(birth));
}

void StackHatchingBirthScene::ResumeImpl() {
    const Ptr<SceneParam> param = Param();
    // Index 0 means that no birth has started yet, or that the list was already opened; neither
    // resume may present anything.
    if (m_CurrentIndex == 0 || !param)
        return;
    if (!m_IsSkip && m_CurrentIndex < static_cast<int>(param->Models.size())) {
        Present();
        return;
    }
    ReleaseTexture();
    const auto result = Make<HatchingResultScene::SceneParam>();
    result->bornResultModels = param->Models;
    result->OnComplete = {this, [this] { Complete(); }};
    // Reset so that a resume after the list doesn't open it a second time. The scene now ends
    // through the list's OnComplete.
    m_CurrentIndex = 0;
    Push<HatchingResultScene>(Value(result));
}

bool StackHatchingBirthScene::OnClickSkip() {
    // Only noted here; ResumeImpl acts on it once the skipped birth has closed.
    m_IsSkip = true;
    return true;
}

void StackHatchingBirthScene::FinishImpl() {
    // Does nothing if the list was reached, since the texture was released there; it matters when
    // the scene ends earlier.
    ReleaseTexture();
    if (m_ScreenshotBlurHolder) {
        std::exchange(m_ScreenshotBlurHolder, nullptr)->Release();
        if (GraphicsManager::IsValid())
            GraphicsManager::I()->ResumeInGameSetting();
    }
    if (const Ptr<SceneParam> param = Param())
        param->OnComplete.Invoke();
}

} // namespace Velk
