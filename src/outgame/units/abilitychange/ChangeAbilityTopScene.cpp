/*
 * Runs the ability change screen: it offers the monsters, leads to the ability choice, sends the
 * draw to the server and returns. One ChangeAbility and one ChangeAbilityProgress, made at
 * creation, are shared with the view models and the optional 3D stage, and the progress state
 * decides which input counts. A draw goes from ChoiceAbilitySelection through ChangeAbilityStart,
 * GachaPerformance and Complete back to ChoiceAbilitySelection. Moves between list and choice end
 * in OnCompleteTransition, called by the stage's camera or, without a stage, directly.
 */
#include "outgame/units/abilitychange/ChangeAbilityTopScene.h"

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
#include "data/account/AccountEnums.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/registry/UserManager.h"
#include "data/skills/PassiveSkillRecords.h"
#include "engine/render/Camera.h"
#include "engine/render/lighting/Light.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "ingame/flow/InGameScene.h"
#include "net/endpoints/tutorial/TutorialUnitApis.h"
#include "net/endpoints/units/PassiveSkillApis.h"
#include "outgame/header/UIOutGameHeaderController.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/tutorial/UITutorial.h"
#include "outgame/tutorial/UITutorialStep.h"
#include "outgame/units/abilitychange/ChangeAbilityConfirmScene.h"
#include "outgame/units/abilitychange/ChangeAbilityTopViewModels.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "outgame/units/training/SkillTraining.h"
#include "outgame/units/trainingstage/SkillTrainingSceneController.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/sound/SoundManager.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

using State = ChangeAbilityProgress::State;

constexpr int LAYOUT_PRIORITY = 50;
constexpr int HEADER_PRIORITY = 100;
constexpr int STAGE_LAYER = 25;
constexpr const char* UNTAGGED = "Untagged";
const Vector3 STAGE_POSITION{0, 0, 1000};

Handle<UIOutGameHeaderController> Header() {
    const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I();
    return scenes ? scenes->GetComponent<UIOutGameHeaderController>() : nullptr;
}

// A tutorial that exists but is not running counts as none, so callers need only test the pointer.
Ptr<UITutorial> RunningTutorial() {
    const Ptr<UITutorial> tutorial = GameManager::IsValid() ? GameManager::I()->InGameTutorial() : nullptr;
    return tutorial && tutorial->IsRunning() ? tutorial : nullptr;
}

bool IsGachaTutorial(const Ptr<UITutorial>& tutorial) {
    return tutorial && tutorial->GetTutorialType() == TutorialType::PassiveSkillGacha;
}

bool IsMainCameraEnabled() {
    const Handle<Camera> camera = CameraManager::IsValid() ? CameraManager::I()->MainCamera() : nullptr;
    return camera && camera->IsEnabled();
}

void SetMainCameraEnabled(bool enabled) {
    if (CameraManager::IsValid())
        CameraManager::I()->SetMainCamereEnabled(enabled);
}

std::string IdOf(const Ptr<UserMountMonsterModel>& monster) {
    return monster ? std::string(monster->UserMountMonsterId) : std::string();
}

/// The player's living monsters that hold inactive abilities.
std::vector<Ptr<UserMountMonsterModel>> OfferedMonsters() {
    const std::string me = UserManager::GetMyUserId();
    return Database::I().UserMountMonsters().FindAll([&](const Ptr<UserMountMonsterModel>& monster) {
        return std::string_view(monster->UserId) == me && monster->Status == MonsterStatus::Normal &&
               !monster->InactivePassiveSkills.empty();
    });
}

} // namespace

VELK_REGISTER(ChangeAbilityTopSceneParameter) {
    VELK_FIELDS(InitialSelectUserMonsterId);
}

VELK_REGISTER(ChangeAbilityTopScene) {
    VELK_SCENE_EVENT(PartyDetailPopupSceneMountMonster::Event::UpdateNickName, OnChangeNickName);
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopMountMonster, OnDetailMonster);
    VELK_SCENE_EVENT(PartyDetailPopupSceneMountMonster::Event::LastSelectedMonster, OnLastSelectedMonster);
    VELK_SCENE_EVENT(UIOutGameHeaderViewModel::CLICK_BACK, ClickBack);
}

std::string ChangeAbilityTopScene::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::RedrawAbility);
}

// Follows the same flag as HideHeader and ShowHeader, so no frame is active while a draw has the
// header hidden.
bool ChangeAbilityTopScene::IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const {
    return !m_IsHideHeader &&
           (type == UIOutGameHeaderViewModel::FrameType::Title || type == UIOutGameHeaderViewModel::FrameType::Money);
}

Routine ChangeAbilityTopScene::OnCreateSceneImpl() {
    const Ptr<Parameter> param = Param();
    m_ChangeAbility = Make<ChangeAbility>(OfferedMonsters(), param ? param->InitialSelectUserMonsterId : std::string());
    m_Progress = Make<ChangeAbilityProgress>();
    const Ptr<UIInstance> header = SetupOutGameHeader(HEADER_PRIORITY);
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    // The header and the layout were asked for before this wait, so their loading can go on during
    // the request. The handle is in place before the view model is set up further down.
    co_await RequestInfo();
    co_await WaitUntil([layout, header] { return layout->IsLoaded() && (!header || header->IsLoaded()); });
    if (param)
        param->OnLoadUI();
    m_EffectLoader = Make<SceneUIEffectLoader>();
    co_await m_EffectLoader->Load(layout);
    if (SoundManager::IsValid())
        co_await SoundManager::I()->PreloadSoundData(SoundDef::TYPE::SE, PERFORMANCE_SE_ID);
    // Without the asset host there is no stage, and the change works all the same.
    const auto stage =
        ResourceManager::IsValid() ? m_StageLoader.Load(AssetPath::FarmScenePrefab::NameData(STAGE_ASSET)) : nullptr;
    co_await WaitUntil([stage] { return !stage || !stage->KeepWaiting(); });
    SetupStage();

    m_ViewModel = Manage(Make<ChangeAbilityTopViewModel>());
    m_ViewModel->Setup(m_ChangeAbility, m_Progress);
    m_ViewModel->OnClickAbility.Add(this, &ChangeAbilityTopScene::OnClickAbility);
    m_ViewModel->OnClickGacha.Add(this, &ChangeAbilityTopScene::OnClickGacha);
    m_ViewModel->OnClickConfirm.Add(this, &ChangeAbilityTopScene::OnClickConfirm);
    m_ViewModel->OnCompleteDirection.Add(this, &ChangeAbilityTopScene::OnCompleteDirection);
    m_ViewModel->OnClickSwitchViewEnd.Add(this, [this] { StartRoutine(OnSwitchViewEnd()); });
    m_ViewModel->AbilityChoice()->OnClickAbility.Add(this, [this](const Ptr<PassiveSkillStatusModel>& slot) {
        // A tap on an ability of the choice opens its detail, as in the monster's panel; an inactive one's says so.
        const Ptr<UserMountMonsterModel> monster = m_ChangeAbility->TargetMountMonster();
        if (!monster || !slot || !slot->HasPassiveSkill())
            return;
        // The tap brings only the slot, while the detail needs an index and a list, so both lists
        // are searched. The index counts within its own list: the third inactive ability gives 2
        // and true.
        for (const bool isInactive : {false, true}) {
            const auto& slots = isInactive ? monster->InactivePassiveSkills : monster->PassiveSkills;
            if (const auto found = std::ranges::find(slots, slot); found != slots.end()) {
                ShowPassiveSkillDetail(monster, static_cast<int>(found - slots.begin()), isInactive);
                return;
            }
        }
    });
    layout->SetViewModel(m_ViewModel);
    if (const Handle<ChangeAbilityPerformanceSetting> setting =
            layout->Instance() ? layout->Instance()->GetComponentInChildren<ChangeAbilityPerformanceSetting>()
                               : nullptr)
        m_ChangeAbility->PerformanceSetting = setting;

    // Remembered before the camera is switched off, so that OnCompleteCloseUI can put back what
    // was there.
    m_WasMainCameraEnabled = IsMainCameraEnabled();
    SetMainCameraEnabled(false);
    // The main camera is off by now, so the blur image is taken from the stage's camera; without a
    // stage the camera passed is null.
    if (UIManager::IsValid())
        UIManager::I()->ForceCaptureBlurImage(m_SceneController ? m_SceneController->GetCamera() : nullptr);
    m_PadInputController = UIPadInputController::Find();
    if (const Handle<UIPadInput> pad = PadInput())
        pad->AddGamePadEditGuide(this, {this, [this](const Ptr<GamePadControllInfo>& info) {
                                            if (info)
                                                OnGamePadEditGuide(*info);
                                        }});
}

Handle<UIPadInput> ChangeAbilityTopScene::PadInput() const {
    return m_PadInputController ? m_PadInputController->GetUIPadInput() : nullptr;
}

void ChangeAbilityTopScene::InitializePadInput() {
    if (m_PadInputController)
        m_PadInputController->InitalizeUIPadInput(*this, Inactive::Skip);
}

Routine ChangeAbilityTopScene::OnSwitchViewEnd() {
    InitializePadInput();
    co_await NextFrame();
    if (const Handle<UIPadInput> pad = PadInput())
        pad->UpdateCursorPosition();
}

void ChangeAbilityTopScene::OnGamePadEditGuide(GamePadControllInfo& info) const {
    // A monster's detail opens from the list alone.
    info.isEnableDetail = m_Progress && m_Progress->Value() == State::MountMonsterSelection;
}

// Runs when the screen is created and again after a successful draw outside the tutorial, so that
// the next price comes from the current handle.
Routine ChangeAbilityTopScene::RequestInfo() {
    const auto answer = Request(Make<PassiveSkillGachaInfoApi>());
    co_await answer;
    // A failed answer keeps the handle that was in use.
    if (!answer->Failed() && answer->GetValue())
        m_ChangeAbility->SetGachaHandles({answer->GetValue()->Handles.begin(), answer->GetValue()->Handles.end()});
}

void ChangeAbilityTopScene::SetupStage() {
    const Ptr<SceneObject> prefab = m_StageLoader.GetLoadAsset();
    if (!prefab)
        return;
    // This instance is separate from the loaded asset: OnCompleteCloseUI destroys the instance
    // first and then releases the loader.
    const Handle<SceneObject> stage = Instantiate(Handle<SceneObject>(prefab));
    m_SceneController = stage->GetComponent<SkillTrainingSceneController>();
    // The search includes inactive objects, so a light that is already off loses its tag as well.
    if (const Handle<Light> light = stage->GetComponentInChildren<Light>(Inactive::Include)) {
        light->GetSceneObject()->SetActive(false);
        light->GetSceneObject()->SetTag(UNTAGGED);
    }
    stage->GetTransform()->SetPosition(STAGE_POSITION);
    if (!m_SceneController)
        return;
    m_SceneController->Setup(m_ChangeAbility, m_Progress);
    // The end of the camera's move is what completes a change between list and choice while there
    // is a stage.
    m_SceneController->OnCompleteLensShift.Add(this, &ChangeAbilityTopScene::OnCompleteTransition);
    // The mask has bit 25 alone set, so this camera draws nothing but that layer. The whole stage
    // is moved onto it below; an object left on another layer would not appear.
    if (const Handle<Camera>& camera = m_SceneController->GetCamera())
        camera->cullingMask = 1 << STAGE_LAYER;
    SetLayerRecursively(stage->GetTransform(), STAGE_LAYER);
}

void ChangeAbilityTopScene::OnCompleteOpenUI() {
    UIScene::OnCompleteOpenUI();
}

// After another scene has covered this one, the header comes back only in the monster list. In the
// other states OnCompleteDirection brings it back when the draw is over.
void ChangeAbilityTopScene::OnStartResumeScene() {
    UIScene::OnStartResumeScene();
    if (m_Progress && m_Progress->Value() == State::MountMonsterSelection)
        ShowHeader();
}

void ChangeAbilityTopScene::ApplySortFilter() {
    if (!m_ChangeAbility || !m_Director)
        return;
    // The first call makes the handler, and only that call may select the first monster. Later
    // calls, as after a draw, keep the player's selection, and a monster named by the parameter is
    // never overridden.
    const bool first = !m_ApplyHandler;
    if (first)
        m_ApplyHandler = Make<SortFilterApplyHandler<SelectedUserMountMonsterModel>>(
            m_Director, Ptr<ISortUI<SelectedUserMountMonsterModel>>(m_ChangeAbility));
    m_ApplyHandler->Apply();
    if (m_ViewModel)
        m_ViewModel->MonsterSelector()->SetSortFilterCondition(m_Director);
    const Ptr<Parameter> param = Param();
    if (first && (!param || param->InitialSelectUserMonsterId.empty()))
        m_ChangeAbility->SelectFirst();
}

void ChangeAbilityTopScene::Toggle() {
    if (!m_ApplyHandler)
        return;
    m_ApplyHandler->ToggleSortOrder(true);
    if (m_ViewModel)
        m_ViewModel->MonsterSelector()->SetSortFilterCondition(m_ApplyHandler->Director());
}

// Tries the given director through a temporary handler, so the handler in use keeps its own
// director.
bool ChangeAbilityTopScene::CheckEmpty(const Ptr<SortFilterDirector>& director) {
    return m_ChangeAbility && Make<SortFilterApplyHandler<SelectedUserMountMonsterModel>>(
                                  director, Ptr<ISortUI<SelectedUserMountMonsterModel>>(m_ChangeAbility))
                                  ->CheckEmpty();
}

// Leads from the list to the ability choice; no draw happens here. Outside the monster list, or
// with no monster selected, the tap is ignored, which also drops a second tap during the
// transition.
void ChangeAbilityTopScene::OnClickGacha() {
    if (!m_Progress || m_Progress->Value() != State::MountMonsterSelection || !m_ChangeAbility->TargetMountMonster())
        return;
    if (const Ptr<UITutorial> tutorial = RunningTutorial();
        tutorial && tutorial->CurrentStep() == UITutorialStep::TapChangeAbilitySelected) {
        // The next step waits for the choice to be on screen: the flag is picked up by
        // OnCompleteTransition.
        tutorial->FinishCurrentStep();
        m_IsWaitNextTutorialStep = true;
    }
    // The entries come first because the choice makes one icon per entry. The state follows last,
    // so whoever observes it finds the choice already filled.
    m_ChangeAbility->CreateLockPassiveSkillStatusInfos();
    m_ViewModel->UpdateChoiceAbility();
    m_Progress->SetValue(State::ToChoiceAbilitySelectionTransition);
    // Without a stage no camera moves, and the choice follows at once.
    if (!m_SceneController)
        OnCompleteTransition();
}

// The same callback serves both directions, and the state tells which move has ended. In any other
// state only the pad input is set up again.
void ChangeAbilityTopScene::OnCompleteTransition() {
    if (!m_Progress)
        return;
    if (m_Progress->Value() == State::ToMountMonsterSelectionTransition) {
        // Releases the owner that Escape set for the way back.
        m_ChangeAbility->Owner = nullptr;
        m_Progress->SetValue(State::MountMonsterSelection);
    } else if (m_Progress->Value() == State::ToChoiceAbilitySelectionTransition) {
        m_Progress->SetValue(State::ChoiceAbilitySelection);
        // The flag is cleared as it is read, so entering the choice again later does not start the
        // step a second time. It is read only while a tutorial runs.
        if (const Ptr<UITutorial> tutorial = RunningTutorial();
            tutorial && std::exchange(m_IsWaitNextTutorialStep, false)) {
            tutorial->StartCurrentStep();
            tutorial->onEndTutorialStep.Add(this, &ChangeAbilityTopScene::StartTutorialLockAbility);
        }
    }
    InitializePadInput();
}

// Waits for one step to end, then for one refresh of the money info, such as a tapped lock causes,
// and moves the tutorial on. Both handlers remove themselves when they run, so each acts once.
void ChangeAbilityTopScene::StartTutorialLockAbility(int /*step*/) {
    if (const Ptr<UITutorial> tutorial = RunningTutorial())
        tutorial->onEndTutorialStep.Remove(this, &ChangeAbilityTopScene::StartTutorialLockAbility);
    // Kept in a member because the lambda needs the same handler again to remove itself.
    m_TutorialLockHandler = {this, [this] {
                                 m_ViewModel->RemoveUpdateMoneyInfoCallback(m_TutorialLockHandler);
                                 if (const Ptr<UITutorial> tutorial = RunningTutorial())
                                     tutorial->ForwardStep();
                             }};
    m_ViewModel->AddUpdateMoneyInfoCallback(m_TutorialLockHandler);
}

void ChangeAbilityTopScene::OnClickConfirm() {
    if (!m_Progress || m_Progress->Value() != State::ChoiceAbilitySelection)
        return;
    const auto param = Make<ChangeAbilityConfirmScene::Parameter>();
    param->ChangeAbility = m_ChangeAbility;
    // The routine belongs to this scene and not to the popup, which is closing when the submit
    // arrives.
    param->OnSubmit = {this, [this] { StartRoutine(PlayGacha()); }};
    PushIfActive<ChangeAbilityConfirmScene>(Value(param));
}

Routine ChangeAbilityTopScene::PlayGacha() {
    // No draw is asked for without a money handle or a monster: the server would only refuse it.
    if (!m_ChangeAbility->GachaHandle() || !m_ChangeAbility->TargetMountMonster())
        co_return;
    if (const Handle<UIPadInput> pad = PadInput())
        pad->Hide();
    // Hiding the header also locks the way out: Escape refuses while m_IsHideHeader is set, so the
    // player cannot leave between the request and the end of the performance.
    HideHeader();
    m_Progress->SetValue(State::ChangeAbilityStart);
    const Ptr<UITutorial> tutorial = RunningTutorial();
    const bool isTutorial = IsGachaTutorial(tutorial);
    bool succeeded = false;
    // The tutorial has an endpoint and a request of its own, the latter with slot 0 locked
    // whatever the player chose.
    if (isTutorial) {
        const auto api = Make<TutorialPassiveSkillGachaLotApi>();
        api->Param = m_ChangeAbility->CreateTutorialPassiveSkillGachaLotApi();
        const auto answer = Request(api);
        co_await answer;
        // An answer without the monster counts as a failure too.
        succeeded = !answer->Failed() && answer->GetValue() && answer->GetValue()->UserMountMonster;
    } else {
        const auto api = Make<PassiveSkillGachaLotApi>();
        api->Param = m_ChangeAbility->CreatePassiveSkillGachaLotApi();
        const auto answer = Request(api);
        co_await answer;
        succeeded = !answer->Failed() && answer->GetValue() && answer->GetValue()->UserMountMonster;
    }
    // A failed draw closes the whole screen instead of returning to the choice, and a draw
    // tutorial is ended with it, since its next step would wait for a performance that never
    // comes.
    if (!succeeded) {
        if (const Handle<UIPadInput> pad = PadInput())
            pad->Show();
        if (isTutorial && tutorial)
            tutorial->ForceFinish();
        Complete();
        co_return;
    }
    // Fetched before the performance starts, because that performance ends by showing the price of
    // the next draw.
    if (!isTutorial)
        co_await RequestInfo();
    m_IsPlayGacha = true;
    // The owner and the completion handler must be in place before the state changes below: the
    // choice starts its routine on this owner as soon as it hears of GachaPerformance.
    m_ChangeAbility->Owner = Handle<Component>(this);
    m_ChangeAbility->OnCompleteGachaPerformance.Add(this, &ChangeAbilityTopScene::OnCompleteGachaPerformance);
    SoundManager::PlaySE(PERFORMANCE_SE_ID, 1, 1, false);
    m_Progress->SetValue(State::GachaPerformance);
}

void ChangeAbilityTopScene::OnCompleteGachaPerformance() {
    if (const Handle<UIOutGameHeaderController> header = Header())
        header->UpdateFromUser();
    m_ChangeAbility->Owner = nullptr;
    // Added again by each draw, so it is taken off here; otherwise a second draw would run it
    // twice.
    m_ChangeAbility->OnCompleteGachaPerformance.Remove(this, &ChangeAbilityTopScene::OnCompleteGachaPerformance);
    m_Progress->SetValue(State::Complete);
}

// Closes the cycle of a draw: the header returns, which lets Escape work again, and the state goes
// back to the choice, from where another draw can be confirmed.
void ChangeAbilityTopScene::OnCompleteDirection() {
    ShowHeader();
    m_Progress->SetValue(State::ChoiceAbilitySelection);
    if (const Handle<UIPadInput> pad = PadInput())
        pad->Show();
    if (const Ptr<UITutorial> tutorial = RunningTutorial(); IsGachaTutorial(tutorial))
        tutorial->StartCurrentStep();
}

// An empty slot, or a tap with no monster selected, opens no detail.
void ChangeAbilityTopScene::OnClickAbility(const Ptr<PassiveSkillStatusModel>& slot, int32_t index, bool isInactive) {
    const Ptr<UserMountMonsterModel> monster = m_ChangeAbility ? m_ChangeAbility->TargetMountMonster() : nullptr;
    if (monster && slot && slot->HasPassiveSkill())
        ShowPassiveSkillDetail(monster, index, isInactive);
}

void ChangeAbilityTopScene::HideHeader() {
    const Handle<UIOutGameHeaderController> header = Header();
    // The flag keeps PushFrame and PopFrame paired however often hide and show are called. It is
    // set even without a header, because Escape and IsActiveFrame rely on it.
    if (m_IsHideHeader)
        return;
    m_IsHideHeader = true;
    if (!header)
        return;
    header->PushFrame();
    header->GetViewModel()->SetActiveHome(false);
    header->ClearFrame();
}

void ChangeAbilityTopScene::ShowHeader() {
    const Handle<UIOutGameHeaderController> header = Header();
    // Pops only a frame that HideHeader pushed; a call while the header is showing does nothing.
    if (!m_IsHideHeader)
        return;
    m_IsHideHeader = false;
    if (!header)
        return;
    header->PopFrame();
    header->GetViewModel()->SetActiveHome(true);
}

bool ChangeAbilityTopScene::IsEnableEscape() const {
    return !m_IsHideHeader && UIScene::IsEnableEscape();
}

bool ChangeAbilityTopScene::Escape() {
    if (!IsActive() || m_IsHideHeader || !m_Progress)
        return false;
    switch (m_Progress->Value()) {
    case State::ChoiceAbilitySelection:
        // A draw changes the abilities that the list may be sorted or filtered by, so the list is
        // applied again on the way back. Three draws in a row cost one such pass, and none is made
        // if nothing was drawn. The stage is told to ignore selections while it runs.
        if (std::exchange(m_IsPlayGacha, false)) {
            if (m_SceneController)
                m_SceneController->IgnoreOnSelectMonster = true;
            ApplySortFilter();
            if (m_SceneController)
                m_SceneController->IgnoreOnSelectMonster = false;
        }
        // The view models may start routines during the way back; OnCompleteTransition takes the
        // owner away again.
        m_ChangeAbility->Owner = Handle<Component>(this);
        m_Progress->SetValue(State::ToMountMonsterSelectionTransition);
        // Without a stage the transition ends at once, so the state is MountMonsterSelection
        // before this returns.
        if (!m_SceneController)
            OnCompleteTransition();
        return true;
    default:
        // Also while the camera moves between the list and the choice: back leaves the screen.
        Complete();
        return true;
    }
}

// Answers true even when Escape refuses, as it does during a draw.
bool ChangeAbilityTopScene::ClickBack() {
    Escape();
    return true;
}

void ChangeAbilityTopScene::OnCompleteCloseUI() {
    UIScene::OnCompleteCloseUI();
    if (const Handle<UIPadInput> pad = PadInput())
        pad->RemoveGamePadEditGuide(this);
    if (m_SceneController) {
        // The controller is told before its object is destroyed, and the pointer is cleared so
        // that nothing later reaches the stage. The asset is released only after its instance is
        // gone.
        m_SceneController->PreDestroy();
        Destroy(m_SceneController->GetSceneObject());
        m_SceneController = nullptr;
    }
    m_StageLoader.Release(false, true);
    // The main camera is switched on for the capture whatever its earlier state, then set back to
    // what it was on opening. One that was off goes on, is captured and goes off again.
    SetMainCameraEnabled(true);
    if (UIManager::IsValid())
        UIManager::I()->ForceCaptureBlurImage();
    SetMainCameraEnabled(m_WasMainCameraEnabled);
    if (m_EffectLoader)
        std::exchange(m_EffectLoader, nullptr)->Dispose();
}

void ChangeAbilityTopScene::FillDetail(const Ptr<DetailPopParameterMountMonster>& detail) {
    const Ptr<MountMonsterInfo> shown = detail->Info();
    const std::string id = IdOf(shown ? shown->UserMountMonster : nullptr);
    std::vector<Ptr<MountMonsterInfo>> infos;
    int32_t initial = -1;
    for (const Ptr<SelectableItem<UserMountMonsterModel>>& item : *m_ChangeAbility->MountMonsters()) {
        if (!item->Model)
            continue;
        // The index counts only items that have a model. For an item without one followed by A and
        // B, showing B gives 1, not 2. If the shown monster is not in the list, it stays -1.
        if (IdOf(item->Model) == id)
            initial = static_cast<int32_t>(infos.size());
        infos.push_back(Make<MountMonsterInfo>(item->Model, nullptr, std::nullopt, true, false));
    }
    detail->initialIndex = initial;
    detail->infoList = std::move(infos);
    detail->IsPrevFavorite = shown && shown->UserMountMonster && shown->UserMountMonster->IsFavorite;
}

bool ChangeAbilityTopScene::OnDetailMonster(const Value& param) {
    const Ptr<DetailPopParameterMountMonster> found = param.AsOr<Ptr<DetailPopParameterMountMonster>>(nullptr);
    // Fills the sender's own parameter object, so the detail can step through the monsters of this
    // list in their order here.
    if (IsActive() && found && m_ChangeAbility)
        FillDetail(found);
    return false;
}

bool ChangeAbilityTopScene::OnChangeNickName() {
    if (m_ViewModel) {
        // The name appears both in the list and in the monster's panel, so both are refreshed.
        m_ViewModel->MonsterSelector()->RefreshSelectItem();
        m_ViewModel->Monster()->Setup(m_ChangeAbility);
    }
    return false;
}

bool ChangeAbilityTopScene::OnLastSelectedMonster(const Value& param) {
    const Ptr<MountMonsterInfo> info = param.AsOr<Ptr<MountMonsterInfo>>(nullptr);
    if (!info || !m_ChangeAbility)
        return true;
    // The player may have moved to another monster inside the detail; the one seen last becomes
    // the selected one here. If the list does not hold it, the selection stays as it was.
    const std::string id = IdOf(info->UserMountMonster);
    for (const Ptr<SelectableItem<UserMountMonsterModel>>& item : *m_ChangeAbility->MountMonsters())
        if (IdOf(item->Model) == id) {
            m_ChangeAbility->MountMonsters()->Select(item);
            break;
        }
    return true;
}

} // namespace Velk
