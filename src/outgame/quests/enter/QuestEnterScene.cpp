/*
 * Lets the player pick a party and enter a quest, or enters at once with the current party when
 * the parameter turns the selection off. Entering runs from OnEnterFromIndex through OnEnter,
 * which may first ask to confirm a free-walk point cost, to Enter and EnterRoutine, which saves
 * the selection, loads the party where needed and starts the quest. m_EditedPartyIndex holds the
 * index last taken as selected; a different index in the view model is a selection still to be
 * saved, on entering or on destroying the scene. The detail handlers fill popup parameters from
 * the shown party.
 */
#include "outgame/quests/enter/QuestEnterScene.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/party/PlayerUnit.h"
#include "app/dialogs/CommonDialogParam.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "data/account/UserAttributeModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/quests/FreeWalkQuestRecords.h"
#include "data/quests/QuestModel.h"
#include "data/quests/RankingQuestRecords.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "data/stages/QuestStageRecords.h"
#include "framework/scene/SceneEvents.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/map/MapManager.h"
#include "ingame/quests/QuestManager.h"
#include "net/api/ApiError.h"
#include "net/endpoints/units/PartyApis.h"
#include "outgame/farm/MountMonsterExpUpdater.h"
#include "outgame/home/field/HomeController.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/party/PartyEditModel.h"
#include "outgame/party/PartyEditScene.h"
#include "outgame/quests/enter/QuestEnterViewModels.h"
#include "outgame/quests/freewalk/FreeWalkPointConfirm.h"
#include "outgame/sale/SaleAccessorySelectScene.h"
#include "outgame/sale/SaleItemTopScene.h"
#include "outgame/sale/SaleMountMonsterSelectScene.h"
#include "outgame/sale/SaleOptionMonsterSelectScene.h"
#include "outgame/sale/SaleWeaponSelectScene.h"
#include "outgame/tutorial/TutorialController.h"
#include "outgame/tutorial/UITutorial.h"
#include "outgame/units/attributes/UIAttributeDiagramScene.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/unitdetail/PartyUnitDetailScene.h"
#include "presentation/sound/SoundManager.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

VELK_REGISTER(QuestEnterScene) {
    VELK_SCENE_EVENT(QuestManager::QUEST_ENTER_NOTIFICATION_ERROR, OnQuestEnterNotificationError);
    VELK_SCENE_EVENT(SaleItemSelectScene::Event::OnRefresh, OnRefresh);
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopCharacter, OnDetailCharacter);
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopMountMonster, OnDetailMonster);
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopOptionMonster, OnDetailOptionMonster);
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopWeapon, OnDetailWeapon);
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopAccessory, OnDetailAccessory);
}

namespace {

// Null when there is no UserManager; callers then fall back to an empty user id or to party 1.
Ptr<MyUser> Me() {
    return UserManager::IsValid() ? UserManager::I()->My() : nullptr;
}

int32_t CurrentPartyNo() {
    return Me() ? Me()->GetCurrentPartyNo() : 1;
}

Ptr<TutorialController> Tutorial() {
    return GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
}

bool IsTutorialStep(UITutorialStep step) {
    const Ptr<TutorialController> tutorial = Tutorial();
    return tutorial && tutorial->CurrentStepIs(step);
}

// Looks at the running tutorial's type, not its step, so it holds at any step of that tutorial.
bool IsFreeWalkQuestTutorial() {
    const Ptr<TutorialController> tutorial = Tutorial();
    return tutorial && tutorial->IsUITutorialRunning() &&
           tutorial->CurrentTutorialType() == TutorialType::FreeWalkQuest;
}

// Null outside the home map, so the refreshes of the home field are skipped when this screen is
// opened elsewhere.
Handle<HomeController> Home() {
    return MapManager::IsValid() && MapManager::I()->IsHome() ? MapManager::I()->GetHomeController()
                                                              : Handle<HomeController>();
}

// The home data is optional and is applied only on the home map; the action data is written
// whenever there is a response.
void OnPartySelected(const Ptr<PartySelectResponse>& response) {
    if (!response)
        return;
    if (const Handle<HomeController> home = Home(); home && response->HomeDataSet)
        home->UpdateHomeDataSet(response->HomeDataSet);
    Database::I().UpdatePlayerActionDataSet(response->CurrentPartyActionDataSet);
}

/// The detail popup's pages, one per thing of the party's units in their order, opened at the tapped one.
template <class TParameter, class TInfo>
void FillPages(TParameter& parameter, std::vector<TInfo> entries,
               const std::function<std::string(const TInfo&)>& idOf) {
    // Taken first, since the parameter's list and index are both replaced below.
    const TInfo tapped = parameter.Info();
    const std::string tappedId = tapped ? idOf(tapped) : std::string();
    // Matched by id, because the entries are freshly made objects and not the tapped one itself.
    // With entries a, b, c and b tapped the index is 1; an id that is not among them gives -1.
    const auto found = std::ranges::find_if(entries, [&](const TInfo& entry) { return idOf(entry) == tappedId; });
    // Worked out before the move below, after which entries can no longer be searched.
    parameter.initialIndex = found == entries.end() ? -1 : static_cast<int32_t>(found - entries.begin());
    parameter.infoList = std::move(entries);
}

} // namespace

// Picks the button text and the sale scene for the kinds that are over capacity. Two or more kinds
// lead to the top sale scene, a single kind to its own. For example, {Weapon} gives Sell with
// SaleWeaponSelectScene, {MountMonster, Weapon} gives Sell with SaleItemTopScene, and
// {OptionMonster, Weapon} gives Sell2 with SaleItemTopScene.
QuestEnterScene::SaleChoice QuestEnterScene::SaleChoiceFor(const std::vector<GeneralItemType>& kinds) {
    const bool sell2 = (kinds.size() == 1 && kinds.front() == GeneralItemType::MountMonster) ||
                       (!kinds.empty() && kinds.front() == GeneralItemType::OptionMonster);
    const TextIdButton yes = sell2 ? TextIdButton::Sell2 : TextIdButton::Sell;
    if (kinds.size() >= 2)
        return {yes, &TypeOf<SaleItemTopScene>()};
    if (kinds.empty())
        return {yes, nullptr};
    switch (kinds.front()) {
    case GeneralItemType::Weapon:
        return {yes, &TypeOf<SaleWeaponSelectScene>()};
    case GeneralItemType::Accessory:
        return {yes, &TypeOf<SaleAccessorySelectScene>()};
    case GeneralItemType::MountMonster:
        return {yes, &TypeOf<SaleMountMonsterSelectScene>()};
    case GeneralItemType::OptionMonster:
        return {yes, &TypeOf<SaleOptionMonsterSelectScene>()};
    // A kind with no sale scene here: the dialog still shows, but its yes button pushes nothing.
    default:
        return {yes, nullptr};
    }
}

// Without the party selection no layout is loaded, so there is no background to put behind it
// either.
UIBGConfig QuestEnterScene::GetUIBGConfig() const {
    const Ptr<ParameterBase> param = Param();
    return !param || param->OpenPartySelect ? UIScene::GetUIBGConfig() : UIBGConfig::NONE;
}

bool QuestEnterScene::IsActiveTargetTutorial() const {
    return GameManager::IsValid() && GameManager::I()->IsTutorialExecute() &&
           IsTutorialStep(UITutorialStep::OpenFreeWalkQuestLobbyCancelDisable);
}

bool QuestEnterScene::Escape() {
    // Refused at any step of an executing tutorial, whatever its type.
    if (GameManager::IsValid() && GameManager::I()->IsTutorialExecute())
        return false;
    return UIScene::Escape();
}

// Rebuilds the list from the database: the user's own parties with a number above 0, in ascending
// order. Parties numbered 3, 0 and 1 become 1, 3, so party 3 has index 1. The indices used across
// this scene are positions in this list, so a change to the filter or the order shifts what
// m_EditedPartyIndex and the view model's index mean.
void QuestEnterScene::LoadParties() {
    const std::string userId = Me() ? std::string(Me()->UserId()) : std::string();
    PartyList parties;
    for (const auto& party : Database::I().UserParties().All()) {
        if (party->UserId == userId && party->No > 0)
            parties.push_back(party);
    }
    std::ranges::stable_sort(parties, {}, &UserPartyModel::No);
    m_Party->Update(std::move(parties));
}

// Turns a party number into a list position. With parties 1, 3 and 4, number 3 gives 1. An unknown
// number gives 0, which is no valid position in an empty list, so users of the index still check
// the range.
int32_t QuestEnterScene::IndexOfParty(int32_t partyNo) const {
    const PartyList& parties = m_Party->GetValue();
    const auto found = std::ranges::find(parties, partyNo, &UserPartyModel::No);
    return found == parties.end() ? 0 : static_cast<int32_t>(found - parties.begin());
}

// The party the player is looking at: the view model's current one, or the one at
// m_EditedPartyIndex when there is no view model. Null when the index lies outside the list, so
// callers have to check.
Ptr<UserPartyModel> QuestEnterScene::ShownParty() const {
    const PartyList& parties = m_Party->GetValue();
    const int32_t index = m_ViewModel ? m_ViewModel->CurrentPartyIndex() : m_EditedPartyIndex;
    if (index < 0 || static_cast<std::size_t>(index) >= parties.size())
        return nullptr;
    return parties[static_cast<std::size_t>(index)];
}

Routine QuestEnterScene::OnCreateSceneImpl() {
    const Ptr<ParameterBase> param = Param();
    // Entering directly needs the parties but no layout; the entry itself waits for
    // OnCompleteCreateScene. This mode creates neither m_UI nor m_ViewModel, so code that runs in
    // both modes has to check for them.
    if (param && !param->OpenPartySelect) {
        LoadParties();
        co_return;
    }
    m_UI = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    co_await WaitUntil([this] { return m_UI->IsLoaded(); });
    // Has to come before SetupViewModel, which looks up the current party's index in this list.
    LoadParties();
    SetupViewModel();
}

// Wires the view model to the scene, fills it from the parameter and only then binds it to the
// layout. The callbacks are set before Setup, so that whatever the view model reports from there
// on reaches the scene.
void QuestEnterScene::SetupViewModel() {
    m_ViewModel = Manage(Make<QuestEnterViewModel>());
    m_ViewModel->onEnter = {this, &QuestEnterScene::OnEnterFromIndex};
    m_ViewModel->onClickCancel = {this, [this] { Complete(); }};
    m_ViewModel->onOpenPartyEdit = {this, &QuestEnterScene::OpenPartyEdit};
    m_ViewModel->onClickAttributeHelp = {this, &QuestEnterScene::OnClickAttributeHelp};
    m_ViewModel->onClickUnit = {this, &QuestEnterScene::OnClickUnit};
    m_ViewModel->onChangeEnterButton = {this, &QuestEnterScene::OnChangeEnterButton};
    // Tied to the free-walk tutorial alone, whereas Escape refuses during any executing tutorial.
    m_ViewModel->SetInteractableCancel(!IsFreeWalkQuestTutorial());

    const int32_t index = IndexOfParty(CurrentPartyNo());
    const Ptr<ParameterBase> param = Param();
    // The parameter's type tells the kind of quest, and the first type that holds a quest wins.
    // Only plain and ranking quests fill m_Regulations, which PushPartyEdit hands on to the
    // editor; a free-walk quest leaves it untouched.
    if (const auto quest = param.As<Parameter>(); quest && quest->Quest) {
        m_Regulations.assign(quest->Quest->Regulations.begin(), quest->Quest->Regulations.end());
        m_ViewModel->Setup(quest->Quest, m_Party, index);
    } else if (const auto freeWalk = param.As<FreeWalkParameter>(); freeWalk && freeWalk->Quest) {
        m_ViewModel->Setup(freeWalk->Quest, m_Party, index);
    } else if (const auto ranking = param.As<RankingQuestParameter>(); ranking && ranking->Quest) {
        m_Regulations.assign(ranking->Quest->Regulations.begin(), ranking->Quest->Regulations.end());
        m_ViewModel->Setup(ranking->Title, ranking->Quest, m_Party, index);
    }
    // The same index that Setup was given, so nothing counts as unsaved until the player moves to
    // another party.
    m_EditedPartyIndex = index;
    RememberFieldLeader();
    m_UI->SetViewModel(m_ViewModel);
    m_ViewModel->RefreshCancelButtonState();
}

// Keeps the character that leads the field while the screen opens, for IsChangedLeaderCharacter to
// compare with later. Where there is no player unit the member stays unset, which later counts as
// a changed leader.
void QuestEnterScene::RememberFieldLeader() {
    if (!CharacterManager::IsValid())
        return;
    if (const Ptr<PlayerUnit> current = CharacterManager::I()->CurrentPlayerUnit(); current && current->UserPartyUnit)
        m_FirstLeaderCharacter = current->UserPartyUnit->UserCharacter();
}

void QuestEnterScene::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    const Ptr<ParameterBase> param = Param();
    // Without the party selection no leader is remembered, so the field party is moved to the current one.
    if (param && !param->OpenPartySelect)
        OnEnter(CurrentPartyNo());
}

// Acts only in the one tutorial step that concerns this screen. IsTutorialStep is true only when
// there is a controller, which is why the result of Tutorial() is used below without a check.
void QuestEnterScene::PauseImpl() {
    if (!IsTutorialStep(UITutorialStep::OpenFreeWalkQuestLobbyCancelDisable))
        return;
    const Ptr<TutorialController> tutorial = Tutorial();
    tutorial->Pause();
    if (const Ptr<UITutorial> running = tutorial->GetUITutorial())
        running->SetActiveOutGameUIGamePadAction(false);
}

void QuestEnterScene::ResumeImpl() {
    if (!IsTutorialStep(UITutorialStep::OpenFreeWalkQuestLobbyCancelDisable))
        return;
    const Ptr<TutorialController> tutorial = Tutorial();
    // The reverse order of PauseImpl: the pad action comes back before the tutorial resumes.
    if (const Ptr<UITutorial> running = tutorial->GetUITutorial())
        running->SetActiveOutGameUIGamePadAction(true);
    tutorial->Resume();
}

void QuestEnterScene::OnEnterFromIndex(int32_t index) {
    const PartyList& parties = m_Party->GetValue();
    // The index comes from the view model and may not fit the list, for instance when the list is
    // empty.
    if (index < 0 || static_cast<std::size_t>(index) >= parties.size())
        return;
    const int32_t partyNo = parties[static_cast<std::size_t>(index)]->No;
    // An empty message means that nothing is over capacity, which is also assumed when there is no
    // user. Otherwise the entry stops here: the dialog leads at most to a sale scene, and the
    // player has to press enter again afterwards.
    const MyUser::CapacitiesOver over = Me() ? Me()->CheckItemCapacitiesOver() : MyUser::CapacitiesOver{};
    if (over.message.empty()) {
        OnEnter(partyNo);
        return;
    }
    const SaleChoice choice = SaleChoiceFor(over.types);
    CommonDialogParam::YesNo(TextHolder::ErrorTxt(TextIdError::ErrorTitle), over.message,
                             TextHolder::ButtonTxt(choice.yesButton), TextHolder::ButtonTxt(TextIdButton::Close))
        ->OnSubmit({this,
                    [this, choice] {
                        // choice is captured by copy, as the dialog is answered after this method
                        // has returned.
                        if (choice.saleScene)
                            Push(*choice.saleScene, {});
                    }})
        ->Show();
}

// True once the player has moved away from the party last saved or edited. With m_EditedPartyIndex
// at 0 and the view model at 2, the third party still has to be selected by request. Without a
// view model nobody can have moved, so there is nothing to save.
bool QuestEnterScene::ShouldSavePartyUnits() const {
    return m_ViewModel && m_ViewModel->CurrentPartyIndex() != m_EditedPartyIndex;
}

// Makes the party the user's current one by request. The handler is added before the request is
// sent, so that a success reaches OnPartySelected. OpenPartyEditRoutine sends its own request
// instead, because it has to know whether the selection succeeded.
Routine QuestEnterScene::SelectParty(int32_t partyNo) {
    const auto api = Make<PartySelectApi>();
    api->Param->PartyNo = partyNo;
    api->OnSuccess.Add(Action<Ptr<PartySelectResponse>>(&OnPartySelected));
    co_await Request(api);
}

// PushPartyEdit passes the editor no party number, so the party to edit must be the current one
// first. If it already is, the editor opens at once; if not, OpenPartyEditRoutine selects it
// beforehand.
void QuestEnterScene::OpenPartyEdit(int32_t index) {
    const PartyList& parties = m_Party->GetValue();
    if (index < 0 || static_cast<std::size_t>(index) >= parties.size())
        return;
    const int32_t partyNo = parties[static_cast<std::size_t>(index)]->No;
    if (partyNo == CurrentPartyNo()) {
        PushPartyEdit();
        return;
    }
    StartRoutine(OpenPartyEditRoutine(partyNo));
}

Routine QuestEnterScene::OpenPartyEditRoutine(int32_t partyNo) {
    const auto api = Make<PartySelectApi>();
    api->Param->PartyNo = partyNo;
    const auto request = Request(api);
    co_await request;
    // Without a successful selection the editor stays closed, as the current party would not be
    // the one the player chose.
    if (!request->Succeeded())
        co_return;
    if (const Ptr<PartySelectResponse> response = request->GetValue())
        Database::I().UpdatePlayerActionDataSet(response->CurrentPartyActionDataSet);
    PushPartyEdit();
    if (const Handle<HomeController> home = Home()) {
        home->RequestRefreshNPC();
        home->RequestRefreshPC();
    }
    // Makes OnDestroyScene dispatch OnUpdateParty even if no unsaved selection is left by then.
    m_IsUpdateParty = true;
}

// Opens the editor and keeps this screen in step with it through two callbacks: one for each
// change of a unit, one for the close.
void QuestEnterScene::PushPartyEdit() {
    const auto edit = Make<PartyEditSceneParam>();
    edit->UserId = Me() ? std::string(Me()->UserId()) : std::string();
    edit->RegulationModels = m_Regulations;
    edit->IsActiveHomeButton = !IsFreeWalkQuestTutorial();
    // After a change in the editor the current party counts as saved, so that neither entering nor
    // closing selects it once more.
    edit->OnChangePartyUnit = {this, [this] {
                                   m_EditedPartyIndex = IndexOfParty(CurrentPartyNo());
                                   m_IsUpdateParty = true;
                               }};
    // The list is reloaded before the index is looked up, since the position depends on the new
    // list. The view model then moves to the current party, wherever it stood before.
    edit->OnClose({this, [this] {
                       LoadParties();
                       if (m_ViewModel)
                           m_ViewModel->SetIndex(IndexOfParty(CurrentPartyNo()));
                   }});
    Push<PartyEditScene>(Value(edit));
}

// partyNo is a party's number, not its index in the list. The detail scene gets an edit model of
// its own for that party and is given the tapped unit's number as its target.
void QuestEnterScene::OnClickUnit(const Ptr<UserPartyUnitModel>& unit, int32_t partyNo) {
    if (!unit)
        return;
    const auto detail = Make<PartyUnitDetailScene::Parameter>();
    detail->model = Make<PartyEditModel>(Make<PartyEditInfoModel>(Me() ? std::string(Me()->UserId()) : "", partyNo));
    detail->targetUnitNo = unit->No;
    Push<PartyUnitDetailScene>(Value(detail));
}

void QuestEnterScene::OnClickAttributeHelp() {
    if (IsActive())
        Push<UIAttributeDiagramScene>();
}

// Sets up the pad input again from this scene, inactive objects included, so that it takes in the
// changed enter button.
void QuestEnterScene::OnChangeEnterButton() {
    if (const Ptr<UIPadInputController> controller = UIPadInputController::Find())
        controller->InitalizeUIPadInput(*this, Inactive::Include);
}

// Selling can change what the parties refer to, so the list is read again from the database; the
// view model's index is left alone.
bool QuestEnterScene::OnRefresh() {
    LoadParties();
    return false;
}

// The pattern of all five detail handlers: the event carries the popup's parameter, and the
// handler fills it in place so that the popup can page through the whole shown party. Nothing is
// touched when the value has another type, the scene is not active or no party is shown.
bool QuestEnterScene::OnDetailCharacter(const Value& value) {
    const auto detail =
        value.Is<Ptr<DetailPopParameterCharacter>>() ? value.As<Ptr<DetailPopParameterCharacter>>() : nullptr;
    const Ptr<UserPartyModel> party = ShownParty();
    if (!IsActive() || !detail || !party)
        return false;
    std::vector<Ptr<UserCharacterInfo>> entries;
    // Units without a character are left out, so a page's index can differ from the unit's
    // position: with the second of three units empty, the third one becomes page 1.
    for (const Ptr<UserPartyUnitModel>& unit : party->GetPartyUnitList()) {
        if (const Ptr<UserCharacterModel> character = unit->IsExistUserChara() ? unit->UserCharacter() : nullptr)
            entries.push_back(Make<UserCharacterInfo>(character, nullptr, std::nullopt, true));
    }
    FillPages<DetailPopParameterCharacter, Ptr<UserCharacterInfo>>(
        *detail, std::move(entries), [](const Ptr<UserCharacterInfo>& info) {
            return info->UserCharacter ? std::string(info->UserCharacter->UserCharacterId) : std::string();
        });
    return false;
}

bool QuestEnterScene::OnDetailMonster(const Value& value) {
    const auto detail =
        value.Is<Ptr<DetailPopParameterMountMonster>>() ? value.As<Ptr<DetailPopParameterMountMonster>>() : nullptr;
    const Ptr<UserPartyModel> party = ShownParty();
    if (!IsActive() || !detail || !party)
        return false;
    std::vector<Ptr<MountMonsterInfo>> entries;
    for (const Ptr<UserPartyUnitModel>& unit : party->GetPartyUnitList()) {
        // The id is tested first, so a unit without a mount is not looked up at all.
        if (!unit->IsExistUserChara() || unit->UserMountMonsterId.empty())
            continue;
        if (const Ptr<UserMountMonsterModel> monster = unit->UserMountMonster())
            entries.push_back(Make<MountMonsterInfo>(monster, nullptr, std::nullopt, true, false));
    }
    // The tapped monster's favorite flag is noted before FillPages replaces the parameter's list
    // and index.
    const Ptr<MountMonsterInfo> tapped = detail->Info();
    if (tapped && tapped->UserMountMonster)
        detail->IsPrevFavorite = tapped->UserMountMonster->IsFavorite;
    FillPages<DetailPopParameterMountMonster, Ptr<MountMonsterInfo>>(
        *detail, std::move(entries), [](const Ptr<MountMonsterInfo>& info) {
            return info->UserMountMonster ? std::string(info->UserMountMonster->UserMountMonsterId) : std::string();
        });
    return false;
}

bool QuestEnterScene::OnDetailOptionMonster(const Value& value) {
    const auto detail =
        value.Is<Ptr<DetailPopParameterOptionMonster>>() ? value.As<Ptr<DetailPopParameterOptionMonster>>() : nullptr;
    const Ptr<UserPartyModel> party = ShownParty();
    if (!IsActive() || !detail || !party)
        return false;
    std::vector<Ptr<IHasOptionMonsterDetail>> entries;
    for (const Ptr<UserPartyUnitModel>& unit : party->GetPartyUnitList()) {
        if (!unit->IsExistUserChara())
            continue;
        // Left before right, so a unit with both fills two pages in a row. With two such units the
        // pages are 0 to 3, and the second unit's right monster is page 3.
        for (const Ptr<UserOptionMonsterModel>& monster :
             {unit->LeftUserOptionMonster(), unit->RightUserOptionMonster()}) {
            if (monster)
                entries.push_back(Make<OptionMonsterInfo>(monster, nullptr, std::nullopt, true));
        }
    }
    FillPages<DetailPopParameterOptionMonster, Ptr<IHasOptionMonsterDetail>>(
        *detail, std::move(entries), [](const Ptr<IHasOptionMonsterDetail>& info) {
            // The tapped entry may be another implementation of the interface, which then gives an
            // empty id rather than a failing access.
            const Ptr<OptionMonsterInfo> owned = info.As<OptionMonsterInfo>();
            return owned ? owned->GetUserOptionMonsterId() : std::string();
        });
    return false;
}

bool QuestEnterScene::OnDetailWeapon(const Value& value) {
    const auto detail = value.Is<Ptr<DetailPopParameterWeapon>>() ? value.As<Ptr<DetailPopParameterWeapon>>() : nullptr;
    const Ptr<UserPartyModel> party = ShownParty();
    if (!IsActive() || !detail || !party)
        return false;
    std::vector<Ptr<IHasWeaponDetail>> entries;
    for (const Ptr<UserPartyUnitModel>& unit : party->GetPartyUnitList()) {
        if (!unit->IsExistUserChara() || unit->UserWeaponId.empty())
            continue;
        // The id can be set while the lookup still finds no weapon; such a unit gets no page.
        if (const Ptr<UserWeaponModel> weapon = unit->UserWeapon())
            entries.push_back(Make<WeaponInfo>(weapon, nullptr, std::nullopt, true));
    }
    FillPages<DetailPopParameterWeapon, Ptr<IHasWeaponDetail>>(*detail, std::move(entries),
                                                               [](const Ptr<IHasWeaponDetail>& info) {
                                                                   const Ptr<WeaponInfo> owned = info.As<WeaponInfo>();
                                                                   return owned ? owned->Id() : std::string();
                                                               });
    return false;
}

bool QuestEnterScene::OnDetailAccessory(const Value& value) {
    const auto detail =
        value.Is<Ptr<DetailPopParameterAccessory>>() ? value.As<Ptr<DetailPopParameterAccessory>>() : nullptr;
    const Ptr<UserPartyModel> party = ShownParty();
    if (!IsActive() || !detail || !party)
        return false;
    std::vector<Ptr<IHasAccessoryDetail>> entries;
    for (const Ptr<UserPartyUnitModel>& unit : party->GetPartyUnitList()) {
        if (!unit->IsExistUserChara())
            continue;
        // Each filled slot adds a page, in slot order. A unit with accessories in slots 0 and 2
        // only adds two neighbouring pages, so page numbers are not slot numbers.
        for (int32_t index = 0; index < UserPartyUnitModel::ACCESSORY_NUM; ++index) {
            const Ptr<UserAccessoryModel> accessory =
                std::string(unit->GetAccessoryId(index)).empty() ? nullptr : unit->GetAccessory(index);
            if (accessory)
                entries.push_back(Make<AccessoryInfo>(accessory, nullptr, std::nullopt, true));
        }
    }
    FillPages<DetailPopParameterAccessory, Ptr<IHasAccessoryDetail>>(
        *detail, std::move(entries), [](const Ptr<IHasAccessoryDetail>& info) {
            const Ptr<AccessoryInfo> owned = info.As<AccessoryInfo>();
            return owned ? owned->Id() : std::string();
        });
    return false;
}

// Leaving without entering still keeps the party the player moved to: it is selected here, and the
// scene waits for the request before it goes. After an entry EnterRoutine has already brought
// m_EditedPartyIndex up to date, so the request is not sent twice.
Routine QuestEnterScene::OnDestroyScene() {
    if (ShouldSavePartyUnits()) {
        if (const Ptr<UserPartyModel> party = ShownParty()) {
            co_await SelectParty(party->No);
            if (const Handle<HomeController> home = Home()) {
                home->RequestRefreshNPC();
                home->RequestRefreshPC();
            }
            m_IsUpdateParty = true;
        }
    }
    // Comes after the selection request has ended, so listeners are not told of a change still
    // under way, and covers changes made through the editor as well.
    if (m_IsUpdateParty && AppGameSceneManager::I())
        AppGameSceneManager::I()->Dispatch(Value(Event::OnUpdateParty));
    co_await UIScene::OnDestroyScene();
}

// Looks up by number, where ShownParty goes by index. An unknown number falls back to the first
// party, so the result is null only for an empty list.
Ptr<UserPartyModel> QuestEnterScene::PartyOf(int32_t partyNo) const {
    const PartyList& parties = m_Party->GetValue();
    const auto found = std::ranges::find(parties, partyNo, &UserPartyModel::No);
    if (found != parties.end())
        return *found;
    return parties.empty() ? nullptr : parties.front();
}

// Decides whether the party must be loaded although the selection is already saved. It compares
// the character of unit number 1 with the leader remembered when the screen opened; a change in
// another unit does not count. With no remembered leader, or no unit number 1 in the party, the
// answer is yes, so that loading is the fallback.
bool QuestEnterScene::IsChangedLeaderCharacter(int32_t partyNo) const {
    if (!m_FirstLeaderCharacter)
        return true;
    const Ptr<UserPartyModel> party = PartyOf(partyNo);
    const Ptr<UserPartyUnitModel> leader = party ? party->GetPartyUnitByNo(1) : nullptr;
    return !leader || leader->UserCharacterId != m_FirstLeaderCharacter->UserCharacterId;
}

void QuestEnterScene::OnEnter(int32_t partyNo) {
    // Ignores repeated presses: m_IsEntering is set from Enter on, and the lock is held until
    // OnEnterApiComplete disposes of it.
    if (m_LockHandle || m_IsEntering)
        return;
    bool isTutorialEnter = false;
    // The step is finished here, before any confirmation, and can no longer be recognised
    // afterwards. isTutorialEnter therefore carries the fact through the dialog and Enter on to
    // StartQuest.
    if (IsTutorialStep(UITutorialStep::OpenFreeWalkQuestLobbyCancelDisable)) {
        isTutorialEnter = true;
        if (const Ptr<UITutorial> running = Tutorial()->GetUITutorial())
            running->FinishCurrentStep();
    }
    const Ptr<FreeWalkParameter> freeWalk = Param().As<FreeWalkParameter>();
    if (!freeWalk || !freeWalk->Quest) {
        Enter(partyNo, nullptr, isTutorialEnter);
        return;
    }
    const Ptr<FreeWalkQuestCostModel>& cost = freeWalk->Quest->Cost;
    // Only a cost of type Enter counts at this point; any other type, or no cost, counts as 0.
    const int32_t enterCost = cost && cost->Type == FreeWalkQuestCostType::Enter ? cost->FreeWalkPoint : 0;
    const int32_t owned = OwnedFreeWalkPoint();
    Ptr<FreeWalkQuestConfirmBoostDialogParameter> confirm;
    if (const Ptr<FreeWalkQuestBoostModel> boost = freeWalk->Boost) {
        // Boost and entry are confirmed as one sum: a boost of 30 points and an entry cost of 20
        // ask for 50. The callback copies what it needs, since it runs after this method has
        // returned.
        confirm = FreeWalkQuestConfirmBoostDialogParameter::BoostConfirm(
            boost->RequiredTotalFreeWalkPoint + enterCost, owned,
            {this, [this, partyNo, boost, isTutorialEnter] { Enter(partyNo, boost, isTutorialEnter); }});
    } else if (cost && cost->Type == FreeWalkQuestCostType::Enter) {
        // Without a boost the entry cost alone is confirmed.
        confirm = FreeWalkQuestConfirmBoostDialogParameter::Confirm(
            enterCost, owned, {this, [this, partyNo, isTutorialEnter] { Enter(partyNo, nullptr, isTutorialEnter); }});
    }
    // Neither a boost nor an entry cost, so there is nothing to ask.
    if (!confirm) {
        Enter(partyNo, nullptr, isTutorialEnter);
        return;
    }
    // From here the entry goes on only through the dialog's callback. m_IsEntering and the lock
    // are not set yet, so neither has to be undone when the player declines.
    if (IsActive())
        Push<FreeWalkQuestConfirmBoostDialogScene>(Value(confirm));
}

void QuestEnterScene::Enter(int32_t partyNo, Ptr<FreeWalkQuestBoostModel> boost, bool isTutorialEnter) {
    // Tests and sets in one step, so a second call, such as a repeated confirmation, starts no
    // second routine.
    if (std::exchange(m_IsEntering, true))
        return;
    if (UIManager::IsValid())
        m_LockHandle = Manage(UIManager::I()->HandleLock());
    StartRoutine(EnterRoutine(partyNo, std::move(boost), isTutorialEnter));
}

// Turns the scene's parameter into the quest id and the option for StartQuest. A plain quest has
// no option, a ranking quest brings its schedule id, and a free-walk quest its warp, boost and
// entry cost; boost is ignored for the other two. An id of 0 says that no parameter holds a quest,
// which EnterRoutine logs as an error.
std::pair<int32_t, Ptr<QuestEnterOptionModel>> QuestEnterScene::QuestToEnter(
    const Ptr<FreeWalkQuestBoostModel>& boost) const {
    const Ptr<ParameterBase> param = Param();
    if (const auto quest = param.As<Parameter>(); quest && quest->Quest)
        return {quest->Quest->QuestId, nullptr};
    if (const auto ranking = param.As<RankingQuestParameter>(); ranking && ranking->Quest) {
        const auto option = Make<QuestEnterOptionModel>();
        option->RankingQuestScheduleId = ranking->ScheduleId;
        return {ranking->Quest->QuestId, option};
    }
    const auto freeWalk = param.As<FreeWalkParameter>();
    if (!freeWalk || !freeWalk->Quest)
        return {0, nullptr};
    const auto option = Make<QuestEnterOptionModel>();
    option->StartWarpId = freeWalk->WarpId;
    option->FreeWalkQuestBoost = boost;
    const Ptr<FreeWalkQuestCostModel>& cost = freeWalk->Quest->Cost;
    // The entry cost alone, as the boost travels separately in the option: with an entry cost of
    // 20 and a boost of 30 this is 20, not the 50 shown for confirmation.
    option->RequiredEnterFreeWalkPoint = cost && cost->Type == FreeWalkQuestCostType::Enter ? cost->FreeWalkPoint : 0;
    return {freeWalk->Quest->QuestId, option};
}

Routine QuestEnterScene::EnterRoutine(int32_t partyNo, Ptr<FreeWalkQuestBoostModel> boost, bool isTutorialEnter) {
    SoundManager::PlaySE(ENTER_SOUND_ID);
    const Ptr<ParameterBase> param = Param();
    if (param && param->DoFade && UIManager::IsValid() && UIManager::I()->Fade()) {
        // Set before the fade starts, since a fade that ended at once would clear the flag first,
        // and the wait below would then never finish.
        m_IsFading = true;
        UIManager::I()->Fade()->Out(UIFade::FadeOutColor, {this, [this] { m_IsFading = false; }}, ENTER_FADE_TIME);
    }
    // Stops a character refresh at home before the party's units are loaded below.
    if (const Handle<HomeController> home = Home())
        home->AbortRefreshCharacter();
    // Three cases: an unsaved selection is sent and its party loaded; a saved one whose leader
    // differs from the remembered one is only loaded; otherwise the party is left as it is.
    if (ShouldSavePartyUnits()) {
        co_await SelectParty(partyNo);
        if (const Ptr<UserPartyModel> party = PartyOf(partyNo))
            co_await PartyEditScene::LoadParty(party->PartyUnitModelList());
        // Marks the selection as saved, so OnDestroyScene does not send it again. The view model
        // exists here, because ShouldSavePartyUnits is false without one.
        m_EditedPartyIndex = m_ViewModel->CurrentPartyIndex();
    } else if (IsChangedLeaderCharacter(partyNo)) {
        if (const Ptr<UserPartyModel> party = PartyOf(partyNo))
            co_await PartyEditScene::LoadParty(party->PartyUnitModelList());
    }
    co_await MountMonsterExpUpdater::I().RequestUpdate(true);
    // The fade runs alongside the requests above, so whichever takes longer sets the time. Without
    // a fade the flag is false and this passes at once.
    co_await WaitWhile([this] { return m_IsFading; });

    const auto [questId, option] = QuestToEnter(boost);
    if (questId == 0 || !QuestManager::IsValid()) {
        VELK_LOG_ERROR(VelkLog::UI(), "The quest enter screen has no quest to enter");
        co_return;
    }
    // The end is reported to OnEnterApiComplete for a refused entry as well, which it tells apart
    // by m_IsEnterRefused.
    QuestManager::I()->StartQuest(questId, {this, [this] { OnEnterApiComplete(); }}, false, false, option,
                                  isTutorialEnter);
    SoundManager::StopFIeldSoundCurrent(FIELD_MUSIC_FADE_TIME);
}

// The error may hold something other than an ApiError; the dialog then keeps its title but has an
// empty text.
void QuestEnterScene::ShowRefusal(const Value& error) {
    const Ptr<Net::ApiError> apiError = error.Is<Ptr<Net::ApiError>>() ? error.As<Ptr<Net::ApiError>>() : nullptr;
    CommonDialogParam::Ok(TextHolder::ErrorTxt(TextIdError::ErrorTitle), apiError ? std::string(apiError->Message) : "",
                          TextHolder::ButtonTxt(TextIdButton::OK))
        ->Show();
}

// Returns true when it has shown a dialog, which tells the caller to stop. The order of the tests
// sets the text: a quest that is both locked and a reset quest is reported as locked.
bool QuestEnterScene::ShowIfUnavailable(const QuestModel& quest) {
    if (quest.IsAvailable(true))
        return false;
    const TextIdSystem text = quest.IsLocked()       ? TextIdSystem::LockedQuestAlert
                              : quest.IsResetQuest() ? TextIdSystem::UnavailableLimitQuestDialog
                                                     : TextIdSystem::UnAvailableQuestAlert;
    CommonDialogParam::Ok("", TextHolder::SystemTxt(text))->Show();
    return true;
}

bool QuestEnterScene::OnQuestEnterNotificationError() {
    // Only noted here; OnEnterApiComplete acts on it and clears it.
    m_IsEnterRefused = true;
    // The screen that opened this one shows the message.
    return false;
}

void QuestEnterScene::OnEnterApiComplete() {
    // The member is emptied as well as disposed, because OnEnter refuses to start while it is set.
    if (m_LockHandle)
        std::exchange(m_LockHandle, nullptr)->Dispose();
    const Ptr<ParameterBase> param = Param();
    // Reading the flag also clears it, so a refusal counts for one attempt only.
    if (std::exchange(m_IsEnterRefused, false)) {
        // A refused entry leaves the screen as it was: to be left, or to set out again.
        m_IsEntering = false;
        // Undoes the fade-out of EnterRoutine under the same conditions; after a successful entry
        // no fade-in starts here.
        if (param && param->DoFade && UIManager::IsValid() && UIManager::I()->Fade())
            UIManager::I()->Fade()->In({}, ENTER_FADE_TIME);
    }
    if (param && param->onEnter)
        param->onEnter();
}

} // namespace Velk
