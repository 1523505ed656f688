/*
 * Runs the main screen of skill training: it loads the stage, shows the monster's slots and leads
 * to character select or the recommendation. The progress is the hub: pushed screens write their
 * step to it, and this scene reads it when its UI returns to decide what follows. A single
 * training goes from Confirmation to Complete, the result popup and MountMonsterSelection; a
 * recommended one from CompleteRecommend to PlayRecommendDirection and MountMonsterSelection.
 * Closing takes the stage down and restores the main camera, except on the way to the breeding.
 */
#include "outgame/units/training/SkillTrainingTopScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/skills/PassiveSkillRecords.h"
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/lighting/Light.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "net/endpoints/units/PassiveSkillApis.h"
#include "outgame/breeding/top/BreedingScene.h"
#include "outgame/header/UIOutGameHeaderController.h"
#include "outgame/tutorial/UITutorial.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "outgame/units/training/SkillTraining.h"
#include "outgame/units/training/SkillTrainingCharacterSelectScene.h"
#include "outgame/units/training/SkillTrainingConfirmScene.h"
#include "outgame/units/training/SkillTrainingRecommendationScene.h"
#include "outgame/units/training/SkillTrainingResultScene.h"
#include "outgame/units/training/SkillTrainingTopViewModels.h"
#include "outgame/units/trainingstage/SkillTrainingSceneController.h"
#include "presentation/camera/CameraManager.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

using State = SkillTrainingProgress::State;

constexpr int LAYOUT_PRIORITY = 50;
constexpr int HEADER_PRIORITY = 100;
constexpr int STAGE_LAYER = 25;
constexpr const char* UNTAGGED = "Untagged";
constexpr float BREEDING_FADE_SECONDS = 0.3f;

Handle<UIOutGameHeaderController> Header() {
    const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I();
    return scenes ? scenes->GetComponent<UIOutGameHeaderController>() : nullptr;
}

// Null both when there is no tutorial and when it is not running, so callers need a single check.
Ptr<UITutorial> RunningTutorial() {
    const Ptr<UITutorial> tutorial = GameManager::IsValid() ? GameManager::I()->InGameTutorial() : nullptr;
    return tutorial && tutorial->IsRunning() ? tutorial : nullptr;
}

bool IsMainCameraEnabled() {
    const Handle<Camera> camera = CameraManager::IsValid() ? CameraManager::I()->MainCamera() : nullptr;
    return camera && camera->IsEnabled();
}

void SetMainCameraEnabled(bool enabled) {
    if (CameraManager::IsValid())
        CameraManager::I()->SetMainCamereEnabled(enabled);
}

} // namespace

VELK_REGISTER(SkillTrainingTopSceneParameter) {
    // The training object is not among these fields. A parameter without one makes
    // OnCreateSceneImpl build the training from InitialSelectUserMonsterId.
    VELK_FIELDS(InitialSelectUserMonsterId, BackToBreeding, BreedingMaleMountMonsterIds, BreedingFemaleMountMonsterIds);
}

VELK_REGISTER(SkillTrainingTopScene) {
    VELK_SCENE_EVENT(SkillTrainingConfirmScene::SceneEvent::SkillTrainingStart, OnSkillTrainingStart);
    VELK_SCENE_EVENT(UIOutGameHeaderViewModel::CLICK_BACK, ClickBack);
    VELK_SCENE_EVENT(PartyDetailPopupSceneMountMonster::Event::UpdateNickName, OnChangeNickName);
}

std::string SkillTrainingTopScene::Title() const {
    return SkillTrainingText::TopTitle();
}

bool SkillTrainingTopScene::IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const {
    return type == UIOutGameHeaderViewModel::FrameType::Title || type == UIOutGameHeaderViewModel::FrameType::Money;
}

float SkillTrainingTopScene::Now() const {
    return static_cast<float>(Clock::Time());
}

Routine SkillTrainingTopScene::OnCreateSceneImpl() {
    const Ptr<SkillTrainingTopSceneParameter> param = Param();
    m_SkillTraining = param ? param->SkillTraining : nullptr;
    if (!m_SkillTraining)
        m_SkillTraining = SkillTraining::FromRegistry(param ? param->InitialSelectUserMonsterId : std::string());
    m_Progress = Make<SkillTrainingProgress>();
    // Without the asset host there is no stage, and the training works all the same.
    const auto stage =
        ResourceManager::IsValid() ? m_StageLoader.Load(AssetPath::FarmScenePrefab::NameData(STAGE_ASSET)) : nullptr;
    // A null stage ends the wait at once; SetupStage then finds no loaded asset and returns.
    co_await WaitUntil([stage] { return !stage || !stage->KeepWaiting(); });
    SetupStage();
    const Ptr<UIInstance> header = SetupOutGameHeader(HEADER_PRIORITY);

    m_ViewModel = Manage(Make<SkillTrainingTopViewModel>());
    // The last argument tells whether the automatic training is unlocked for this user; without a
    // GameManager it counts as locked.
    m_ViewModel->Setup(m_SkillTraining, m_Progress,
                       GameManager::IsValid() &&
                           GameManager::I()->IsUserFlag(UserFlagType::PassiveSkillTrainingAutoComplete));
    m_ViewModel->OnClickAbility.Add(this, &SkillTrainingTopScene::OnClickAbility);
    m_ViewModel->OnClickForward.Add(this, &SkillTrainingTopScene::OnClickForward);
    m_ViewModel->OnClickAutoSkillTraining.Add(this, &SkillTrainingTopScene::OnClickAutoSkillTraining);
    m_ViewModel->OnClickSkip.Add(this, &SkillTrainingTopScene::OnClickSkip);
    m_ViewModel->OnRequestPlayMonsterMotion.Add(this, &SkillTrainingTopScene::OnRequestPlayMonsterMotion);
    m_ViewModel->OnRequestPlayBGEffect.Add(this, &SkillTrainingTopScene::OnRequestPlayBGEffect);
    m_ViewModel->OnCompleteDirection.Add(this, &SkillTrainingTopScene::OnCompleteDirection);
    m_ViewModel->OnCompleteRecommendationDirection.Add(this, &SkillTrainingTopScene::OnCompleteRecommendationDirection);
    m_ViewModel->OnClickSwitchView.Add(this, [](bool /*isShowAbilityList*/) {});
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    layout->SetViewModel(m_ViewModel);

    // Read before the camera is switched off, otherwise closing would restore the disabled state
    // every time.
    m_WasMainCameraEnabled = IsMainCameraEnabled();
    SetMainCameraEnabled(false);
    m_Progress->Subscribe({this, &SkillTrainingTopScene::OnChangeProgress});
    co_await WaitUntil([layout, header] { return layout->IsLoaded() && (!header || header->IsLoaded()); });
}

// Every part is optional. Without the prefab nothing is built, and without a controller the stage
// stays on its own layers; the other methods check m_SceneController before using it.
void SkillTrainingTopScene::SetupStage() {
    const Ptr<SceneObject> prefab = m_StageLoader.GetLoadAsset();
    if (!prefab)
        return;
    const Handle<SceneObject> stage = Instantiate(Handle<SceneObject>(prefab));
    m_SceneController = stage->GetComponent<SkillTrainingSceneController>();
    // The search includes inactive objects, so the light is found and untagged even if the prefab
    // already has it switched off.
    if (const Handle<Light> light = stage->GetComponentInChildren<Light>(Inactive::Include)) {
        light->GetSceneObject()->SetActive(false);
        light->GetSceneObject()->SetTag(UNTAGGED);
    }
    stage->GetTransform()->SetPosition(Vector3::Zero());
    if (!m_SceneController)
        return;
    m_SceneController->Setup(m_SkillTraining, m_Progress);
    // The camera's mask and the layer given to all stage objects must name the same layer: 1 << 25
    // sets just bit 25, so the stage camera draws nothing outside layer 25.
    if (const Handle<Camera>& camera = m_SceneController->GetCamera())
        camera->cullingMask = 1 << STAGE_LAYER;
    SetLayerRecursively(stage->GetTransform(), STAGE_LAYER);
}

// Returning to monster selection is the common end of every path, so this is where the direction
// is declared over and the header comes back.
void SkillTrainingTopScene::OnChangeProgress(State state) {
    if (state != State::MountMonsterSelection)
        return;
    m_IsDirectionPlaying = false;
    ShowHeader();
}

// A header that becomes active in one of these three steps means that a direction is due: it is
// hidden again, and m_IsDirectionPlaying blocks Escape and lets ShowResult through later.
void SkillTrainingTopScene::OnActiveOutGameHeader() {
    const State state = m_Progress ? m_Progress->Value() : State::MountMonsterSelection;
    if (state != State::Confirmation && state != State::Complete && state != State::CompleteRecommend)
        return;
    m_IsDirectionPlaying = true;
    HideHeader();
}

void SkillTrainingTopScene::HideHeader() {
    const Handle<UIOutGameHeaderController> header = Header();
    if (m_IsHideHeader || !header)
        return;
    // The frame is pushed before it is cleared so that PopFrame in ShowHeader can bring it back.
    // m_IsHideHeader keeps pushes and pops in pairs, however often either method is called.
    header->PushFrame();
    header->GetViewModel()->SetActiveHome(false);
    header->ClearFrame();
    m_IsHideHeader = true;
}

void SkillTrainingTopScene::ShowHeader() {
    const Handle<UIOutGameHeaderController> header = Header();
    if (!m_IsHideHeader || !header)
        return;
    header->PopFrame();
    header->GetViewModel()->SetActiveHome(IsActiveHome());
    m_IsHideHeader = false;
}

// Without a stage controller a null camera is passed on.
void SkillTrainingTopScene::CaptureBlur() {
    if (UIManager::IsValid())
        UIManager::I()->ForceCaptureBlurImage(m_SceneController ? m_SceneController->GetCamera() : nullptr);
}

void SkillTrainingTopScene::OnCompleteOpenUI() {
    UIScene::OnCompleteOpenUI();
    if (const Ptr<SkillTrainingTopSceneParameter> param = Param())
        param->OnLoadUI();
}

// Turns the step left by the closed screens into the one that starts the direction. The skills are
// refreshed before the progress is written, so that its observers meet the newly learned skill.
void SkillTrainingTopScene::OnCompleteShowUI() {
    UIScene::OnCompleteShowUI();
    if (!m_Progress)
        return;
    if (m_Progress->Value() == State::Confirmation) {
        // Skipping is held back for SKIP_WAIT_SECONDS from now, so a tap left over from the
        // confirmation does not cut the direction short.
        m_SkippableTime = Now() + SKIP_WAIT_SECONDS;
        m_SkillTraining->RefreshMountMonsterSkills();
        m_Progress->SetValue(State::Complete);
    } else if (m_Progress->Value() == State::CompleteRecommend) {
        m_SkillTraining->RefreshMountMonsterSkills();
        m_Progress->SetValue(State::PlayRecommendDirection);
    }
}

void SkillTrainingTopScene::OnStartPauseScene() {
    UIScene::OnStartPauseScene();
    CaptureBlur();
}

void SkillTrainingTopScene::OnStartResumeScene() {
    UIScene::OnStartResumeScene();
    if (!m_Progress)
        return;
    // Character select was left without a training, so the player is back at choosing.
    if (m_Progress->Value() == State::CharacterSelection)
        m_Progress->SetValue(State::MountMonsterSelection);
    // The order of the conditions matters: m_Skipped is cleared only in Complete, and then even
    // when there is no stage to act on.
    if (m_Progress->Value() == State::Complete && std::exchange(m_Skipped, false) && m_SceneController)
        m_SceneController->SkipFinishMonsterAnimation();
}

// Being resumed in Complete means that the result popup has closed. The selection is reset only
// now because ShowResult needed the trained slot for the popup.
void SkillTrainingTopScene::OnCompleteResumeScene() {
    UIScene::OnCompleteResumeScene();
    if (!m_Progress || m_Progress->Value() != State::Complete)
        return;
    m_Progress->SetValue(State::MountMonsterSelection);
    m_SkillTraining->ResetSelection();
    if (const Ptr<UITutorial> tutorial = RunningTutorial())
        tutorial->StartCurrentStep();
}

void SkillTrainingTopScene::OnClickForward() {
    m_Progress->SetValue(State::SkillSlotSelection);
}

// A filled slot shows its skill, an empty one that no character can train gets a notice, and any
// other is selected and leads to character select. Taps during Complete are ignored so that the
// selection does not change under the direction.
void SkillTrainingTopScene::OnClickAbility(const Ptr<PassiveSkillStatusModel>& slot, int32_t index, bool isInactive) {
    if (m_Progress->Value() == State::Complete || !slot)
        return;
    const Ptr<UserMountMonsterModel> monster = m_SkillTraining->TrainUserMountMonster();
    if (slot->HasPassiveSkill()) {
        if (monster)
            ShowPassiveSkillDetail(monster, index, isInactive);
        return;
    }
    if (!m_SkillTraining->IsTrainableCharacterExists(slot)) {
        CommonDialogParam::Ok(TextHolder::StatusTxt(TextIdStatus::CannotTeach),
                              TextHolder::SystemTxt(TextIdSystem::NohaveTeachCharacter))
            ->Small()
            ->Show();
        return;
    }
    const Ptr<SkillTraining::SlotList>& slots = m_SkillTraining->MountMonsterSkillSlots();
    // Character select receives no slot of its own, just the training, so the tapped slot has to
    // be selected there first.
    for (const Ptr<SelectableItem<PassiveSkillStatusModel>>& item : *slots)
        if (item->Model == slot)
            slots->Select(item);
    CaptureBlur();
    PushIfActive<SkillTrainingCharacterSelectScene>(
        Value(Make<SkillTrainingSceneBaseParameter>(m_SkillTraining, m_Progress)));
}

// Asks the server for the recommended trainers and opens the recommendation with them. Input is
// locked for the wait, which also makes Escape hold the screen. The progress is not written here;
// the recommendation does that itself when it is created.
Routine SkillTrainingTopScene::OpenRecommendation() {
    const Ptr<UserMountMonsterModel> monster = m_SkillTraining->TrainUserMountMonster();
    if (!monster)
        co_return;
    SetUIInteractable(false);
    const auto api = Make<PassiveSkillTrainingAutoCompletePreviewApi>();
    api->Param->UserMountMonsterId = monster->UserMountMonsterId;
    const auto answer = Request(api);
    co_await answer;
    // A failed preview leaves the screen as it was, usable again.
    SetUIInteractable(true);
    if (answer->Failed() || !answer->GetValue())
        co_return;
    const auto param = Make<SkillTrainingRecommendationScene::Parameter>();
    for (const Ptr<PassiveSkillTrainingCharacterModel>& character : answer->GetValue()->PassiveSkillTrainingCharacters)
        param->Characters.push_back(character);
    param->SkillTraining = m_SkillTraining;
    param->Progress = m_Progress;
    param->SceneController = m_SceneController;
    PushIfActive<SkillTrainingRecommendationScene>(Value(param));
}

void SkillTrainingTopScene::OnClickSkip() {
    // The limit itself still counts as too early: with m_SkippableTime at 12, a tap at 12 is
    // ignored and one just after it passes.
    if (Now() <= m_SkippableTime)
        return;
    m_Skipped = true;
    // The largest float blocks further skips until the next training sets a new limit.
    m_SkippableTime = std::numeric_limits<float>::max();
    ShowResult();
}

void SkillTrainingTopScene::OnRequestPlayMonsterMotion() {
    if (m_SceneController)
        m_SceneController->PlayFinishMonsterAnimation(m_SkillTraining->TrainUserMountMonster());
}

void SkillTrainingTopScene::OnRequestPlayBGEffect() {
    if (m_SceneController)
        m_SceneController->PlayFinishBGEffect();
}

// The recommended path ends here without a result popup. Input is handed back, and writing
// MountMonsterSelection brings the header back through OnChangeProgress.
void SkillTrainingTopScene::OnCompleteRecommendationDirection() {
    SetUIInteractable(true);
    m_Progress->SetValue(State::MountMonsterSelection);
}

void SkillTrainingTopScene::ShowResult() {
    // The exchange lets one result through per direction, so a skip and the direction's own end
    // cannot both open it. The step is tested first, so a call in another step leaves the flag
    // untouched.
    if (m_Progress->Value() != State::Complete || !std::exchange(m_IsDirectionPlaying, false))
        return;
    m_SkippableTime = std::numeric_limits<float>::max();
    CaptureBlur();
    Push<SkillTrainingResultScene>(Value(m_SkillTraining->TrainPassiveSkillSlot()));
}

// Steps back from slot selection to monster selection, and from the remaining free steps leaves
// the scene. It returns true on every path, including those where the screen stays.
bool SkillTrainingTopScene::Escape() {
    // A direction, the preview's request or a fade to the breeding holds the screen where it is.
    if (m_IsDirectionPlaying || !IsEnableEscape() || !m_Progress || !GetSceneUI() || !GetSceneUI()->IsInteractable())
        return true;
    switch (m_Progress->Value()) {
    case State::SkillSlotSelection:
        m_Progress->SetValue(State::MountMonsterSelection);
        return true;
    // Still needed beside the flag above: ShowResult has already cleared m_IsDirectionPlaying
    // while the progress remains at Complete.
    case State::Complete:
    case State::PlayRecommendDirection:
        return true;
    default:
        break;
    }
    const Ptr<SkillTrainingTopSceneParameter> param = Param();
    if (param && param->BackToBreeding)
        StartRoutine(BackToBreeding());
    else
        Complete();
    return true;
}

// Locking the input first keeps Escape from starting this routine twice. The map settings are
// restored after the fade, out of the player's sight, and before the scene changes.
Routine SkillTrainingTopScene::BackToBreeding() {
    SetUIInteractable(false);
    m_IsBackToBreeding = true;
    if (const Handle<UIFade> fade = UIManager::IsValid() ? UIManager::I()->Fade() : nullptr)
        co_await fade->OutCoroutine(UIFade::FadeOutColor, {}, BREEDING_FADE_SECONDS);
    if (m_SceneController)
        m_SceneController->RestoreMapSetting();
    const Ptr<SkillTrainingTopSceneParameter> param = Param();
    Change<BreedingScene>(Value(
        BreedingScene::Parameter::Breeding(param->BreedingMaleMountMonsterIds, param->BreedingFemaleMountMonsterIds)));
}

// Takes things down in order of use: the controller prepares, its object is destroyed, then the
// loaded asset is released and memory reclaimed.
void SkillTrainingTopScene::OnCompleteCloseUI() {
    UIScene::OnCompleteCloseUI();
    if (m_SceneController) {
        m_SceneController->PreDestroy();
        Destroy(m_SceneController->GetSceneObject());
        m_SceneController = nullptr;
    }
    m_StageLoader.Release(false, true);
    if (GameManager::IsValid())
        GameManager::I()->ReleaseMemory();
    // On the way to the breeding the main camera and the blur image are left as they are.
    if (m_IsBackToBreeding)
        return;
    // The blur is captured anew with the main camera on, so that it no longer shows the stage. The
    // camera then returns to its remembered state: if it was off before the visit, it is on just
    // for the capture.
    SetMainCameraEnabled(true);
    if (UIManager::IsValid())
        UIManager::I()->ForceCaptureBlurImage();
    SetMainCameraEnabled(m_WasMainCameraEnabled);
}

bool SkillTrainingTopScene::ClickBack() {
    Escape();
    return true;
}

// Refreshes the monster display so that the new nickname appears without reopening the screen.
bool SkillTrainingTopScene::OnChangeNickName() {
    if (m_ViewModel && m_SkillTraining)
        m_ViewModel->MonsterSelector()->Refresh(m_SkillTraining->TrainUserMountMonster());
    return false;
}

} // namespace Velk
