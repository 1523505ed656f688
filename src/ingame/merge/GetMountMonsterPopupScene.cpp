/*
 * Presents a newly gained mount monster and leads on to renaming, details and sale. StartImpl
 * prepares the pause, the blurred picture and the model's render texture, which OnCreateSceneImpl
 * hands to the view model together with the animations. The handlers are connected before the
 * reveal starts, and the reveal then runs by itself until OnCompletePerformance comes back and
 * lets Escape work. Closing undoes this in stages: FinishImpl calls back and resumes play,
 * OnDestroyScene drops the assets, and OnCompleteDestroyScene releases the pictures.
 */
#include "ingame/merge/GetMountMonsterPopupScene.h"

#include "app/input/pad/GamePadControllInfo.h"
#include "app/input/pad/UIPadInput.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/sceneui/windows/SceneUIEffectLoader.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIManager.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/skills/PassiveSkillRecords.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/scene/GameSceneManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/quests/QuestManager.h"
#include "outgame/breeding/hatching/MountTypeAnimation.h"
#include "outgame/breeding/obtaininfo/GetMountMonsterPerformanceSetting.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/sale/SaleMountMonsterDialogScene.h"
#include "outgame/tutorial/ClientFirstTimeTutorial.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/graphics/ScreenshotBlur.h"
#include "presentation/sound/MountMonsterVoice.h"
#include "presentation/sound/SoundHolder.h"
#include "presentation/sound/SoundIds.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/uimodel/SimpleCharacterCreator.h"
#include "text/TextHolder.h"

namespace Velk {

VELK_REGISTER(GetMountMonsterPopupScene) {}

namespace {

/// The model image: the UI's reference height on the screen's aspect.
constexpr int MODEL_IMAGE_HEIGHT = 720;
constexpr int MODEL_IMAGE_DEPTH = 32;

// Falls back to the engine's main camera when there is no camera manager. The result can be null,
// so StartImpl tests it before it asks for the aspect.
Handle<Camera> MainCamera() {
    return CameraManager::IsValid() ? CameraManager::I()->MainCamera() : Camera::Main();
}

// Null when there is no pad controller; callers test the handle before they use it.
Handle<UIPadInput> PadInput() {
    const Ptr<UIPadInputController> controller = UIPadInputController::Find();
    return controller ? controller->GetUIPadInput() : nullptr;
}

} // namespace

// Null when the scene was opened without a parameter or with a value of another type, so callers
// check it first.
Ptr<GetMountMonsterPopupScene::SceneParameter> GetMountMonsterPopupScene::Parameter() const {
    const Value& param = GameScene::Param();
    return param.Is<Ptr<SceneParameter>>() ? param.As<Ptr<SceneParameter>>() : nullptr;
}

void GetMountMonsterPopupScene::StartImpl() {
    const Ptr<SceneParameter> parameter = Parameter();
    // Play is paused only on request, and m_IsPaused records that this scene did it, so FinishImpl
    // never lifts a pause it did not set.
    if (parameter && parameter->isInGamePause && GameManager::IsValid()) {
        GameManager::I()->Pause(true);
        m_IsPaused = true;
    }
    if (UIManager::IsValid())
        m_BlurHolder = UIManager::I()->CaptureBlurImage(MainCamera());
    const Handle<Camera> camera = MainCamera();
    // The width follows the screen: 16:9 gives 720 * 16 / 9 = 1280, 4:3 gives 960. Rounding
    // matters because a plain cast would cut a product just under 1280 down to 1279.
    const float aspect = camera ? camera->Aspect() : 16.0f / 9.0f;
    m_RenderTexture = Make<RenderTexture>(static_cast<int>(std::lround(MODEL_IMAGE_HEIGHT * aspect)),
                                          MODEL_IMAGE_HEIGHT, MODEL_IMAGE_DEPTH);
}

Routine GetMountMonsterPopupScene::OnCreateSceneImpl() {
    if (ResourceManager::IsValid()) {
        // A failed load does not stop the popup: the member stays null and the view model then
        // sets no animation clip.
        const auto loading = ResourceManager::I()->TryLoad<MountTypeAnimation>(
            AssetPath::FarmHatching::NameData(MOUNT_MONSTER_MOTION_ASSET));
        co_await loading->WaitForCompletion();
        if (loading->Succeeded())
            m_MountMonsterAnimationAssetData = loading->GetValue();
    }
    // Without a parameter a default one stands in, so the popup still opens. It is local to this
    // routine: FinishImpl asks Parameter() again, gets null and calls nobody back.
    const Ptr<SceneParameter> parameter = Parameter() ? Parameter() : Make<SceneParameter>();
    const bool isEnableSell = GameManager::IsValid() && GameManager::I()->IsUserFlag(UserFlagType::MountMonsterSell);
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    m_ViewModel = Manage(Make<GetMountMonsterViewModel>());
    // Everything is filled in before SetViewModel, so the layout is bound to finished values
    // rather than to an empty model.
    m_ViewModel->Setup(parameter, m_RenderTexture, m_MountMonsterAnimationAssetData, true, isEnableSell);
    m_ViewModel->OnClickChangeNickName.Add(this, &GetMountMonsterPopupScene::OnClickChangeNickname);
    m_ViewModel->OnClickDetail.Add(this, &GetMountMonsterPopupScene::OnClickDetail);
    m_ViewModel->OnClickSale.Add(this, &GetMountMonsterPopupScene::OnClickSale);
    m_ViewModel->OnClickClose.Add(this, &GetMountMonsterPopupScene::CloseUI);
    // The view model reports null for an icon that has no skill behind it; such a click opens
    // nothing.
    m_ViewModel->OnClickAbility.Add(this, [this](const Ptr<PassiveSkillStatusModel>& skill) {
        if (skill)
            OnClickPassiveSkill(skill);
    });
    m_ViewModel->OnCompletePerformance.Add(this, &GetMountMonsterPopupScene::OnCompletePerformance);
    layout->SetViewModel(m_ViewModel);
    // The search for the setting below goes through the layout's instance, so it has to wait for
    // the load.
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    m_EffectLoader = Make<SceneUIEffectLoader>();
    co_await m_EffectLoader->Load(layout);
    // The setting may be missing. The reveal then runs with all its waits at zero and without the
    // setting's sounds.
    const Handle<GetMountMonsterPerformanceSetting> setting =
        layout->Instance() ? layout->Instance()->GetComponentInChildren<GetMountMonsterPerformanceSetting>() : nullptr;
    // Inactive objects are searched too, so the model is found even if it is still switched off at
    // this point.
    m_Monster3DModel = setting ? setting->GetComponentInChildren<SimpleCharacterCreator>(Inactive::Include) : nullptr;
    // Registered under this scene as the key; FinishImpl removes it with the same key.
    if (const Handle<UIPadInput> pad = PadInput())
        pad->AddGamePadEditGuide(this, {this, [this](const Ptr<GamePadControllInfo>& info) {
                                            if (info)
                                                OnGamePadEditGuide(*info);
                                        }});
    // Comes last, when the handlers and the layout are ready. The reveal is not awaited, so the
    // creation of the scene finishes while it is still running.
    m_ViewModel->StartPerformance(setting, false);
}

void GetMountMonsterPopupScene::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    // The guide waits for the reveal.
    if (const Handle<UIPadInput> pad = PadInput())
        pad->Hide();
}

void GetMountMonsterPopupScene::OnCompleteHideUI() {
    UIScene::OnCompleteHideUI();
    const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I();
    // The cast gives null for any other scene on top, so under the sale dialog, for example, the
    // model stays visible.
    if (m_Monster3DModel && scenes && scenes->PeekScene().As<PartyDetailPopupSceneMountMonster>())
        m_Monster3DModel->GetSceneObject()->SetActive(false);
}

void GetMountMonsterPopupScene::OnStartResumeScene() {
    UIScene::OnStartResumeScene();
    // Switches the model on without asking whether OnCompleteHideUI had put it away; for a model
    // that is still active this changes nothing.
    if (m_Monster3DModel)
        m_Monster3DModel->GetSceneObject()->SetActive(true);
}

void GetMountMonsterPopupScene::OnGamePadEditGuide(GamePadControllInfo& info) const {
    info.isEnableEscapeCancel = true;
    UIGamePadButtonInfo back(GamePadIconType::B, TextIdSystem::GPBack);
    // The wording matches the view model's close button: back to the free walk, or back to the
    // quest.
    const bool freeWalk = QuestManager::IsValid() && QuestManager::I()->IsFreeWalkQuest();
    back.overwriteText = TextHolder::ButtonTxt(freeWalk ? TextIdButton::ReturnFreeWalk : TextIdButton::ReturnQuest);
    info.buttonInfoList = {back};
}

void GetMountMonsterPopupScene::OnCompletePerformance() {
    const Ptr<UserMountMonsterModel>& monster = m_ViewModel->CurrentUserMountMonster();
    // No monster counts as no bonus, so the tutorial cannot start without something to explain.
    const bool hasBonus = monster && monster->StatusBonusRatioEvaluation != StatusBonusRatioEvaluation::None;
    // The tutorial's key holds a value once it has been seen.
    if (hasBonus && SaveData::GetInt(SaveData::Key::TutorialMountMonsterStatusBonus) == 0) {
        m_ViewModel->HideUniqueSkill();
        ClientFirstTimeTutorial::CheckTutorial(SaveData::Key::TutorialMountMonsterStatusBonus, {});
    }
    // Reached after a skipped reveal as well, because a skip only cuts the waits short. From here
    // on Escape closes the popup.
    m_IsCompletePerformance = true;
    if (const Ptr<UIPadInputController> controller = UIPadInputController::Find())
        controller->InitalizeUIPadInput(*this, Inactive::Skip);
}

void GetMountMonsterPopupScene::OnClickChangeNickname() {
    const Ptr<SceneParameter> parameter = Parameter();
    const auto rename = Make<InGameScene::ChangeMountMonsterNameParam>();
    rename->userMountMonster = m_ViewModel->CurrentUserMountMonster();
    // The callback holds the parameter itself rather than reading it from the scene later. The
    // view model listens to the parameter's OnChangeMountMonsterName to refresh the name it shows.
    rename->onChangeName = {this, [parameter] {
                                if (parameter)
                                    parameter->UpdateMountMonsterName();
                            }};
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(InGameScene::Event::ChangeMountMonsterName, Value(rename));
}

void GetMountMonsterPopupScene::OnClickDetail() {
    const Ptr<SceneParameter> parameter = Parameter();
    const auto detail = Make<DetailPopParameterMountMonster>();
    detail->SetInfo(Make<MountMonsterInfo>(m_ViewModel->CurrentUserMountMonster()));
    detail->isExistHome = false;
    // A new name shows here, and a monster made a favourite there can no longer be sold from here.
    detail->OnComplete = {this, [this, parameter] {
                              if (parameter)
                                  parameter->UpdateMountMonsterName();
                              // Has an effect only where selling is enabled at all.
                              m_ViewModel->UpdateFavorite();
                          }};
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(InGameScene::Event::DetailPopMountMonster, Value(detail));
}

void GetMountMonsterPopupScene::OnClickSale() {
    const auto sale = Make<SaleMountMonsterDialogScene::SceneParameter>();
    sale->userMountMonster = m_ViewModel->CurrentUserMountMonster();
    // The monster is gone once sold: nothing is left here to show.
    sale->OnExecuteSale = {this, [this] { Complete(); }};
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Push<SaleMountMonsterDialogScene>(Value(sale));
}

bool GetMountMonsterPopupScene::Escape() {
    // Until the reveal is over the key does nothing here and false is returned.
    if (!m_IsCompletePerformance)
        return false;
    Complete();
    return true;
}

void GetMountMonsterPopupScene::FinishImpl() {
    if (const Handle<UIPadInput> pad = PadInput())
        pad->RemoveGamePadEditGuide(this);
    // The member is emptied before Dispose runs, so a second pass would find nothing to dispose
    // of.
    if (m_EffectLoader)
        std::exchange(m_EffectLoader, nullptr)->Dispose();
    // The callback runs before Resume, so its listener acts while a pause set by this scene still
    // holds.
    if (const Ptr<SceneParameter> parameter = Parameter())
        parameter->OnComplete.Invoke();
    if (m_IsPaused && GameManager::IsValid())
        GameManager::I()->Resume();
    m_IsPaused = false;
}

Routine GetMountMonsterPopupScene::OnDestroyScene() {
    co_await UIScene::OnDestroyScene();
    // This scene's own references go first, so they no longer hold on to anything when
    // ReleaseMemory runs.
    m_MountMonsterAnimationAssetData = nullptr;
    m_SoundHolderList.clear();
    if (GameManager::IsValid())
        co_await GameManager::I()->ReleaseMemory();
}

void GetMountMonsterPopupScene::OnCompleteDestroyScene() {
    UIScene::OnCompleteDestroyScene();
    // The pictures are released only now, after the scene is destroyed, because its layout draws
    // them until then.
    if (m_BlurHolder)
        std::exchange(m_BlurHolder, nullptr)->Release();
    if (m_RenderTexture)
        std::exchange(m_RenderTexture, nullptr)->Release();
}

} // namespace Velk
