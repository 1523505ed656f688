/*
 * Shows one model full screen and lets gestures steer a camera around it. Creation loads the
 * header, blur and layout, builds the view model from the record that the kind names, waits for
 * the render data to report its load, then makes the camera controller and connects the gestures
 * to it. Each kind supplies two answers: the object to render, and the camera settings to pick
 * from the layout, where null means the defaults. The layout instance ties the steps together, as
 * the settings, the renderer and the input handler are all looked up on it. Finishing stops the
 * input, destroys the renderers' objects and withdraws the pad guide.
 */
#include "outgame/units/modelviewer/FullModelViewerScenes.h"

#include "actors/character/Character.h"
#include "app/input/pad/GamePadControllInfo.h"
#include "app/input/pad/UIPadInput.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "outgame/units/modelviewer/FullModelViewerInputHandler.h"
#include "presentation/uimodel/UIModelRenderData.h"
#include "presentation/uimodel/UIModelRenderer.h"
#include "presentation/uimodel/UIModelRendererBinding.h"

namespace Velk {
namespace {

constexpr const char* LAYOUT = "New/Party/New/UIFullModelViewer";
constexpr int HEADER_PRIORITY = 100;
constexpr int BLUR_PRIORITY = -2;
constexpr int LAYOUT_PRIORITY = 50;

// Shared by the kinds that involve a mount monster. A null monster gives null, which CreateSetting
// turns into the default settings.
const UIModelRendererCameraControllerSetting* MountTypeSetting(
    const UIModelRendererCameraControllerExtendSettings& settings, const Ptr<MountMonsterModel>& mountMonster) {
    return mountMonster ? settings.MountMonsterSetting(static_cast<int32_t>(mountMonster->MountType)) : nullptr;
}

} // namespace

VELK_REGISTER(FullModelViewerViewModel) {}
VELK_REGISTER(FullModelViewerScene<>) {
    // Routes the header's back button to ClickBack; the kinds registered below add no events of
    // their own.
    VELK_SCENE_EVENT(UIOutGameHeaderViewModel::CLICK_BACK, ClickBack);
}
VELK_REGISTER(FullModelViewerSceneCharacter) {}
VELK_REGISTER(FullModelViewerSceneUnit) {}
VELK_REGISTER(FullModelViewerSceneMountMonster) {}
VELK_REGISTER(FullModelViewerSceneMountMonsterDefault) {}
VELK_REGISTER(FullModelViewerSceneOptionMonster) {}
VELK_REGISTER(FullModelViewerSceneOptionMonsterDefault) {}

// The view model

FullModelViewerViewModel::FullModelViewerViewModel(const Ptr<Object>& rendered) {
    SetupModelRenderer(rendered);
}

Ptr<UIModelRendererViewModel> FullModelViewerViewModel::Model() const {
    return m_Model.Get().As<UIModelRendererViewModel>();
}

// The load handlers are added before the record is handed over, so a load that completes within
// SetRenderData is still noticed. A record may load as a character or as another scene object, and
// either event sets the same flag.
void FullModelViewerViewModel::SetupModelRenderer(const Ptr<Object>& rendered) {
    const auto model = Make<UIModelRendererViewModel>();
    const auto renderData = Make<UIModelRenderData>();
    renderData->OnLoadCompleteCharacter.Add(this, [this](const Handle<Character>&) { m_IsLoaded = true; });
    renderData->OnLoadCompleteSceneObject.Add(this, [this](const Handle<SceneObject>&) { m_IsLoaded = true; });
    renderData->SetRenderData(rendered);
    model->Setup(renderData);
    m_Model.Set(model);
}

// The screen

UIModelRendererCameraControllerSetting FullModelViewerScene<>::CreateSetting() const {
    const UIModelRendererCameraControllerSetting* setting =
        m_CameraControllerSettings ? SettingOf(*m_CameraControllerSettings) : nullptr;
    return setting ? *setting : UIModelRendererCameraControllerSetting();
}

// Looked up on the layout at each call and null without a layout, which lets FinishImpl run even
// when creation never got as far as loading it.
Handle<FullModelViewerInputHandler> FullModelViewerScene<>::InputHandler() const {
    return m_UIInstance ? m_UIInstance->GetComponent<FullModelViewerInputHandler>() : nullptr;
}

Routine FullModelViewerScene<>::OnCreateSceneImpl() {
    const Ptr<UIInstance> header = SetupOutGameHeader(HEADER_PRIORITY);
    GetSharedUI(SharedUIType::UICommonBlurBg, BLUR_PRIORITY);
    m_UIInstance = UI()->Load(LAYOUT, /*isABLoad=*/false, LAYOUT_PRIORITY);
    const Ptr<UIInstance> layout = m_UIInstance;
    // The header may be null, and then the layout alone is awaited. The lambda holds its own
    // references to both rather than reading the member.
    co_await WaitUntil([layout, header] { return layout->IsLoaded() && (!header || header->IsLoaded()); });
    // Components can be looked up only once the layout has loaded. The settings are fetched here
    // because CreateSetting reads them below.
    m_CameraControllerSettings = m_UIInstance->GetComponent<UIModelRendererCameraControllerExtendSettings>();
    SetupViewModel();
    const Ptr<FullModelViewerViewModel> viewModel = m_ViewModel;
    // The camera controller is made after the model has loaded. The scene stays in this wait until
    // one of the two load events has set the flag.
    co_await WaitUntil([viewModel] { return viewModel->IsLoaded(); });
    if (const Handle<UIModelRenderer> renderer =
            m_UIInstance->Instance() ? m_UIInstance->Instance()->GetComponentInChildren<UIModelRenderer>() : nullptr) {
        const UIModelRendererCameraControllerSetting setting = CreateSetting();
        m_CameraController = renderer->CreateCameraController(&setting);
    }
    // Connected last, so swipes and pinches made while the model loads have no listener and are
    // not replayed when the camera appears.
    if (const Handle<FullModelViewerInputHandler> input = InputHandler()) {
        input->OnSwipeAction.Add(this, &FullModelViewerScene::OnSwipe);
        input->OnPinchAction.Add(this, &FullModelViewerScene::OnPinch);
    }
    // The guide is registered under this scene, the same key that FinishImpl uses to remove it.
    // The callback captures this, so the removal must stay paired with the addition.
    if (const Handle<UIPadInput> padInput = UIPadInputController::FindUIPadInput())
        padInput->AddGamePadEditGuide(
            this, {this, [this](const Ptr<GamePadControllInfo>& info) { EditGamePadGuide(*info); }});
}

// RenderedObject is virtual, so the kind decides here what the view model renders. Setting the
// view model on the layout needs the loaded instance, hence the call after the first wait.
void FullModelViewerScene<>::SetupViewModel() {
    m_ViewModel = Manage(Make<FullModelViewerViewModel>(RenderedObject()));
    m_UIInstance->SetViewModel(m_ViewModel);
}

// Only x, the turn, and y, the elevation, are used. Without a controller, as when the layout has
// no renderer, the swipe is dropped.
void FullModelViewerScene<>::OnSwipe(const Vector3& angles) {
    if (m_CameraController)
        m_CameraController->RotateAround(angles.x, angles.y);
}

void FullModelViewerScene<>::OnPinch(float value) {
    if (m_CameraController)
        m_CameraController->Zoom(value);
}

// Appends the two hints to whatever the list already holds, matching the controls that the input
// handler reads: the D-pad zooms and the right stick turns.
void FullModelViewerScene<>::EditGamePadGuide(GamePadControllInfo& info) const {
    info.buttonInfoList.emplace_back(GamePadIconType::DPadUpDown, TextIdSystem::GPZoom);
    info.buttonInfoList.emplace_back(GamePadIconType::RightStick, TextIdSystem::GPCameraControl);
}

bool FullModelViewerScene<>::ClickBack() {
    Escape();
    return true;
}

// Input is disabled first, so no gesture is read while the model goes away. Each check allows for
// a scene that ends before its layout, instance or handler exists. The base class finishes last,
// after this scene's own parts are dealt with.
void FullModelViewerScene<>::FinishImpl() {
    if (const Handle<FullModelViewerInputHandler> input = InputHandler())
        input->SetEnabled(false);
    // Inactive renderers are included, since a hidden one would otherwise be passed over. The
    // whole scene object is destroyed, not just the renderer component.
    if (m_UIInstance && m_UIInstance->Instance())
        for (const Handle<UIModelRenderer>& renderer :
             m_UIInstance->Instance()->GetComponentsInChildren<UIModelRenderer>(Inactive::Include))
            Destroy(renderer->GetSceneObject());
    if (const Handle<UIPadInput> padInput = UIPadInputController::FindUIPadInput())
        padInput->RemoveGamePadEditGuide(this);
    UIScene::FinishImpl();
}

// The kinds

Ptr<Object> FullModelViewerSceneCharacter::RenderedObject() const {
    const Ptr<PlayableCharacterModel> character = Param();
    return character ? Ptr<Object>(character->Character()) : nullptr;
}

const UIModelRendererCameraControllerSetting* FullModelViewerSceneCharacter::SettingOf(
    const UIModelRendererCameraControllerExtendSettings& settings) const {
    return &settings.CharacterSetting;
}

Ptr<Object> FullModelViewerSceneUnit::RenderedObject() const {
    return Param();
}

// The unit itself is rendered, but the limits come from its mount monster, or from the default one
// that the unit answers with.
const UIModelRendererCameraControllerSetting* FullModelViewerSceneUnit::SettingOf(
    const UIModelRendererCameraControllerExtendSettings& settings) const {
    const Ptr<UserPartyUnitModel> unit = Param();
    return MountTypeSetting(settings, unit ? unit->GetMountMonsterOrDefault() : nullptr);
}

Ptr<Object> FullModelViewerSceneMountMonster::RenderedObject() const {
    return Param();
}

// The player's own record leads to its master record, which carries the mount type that selects
// the limits.
const UIModelRendererCameraControllerSetting* FullModelViewerSceneMountMonster::SettingOf(
    const UIModelRendererCameraControllerExtendSettings& settings) const {
    const Ptr<UserMountMonsterModel> mountMonster = Param();
    return MountTypeSetting(settings, mountMonster ? mountMonster->MountMonster() : nullptr);
}

Ptr<Object> FullModelViewerSceneMountMonsterDefault::RenderedObject() const {
    return Param();
}

// The parameter is already the master record, so its mount type is read without a further step.
const UIModelRendererCameraControllerSetting* FullModelViewerSceneMountMonsterDefault::SettingOf(
    const UIModelRendererCameraControllerExtendSettings& settings) const {
    return MountTypeSetting(settings, Param());
}

// Unwraps the player's record to its master, so this kind and the default one below render the
// same type of record.
Ptr<Object> FullModelViewerSceneOptionMonster::RenderedObject() const {
    const Ptr<UserOptionMonsterModel> optionMonster = Param();
    return optionMonster ? Ptr<Object>(optionMonster->OptionMonster()) : nullptr;
}

const UIModelRendererCameraControllerSetting* FullModelViewerSceneOptionMonster::SettingOf(
    const UIModelRendererCameraControllerExtendSettings& settings) const {
    return &settings.OptionMonsterSetting;
}

Ptr<Object> FullModelViewerSceneOptionMonsterDefault::RenderedObject() const {
    return Param();
}

const UIModelRendererCameraControllerSetting* FullModelViewerSceneOptionMonsterDefault::SettingOf(
    const UIModelRendererCameraControllerExtendSettings& settings) const {
    return &settings.OptionMonsterSetting;
}

} // namespace Velk
