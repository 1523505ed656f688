/*
 * Fills the common detail popup for characters, mount monsters, weapons, accessories, companion
 * monsters and the mysterious egg. Each scene loads its own right layout, then makes a view model
 * and puts it on that layout. Where the popup pages, the view model is set up with a value holder
 * that UpdateContents refills from GetInfo, so the view model itself is not made again. A
 * favourite tap flips the mark first, sends a request, and sets the mark from the stored flag when
 * the request ends. Escape closes a popup with the thing last shown, and several FinishImpl
 * versions then call the parameter's OnComplete.
 */
#include "outgame/units/details/PartyDetailPopupScenes.h"

#include "app/input/pad/GamePadControllInfo.h"
#include "app/input/pad/UIPadInput.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/sceneui/UIWindowBase.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "net/endpoints/farm/MountMonsterApis.h"
#include "net/endpoints/tutorial/TutorialFarmApis.h"
#include "net/endpoints/units/EquipmentApis.h"
#include "net/endpoints/units/UnitApis.h"
#include "outgame/breeding/familytree/GenerationDiagramScene.h"
#include "outgame/breeding/result/BreedingInheritedPassiveSkillDetailScene.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/skills/PassiveSkillDetailPopScene.h"
#include "outgame/tutorial/TutorialController.h"
#include "outgame/units/details/DetailStatusViewModels.h"
#include "outgame/units/modelviewer/FullModelViewerScenes.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr const char* CHARACTER_LAYOUT = "New/Party/New/UISimpleStatus_new2";
constexpr const char* MOUNT_MONSTER_LAYOUT = "New/Party/New/UISimpleStatus_new2_MountMonster";
/// Under the header, as the breeding screens that open it expect.
constexpr int MOUNT_MONSTER_PRIORITY = 1;
constexpr const char* EQUIPMENT_LAYOUT = "New/Party/New/UISimpleStatus_new2_WepAndAcc";
constexpr const char* OPTION_MONSTER_LAYOUT = "New/Party/New/UISimpleStatus_new2_Minion";
constexpr const char* MYSTERIOUS_EGG_LAYOUT = "New/Party/New/UIDetailMountMonsterStatus_Breeding";
constexpr int RIGHT_PRIORITY = 50;

// Gives null both for a missing detail and for one whose class has no favourite mark, so callers
// need a single test. The result is a raw pointer into the detail and is good only while the
// detail is held.
const IHasFavoriteModel* FavoriteOf(const auto& detail) {
    return dynamic_cast<const IHasFavoriteModel*>(detail.Get());
}

/// Shows the toggled mark at once and asks the server for it. When the request ends, answered or refused, the mark
/// shows what the registry holds: the server's answer has been merged into it, and a refusal left it as it was.
/// Nothing is sent for a detail without a favourite mark or an id.
template <class TApi, class TDetail, class SetId>
void SendFavorite(AppGameScene& scene, const Ptr<TDetail>& detail, const Ptr<DetailStatusEquipmentViewModel>& viewModel,
                  const Action<>& onFinished, SetId setId) {
    const IHasFavoriteModel* favorite = FavoriteOf(detail);
    // The base holds back favourite taps until onFinished runs, so this early way out has to call
    // it too.
    if (!favorite || favorite->Id().empty()) {
        onFinished();
        return;
    }
    viewModel->SetFavorite(!favorite->IsFavorite());
    const auto api = Make<TApi>();
    // Only the id goes into the request; the wanted state of the mark is not sent with it.
    setId(*api->Param, favorite->Id());
    const auto answer = scene.Request(api);
    // The callback keeps the detail itself and looks up its favourite interface again, since the
    // raw pointer above does not keep the object alive.
    answer->ObserveComplete(&scene, [detail, viewModel, onFinished] {
        if (const IHasFavoriteModel* stored = FavoriteOf(detail))
            viewModel->SetFavorite(stored->IsFavorite());
        onFinished();
    });
}

/// The first place among the skills of one with the tapped skill's id; 0 when there is none.
int PlaceOf(const std::vector<Ptr<PassiveSkillModel>>& skills, const Ptr<PassiveSkillModel>& tapped) {
    // Skills are compared by id, not by object, so a tapped model that is another instance of the
    // same skill is still found. Null entries never match but keep their place: in a list of A,
    // null, B, a tap on B gives 2, which is also B's place in what InfosOf returns.
    const auto found = std::ranges::find_if(skills, [&](const Ptr<PassiveSkillModel>& skill) {
        return skill && tapped && skill->PassiveSkillId == tapped->PassiveSkillId;
    });
    return found == skills.end() ? 0 : static_cast<int>(found - skills.begin());
}

std::vector<Ptr<PassiveSkillInfo>> InfosOf(const std::vector<Ptr<PassiveSkillModel>>& skills) {
    std::vector<Ptr<PassiveSkillInfo>> infos;
    // Null skills get an info as well. Leaving them out would shift the later places away from
    // those PlaceOf counts.
    for (const Ptr<PassiveSkillModel>& skill : skills)
        infos.push_back(Make<PassiveSkillInfo>(skill));
    return infos;
}

} // namespace

// These registrations add no events of their own; the layout events are registered with their
// handlers on PartyDetailPopupSceneBase<>.
VELK_REGISTER(PartyDetailPopupSceneCharacter) {}
VELK_REGISTER(PartyDetailPopupSceneMountMonster) {}
VELK_REGISTER(PartyDetailPopupSceneOptionMonster) {}
VELK_REGISTER(PartyDetailPopupSceneWeapon) {}
VELK_REGISTER(PartyDetailPopupSceneAccessory) {}
VELK_REGISTER(PartyDetailPopupSceneMysteriousEgg) {}

// The character

std::string PartyDetailPopupSceneCharacter::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::CharaInfo);
}

ElementalType PartyDetailPopupSceneCharacter::Element() const {
    const Ptr<UserCharacterInfo> info = GetInfo();
    return info && info->PlayableCharacter ? info->PlayableCharacter->ElementalType : ElementalType::None;
}

void PartyDetailPopupSceneCharacter::SetupUI() {
    // The character popup asks after the thing it opened on, not the one shown now.
    if (const Ptr<DetailPopParameterCharacter> param = Param(); !param || !param->Info())
        Complete();
}

void PartyDetailPopupSceneCharacter::LoadRightUI() {
    m_RightUI = UI()->Load(CHARACTER_LAYOUT, /*isABLoad=*/false, RIGHT_PRIORITY);
}

// Rebuilds two lists that run in parallel: the info at a place describes the training at the same
// place, and OnClickAbility relies on that. Both are cleared first, so a missing character leaves
// them empty instead of keeping those of the character shown before.
void PartyDetailPopupSceneCharacter::UpdatePassiveSkillInfos() {
    m_PassiveSkillInfos.clear();
    m_Trainings.clear();
    const Ptr<UserCharacterInfo> info = GetInfo();
    if (!info || !info->PlayableCharacter)
        return;
    m_Trainings = info->PlayableCharacter->RaritySortedTrainablePassiveSkillModels();
    for (const Ptr<PassiveSkillTrainingModel>& training : m_Trainings)
        m_PassiveSkillInfos.push_back(Make<PassiveSkillInfo>(training));
}

void PartyDetailPopupSceneCharacter::SetupRightUI() {
    // Without an info no view model is made, and the loaded layout is left without one.
    const Ptr<UserCharacterInfo> info = GetInfo();
    if (!info)
        return;
    UpdatePassiveSkillInfos();
    m_ViewModel = Manage(Make<DetailStatusCharacterViewModel>());
    std::vector<Ptr<MountMonsterModel>> previewMonsters = Database::I().DefaultMountMonsters();
    // An info with a UserCharacter is shown through m_UserCharacter, one without through
    // m_PlayableCharacter. Only the chosen holder is filled and given to the view model, and
    // UpdateContents later tells by the filled holder which of the two is in use.
    if (info->UserCharacter) {
        m_UserCharacter->Update(info->UserCharacter);
        m_ViewModel->Setup(m_UserCharacter, std::move(previewMonsters));
    } else {
        m_PlayableCharacter->Update(info->PlayableCharacter);
        m_ViewModel->Setup(m_PlayableCharacter, std::move(previewMonsters));
    }
    m_ViewModel->OnClickAbility.Add(this, &PartyDetailPopupSceneCharacter::OnClickAbility);
    SetupPaging(*m_ViewModel);
    m_RightUI->SetViewModel(m_ViewModel);
}

void PartyDetailPopupSceneCharacter::UpdateContents() {
    UpdatePassiveSkillInfos();
    const Ptr<UserCharacterInfo> info = GetInfo();
    // The new value has to go into the holder the view model was set up with, so the choice
    // follows the holder that has a value, not the info just paged to.
    if (m_UserCharacter->GetValue())
        m_UserCharacter->Update(info ? info->UserCharacter : nullptr);
    else if (m_PlayableCharacter->GetValue())
        m_PlayableCharacter->Update(info ? info->PlayableCharacter : nullptr);
    UpdateBG();
}

void PartyDetailPopupSceneCharacter::OnClickAbility(const Ptr<PassiveSkillTrainingModel>& training) {
    // The search compares the training objects themselves, so the tapped one has to come from the
    // list built for the character shown now. The third training is found at place 2 and opens the
    // info at place 2. A null or unknown training does nothing.
    const auto found = std::ranges::find(m_Trainings, training);
    if (!training || found == m_Trainings.end())
        return;
    ShowPassiveSkillDetail(m_PassiveSkillInfos, static_cast<int>(found - m_Trainings.begin()));
}

void PartyDetailPopupSceneCharacter::OnZoom() {
    const Ptr<UserCharacterInfo> info = GetInfo();
    // The viewer is given the PlayableCharacter, also when the info has a UserCharacter.
    if (info && info->PlayableCharacter)
        PushIfActive<FullModelViewerSceneCharacter>(Value(info->PlayableCharacter));
}

bool PartyDetailPopupSceneCharacter::Escape() {
    // An inactive popup does not complete, yet the call still returns true.
    if (IsActive())
        CompleteWithLastSelected(Event::LastSelectedCharacter, Value(GetInfo()));
    return true;
}

// The mount monster

std::string PartyDetailPopupSceneMountMonster::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::BuddyInfo);
}

Ptr<UserMountMonsterModel> PartyDetailPopupSceneMountMonster::CurrentMonster() const {
    const Ptr<MountMonsterInfo> info = GetInfo();
    return info ? info->UserMountMonster : nullptr;
}

ElementalType PartyDetailPopupSceneMountMonster::Element() const {
    const Ptr<UserMountMonsterModel> monster = CurrentMonster();
    const Ptr<MountMonsterModel> master = monster ? monster->MountMonster() : nullptr;
    return master ? master->ElementalType : ElementalType::None;
}

bool PartyDetailPopupSceneMountMonster::IsExistTargetInfo() const {
    return static_cast<bool>(GetInfo());
}

bool PartyDetailPopupSceneMountMonster::IsBreedingTutorial() const {
    const Ptr<TutorialController> tutorial = GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
    return tutorial && tutorial->IsActiveAnyTutorialType({TutorialType::FarmBreed});
}

// Pauses the tutorial controller while this popup is open during the breeding tutorial. The answer
// is kept in m_IsBreedingTutorial so that FinishImpl resumes only what was paused here, even if
// the tutorial's state has changed by then.
void PartyDetailPopupSceneMountMonster::StartImpl() {
    PartyDetailPopupSceneBase::StartImpl();
    m_IsBreedingTutorial = IsBreedingTutorial();
    // GameManager and its controller need no further check, because IsBreedingTutorial returns
    // true only when both are there.
    if (m_IsBreedingTutorial)
        GameManager::I()->TutorialCtrl()->Pause();
}

void PartyDetailPopupSceneMountMonster::ResumeImpl() {
    // Nothing is refreshed on the way back; a monster that has gone closes the popup.
    if (!GetInfo())
        Complete();
}

void PartyDetailPopupSceneMountMonster::LoadRightUI() {
    m_RightUI = UI()->Load(MOUNT_MONSTER_LAYOUT, /*isABLoad=*/false, MOUNT_MONSTER_PRIORITY);
    // The action is copied into the callback, which therefore does not read the parameter again
    // when the window is ready. Without a parameter an empty action takes its place.
    const Action<> onLoadUI = Param() ? Param()->OnLoadUI : Action<>();
    m_RightUI->Setup<UIWindowBase>({this, [onLoadUI](const Handle<UIWindowBase>&) { onLoadUI(); }});
}

void PartyDetailPopupSceneMountMonster::SetupRightUI() {
    const Ptr<DetailPopParameterMountMonster> param = Param();
    m_ViewModel = Manage(Make<DetailStatusMountMonsterViewModel>());
    // The mark's holder is handed over only when the parameter asks for a favourite mark;
    // UpdateContents tests the same flag before it writes to the holder.
    if (param->isExistFavorite)
        m_ViewModel->SetFavorite(m_IsFavorite);
    // Fills m_UserMountMonster, and the favourite holder if it is used, before the view model is
    // set up with the monster. It also updates the background, which works here because StartImpl
    // makes m_BGViewModel before it calls this method.
    UpdateContents();
    m_ViewModel->Setup(m_UserMountMonster, Database::I().GetPreviewCharacters(), param->BreedingResultPlayerSkills,
                       param->BreedingResultPassiveSkills, param->isExistChangeNickName,
                       param->isExistGenerationDiagram);
    m_ViewModel->OnClickAbility.Add(this, &PartyDetailPopupSceneMountMonster::OnClickAbility);
    m_ViewModel->OnClickTab.Add(this, &PartyDetailPopupSceneMountMonster::OnClickTab);
    m_ViewModel->OnClickInheritedAbilityDetail.Add(this,
                                                   &PartyDetailPopupSceneMountMonster::OnClickInheritedAbilityDetail);
    SetupPaging(*m_ViewModel);
    m_RightUI->SetViewModel(m_ViewModel);
}

void PartyDetailPopupSceneMountMonster::UpdateContents() {
    const Ptr<UserMountMonsterModel> monster = CurrentMonster();
    // With no monster at the index, the favourite holder keeps its last value while the monster
    // holder below is set to null.
    if (monster && Param()->isExistFavorite)
        m_IsFavorite->Update(monster->IsFavorite);
    m_UserMountMonster->Update(monster);
    UpdateBG();
}

void PartyDetailPopupSceneMountMonster::OnClickAbility(const Ptr<PassiveSkillStatusModel>& slot, int32_t index,
                                                       bool isInactive) {
    // Taps on an empty slot are dropped. The detail gets the whole monster and the slot's index,
    // so unlike the character popup no separate list of infos is kept here.
    if (slot && slot->HasPassiveSkill())
        ShowPassiveSkillDetail(m_UserMountMonster->GetValue(), index, isInactive);
}

void PartyDetailPopupSceneMountMonster::OnClickTab(int32_t /*tab*/) {
    // Changing the tab sets up the pad input of this scene again, with inactive objects included.
    // Which tab was chosen makes no difference, and without a pad controller nothing happens.
    if (const Ptr<UIPadInputController> pad = UIPadInputController::Find())
        pad->InitalizeUIPadInput(*this, Inactive::Include);
}

void PartyDetailPopupSceneMountMonster::OnClickInheritedAbilityDetail() {
    const Ptr<DetailPopParameterMountMonster> param = Param();
    // The inherited skills are explained from the born result together with the parents, so the
    // scene opens only when the parameter carries both.
    if (!param || !param->BornResult || param->Parents.empty())
        return;
    const auto detail = Make<BreedingInheritedPassiveSkillDetailScene::Parameter>();
    detail->BornResult = param->BornResult;
    detail->Parents = param->Parents;
    PushIfActive<BreedingInheritedPassiveSkillDetailScene>(Value(detail));
}

void PartyDetailPopupSceneMountMonster::OnZoom() {
    if (const Ptr<UserMountMonsterModel> monster = CurrentMonster())
        PushIfActive<FullModelViewerSceneMountMonster>(Value(monster));
}

void PartyDetailPopupSceneMountMonster::OnClickGenerationDiagram() {
    if (const Ptr<UserMountMonsterModel> monster = CurrentMonster())
        PushIfActive<GenerationDiagramScene>(Value(monster));
}

void PartyDetailPopupSceneMountMonster::OnToggleFavorite(const Action<>& onFinished) {
    const Ptr<UserMountMonsterModel> monster = CurrentMonster();
    // A monster without an id cannot be named in a request. onFinished still has to run, or the
    // base would go on ignoring favourite taps.
    if (!monster || std::string_view(monster->UserMountMonsterId).empty()) {
        onFinished();
        return;
    }
    // The mark flips before the server answers. A monster stored as not favourite shows true at
    // once; if the request is refused, showStored reads false from the registry and the mark goes
    // back.
    m_IsFavorite->Update(!monster->IsFavorite);
    const Ptr<TutorialController> tutorial = GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
    // Answered or refused, the mark shows the stored flag: the answer has been merged into the registry, and a
    // refusal left it as it was.
    const auto showStored = [this, monster, onFinished] {
        // The monster is looked up again by id, because the registry may hold another object for
        // it by the time the request ends. The captured monster serves only when the registry has
        // no entry.
        const Ptr<UserMountMonsterModel> stored =
            Database::I().UserMountMonsters().FindByKey(monster->UserMountMonsterId);
        m_IsFavorite->Update(stored ? stored->IsFavorite : monster->IsFavorite);
        onFinished();
    };
    // During the breeding tutorial the tap goes to the tutorial's own endpoint, which gets the
    // tutorial type and step instead of a monster id. Both ways end in showStored, so the mark and
    // the wait for the next tap are handled alike.
    if (tutorial && tutorial->IsUITutorialRunning() && tutorial->CurrentTutorialType() == TutorialType::FarmBreed) {
        const auto api = Make<TutorialMountMonsterFavoriteApi>();
        api->Param->TutorialType = TutorialType::FarmBreed;
        api->Param->TutorialStep = TutorialStep::Step0;
        Request(api)->ObserveComplete(this, showStored);
        return;
    }
    const auto api = Make<MountMonsterFavoriteApi>();
    api->Param->UserMountMonsterId = monster->UserMountMonsterId;
    Request(api)->ObserveComplete(this, showStored);
}

bool PartyDetailPopupSceneMountMonster::Escape() {
    // Any fade that is not fully clear swallows the close: the call returns true and the popup
    // stays open.
    const bool fading = UIManager::IsValid() && UIManager::I()->Fade() && UIManager::I()->Fade()->FadeAlpha() != 0;
    if (fading || !IsActive())
        return true;
    // A ReplaceClose in the parameter takes over the closing. The popup then does not complete
    // itself here, and no last-selected event goes out.
    if (const Ptr<DetailPopParameterMountMonster> param = Param(); param && param->ReplaceClose) {
        param->ReplaceClose();
        return true;
    }
    CompleteWithLastSelected(Event::LastSelectedMonster, Value(GetInfo()));
    return true;
}

void PartyDetailPopupSceneMountMonster::FinishImpl() {
    PartyDetailPopupSceneBase::FinishImpl();
    if (const Ptr<DetailPopParameterMountMonster> param = Param())
        param->OnComplete();
    // Counterpart of the pause in StartImpl, run after OnComplete. GameManager is tested again
    // because it may have gone since the popup opened.
    if (m_IsBreedingTutorial && GameManager::IsValid())
        GameManager::I()->TutorialCtrl()->Resume();
}

// The weapon and the accessory

template <class TParam, class TDetail, class TViewModel>
void PartyDetailPopupSceneEquipment<TParam, TDetail, TViewModel>::SetupUI() {
    if (!this->GetInfo())
        this->Complete();
}

template <class TParam, class TDetail, class TViewModel>
void PartyDetailPopupSceneEquipment<TParam, TDetail, TViewModel>::LoadRightUI() {
    this->m_RightUI = this->UI()->Load(EQUIPMENT_LAYOUT, /*isABLoad=*/false, RIGHT_PRIORITY);
}

template <class TParam, class TDetail, class TViewModel>
void PartyDetailPopupSceneEquipment<TParam, TDetail, TViewModel>::SetupRightUI() {
    m_ViewModel = this->Manage(Make<TViewModel>());
    // The holder is made once with the first thing, and UpdateContents only changes its value.
    // Putting a new holder there would leave the view model with the old one.
    m_Detail = Make<SimpleModel<Ptr<TDetail>>>(this->GetInfo());
    m_ViewModel->Setup(m_Detail);
    m_ViewModel->SetActiveFavorite(this->Param()->isExistFavorite);
    m_ViewModel->OnClickAbility.Add(this, &PartyDetailPopupSceneEquipment::OnClickAbility);
    this->SetupPaging(*m_ViewModel);
    this->m_RightUI->SetViewModel(m_ViewModel);
}

template <class TParam, class TDetail, class TViewModel>
void PartyDetailPopupSceneEquipment<TParam, TDetail, TViewModel>::UpdateContents() {
    const Ptr<TDetail> detail = this->GetInfo();
    m_Detail->Update(detail);
    const bool isExistFavorite = this->Param()->isExistFavorite;
    m_ViewModel->SetActiveFavorite(isExistFavorite);
    // The mark is set only when the popup shows favourites and this detail has one; otherwise the
    // view model keeps the state it had.
    if (const IHasFavoriteModel* favorite = FavoriteOf(detail); favorite && isExistFavorite)
        m_ViewModel->SetFavorite(favorite->IsFavorite());
}

template <class TParam, class TDetail, class TViewModel>
void PartyDetailPopupSceneEquipment<TParam, TDetail, TViewModel>::OnClickAbility(const Ptr<PassiveSkillModel>& skill) {
    // The infos are built at the tap from the detail shown now, and the place is searched among
    // the same detail's skills, so the two fit together after paging as well.
    if (const Ptr<TDetail> detail = this->GetInfo())
        this->ShowPassiveSkillDetail(InfosOf(detail->PassiveSkills()), PlaceOf(detail->PassiveSkills(), skill));
}

template <class TParam, class TDetail, class TViewModel>
bool PartyDetailPopupSceneEquipment<TParam, TDetail, TViewModel>::Escape() {
    if (this->IsActive())
        this->CompleteWithLastSelected(LastSelectedEvent(), Value(this->GetInfo()));
    return true;
}

template <class TParam, class TDetail, class TViewModel>
void PartyDetailPopupSceneEquipment<TParam, TDetail, TViewModel>::FinishImpl() {
    // The base finishes first, and only then is the opener told through OnComplete.
    PartyDetailPopupSceneBase<TParam, Ptr<TDetail>>::FinishImpl();
    if (const Ptr<TParam> param = this->Param())
        param->OnComplete();
}

// The template's members are defined in this source file, so the two forms in use are instantiated
// here for other source files to link against.
template class PartyDetailPopupSceneEquipment<DetailPopParameterWeapon, IHasWeaponDetail, DetailStatusWeaponViewModel>;
template class PartyDetailPopupSceneEquipment<DetailPopParameterAccessory, IHasAccessoryDetail,
                                              DetailStatusAccessoryViewModel>;

std::string PartyDetailPopupSceneWeapon::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::WeaponInfo);
}

ElementalType PartyDetailPopupSceneWeapon::Element() const {
    const Ptr<IHasWeaponDetail> detail = GetInfo();
    const Ptr<WeaponModel> weapon = detail ? detail->Weapon() : nullptr;
    return weapon ? weapon->ElementalType : ElementalType::None;
}

void PartyDetailPopupSceneWeapon::UpdateContents() {
    PartyDetailPopupSceneEquipment::UpdateContents();
    // The accessory's background stays without an element.
    UpdateBG();
}

// The request types name their id field differently, so the lambda tells SendFavorite where to put
// the id.
void PartyDetailPopupSceneWeapon::OnToggleFavorite(const Action<>& onFinished) {
    SendFavorite<WeaponFavoriteApi>(
        *this, GetInfo(), m_ViewModel, onFinished,
        [](WeaponFavoriteRequest& request, const std::string& id) { request.UserWeaponId = id; });
}

std::string PartyDetailPopupSceneAccessory::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::AccessoryInfo);
}

void PartyDetailPopupSceneAccessory::LoadRightUI() {
    PartyDetailPopupSceneEquipment::LoadRightUI();
    const Ptr<UIPadInputController> controller = UIPadInputController::Find();
    // The guide edit is registered under this scene, and FinishImpl removes it with the same key.
    // Without a pad controller or pad input the popup opens without the edit.
    if (const Handle<UIPadInput> pad = controller ? controller->GetUIPadInput() : nullptr)
        pad->AddGamePadEditGuide(this, {this, [](const Ptr<GamePadControllInfo>& info) {
                                            if (!info)
                                                return;
                                            // Changes the text of the first button whose iconType1
                                            // is LB and leaves the others alone; a guide without
                                            // such a button stays as it is.
                                            const auto lb = std::ranges::find_if(
                                                info->buttonInfoList, [](const UIGamePadButtonInfo& button) {
                                                    return button.iconType1 == GamePadIconType::LB;
                                                });
                                            if (lb != info->buttonInfoList.end())
                                                lb->textId = TextIdSystem::GPChangeViewAccessory;
                                        }});
}

void PartyDetailPopupSceneAccessory::FinishImpl() {
    const Ptr<UIPadInputController> controller = UIPadInputController::Find();
    // The edit is taken back before the rest of the finish, which calls the parameter's
    // OnComplete, so the opener's code runs with the guide edit already removed.
    if (const Handle<UIPadInput> pad = controller ? controller->GetUIPadInput() : nullptr)
        pad->RemoveGamePadEditGuide(this);
    PartyDetailPopupSceneEquipment::FinishImpl();
}

void PartyDetailPopupSceneAccessory::OnToggleFavorite(const Action<>& onFinished) {
    SendFavorite<AccessoryFavoriteApi>(
        *this, GetInfo(), m_ViewModel, onFinished,
        [](AccessoryFavoriteRequest& request, const std::string& id) { request.UserAccessoryId = id; });
}

// The companion monster

std::string PartyDetailPopupSceneOptionMonster::Title() const {
    return TextHolder::StatusTxt(TextIdStatus::MinionInfo);
}

ElementalType PartyDetailPopupSceneOptionMonster::Element() const {
    const Ptr<IHasOptionMonsterDetail> detail = GetInfo();
    const Ptr<OptionMonsterModel> master = detail ? detail->OptionMonster() : nullptr;
    return master ? master->ElementalType : ElementalType::None;
}

void PartyDetailPopupSceneOptionMonster::SetupUI() {
    if (!GetInfo())
        Complete();
}

void PartyDetailPopupSceneOptionMonster::LoadRightUI() {
    m_RightUI = UI()->Load(OPTION_MONSTER_LAYOUT, /*isABLoad=*/false, RIGHT_PRIORITY);
}

void PartyDetailPopupSceneOptionMonster::SetupRightUI() {
    m_ViewModel = Manage(Make<DetailStatusOptionMonsterViewModel>());
    const Ptr<IHasOptionMonsterDetail> detail = GetInfo();
    // The holder gets the first monster before the view model is set up with it; later pages
    // change the same holder.
    m_OptionMonsterDetail->Update(detail);
    m_ViewModel->Setup(m_OptionMonsterDetail);
    // The mark's holder is bound only here, and only if the parameter asks for it and the first
    // monster has a favourite mark. It is filled before it is handed over.
    if (Param()->isExistFavorite && FavoriteOf(detail)) {
        UpdateFavorite(detail);
        m_ViewModel->SetFavorite(m_IsFavorite);
    }
    SetupPaging(*m_ViewModel);
    m_RightUI->SetViewModel(m_ViewModel);
}

void PartyDetailPopupSceneOptionMonster::UpdateFavorite(const Ptr<IHasOptionMonsterDetail>& detail) {
    // A detail without a favourite mark leaves the holder at its last value.
    if (const IHasFavoriteModel* favorite = FavoriteOf(detail); favorite && Param()->isExistFavorite)
        m_IsFavorite->Update(favorite->IsFavorite());
}

void PartyDetailPopupSceneOptionMonster::UpdateContents() {
    const Ptr<IHasOptionMonsterDetail> detail = GetInfo();
    m_OptionMonsterDetail->Update(detail);
    UpdateFavorite(detail);
    UpdateBG();
}

void PartyDetailPopupSceneOptionMonster::OnZoom() {
    const Ptr<IHasOptionMonsterDetail> detail = GetInfo();
    // The viewer gets the OptionMonster behind the detail, not the detail itself, and does not
    // open when there is none.
    if (const Ptr<OptionMonsterModel> master = detail ? detail->OptionMonster() : nullptr)
        PushIfActive<FullModelViewerSceneOptionMonsterDefault>(Value(master));
}

void PartyDetailPopupSceneOptionMonster::OnToggleFavorite(const Action<>& onFinished) {
    const Ptr<IHasOptionMonsterDetail> detail = GetInfo();
    const IHasFavoriteModel* favorite = FavoriteOf(detail);
    // As in SendFavorite, nothing is sent without a mark or an id, and onFinished runs at once to
    // let the next tap through. This scene has its own version because its mark lives in the
    // m_IsFavorite holder, not directly in the view model.
    if (!favorite || favorite->Id().empty()) {
        onFinished();
        return;
    }
    m_IsFavorite->Update(!favorite->IsFavorite());
    const auto api = Make<OptionMonsterFavoriteApi>();
    api->Param->UserOptionMonsterId = favorite->Id();
    const auto answer = Request(api);
    // Answered or refused, the mark shows what the registry holds: the answer has been merged into it, and a refusal
    // left it as it was.
    answer->ObserveComplete(this, [this, detail, onFinished] {
        if (const IHasFavoriteModel* stored = FavoriteOf(detail))
            m_IsFavorite->Update(stored->IsFavorite());
        onFinished();
    });
}

bool PartyDetailPopupSceneOptionMonster::Escape() {
    if (IsActive())
        CompleteWithLastSelected(Event::LastSelectedMonster, Value(GetInfo()));
    return true;
}

void PartyDetailPopupSceneOptionMonster::FinishImpl() {
    PartyDetailPopupSceneBase::FinishImpl();
    // The opener hears of the close only after the base has finished.
    if (const Ptr<DetailPopParameterOptionMonster> param = Param())
        param->OnComplete();
}

// The mysterious egg

void PartyDetailPopupSceneMysteriousEgg::LoadRightUI() {
    m_RightUI = UI()->Load(MYSTERIOUS_EGG_LAYOUT, /*isABLoad=*/false, RIGHT_PRIORITY);
}

void PartyDetailPopupSceneMysteriousEgg::SetupRightUI() {
    m_ViewModel = Manage(Make<DetailStatusMountMonsterViewModel>());
    // The egg uses the mount monster's view model, set up with the monster and its breed count.
    // Without a monster the layout still gets the view model, but unfilled. Neither paging nor
    // ability taps are connected here.
    if (const Ptr<DetailPopParameterMysteriousEgg> param = Param(); param && param->MountMonster)
        m_ViewModel->Setup(*param->MountMonster, param->BreedCount);
    m_RightUI->SetViewModel(m_ViewModel);
}

} // namespace Velk
