/*
 * Opens the dictionary's top menu and owns the 3D stage behind it. OnCreateSceneImpl loads the
 * stage prefab while it requests the top data, then fills the two badge models, binds the menu,
 * builds the stage and captures the blur from the stage's camera. A click on either entry starts a
 * routine that fetches that list and pushes its scene together with the stage's controller.
 * OnCompleteCloseUI undoes the stage and the blur changes.
 */
#include "outgame/breeding/dictionary/MonsterDictionaryTopScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/systemui/UIManager.h"
#include "app/systemui/backgrounds/UICommonBlurBG.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "data/boot/CommonResourceModel.h"
#include "data/registry/Database.h"
#include "engine/render/Camera.h"
#include "engine/render/lighting/Light.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "net/endpoints/progress/MonsterIndexApis.h"
#include "outgame/breeding/dictionary/MonsterDictionaryListScenes.h"
#include "outgame/breeding/dictionary/MonsterDictionarySceneController.h"
#include "outgame/breeding/dictionary/MonsterDictionaryTopViewModel.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

VELK_REGISTER(MonsterDictionaryTopScene) {
    VELK_SCENE_EVENT("ClickBack", ClickBack);
}

namespace {

constexpr int HEADER_PRIORITY = 100;
constexpr int BLUR_PRIORITY = 0;
/// The stage and its camera keep to a layer of their own, so that nothing else is drawn with the monster.
constexpr int STAGE_LAYER = 25;
constexpr const char* UNTAGGED = "Untagged";

// Takes only the first badge of the type. The result goes into a badge model unchecked, because
// OnBadge in the view model reads a null badge as no mark.
Ptr<BadgeModel> FirstBadge(BadgeType type) {
    return Database::I().Badges().Find([type](const Ptr<BadgeModel>& each) { return each->Type == type; });
}

} // namespace

std::string MonsterDictionaryTopScene::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::DictionaryList);
}

void MonsterDictionaryTopScene::StartImpl() {
    SetupOutGameHeader(HEADER_PRIORITY);
    // The blur background arrives through a callback, so m_CommonBlurBG may still be null when it
    // is wanted; both later uses check it first.
    GetSharedUI(SharedUIType::UICommonBlurBg, BLUR_PRIORITY)
        ->Setup<UICommonBlurBG>({this, [this](const Handle<UICommonBlurBG>& blur) { m_CommonBlurBG = blur; }});
}

Routine MonsterDictionaryTopScene::OnCreateSceneImpl() {
    // Without the asset host there is no stage, and the menu opens all the same.
    const auto stage = ResourceManager::IsValid()
                           ? m_MapPrefabAssetLoader.Load(AssetPath::FarmScenePrefab::NameData(MAP_PREFAB_ASSET))
                           : nullptr;
    // Sent while the prefab is still loading, so the two waits overlap: a load of 2 s and an
    // answer after 1 s take about 2 s together, not 3.
    const auto top = Request(Make<MonsterIndexTopApi>());
    co_await top;
    // A null stage passes at once. A loading one has to be waited for, since SetupStage takes the
    // prefab from the loader without waiting.
    co_await WaitUntil([stage] { return !stage || !stage->KeepWaiting(); });
    m_MountMonsterBadge->Update(FirstBadge(BadgeType::MonsterIndexMountMonster));
    m_OptionMonsterBadge->Update(FirstBadge(BadgeType::MonsterIndexOptionMonster));

    const auto viewModel = Manage(Make<MonsterDictionaryTopViewModel>());
    // The view model gets the badge models rather than the badges, so a later Update on them still
    // reaches the buttons.
    viewModel->Setup(m_MountMonsterBadge, m_OptionMonsterBadge);
    viewModel->OnClickMountMonster().Add(this, [this] { StartRoutine(OpenMountMonsterList()); });
    viewModel->OnClickOptionMonster().Add(this, [this] { StartRoutine(OpenOptionMonsterList()); });
    const Ptr<UIInstance> menu = UI()->Load(ResourcePath, /*isABLoad=*/false, DEFAULT_UI_PRIORITY);
    menu->SetViewModel(viewModel);
    // Has to come before the blur capture, which takes its camera from the m_SceneController set
    // in here.
    SetupStage();
    co_await WaitUntil([menu] { return menu->IsLoaded(); });
    if (UIManager::IsValid() && m_SceneController)
        UIManager::I()->ForceCaptureBlurImage(m_SceneController->GetCamera());
    if (m_CommonBlurBG)
        m_CommonBlurBG->SetEnableColorImage(false);
}

// Turns the loaded prefab into the shared stage. It must run after the load has ended, and it
// leaves m_SceneController null when there is no prefab or its root carries no controller.
void MonsterDictionaryTopScene::SetupStage() {
    const Ptr<SceneObject> prefab = m_MapPrefabAssetLoader.GetLoadAsset();
    // Without its stage the dictionary still lists and details; it only shows no model.
    if (!prefab)
        return;
    const Handle<SceneObject> stage = Instantiate(Handle<SceneObject>(prefab));
    m_SceneController = stage->GetComponent<MonsterDictionarySceneController>();
    // The search includes inactive children and yields at most one light. That light is switched
    // off and loses its tag, so a lookup by its former tag no longer finds it.
    if (const Handle<Light> light = stage->GetComponentInChildren<Light>(Inactive::Include)) {
        light->GetSceneObject()->SetActive(false);
        light->GetSceneObject()->SetTag(UNTAGGED);
    }
    stage->GetTransform()->SetPosition(Vector3::Zero());
    if (!m_SceneController)
        return;
    // 1 << 25 is 0x2000000, a mask with bit 25 alone, so the camera draws just that layer.
    // SetLayerRecursively then moves the whole stage there; a part left on another layer would
    // vanish from the picture.
    if (const Handle<Camera>& camera = m_SceneController->GetCamera())
        camera->cullingMask = 1 << STAGE_LAYER;
    SetLayerRecursively(stage->GetTransform(), STAGE_LAYER);
    // Paired with RestoreMapSetting in OnCompleteCloseUI.
    m_SceneController->InitMapSetting();
    m_SceneController->SetActiveGround(false);
}

// Update without an argument brings no new badge: the objects found in OnCreateSceneImpl stay in
// place, and the buttons can pick up a change to their Enable flag made while a list was open.
void MonsterDictionaryTopScene::OnStartResumeScene() {
    UIScene::OnStartResumeScene();
    m_MountMonsterBadge->Update();
    m_OptionMonsterBadge->Update();
}

void MonsterDictionaryTopScene::OnCompleteCloseUI() {
    if (m_SceneController) {
        // Restored first, while the controller still exists. The controller sits on the stage's
        // root, so destroying its object removes the whole stage.
        m_SceneController->RestoreMapSetting();
        Destroy(m_SceneController->GetSceneObject());
        m_SceneController = nullptr;
    }
    // The prefab is released only after the instance made from it has been given up for
    // destruction.
    m_MapPrefabAssetLoader.Release(false, true);
    // Captures again without naming a camera, since the one used at opening goes away with the
    // stage.
    if (UIManager::IsValid())
        UIManager::I()->ForceCaptureBlurImage();
    if (m_CommonBlurBG)
        m_CommonBlurBG->SetEnableColorImage(true);
}

bool MonsterDictionaryTopScene::ClickBack() {
    Escape();
    return true;
}

// Fetches first and pushes only on success, so a failed request leaves the player on the menu. An
// answer with no thumbnails still opens the list, empty.
Routine MonsterDictionaryTopScene::OpenMountMonsterList() {
    const auto answer = Request(Make<MonsterIndexMountMonsterApi>());
    co_await answer;
    if (!answer->Succeeded())
        co_return;
    const auto param = Make<MonsterDictionaryMountMonsterListScene::Parameter>();
    for (const Ptr<MountMonsterThumbnailModel>& entry : answer->GetValue()->Thumbnails)
        param->Thumbnails.push_back(entry);
    // Null when no stage was built; it is handed on without a check.
    param->SceneController = m_SceneController;
    Push<MonsterDictionaryMountMonsterListScene>(Value(param));
}

// Follows the same steps as OpenMountMonsterList with its own request, parameter and scene types,
// so a change to one usually belongs in both.
Routine MonsterDictionaryTopScene::OpenOptionMonsterList() {
    const auto answer = Request(Make<MonsterIndexOptionMonsterApi>());
    co_await answer;
    if (!answer->Succeeded())
        co_return;
    const auto param = Make<MonsterDictionaryOptionMonsterListScene::Parameter>();
    for (const Ptr<OptionMonsterThumbnailModel>& entry : answer->GetValue()->Thumbnails)
        param->Thumbnails.push_back(entry);
    param->SceneController = m_SceneController;
    Push<MonsterDictionaryOptionMonsterListScene>(Value(param));
}

} // namespace Velk
