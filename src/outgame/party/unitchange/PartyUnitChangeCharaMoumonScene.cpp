/*
 * Runs the screen that swaps a unit's character or mount monster. OnCreateSceneImpl builds the
 * sort filter, one list model per tab and the view model, and wires their events back into the
 * scene. A submitted choice leaves as a dispatched event, and the scene completes when its
 * receiver calls onComplete. A tab change leads to OnChangeList, which picks the sort settings of
 * that tab. The other handlers serve popups: they read what is held and selected from the list
 * models, and move the list's selection to what was viewed last.
 */
#include "outgame/party/unitchange/PartyUnitChangeCharaMoumonScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/skills/PlayerSkillRecords.h"
#include "ingame/flow/InGameScene.h"
#include "outgame/header/UIOutGameHeaderViewModel.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/skills/PassiveSkillDetailPopScene.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "outgame/party/PartyEditModel.h"
#include "outgame/party/PartyEditScene.h"
#include "outgame/party/edit/PartyEditSceneEvent.h"
#include "outgame/party/unitchange/PartyUnitChangeCharaMoumonViewModel.h"
#include "outgame/party/unitchange/UnitChangeDetailPaging.h"
#include "outgame/party/unitchange/UnitChangeSortFilter.h"
#include "outgame/party/unitchange/UnitChangeTutorial.h"
#include "outgame/party/unitchange/lists/PartyUnitChangeListModels.h"
#include "outgame/party/unitchange/lists/PartyUnitChangeListViewModel.h"
#include "outgame/tutorial/UITutorialStep.h"
#include "outgame/units/PlayerSkillInfo.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr const char* LAYOUT = "New/Party/New/UIPartyUnitEditChangeCharacter";
constexpr int LAYOUT_PRIORITY = 50;
constexpr int HEADER_PRIORITY = 100;

// Gives an empty id when the info carries no owned character. The paging and selection helpers
// below use this id to tell the entries of the list apart.
std::string CharacterIdOf(const UserCharacterInfo& info) {
    return info.UserCharacter ? std::string(info.UserCharacter->UserCharacterId) : std::string();
}
std::string MoumonIdOf(const MountMonsterInfo& info) {
    return info.UserMountMonster ? std::string(info.UserMountMonster->UserMountMonsterId) : std::string();
}

// Sort settings key for a screen opened for neither a character nor a mount monster; a target
// without a case of its own shares "PartyChange".
std::string KeyOfOtherTarget(PartyUnitChangeTarget target) {
    switch (target) {
    case PartyUnitChangeTarget::Weapon:
        return "PartyChangeWeapon";
    case PartyUnitChangeTarget::Accessory:
        return "PartyChangeAccessory";
    case PartyUnitChangeTarget::Minion:
        return "PartyChangeMinion";
    default:
        return "PartyChange";
    }
}

// Builds the sort settings of both tabs, with the tab the screen opens on first. OnChangeList
// turns the shown tab into an index and InitialTab takes the front, so both depend on this order.
std::vector<UnitChangeSortFilter::Tab> TabsFor(PartyUnitChangeTarget initialTarget) {
    // Both tabs get this comparer. Between two mount monsters it compares 0 with 0, as Require
    // finds no character in either, and so leaves their order to the other criteria.
    const SortComparer byStatus([](const Object* x, const Object* y) {
        return PartyUnitChangeCharaMoumonScene::CharacterStatusComparer()(x, y);
    });
    UnitChangeSortFilter::Tab character{
        "PartyChangeCharacter", "Obtaining", {"Obtaining", "Id"}, Make<SortFilterConfig::Character>(), {byStatus}};
    UnitChangeSortFilter::Tab moumon{"PartyChangeMoumon",
                                     "CombatPower",
                                     {"Obtaining", "MonsterIndexNo", "UserModelId"},
                                     Make<SortFilterConfig::MountMonster>(),
                                     {byStatus}};
    switch (initialTarget) {
    case PartyUnitChangeTarget::Moumon:
        return {moumon, character};
    case PartyUnitChangeTarget::Character:
        return {character, moumon};
    default:
        // Opened for another kind, the screen shows the characters under that kind's key and offers no sort dialog.
        character.key = KeyOfOtherTarget(initialTarget);
        character.config = nullptr;
        return {character, moumon};
    }
}

// None also covers a missing info and an info without a playable character, so callers can compare
// types without null checks.
MountType MountTypeOf(const Ptr<UserCharacterInfo>& info) {
    return info && info->PlayableCharacter ? info->PlayableCharacter->MountType : MountType::None;
}

} // namespace

// Each event arrives as an untyped Value. The handlers that use it test its type before reading,
// because As is meant for a value already known to hold that type.
VELK_REGISTER(PartyUnitChangeCharaMoumonScene) {
    VELK_SCENE_EVENT(UIOutGameHeaderViewModel::CLICK_BACK, ClickBack);
    VELK_SCENE_EVENT(PartyEditScene::Event::ShowSkillPop, ShowSkillPop);
    VELK_SCENE_EVENT(PartyEditScene::Event::ShowPassiveSkillPop, ShowPassiveSkillPop);
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopCharacter, DetailPopCharacter);
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopMountMonster, DetailPopMountMonster);
    VELK_SCENE_EVENT(PartyDetailPopupSceneCharacter::Event::LastSelectedCharacter, LastSelectedCharacter);
    VELK_SCENE_EVENT(PartyDetailPopupSceneMountMonster::Event::LastSelectedMonster, LastSelectedMonster);
    VELK_SCENE_EVENT(PartyDetailPopupSceneMountMonster::Event::UpdateNickName, UpdateNickName);
}
VELK_REGISTER(PartyUnitChangeCharaMoumonSceneParameter) {
    VELK_FIELDS(initialTarget);
}
VELK_REGISTER(PartyUnitChangeCharaMoumonSceneSubmitParameterCharacter) {}
VELK_REGISTER(PartyUnitChangeCharaMoumonSceneSubmitParameterMoumon) {}

// List entries may be wrappers around the info, so this unwraps until it meets a character. For
// example, a wrapper at depth 0 whose model is a required character gives 0 at depth 1. At most
// four objects are looked at, which also ends the loop for a wrapper that leads back to itself.
int32_t PartyUnitChangeCharaMoumonScene::CharacterStatusComparer::Require(const Object* item) {
    for (int32_t depth = 0; item && depth < 4; ++depth) {
        // Being required outweighs being assigned: a required character already in the party ranks
        // 0, not 1.
        if (const auto* character = dynamic_cast<const UserCharacterInfo*>(item))
            return character->IsRequired ? 0 : character->IsAssigned() ? 1 : 2;
        const auto* wrapper = dynamic_cast<const IHasSortFilterTargetModel*>(item);
        const Ptr<Object> inner = wrapper ? wrapper->GetModel() : nullptr;
        item = inner.Get();
    }
    return 0;
}

std::string PartyUnitChangeCharaMoumonScene::Title() const {
    // The heading of the tab shown stands beside the tabs.
    return TextHolder::HeadingTxt(TextIdHeading::Party);
}

// Creates the parts in the order of their dependencies. The view model's Setup already raises
// onChangeList, and that handler needs the sort filter and m_ChangeCharaMoumonViewModel to be in
// place.
Routine PartyUnitChangeCharaMoumonScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> header = SetupOutGameHeader(HEADER_PRIORITY);
    const Ptr<Parameter> param = Param() ? Param() : Make<Parameter>();
    m_SortFilter = Make<UnitChangeSortFilter>(TabsFor(param->initialTarget));
    m_CharacterListModel =
        Make<PartyUnitChangeListCharaModel>(param->targetUnit, param->partyModel, param->RegulationModels);
    m_MoumonListModel = Make<PartyUnitChangeListMoumonModel>(param->targetUnit, param->partyModel);
    m_CharacterListModel->onSubmitChange.Add(this, &PartyUnitChangeCharaMoumonScene::SubmitCharacter);
    m_MoumonListModel->onSubmitChange.Add(this, &PartyUnitChangeCharaMoumonScene::SubmitMoumon);
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    m_ChangeCharaMoumonViewModel = Manage(Make<PartyUnitChangeCharaMoumonViewModel>());
    // Must be added before Setup, which places the first list; added later, the handler would miss
    // that event and the first list would not be sorted here.
    m_ChangeCharaMoumonViewModel->onChangeList.Add(this, &PartyUnitChangeCharaMoumonScene::OnChangeList);
    m_ChangeCharaMoumonViewModel->Setup(param->targetUnit, m_CharacterListModel, m_MoumonListModel,
                                        param->initialTarget);
    layout->SetViewModel(m_ChangeCharaMoumonViewModel);
    // Listens only if the tutorial waits for this step while the scene is being created. The
    // callback names the step again because the event is raised for later selections too.
    if (UnitChangeTutorial::IsWaitingFor(ToNumber(UITutorialStep::EditPartySelectBuddy)))
        m_MoumonListModel->onChangeSelected.Add(
            this, [] { UnitChangeTutorial::ForwardIfCurrentStep(ToNumber(UITutorialStep::EditPartySelectBuddy)); });
    // Creation does not finish before the layout, and the header if there is one, has loaded. A
    // null header counts as ready, otherwise the wait would never end.
    co_await WaitUntil([layout, header] { return layout->IsLoaded() && (!header || header->IsLoaded()); });
}

// Sort settings are saved before the opener is told, so its callback already finds them stored.
void PartyUnitChangeCharaMoumonScene::FinishImpl() {
    if (m_SortFilter)
        m_SortFilter->SaveAll();
    if (const Ptr<Parameter> param = Param())
        param->OnComplete();
}

// Hands the choice over without changing the unit itself. The scene stays open until the receiver
// calls onComplete, which leaves it time to finish its own work first; without a scene manager
// nothing is sent and the scene remains.
void PartyUnitChangeCharaMoumonScene::SubmitCharacter(const Ptr<UserCharacterInfo>& info) {
    const auto submit = Make<SubmitParameterCharacter>();
    submit->selectedInfo = info;
    submit->unit = Param() ? Param()->targetUnit : nullptr;
    submit->onComplete = {this, [this] { Complete(); }};
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(PartyEditSceneEvent::SubmitChangeCharacter, Value(submit));
}

// Works as SubmitCharacter does, but with the mount monster's own event and parameter type, since
// the receiver tells the two choices apart by them.
void PartyUnitChangeCharaMoumonScene::SubmitMoumon(const Ptr<MountMonsterInfo>& info) {
    const auto submit = Make<SubmitParameterMoumon>();
    submit->selectedInfo = info;
    submit->unit = Param() ? Param()->targetUnit : nullptr;
    submit->onComplete = {this, [this] { Complete(); }};
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(PartyEditSceneEvent::SubmitChangeMountMonster, Value(submit));
}

// Sorting follows the tab that is shown.

void PartyUnitChangeCharaMoumonScene::OnChangeList() {
    if (!m_SortFilter || !m_ChangeCharaMoumonViewModel)
        return;
    const bool moumonFirst = Param() && Param()->initialTarget == PartyUnitChangeTarget::Moumon;
    const bool moumonShown = m_ChangeCharaMoumonViewModel->CurrentTarget() == PartyUnitChangeTarget::Moumon;
    // The tab the screen opened on has index 0. Opened for mount monsters, showing them compares
    // true with true and gives 0, and showing characters gives 1. Opened for characters, showing
    // mount monsters compares true with false and gives 1.
    m_SortFilter->Show(moumonShown == moumonFirst ? 0 : 1);
    // Without a director there is nothing to sort by, and the new list stays in the order it came
    // in.
    if (m_SortFilter->Director())
        ApplySortFilter();
}

// Null until the view model exists; the popup handlers check for that before they use the list.
Ptr<PartyUnitChangeListViewModel> PartyUnitChangeCharaMoumonScene::ShownList() const {
    return m_ChangeCharaMoumonViewModel ? m_ChangeCharaMoumonViewModel->PartyUnitChangeList() : nullptr;
}

// The front entry belongs to the target the screen was opened for. Without a parameter this falls
// back to the character tab, the same default as the parameter's initialTarget.
UnitChangeSortFilter::Tab PartyUnitChangeCharaMoumonScene::InitialTab() const {
    return TabsFor(Param() ? Param()->initialTarget : PartyUnitChangeTarget::Character).front();
}

// Popups.

bool PartyUnitChangeCharaMoumonScene::ShowSkillPop(const Value& value) {
    if (!value.Is<Ptr<PlayerSkillInfo>>())
        return true;
    const Ptr<PlayerSkillInfo> skill = value.As<Ptr<PlayerSkillInfo>>();
    const Ptr<UserCharacterInfo> current = m_CharacterListModel->CurrentInfo();
    const auto& selectedElement = m_CharacterListModel->SelectedInfo();
    const Ptr<UserCharacterInfo> selected = selectedElement ? selectedElement->Info() : nullptr;
    const MountType currentType = MountTypeOf(current);
    const MountType selectedType = MountTypeOf(selected);
    const MountType skillType = skill && skill->Skill ? skill->Skill->MountType : MountType::None;
    Ptr<UserCharacterInfo> preview;
    // With equal mount types either character would fit, and the held one is taken. With neither
    // present the preview stays null. In the remaining cases the skill's type decides, the held
    // character being asked first: if the held one has type A, the selected one type B and the
    // skill type B, the selected one is taken.
    if ((current && selected && currentType == selectedType) || (!current && !selected)) {
        preview = current ? current : selected;
    } else if (current && skillType == currentType) {
        preview = current;
    } else if (selected && skillType == selectedType) {
        preview = selected;
        // The selected character is previewed on the default mount monster of its type, not on the
        // unit's own, which goes with the held character. If there is no default, the common
        // lookup below is used after all.
        if (const Ptr<MountMonsterModel> fallback = Database::I().GetDefaultMountMonster(selectedType)) {
            OpenFlickSkillDetail(skill, preview->PlayableCharacter, fallback);
            return true;
        }
    }
    // The mount monster the unit holds comes before the one selected in the list; with neither,
    // the detail opens with null.
    Ptr<MountMonsterModel> monster;
    if (const Ptr<MountMonsterInfo> own = m_MoumonListModel->CurrentInfo(); own && own->UserMountMonster)
        monster = own->UserMountMonster->MountMonster();
    else if (const auto& element = m_MoumonListModel->SelectedInfo();
             element && element->Info() && element->Info()->UserMountMonster)
        monster = element->Info()->UserMountMonster->MountMonster();
    OpenFlickSkillDetail(skill, preview ? preview->PlayableCharacter : nullptr, monster);
    return true;
}

// The parameter is null when the value cannot be turned into one. The popup is pushed only while
// this scene is active, so that it does not land on top of another scene.
bool PartyUnitChangeCharaMoumonScene::ShowPassiveSkillPop(const Value& value) {
    if (const Ptr<PassiveSkillDetailPopSceneParam> param = UnitChangeDetailPaging::PassiveSkillPopParam(value);
        param && IsActive())
        Push<PassiveSkillDetailPopScene>(Value(param));
    return true;
}

// Completes the parameter of a detail popup in place: the pages are taken from the thumbnails in
// their sorted order, so paging follows what the player sees in the list. It is left untouched if
// the scene is inactive, the value has another type or no list is shown.
bool PartyUnitChangeCharaMoumonScene::DetailPopCharacter(const Value& value) {
    const auto detail =
        value.Is<Ptr<DetailPopParameterCharacter>>() ? value.As<Ptr<DetailPopParameterCharacter>>() : nullptr;
    const Ptr<PartyUnitChangeListViewModel> list = ShownList();
    if (!IsActive() || !detail || !list)
        return false;
    UnitChangeDetailPaging::FillPages<SelectableUserCharacterInfo>(
        *detail, list->SortedThumbnails(), CharacterIdOf,
        [](const Ptr<UserCharacterInfo>& info) { return CharacterIdOf(*info); });
    return false;
}

bool PartyUnitChangeCharaMoumonScene::DetailPopMountMonster(const Value& value) {
    const auto detail =
        value.Is<Ptr<DetailPopParameterMountMonster>>() ? value.As<Ptr<DetailPopParameterMountMonster>>() : nullptr;
    const Ptr<PartyUnitChangeListViewModel> list = ShownList();
    if (!IsActive() || !detail || !list)
        return false;
    UnitChangeDetailPaging::FillPages<SelectableMountMonsterInfo>(
        *detail, list->SortedThumbnails(), MoumonIdOf,
        [](const Ptr<MountMonsterInfo>& info) { return MoumonIdOf(*info); });
    // The favorite mark can be changed in the detail popup, so the panels and the list are
    // refreshed when it completes.
    detail->OnComplete = {m_ChangeCharaMoumonViewModel, &PartyUnitChangeCharaMoumonViewModel::UpdateAllFavorite};
    return false;
}

// After paging through the detail popup, selects in the list the character viewed last. It is
// found by id among the thumbnails now shown.
bool PartyUnitChangeCharaMoumonScene::LastSelectedCharacter(const Value& value) {
    const Ptr<PartyUnitChangeListViewModel> list = ShownList();
    if (list && value.Is<Ptr<UserCharacterInfo>>())
        UnitChangeDetailPaging::SelectShown<SelectableUserCharacterInfo>(
            *m_CharacterListModel, list->SortedThumbnails(), CharacterIdOf(*value.As<Ptr<UserCharacterInfo>>()),
            CharacterIdOf);
    return true;
}

// Counterpart of LastSelectedCharacter for mount monsters; it changes the selection in the mount
// monster list model.
bool PartyUnitChangeCharaMoumonScene::LastSelectedMonster(const Value& value) {
    const Ptr<PartyUnitChangeListViewModel> list = ShownList();
    if (list && value.Is<Ptr<MountMonsterInfo>>())
        UnitChangeDetailPaging::SelectShown<SelectableMountMonsterInfo>(
            *m_MoumonListModel, list->SortedThumbnails(), MoumonIdOf(*value.As<Ptr<MountMonsterInfo>>()), MoumonIdOf);
    return true;
}

// The selection itself has not changed, but raising its event makes the view model run
// UpdateSelectedMoumon and so draw the panel again with the new name. The unit is updated first,
// so listeners do not read its old data.
bool PartyUnitChangeCharaMoumonScene::UpdateNickName(const Value& /*value*/) {
    if (const Ptr<Parameter> param = Param(); param && param->targetUnit)
        param->targetUnit->UpdateInnerModel();
    m_MoumonListModel->InvokeOnChangeSelected();
    return false;
}

} // namespace Velk
