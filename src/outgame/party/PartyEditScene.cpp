/*
 * Runs the party editing screen, with a 3D stage of the party's units behind an edit panel, and
 * sends the edits to the server. One PartyEditModel is shared by the view model, the stage and the
 * child scenes that change units, so an edit made in a child shows up here. Moving to another
 * party or leaving goes through SavePartyIfModified first. Leaving one's own party then runs
 * SelectPartyRoutine, which makes the shown party current and has LoadParty update the field from
 * units whose save went through. Input is switched off around saves and stage animations, and
 * handlers that open a scene check that this one is on top.
 */
#include "outgame/party/PartyEditScene.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "app/dialogs/input/InputFieldDialogScene.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "engine/core/format/Format.h"
#include "engine/core/strings/Unicode.h"
#include "engine/scene/SceneObject.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/map/MapManager.h"
#include "outgame/farm/MountMonsterExpUpdater.h"
#include "outgame/header/UIOutGameHeaderViewModel.h"
#include "outgame/home/field/HomeController.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/skills/PassiveSkillDetailPopScene.h"
#include "outgame/party/PartyEditModel.h"
#include "outgame/party/edit/ChangeWarningNotification.h"
#include "outgame/party/edit/PartyEditSceneEvent.h"
#include "outgame/party/edit/PartyEditViewModel.h"
#include "outgame/party/leader/PartyChangeLeaderScene.h"
#include "outgame/party/recommend/RecommendPartyScene.h"
#include "outgame/party/skills/PartyUnitSkillDetailScene.h"
#include "outgame/party/stage/UIPartyBackground.h"
#include "outgame/party/unitchange/PartyUnitChangeCharaMoumonScene.h"
#include "outgame/party/unitchange/PartyUnitChangeEquipmentsScene.h"
#include "outgame/party/unitchange/PartyUnitChangeMinionsScene.h"
#include "outgame/party/unitchange/UnitChangeDetailPaging.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/tutorial/TutorialController.h"
#include "outgame/tutorial/UITutorial.h"
#include "outgame/units/PlayerSkillInfo.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/unitdetail/PartyUnitDetailScene.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

// Serves both as the unit number looked for in the records and as the place emptied in the field's
// unit set when the leader is replaced.
constexpr int32_t LEADER_NO = 1;
constexpr const char* BACKGROUND_LAYOUT = "New/Party/New/UIPartyBackground";
constexpr const char* EDIT_LAYOUT = "New/Party/New/UIPartyEdit";
// The three priorities keep the order background, edit panel, header: -40, -30, 100. Keep that
// order when changing one of them.
constexpr int BACKGROUND_PRIORITY = -40;
constexpr int EDIT_PRIORITY = -30;
constexpr int HEADER_PRIORITY = 100;

/// The last unit numbered 1.
Ptr<UserPartyUnitModel> LeaderOf(const std::vector<Ptr<UserPartyUnitModel>>& units) {
    Ptr<UserPartyUnitModel> leader;
    for (const Ptr<UserPartyUnitModel>& unit : units) {
        // Null entries are skipped. Without a unit numbered 1 the result is null, which LoadParty
        // reads as the leader not being among the changed units.
        if (unit && unit->No == LEADER_NO)
            leader = unit;
    }
    return leader;
}

// Also false when there is no scene manager. Handlers ask this before pushing a scene, because an
// event or the end of an animation can arrive while another scene already covers this one.
bool IsTop(const AppGameScene& scene) {
    const auto scenes = AppGameSceneManager::I();
    return scenes && scenes->IsActiveScene(scene);
}

} // namespace

// Binds event names to handlers. Two routes lead home: CLICK_HOME from the header arrives here at
// OnClickHome, while the view model's own home click is wired in WireViewModel to ClickHomeButton.
VELK_REGISTER(PartyEditScene) {
    VELK_SCENE_EVENT(PartyEditScene::Event::ShowUnit, ShowUnit);
    VELK_SCENE_EVENT(UIScene<>::UI_WINDOW_CLOSE, OnWindowClose);
    VELK_SCENE_EVENT(UIOutGameHeaderViewModel::CLICK_HOME, OnClickHome);
    VELK_SCENE_EVENT(UIOutGameHeaderViewModel::CLICK_BACK, ClickBack);
    VELK_SCENE_EVENT(PartyEditScene::Event::ComeBack, ComeBack);
    VELK_SCENE_EVENT(PartyEditScene::Event::ComeBackFromChangeLeader, ComeBackFromChangeLeader);
    VELK_SCENE_EVENT(PartyEditScene::Event::ShowChangeCharacter, ShowChangeCharacter);
    VELK_SCENE_EVENT(PartyEditScene::Event::ShowChangeBuddy, ShowChangeBuddy);
    VELK_SCENE_EVENT(PartyEditScene::Event::ShowChangeMinion, ShowChangeMinion);
    VELK_SCENE_EVENT(PartyEditScene::Event::ShowChangeWeapon, ShowChangeWeapon);
    VELK_SCENE_EVENT(PartyEditScene::Event::ShowChangeAccessory, ShowChangeAccessory);
    VELK_SCENE_EVENT(PartyEditScene::Event::ShowUnitSkill, ShowUnitSkill);
    VELK_SCENE_EVENT(PartyEditScene::Event::ShowSkillPop, ShowSkillPop);
    VELK_SCENE_EVENT(PartyEditScene::Event::ShowPassiveSkillPop, ShowPassiveSkillPop);
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopCharacter, DetailPopCharacter);
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopMountMonster, DetailPopMountMonster);
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopOptionMonster, DetailPopOptionMonster);
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopWeapon, DetailPopWeapon);
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopAccessory, DetailPopAccessory);
    VELK_SCENE_EVENT(PartyEditSceneEvent::SubmitChangeCharacter, SubmitChangeCharacter);
    VELK_SCENE_EVENT(PartyEditSceneEvent::SubmitChangeMountMonster, SubmitChangeBuddy);
    VELK_SCENE_EVENT(PartyEditSceneEvent::SubmitChangeOptionMonster, SubmitChangeMinion);
    VELK_SCENE_EVENT(PartyEditSceneEvent::SubmitChangeWeapon, SubmitChangeWeapon);
    VELK_SCENE_EVENT(PartyEditSceneEvent::SubmitChangeAccessory, SubmitChangeAccessory);
    VELK_SCENE_EVENT(PartyEditSceneEvent::SubmitChangeUnitSkill, SubmitChangeUnitSkill);
}
VELK_REGISTER(PartyEditSceneParam) {
    VELK_FIELDS(UserId, PartyNo, IsActiveHomeButton);
}

std::string PartyEditScene::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::Party);
}

// Constant, whatever the scene parameter says. IsActiveHomeButton reaches the screen through the
// model instead, in OnCreateSceneImpl.
bool PartyEditScene::IsActiveHome() const {
    return false;
}

// Returns the message to show, or an empty string when the name is accepted. Both bounds are
// inclusive. OpenNameInput hands this to the input dialog as its validator.
std::string PartyEditScene::ValidatePartyName(const std::string& name) {
    // Length is counted in UTF-16 units, not bytes or visible characters: an emoji outside the
    // basic plane takes four bytes in UTF-8 and counts as 2 here.
    const int length = Unicode::Utf16Length(name);
    if (length < PART_NAME_MIN)
        return Format(TextHolder::SystemTxt(TextIdSystem::InputUserNameValidateGTE), PART_NAME_MIN);
    if (length > PART_NAME_MAX)
        return Format(TextHolder::SystemTxt(TextIdSystem::InputUserNameValidateLTE), PART_NAME_MAX);
    return {};
}

// Builds the model before the view model and before the layouts get their callbacks, since
// OnStageReady reads m_Model as soon as the stage reports in. The routine ends once the layouts
// are loaded.
Routine PartyEditScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> header = SetupOutGameHeader(HEADER_PRIORITY);
    const Ptr<SceneParam> param = Param();
    // A scene opened without a parameter falls back to an empty user id and party number 0.
    m_Model = Make<PartyEditModel>(
        Make<PartyEditInfoModel>(param ? param->UserId : std::string(), param ? param->PartyNo : 0));
    // Without a parameter the home button counts as active. ShowUnitSkill applies the same
    // default.
    m_Model->SetHomeButtonActive(!param || param->IsActiveHomeButton);
    m_ChangeWarningNotification = Make<ChangeWarningNotification>();
    m_BackgroundInstance = UI()->Load(BACKGROUND_LAYOUT, false, BACKGROUND_PRIORITY);
    m_EditInstance = UI()->Load(EDIT_LAYOUT, false, EDIT_PRIORITY);
    m_ViewModel = Manage(Make<PartyEditViewModel>());
    m_ViewModel->Setup(m_Model);
    WireViewModel();
    m_EditInstance->SetViewModel(m_ViewModel);
    // The handle arrives by callback, so m_PartyEditUI can still be empty for a while. Its users
    // test it before playing an animation.
    m_EditInstance->Setup<UIPartyEdit>({this, [this](const Handle<UIPartyEdit>& edit) { m_PartyEditUI = edit; }});
    m_BackgroundInstance->Setup<UIPartyBackground>({this, &PartyEditScene::OnStageReady});
    // Input stays off through the loading below and comes back in OnCompleteCreateScene.
    SetUIInteractable(false);
    co_await MountMonsterExpUpdater::I().RequestUpdate(false);
    // Local copies let the wait condition hold the instances itself instead of reading the scene's
    // members on each check.
    const Ptr<UIInstance> edit = m_EditInstance;
    const Ptr<UIInstance> stage = m_BackgroundInstance;
    // The header is optional: a null one counts as loaded, otherwise the wait would never end for
    // a scene without a header.
    co_await WaitUntil(
        [edit, stage, header] { return edit->IsLoaded() && stage->IsLoaded() && (!header || header->IsLoaded()); });
}

void PartyEditScene::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    SetUIInteractable(true);
}

// Beyond the base work this acts only while the tutorial waits at SaveRecommendedPartyEdit. At
// that point coming back to this scene saves the recommended party without a press from the
// player.
void PartyEditScene::ResumeImpl() {
    UIScene::ResumeImpl();
    const Ptr<TutorialController> tutorial = GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
    if (!m_Model || !tutorial || !tutorial->CurrentWaitStepIs(UITutorialStep::SaveRecommendedPartyEdit))
        return;
    // The step has to be started before the save, because the success handler in
    // SavePartyUnitsInTutorial finishes it only if it is the current step by then.
    if (const Ptr<UITutorial>& running = tutorial->GetUITutorial())
        running->StartCurrentStep();
    StartRoutine(SaveRecommendedPartyInTutorial());
}

Routine PartyEditScene::SaveRecommendedPartyInTutorial() {
    SetUIInteractable(false);
    // The recommendation is saved here; leaving sends it again only when a unit changed after.
    m_Model->ResetRecommendedFlag();
    const auto saved = SavePartyUnitsInTutorial();
    co_await saved;
    SetUIInteractable(true);
}

// Both arrows share SwitchParty, with false for previous and true for next.
void PartyEditScene::WireViewModel() {
    m_ViewModel->onClickEditPartyName.Add(this, &PartyEditScene::OpenNameInput);
    m_ViewModel->onClickPrev.Add(this, [this] { SwitchParty(false); });
    m_ViewModel->onClickNext.Add(this, [this] { SwitchParty(true); });
    m_ViewModel->onClickShowRecommend.Add(this, &PartyEditScene::OpenRecommend);
    m_ViewModel->onClickShowDeckEdit.Add(this, &PartyEditScene::OpenChangeLeader);
    m_ViewModel->OnClickHome.Add(this, &PartyEditScene::ClickHomeButton);
}

// Called when the stage layout is ready. The model's change event is subscribed here rather than
// at creation, so RebuildStage has a stage to work on when the event fires.
void PartyEditScene::OnStageReady(const Handle<UIPartyBackground>& stage) {
    m_BackgroundUI = stage;
    if (!m_BackgroundUI)
        return;
    // The first build shows the units of the inner model. Later rebuilds take the edited copies
    // from m_Model->Units(), so that unsaved changes are visible.
    m_BackgroundUI->SetupEditPartyUnit3DModels(m_Model->InnerModel()->Units());
    m_Model->onChangeParty.Add(this, [this](const PartyEditModel&) { RebuildStage(); });
}

// Runs on the model's change event and directly after a recommendation is applied. It passes the
// full list of units again instead of replacing single figures.
void PartyEditScene::RebuildStage() {
    if (!m_BackgroundUI)
        return;
    std::vector<Ptr<UserPartyUnitModel>> units;
    for (const Ptr<PartyEditUnitModel>& unit : m_Model->Units())
        units.push_back(unit->Unit());
    m_BackgroundUI->SetupEditPartyUnit3DModels(units);
}

// InvokeOnClose runs whether or not something changed. A caller interested only in real changes
// gets OnChangePartyUnit, raised earlier on the way out.
void PartyEditScene::FinishImpl() {
    if (CharacterManager::HasCurrent() && CharacterManager::I()->PlayerUnitSet())
        CharacterManager::I()->PlayerUnitSet()->FixToPlayInGame();
    if (const Ptr<SceneParam> param = Param())
        param->InvokeOnClose();
}

// Does nothing and returns false while a child scene is on top, so that the key does not close the
// editor underneath it.
bool PartyEditScene::Escape() {
    if (!IsTop(*this))
        return false;
    Back();
    return true;
}

bool PartyEditScene::ClickBack() {
    Back();
    return true;
}

bool PartyEditScene::OnWindowClose() {
    Back();
    return true;
}

// The flag is read in Leave, after the saves have finished, and turns the normal closing into a
// trip home.
void PartyEditScene::ClickHomeButton() {
    m_IsClickHome = true;
    Back();
}

// Common way out for back, escape, window close and the panel's home button. The flag lets it run
// once, and it also stays shut when OnClickHome has already begun to leave, so the party is not
// saved and selected by two routines at once.
void PartyEditScene::Back() {
    if (m_IsClickedBackButton || m_IsChildClickHome)
        return;
    m_IsClickedBackButton = true;
    SetUIInteractable(false);
    // Another user's party has nothing to save or select, so the scene leaves at once and reports
    // no change.
    if (!m_Model || !m_Model->InnerModel()->IsSelf()) {
        Leave(false);
        return;
    }
    // The steps are chained through callbacks because their order matters: a successful save
    // resets the edited copies, and SelectPartyRoutine then tells saved units from refused ones by
    // whether the copies still differ.
    StartRoutine(SavePartyIfModified(
        {this, [this] { StartRoutine(SelectPartyRoutine({this, [this](bool changed) { Leave(changed); }})); }}));
}

// The value comes from SelectPartyRoutine: true when it sent a select request. Only then are the
// opener and the home field's NPCs told to refresh.
void PartyEditScene::Leave(bool changed) {
    const Ptr<SceneParam> param = Param();
    if (changed && param)
        param->OnChangePartyUnit();
    if (changed && MapManager::IsValid() && MapManager::I()->GetHomeController())
        MapManager::I()->GetHomeController()->RequestRefreshNPC();
    SetUIInteractable(false);
    // Going home dispatches the header's event instead of completing the scene. Back has set
    // m_IsClickedBackButton by now, so when the event reaches OnClickHome here it returns false at
    // once and does not save a second time.
    if (m_IsClickHome) {
        if (const auto scenes = AppGameSceneManager::I())
            scenes->Dispatch(UIOutGameHeaderViewModel::CLICK_HOME);
        return;
    }
    Complete();
}

// Holds the header's home event until the party is saved. The first call starts the save and
// returns true; calls during the save get m_IsWaitClickHome; the event dispatched at the end finds
// that flag cleared and gets false.
bool PartyEditScene::OnClickHome() {
    // Back is already leaving and has done the saving, or is doing it.
    if (m_IsClickedBackButton)
        return false;
    if (m_IsChildClickHome)
        return m_IsWaitClickHome;
    // Set before the check below and before the save, so Back is refused from here on.
    m_IsChildClickHome = true;
    SetUIInteractable(false);
    // Someone else's party needs no save, so the event gets false straight away and no second
    // dispatch is needed.
    if (!m_Model || !m_Model->InnerModel()->IsSelf())
        return false;
    StartRoutine(SavePartyIfModified({this, [this] {
                                          StartRoutine(SelectPartyRoutine(
                                              {this, [this](bool changed) {
                                                   const Ptr<SceneParam> param = Param();
                                                   if (changed && param)
                                                       param->OnChangePartyUnit();
                                                   if (changed && MapManager::IsValid() &&
                                                       MapManager::I()->GetHomeController())
                                                       MapManager::I()->GetHomeController()->RequestRefreshNPC();
                                                   // Cleared before the dispatch, since the same event
                                                   // comes back to this handler. With the flag still
                                                   // set the return to home would be held again.
                                                   m_IsWaitClickHome = false;
                                                   if (const auto scenes = AppGameSceneManager::I())
                                                       scenes->Dispatch(UIOutGameHeaderViewModel::CLICK_HOME);
                                               }}));
                                      }}));
    return true;
}

// The dialog starts with the current name and checks input through ValidatePartyName. An accepted
// name goes into the model only; the server receives it with the next save, on a party switch, on
// opening a unit or on leaving.
void PartyEditScene::OpenNameInput() {
    const auto param = Make<InputFieldDialogParameter>(
        TextHolder::SystemTxt(TextIdSystem::InputPartyName), m_Model->PartyName(), true, true,
        Func<std::string(std::string)>([](std::string name) { return ValidatePartyName(name); }),
        Action<std::string, Action<>>(
            this, [this](const std::string& name, const Action<>&) { m_Model->SetPartyName(name); }));
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch("OPEN_INPUT_DIALOG", Value(param));
}

// The change of party sits in the save's completion, because the save reads m_Model, which must
// still hold the party that was edited.
void PartyEditScene::SwitchParty(bool next) {
    StartRoutine(SavePartyIfModified({this, [this, next] {
                                          if (next)
                                              m_Model->ChangePartyNext();
                                          else
                                              m_Model->ChangePartyPrev();
                                          if (m_BackgroundUI)
                                              m_BackgroundUI->SetupEditPartyUnit3DModels(
                                                  m_Model->InnerModel()->Units());
                                      }}));
}

// Plays one stage animation with input off. The completion runs first and input returns after it,
// so a scene pushed by the completion is requested before the player can press something else. An
// empty completion is allowed, as ShowUnit passes one.
void PartyEditScene::RunStageAnimation(const std::function<void(UIPartyBackground&, Action<>)>& play,
                                       Action<> onComplete) {
    SetUIInteractable(false);
    const Action<> done(this, [this, onComplete] {
        onComplete.Invoke();
        SetUIInteractable(true);
    });
    // Without a stage only the animation is skipped: the completion runs and the screen takes input again.
    if (!m_BackgroundUI) {
        done.Invoke();
        return;
    }
    play(*m_BackgroundUI, done);
}

// The stage drops away first and the leader scene is pushed when that animation ends, while the
// panel plays its own animation alongside.
void PartyEditScene::OpenChangeLeader() {
    SetUIInteractable(false);
    const auto param = Make<PartyChangeLeaderScene::Parameter>();
    param->model = m_Model;
    param->background = m_BackgroundUI;
    RunStageAnimation([](UIPartyBackground& stage, Action<> done) { stage.DropDown(std::move(done)); },
                      {this, [this, param] {
                           // Checked at the end of the animation rather than at the start, since
                           // another scene may have come on top in the meantime.
                           if (IsTop(*this))
                               Push<PartyChangeLeaderScene>(Value(param));
                       }});
    if (m_PartyEditUI)
        m_PartyEditUI->RunAnimationToChangeLeader();
}

// Mirror of OpenChangeLeader. The value may carry an action to run once the stage is back up; with
// a value of another kind nothing extra runs.
bool PartyEditScene::ComeBackFromChangeLeader(const Value& value) {
    const Action<> callback = value.Is<Action<>>() ? value.As<Action<>>() : Action<>();
    if (m_PartyEditUI)
        m_PartyEditUI->RunAnimationFromChangeLeader();
    RunStageAnimation([](UIPartyBackground& stage, Action<> done) { stage.DropUp(std::move(done)); },
                      {this, [this, callback] {
                           // The panel is made active before the callback, so the callback finds
                           // it in place.
                           if (m_EditInstance)
                               m_EditInstance->SetActive(true);
                           callback.Invoke();
                       }});
    return true;
}

// Saves pending edits before opening a unit's details, then hides the panel and zooms the stage in
// on that unit. ComeBack undoes the hiding and the zoom.
bool PartyEditScene::ShowUnit(const Value& value) {
    const Ptr<PartyEditUnitModel> unit =
        value.Is<Ptr<PartyEditUnitModel>>() ? value.As<Ptr<PartyEditUnitModel>>() : nullptr;
    if (!unit)
        return true;
    SetUIInteractable(false);
    StartRoutine(SavePartyIfModified({this, [this, unit] {
                                          // The number is read after the save. A unit without a
                                          // record counts as 0, which the test below turns away
                                          // along with numbers above UNIT_COUNT, before the panel
                                          // is hidden.
                                          const int32_t no = unit->Unit() ? unit->Unit()->No : 0;
                                          if (no < 1 || no > PartyEditViewModel::UNIT_COUNT)
                                              return;
                                          if (m_EditInstance)
                                              m_EditInstance->SetActive(false);
                                          if (IsTop(*this)) {
                                              const auto param = Make<PartyUnitDetailScene::Parameter>();
                                              param->targetUnitNo = no;
                                              param->model = m_Model;
                                              param->backgroundUI = m_BackgroundUI;
                                              Push<PartyUnitDetailScene>(Value(param));
                                          }
                                          RunStageAnimation([no](UIPartyBackground& stage,
                                                                 Action<> done) { stage.ZoomIn(no, std::move(done)); },
                                                            {});
                                      }}));
    return true;
}

// Return path from ShowUnit: shows the panel again and zooms out, then runs the action carried by
// the value, if it carries one.
bool PartyEditScene::ComeBack(const Value& value) {
    const Action<> callback = value.Is<Action<>>() ? value.As<Action<>>() : Action<>();
    // Added before ZoomOut is started below, so the handler is in place for what the stage raises
    // during the animation.
    if (m_BackgroundUI)
        m_BackgroundUI->triggeredEvents.Add(this, [] {
            if (const auto scenes = AppGameSceneManager::I())
                scenes->Dispatch(PartyEditSceneEvent::ShowUnitEditWindow, Value(-1.0f));
        });
    if (m_EditInstance)
        m_EditInstance->SetActive(true);
    RunStageAnimation([](UIPartyBackground& stage, Action<> done) { stage.ZoomOut(std::move(done)); }, callback);
    return true;
}

namespace {

// A value of another kind gives null. The handlers that use this then open nothing but still
// return true.
Ptr<PartyChangeUnitElementParameter> ChangeParameterOf(const Value& value) {
    return value.Is<Ptr<PartyChangeUnitElementParameter>>() ? value.As<Ptr<PartyChangeUnitElementParameter>>()
                                                            : nullptr;
}

} // namespace

bool PartyEditScene::ShowChangeCharacter(const Value& value) {
    return ShowChangeCharaMoumon(ChangeParameterOf(value), PartyUnitChangeTarget::Character);
}

bool PartyEditScene::ShowChangeBuddy(const Value& value) {
    return ShowChangeCharaMoumon(ChangeParameterOf(value), PartyUnitChangeTarget::Moumon);
}

// Characters and mount monsters share one scene, which the target tells where to start. The two
// cases differ in what else they hand over.
bool PartyEditScene::ShowChangeCharaMoumon(const Ptr<PartyChangeUnitElementParameter>& change,
                                           PartyUnitChangeTarget target) {
    if (!change || !IsTop(*this))
        return true;
    const auto param = Make<PartyUnitChangeCharaMoumonScene::Parameter>();
    param->partyModel = m_Model;
    param->targetUnit = change->unit;
    param->initialTarget = target;
    // Regulations from the opener are passed on only when the choice starts with the character.
    // The favourite refresh is attached only for the mount monster.
    if (target == PartyUnitChangeTarget::Character) {
        if (const Ptr<SceneParam> scene = Param())
            param->RegulationModels = scene->RegulationModels;
    } else {
        param->OnComplete = {this, [this] { m_ViewModel->UpdateFavorite(); }};
    }
    Push<PartyUnitChangeCharaMoumonScene>(Value(param));
    return true;
}

bool PartyEditScene::ShowChangeMinion(const Value& value) {
    const Ptr<PartyChangeUnitElementParameter> change = ChangeParameterOf(value);
    if (!change || !IsTop(*this))
        return true;
    const auto param = Make<PartyUnitChangeMinionsScene::Parameter>();
    param->partyModel = m_Model;
    param->targetUnit = change->unit;
    // The stand type says which of the unit's two sides, left or right, the choice begins with.
    param->initialStandType = change->standType;
    param->OnComplete = {this, [this] { m_ViewModel->UpdateFavorite(); }};
    Push<PartyUnitChangeMinionsScene>(Value(param));
    return true;
}

bool PartyEditScene::ShowChangeWeapon(const Value& value) {
    return ShowChangeEquipments(ChangeParameterOf(value), PartyUnitChangeTarget::Weapon);
}

bool PartyEditScene::ShowChangeAccessory(const Value& value) {
    return ShowChangeEquipments(ChangeParameterOf(value), PartyUnitChangeTarget::Accessory);
}

// Weapons and accessories share one scene in the same way as characters and mount monsters, here
// with the favourite refresh attached in both cases.
bool PartyEditScene::ShowChangeEquipments(const Ptr<PartyChangeUnitElementParameter>& change,
                                          PartyUnitChangeTarget target) {
    if (!change || !IsTop(*this))
        return true;
    const auto param = Make<PartyUnitChangeEquipmentsScene::Parameter>();
    param->partyModel = m_Model;
    param->targetUnit = change->unit;
    param->initialTarget = target;
    // A unit has two accessory slots, so the slot that was pressed must go along. For a weapon the
    // number keeps the parameter's default.
    if (target == PartyUnitChangeTarget::Accessory)
        param->initialAccessoryNo = change->accessoryNo;
    param->OnComplete = {this, [this] { m_ViewModel->UpdateFavorite(); }};
    Push<PartyUnitChangeEquipmentsScene>(Value(param));
    return true;
}

bool PartyEditScene::ShowUnitSkill(const Value& value) {
    const Ptr<PartyEditUnitModel> unit =
        value.Is<Ptr<PartyEditUnitModel>>() ? value.As<Ptr<PartyEditUnitModel>>() : nullptr;
    if (!unit || !IsTop(*this))
        return true;
    const auto param = Make<PartyUnitSkillDetailScene::Parameter>();
    param->model = unit;
    const Ptr<SceneParam> scene = Param();
    param->IsActiveHomeButton = !scene || scene->IsActiveHomeButton;
    Push<PartyUnitSkillDetailScene>(Value(param));
    return true;
}

bool PartyEditScene::ShowSkillPop(const Value& value) {
    if (value.Is<Ptr<PlayerSkillInfo>>())
        OnClickFlickSkill(value.As<Ptr<PlayerSkillInfo>>());
    return true;
}

bool PartyEditScene::ShowPassiveSkillPop(const Value& value) {
    // A value that yields no parameter opens nothing, and neither does a press that arrives while
    // another scene is on top.
    if (const Ptr<PassiveSkillDetailPopSceneParam> param = UnitChangeDetailPaging::PassiveSkillPopParam(value);
        param && IsTop(*this))
        Push<PassiveSkillDetailPopScene>(Value(param));
    return true;
}

namespace {

// The five id helpers give an empty string for an info without a record. FillPartyPages treats an
// empty id as nothing to look for, so two infos without records are never matched to each other.
std::string CharacterIdOf(const UserCharacterInfo& info) {
    return info.UserCharacter ? std::string(info.UserCharacter->UserCharacterId) : std::string();
}
std::string MoumonIdOf(const MountMonsterInfo& info) {
    return info.UserMountMonster ? std::string(info.UserMountMonster->UserMountMonsterId) : std::string();
}
std::string OpmonIdOf(const OptionMonsterInfo& info) {
    return info.UserOptionMonster ? std::string(info.UserOptionMonster->UserOptionMonsterId) : std::string();
}
std::string WeaponIdOf(const WeaponInfo& info) {
    return info.UserWeapon ? std::string(info.UserWeapon->UserWeaponId) : std::string();
}
std::string AccessoryIdOf(const AccessoryInfo& info) {
    return info.UserAccessory ? std::string(info.UserAccessory->UserAccessoryId) : std::string();
}

/// The detail's parameter of that kind, or none.
template <class TDetail>
Ptr<TDetail> DetailOf(const Value& value) {
    return value.Is<Ptr<TDetail>>() ? value.As<Ptr<TDetail>>() : nullptr;
}

/// Gives the popup these infos and the asked-for record's place among them; a record that the party does not hold
/// keeps the popup on that record alone.
template <class TInfo, class TDetail>
void FillPartyPages(TDetail& detail, const std::vector<Ptr<TInfo>>& infos, std::string (*idOf)(const TInfo&)) {
    // The cast yields null when no info is set or when it is of another type. Both cases end in an
    // empty id, and the detail stays as it was.
    const auto requested = detail.Info();
    const auto* asked = dynamic_cast<const TInfo*>(requested.Get());
    const std::string id = asked ? idOf(*asked) : std::string();
    if (id.empty())
        return;
    // The first match wins. With weapons a, b and c held and b asked for, the loop stops at place
    // 1, so the popup gets three pages and opens on the second. Without a match neither the list
    // nor the index is touched.
    for (std::size_t place = 0; place < infos.size(); ++place)
        if (idOf(*infos[place]) == id) {
            using Entry = typename decltype(detail.infoList)::value_type::value_type;
            // The list expects its own entry type rather than Ptr<TInfo>, so the range constructor
            // converts the pointers one by one.
            detail.infoList = std::vector<Entry>(infos.begin(), infos.end());
            detail.initialIndex = static_cast<int32_t>(place);
            return;
        }
}

// What a unit holds of each kind, an empty slot as none.
std::vector<Ptr<UserCharacterModel>> HeldCharacter(const Ptr<UserPartyUnitModel>& unit) {
    // No test for an empty id, unlike the functions below: the units come from UnitsWithCharacter,
    // which has already dropped those without a character.
    return {unit->UserCharacter()};
}
std::vector<Ptr<UserMountMonsterModel>> HeldMountMonster(const Ptr<UserPartyUnitModel>& unit) {
    // The id is tested first, so the record of an empty slot is not asked for. PartyPagesOf drops
    // the null that stands for it.
    return {unit->UserMountMonsterId.empty() ? nullptr : unit->UserMountMonster()};
}
std::vector<Ptr<UserOptionMonsterModel>> HeldOptionMonsters(const Ptr<UserPartyUnitModel>& unit) {
    std::vector<Ptr<UserOptionMonsterModel>> held;
    // Left before right: this order becomes the order of the popup's pages.
    for (const OptionMonsterStandType side : {OptionMonsterStandType::Left, OptionMonsterStandType::Right})
        held.push_back(unit->GetOptionMonsterId(side).empty() ? nullptr : unit->GetOptionMonster(side));
    return held;
}
std::vector<Ptr<UserWeaponModel>> HeldWeapon(const Ptr<UserPartyUnitModel>& unit) {
    return {unit->UserWeaponId.empty() ? nullptr : unit->UserWeapon()};
}
std::vector<Ptr<UserAccessoryModel>> HeldAccessories(const Ptr<UserPartyUnitModel>& unit) {
    return {unit->UserAccessory1Id.empty() ? nullptr : unit->UserAccessory1(),
            unit->UserAccessory2Id.empty() ? nullptr : unit->UserAccessory2()};
}

/// The detail asked for with that value, given the pages of what the units hold of its kind, in unit order; none
/// when the value asks for another kind.
template <class TInfo, class TDetail, class TModel>
Ptr<TDetail> PartyPagesOf(const Value& value, const std::vector<Ptr<UserPartyUnitModel>>& units,
                          std::vector<Ptr<TModel>> (*heldBy)(const Ptr<UserPartyUnitModel>&),
                          std::string (*idOf)(const TInfo&)) {
    // The detail is shared with the event's value, so filling it here changes what the sender's
    // parameter holds. It is returned merely so that callers can attach OnComplete.
    const auto detail = DetailOf<TDetail>(value);
    if (!detail)
        return nullptr;
    // Empty slots get no page, so page numbers do not follow slot numbers. If unit 1 holds both
    // option monsters and unit 2 only the right one, the pages are 0 and 1 for unit 1 and 2 for
    // unit 2.
    std::vector<Ptr<TInfo>> infos;
    for (const Ptr<UserPartyUnitModel>& unit : units)
        for (const Ptr<TModel>& held : heldBy(unit))
            if (held)
                infos.push_back(Make<TInfo>(held));
    FillPartyPages(*detail, infos, idOf);
    return detail;
}

} // namespace

// Returns the edited copies, not the saved records, so the detail popups page through the party as
// it is shown, unsaved exchanges included. Without a model the list is empty.
std::vector<Ptr<UserPartyUnitModel>> PartyEditScene::UnitsWithCharacter() const {
    std::vector<Ptr<UserPartyUnitModel>> units;
    if (m_Model)
        for (const Ptr<PartyEditUnitModel>& unit : m_Model->Units())
            if (unit && unit->Unit() && unit->Unit()->IsExistUserChara())
                units.push_back(unit->Unit());
    return units;
}

// The detail handlers open nothing themselves. They widen the parameter inside the value from one
// record to the whole party's, and return false whether or not they did so.
bool PartyEditScene::DetailPopCharacter(const Value& value) {
    if (IsTop(*this))
        PartyPagesOf<UserCharacterInfo, DetailPopParameterCharacter>(value, UnitsWithCharacter(), HeldCharacter,
                                                                     CharacterIdOf);
    return false;
}

bool PartyEditScene::DetailPopMountMonster(const Value& value) {
    if (!IsTop(*this))
        return false;
    if (const auto detail = PartyPagesOf<MountMonsterInfo, DetailPopParameterMountMonster>(
            value, UnitsWithCharacter(), HeldMountMonster, MoumonIdOf))
        detail->OnComplete = {m_ViewModel, &PartyEditViewModel::UpdateFavorite};
    return false;
}

bool PartyEditScene::DetailPopOptionMonster(const Value& value) {
    if (!IsTop(*this))
        return false;
    if (const auto detail = PartyPagesOf<OptionMonsterInfo, DetailPopParameterOptionMonster>(
            value, UnitsWithCharacter(), HeldOptionMonsters, OpmonIdOf))
        detail->OnComplete = {m_ViewModel, &PartyEditViewModel::UpdateFavorite};
    return false;
}

bool PartyEditScene::DetailPopWeapon(const Value& value) {
    if (!IsTop(*this))
        return false;
    if (const auto detail =
            PartyPagesOf<WeaponInfo, DetailPopParameterWeapon>(value, UnitsWithCharacter(), HeldWeapon, WeaponIdOf))
        detail->OnComplete = {m_ViewModel, &PartyEditViewModel::UpdateFavorite};
    return false;
}

bool PartyEditScene::DetailPopAccessory(const Value& value) {
    if (!IsTop(*this))
        return false;
    if (const auto detail = PartyPagesOf<AccessoryInfo, DetailPopParameterAccessory>(value, UnitsWithCharacter(),
                                                                                     HeldAccessories, AccessoryIdOf))
        detail->OnComplete = {m_ViewModel, &PartyEditViewModel::UpdateFavorite};
    return false;
}

// Opens the recommendation popup. Its choice comes back through OnSubmit while the popup's
// parameter still exists, and the popup is told whether the choice could be applied.
void PartyEditScene::OpenRecommend() {
    if (!IsTop(*this))
        return;
    const auto param = Make<RecommendPartySceneParameter>();
    // The parameter stores this action, so a strong pointer to it inside the capture would make it
    // own itself and never be released. If the popup is gone by then, the recommendation is still
    // applied and only the answer is dropped.
    param->OnSubmit(Action<const PartyRecommendor::Condition&>(
        this, [this, popup = Weak<RecommendPartySceneParameter>(param)](const PartyRecommendor::Condition& chosen) {
            const bool applied = ApplyRecommendation(chosen);
            if (popup)
                popup->InvokeSubmited(applied);
        }));
    Push<RecommendPartyScene>(Value(param));
}

// The condition is taken by value because the regulations are written into it; the one the popup
// passed in stays unchanged.
bool PartyEditScene::ApplyRecommendation(PartyRecommendor::Condition condition) {
    const Ptr<SceneParam> scene = Param();
    // Regulations from the opener replace those in the condition. An empty list leaves the
    // condition's own in place.
    if (scene && !scene->RegulationModels.empty())
        condition.QuestRegulations = scene->RegulationModels;
    // On failure the stage is not rebuilt, and the popup receives false.
    if (!m_Model->SetRecommendedParty(condition))
        return false;
    RebuildStage();
    return true;
}

// The completion runs in either case, with or without a save. Callers put their next step there
// and need not know whether a request was sent.
Routine PartyEditScene::SavePartyIfModified(Action<> onComplete) {
    if (m_Model && (m_Model->IsModified() || m_Model->IsEditByRecommend()))
        co_await SaveParty({});
    onComplete();
}

Routine PartyEditScene::SaveParty(Action<> onComplete) {
    SetUIInteractable(false);
    // A changed unit or a recommendation sends the whole party, which carries the name too: the name alone would
    // lose an exchange of units that the field already shows.
    if (m_Model->IsEditByRecommend() || m_Model->IsUnitModified()) {
        // Cleared before the request. A refused save is still not forgotten: the copies are reset
        // only on success, so they go on counting as modified.
        m_Model->ResetRecommendedFlag();
        const auto saved = SavePartyUnits();
        co_await saved;
    } else if (m_Model->IsModifiedSimply()) {
        co_await SavePartySimple();
    }
    SetUIInteractable(true);
    onComplete();
}

// Used when the units are unchanged. Each unit is given its own number as its swap number, 1 to 1,
// 2 to 2 and 3 to 3, so the order of the party stays as it is.
Routine PartyEditScene::SavePartySimple() {
    const Ptr<PartyEditSimplyApi> api = m_Model->CreatePartyEditSimplyApi();
    api->Param->Unit1SwapNo = 1;
    api->Param->Unit2SwapNo = 2;
    api->Param->Unit3SwapNo = 3;
    const auto answer = Request(api);
    co_await answer;
}

Routine PartyEditScene::SaveSelectedParty() {
    const auto answer = Request(m_Model->CreatePartySelectApi());
    co_await answer;
}

// During the mount monster tutorial the party goes out through the tutorial's own request, which
// also finishes the tutorial step. Otherwise the normal request is used.
Ptr<IFuture<std::vector<Ptr<UserPartyUnitModel>>>> PartyEditScene::SavePartyUnits() {
    const Ptr<TutorialController> tutorial = GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
    if (tutorial && tutorial->IsUITutorialRunning() &&
        tutorial->CurrentTutorialType() == TutorialType::MountMonsterPartyEdit)
        return SavePartyUnitsInTutorial();
    return SavePartyUnitsNormal();
}

namespace {

/// Completes with the units that the answer saved, or none, once the request has ended in any way.
template <class TApi>
Ptr<IFuture<std::vector<Ptr<UserPartyUnitModel>>>> SaveUnits(PartyEditScene& scene, const Ptr<PartyEditModel>& model,
                                                             const Ptr<TApi>& api, const Action<>& onSaved) {
    const auto saved = Make<Future<std::vector<Ptr<UserPartyUnitModel>>>>();
    // Shared by two callbacks: the success handler fills it and the completion handler reads it.
    // After a failed request it is still empty, and the future completes with that empty list, so
    // a waiting routine always goes on.
    const auto units = std::make_shared<std::vector<Ptr<UserPartyUnitModel>>>();
    using Response = typename TApi::Response;
    // Attached before the request is sent below, so that the answer cannot arrive without a
    // handler.
    api->OnSuccess.Add(Action<Ptr<Response>>(model, [model, units, onSaved](const Ptr<Response>& response) {
        if (response)
            units->assign(response->UserPartyUnits.begin(), response->UserPartyUnits.end());
        // The registry has taken the saved records: the copies start from them again.
        for (const Ptr<PartyEditUnitModel>& unit : model->Units())
            unit->Reset();
        // Runs after the copies are reset, and only on success. The tutorial uses it to finish its
        // step, which therefore stays open when the save fails.
        onSaved();
    }));
    scene.Request(api)->ObserveComplete(Action<>(saved, [saved, units] { saved->Success(*units); }));
    return saved;
}

} // namespace

Ptr<IFuture<std::vector<Ptr<UserPartyUnitModel>>>> PartyEditScene::SavePartyUnitsNormal() {
    return SaveUnits(*this, m_Model, m_Model->CreatePartyEditApi(), {});
}

Ptr<IFuture<std::vector<Ptr<UserPartyUnitModel>>>> PartyEditScene::SavePartyUnitsInTutorial() {
    return SaveUnits(*this, m_Model, m_Model->CreateTutorialPartyEditApi(), Action<>(this, [] {
        const Ptr<TutorialController> tutorial = GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
        // The step is checked again when the answer arrives, so that a save made at another point
        // of the tutorial does not finish the wrong step.
        if (tutorial && tutorial->CurrentStepIs(UITutorialStep::SaveRecommendedPartyEdit))
            if (const Ptr<UITutorial>& running = tutorial->GetUITutorial())
                running->FinishCurrentStep();
    }));
}

// Makes the shown party the current one and brings the field up to date. It must run after the
// save, whose success is judged here by the state of the copies.
Routine PartyEditScene::SelectPartyRoutine(Action<bool> onComplete) {
    SetUIInteractable(false);
    // Only what the server saved reaches the field: a unit whose save was refused still differs from its record, and
    // the field keeps the unit that the server holds.
    std::vector<Ptr<UserPartyUnitModel>> modified = m_Model->GetModifiedUnitsFrom(0);
    // If units 1 and 3 were changed and the save was refused, both copies still differ and both
    // are removed. After a successful save the copies match and both stay in the list. A unit
    // without a copy is kept.
    std::erase_if(modified, [this](const Ptr<UserPartyUnitModel>& unit) {
        const Ptr<PartyEditUnitModel> edited = m_Model->GetUnit(unit->No);
        return edited && edited->IsModified();
    });
    const Ptr<MyUser> me = UserManager::IsValid() ? UserManager::I()->My() : nullptr;
    const Ptr<UserPartyModel> shown = m_Model->InnerModel()->Party();
    bool changed = false;
    // Either reason is enough. With party 2 shown, party 1 current and no unit changed, the
    // selection is sent and changed becomes true, but LoadParty is skipped. Without a user only
    // the changed units count.
    if ((shown && me && shown->No != me->GetCurrentPartyNo()) || !modified.empty()) {
        co_await SaveSelectedParty();
        changed = true;
    }
    if (!modified.empty())
        co_await LoadParty(modified);
    SetUIInteractable(true);
    onComplete(changed);
}

// Brings the playable character in the field in line with the saved units and puts it where the
// old one stood. The player's place is noted first, the leader is swapped if needed, and the
// position is restored once the new character is built.
Routine PartyEditScene::LoadParty(std::vector<Ptr<UserPartyUnitModel>> units) {
    // Without a current character manager there is no field to update.
    if (!CharacterManager::HasCurrent())
        co_return;
    CharacterManager& characters = *CharacterManager::I();
    const Ptr<PlayerUnitSet> party = characters.PlayerUnitSet();
    // Read before anything is removed, since the character may be gone afterwards. With no current
    // character the origin and a forward direction along Z are used.
    const Handle<Character> before = characters.CurrentPlayerCharacter();
    const Vector3 position = before ? before->GetTransform()->Position() : Vector3{};
    const Vector3 forward = before ? before->GetTransform()->Forward() : Vector3{0, 0, 1};
    party->ResetUnitOrderInSafetySpot(true);

    // Counts characters still being built. It is shared with the build callback, which may run
    // after this function has suspended.
    auto building = std::make_shared<int>(0);
    // Only the town swaps the leader's character. On other maps the unit set is reordered and the
    // present character is put back in place.
    if (MapManager::IsValid() && MapManager::I()->GetMapType() == MapType::Town) {
        const Ptr<UserPartyUnitModel> leader = LeaderOf(units);
        // The character that the player plays now. The unit's record is the registry's, into which the save has
        // already merged the new leader: it is the last resort, for a unit whose character has no record.
        const Ptr<PlayerUnit> current = characters.CurrentPlayerUnit();
        std::string currentCharacter;
        if (current && current->UserCharacter)
            currentCharacter = std::string(current->UserCharacter->UserCharacterId);
        else if (current && current->UserPartyUnit)
            currentCharacter = std::string(current->UserPartyUnit->UserCharacterId);
        // Only a different character calls for a new build; a leader who changed just a weapon
        // keeps the figure. With no current unit the compared id is empty, so any leader with a
        // character id is built.
        if (leader && std::string(leader->UserCharacterId) != currentCharacter) {
            // Taking the old leader out raises no change of unit: the new one takes its place below.
            party->RemoveUnitInSafetySpot(LEADER_NO, false);
            // Raised before the build is requested: if the callback ran at once, the count would
            // otherwise drop below zero first and then end at 0 by luck of order.
            ++*building;
            characters.CreateHumanUnit(leader, false, [building](const Ptr<PlayerUnit>& built) {
                if (built && built->Player && built->Player->GetCharacterRenderer())
                    built->Player->GetCharacterRenderer()->SetFaceSelfShadow(
                        RendererSetting::SelfShadowType::DisableShadow, false);
                // Lowered even when nothing was built, otherwise the wait below would never end.
                --*building;
            });
        }
    }
    // The steps below look up the current unit and character, so they have to wait for the new
    // leader. With no swap the count is 0 and the wait is over at once.
    co_await WaitWhile([building] { return *building > 0; });

    if (const Ptr<PlayerUnit> current = characters.CurrentPlayerUnit())
        party->SetActiveUnit(current);
    // Looked up afresh, because the handle taken at the start may belong to the character that was
    // removed.
    if (const Handle<Character> player = characters.CurrentPlayerCharacter()) {
        // Both the physics and the transform get the position, so the two agree on where the
        // character stands.
        if (player->Physics())
            player->Physics()->SetPosition(position);
        player->GetTransform()->SetPosition(position);
        player->LookDirectionImmediately(forward, true);
    }
    if (MapManager::IsValid() && MapManager::I()->GetHomeController())
        MapManager::I()->GetHomeController()->SetPlayerPushbackDontPush();
    // Everyone is paused while the scenes hear of the change of members. Afterwards the stop is
    // lifted for the player's character alone.
    characters.PauseAllCharacter();
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(Event::ChangePartyMember);
    if (const Handle<Character> player = characters.CurrentPlayerCharacter())
        player->SetStop(false);
}

} // namespace Velk
