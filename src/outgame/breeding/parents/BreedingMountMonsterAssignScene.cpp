/*
 * Runs the screen on which one side's parent is chosen, joining the list model, its view model,
 * the sorting and the breeding that receives the result. The framework's hooks capture the blur,
 * load the layout and release the blur at the end, while the view model's actions come back to the
 * handlers here. OnSubmit is the one gate to Assign: it checks for a favourite, then for party and
 * training duty, and asks the player before going on. Scene events from the detail popup keep the
 * list, favourites and names in step. The model may be null, and most handlers guard for that.
 */
#include "outgame/breeding/parents/BreedingMountMonsterAssignScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "engine/core/format/Format.h"
#include "ingame/flow/InGameScene.h"
#include "net/endpoints/farm/MountMonsterApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/farm/FarmAssignedStatus.h"
#include "outgame/farm/buddy/FarmBuddyAssignViewModel.h"
#include "outgame/farm/buddy/FarmInfos.h"
#include "outgame/farm/buddy/FarmSelectableInfos.h"
#include "outgame/farm/buddy/MountMonsterChoice.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/sortfilter/FilterStrategies.h"
#include "outgame/lists/sortfilter/Strategies.h"
#include "outgame/tutorial/TutorialController.h"
#include "outgame/tutorial/UITutorial.h"
#include "outgame/units/PlayerSkillInfo.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "presentation/uimodel/UIModelRenderer.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr int LAYOUT_PRIORITY = 50;
constexpr int BLUR_PRIORITY = -2;

// Without a scene manager the event is dropped silently.
void Dispatch(InGameScene::Event event, Value value = {}) {
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(event, std::move(value));
}

// May be null, so each caller checks the result before using it.
Ptr<TutorialController> Tutorial() {
    return GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
}

/// An entry that cannot be chosen ranks after every one that can, whatever the order.
int32_t UnselectableLast(const Object* x, const Object* y) {
    const auto key = [](const Object* entry) {
        const auto* selectable = dynamic_cast<const FarmSelectableMountMonsterInfo*>(entry);
        return selectable && !selectable->CanSelect() ? 1 : 0;
    };
    // A barred x against a free y gives 1 - 0 = 1 and sorts x behind. Two of the same kind give 0,
    // which leaves their order to the other sort rules. An object of another type counts as free.
    return key(x) - key(y);
}

} // namespace

VELK_REGISTER(BreedingMountMonsterAssignScene) {
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopMountMonster, OnDetailMonster);
    VELK_SCENE_EVENT(PartyDetailPopupSceneMountMonster::Event::UpdateNickName, OnChangeNickName);
    VELK_SCENE_EVENT(PartyDetailPopupSceneMountMonster::Event::LastSelectedMonster, OnLastSelectedMonster);
}

std::vector<std::string> BreedingMountMonsterAssignScene::ActiveSorts() const {
    return SortFilterConfig::MountMonster().ActiveSorts();
}

std::vector<TypeRef> BreedingMountMonsterAssignScene::ActiveFilterStrategies() const {
    // One sex only is listed, so there is no filter by sex.
    return {TypeOf<FilterStrategyGrade>(), TypeOf<FilterStrategyElemental>(), TypeOf<FilterStrategyMountType>(),
            TypeOf<FilterStrategyFavorite>()};
}

std::string BreedingMountMonsterAssignScene::EmptyWarningMessage() const {
    return Format(TextHolder::SystemTxt(TextIdSystem::FilterEmptyCharacterWarningMessage),
                  TextHolder::CommonTxt(TextIdCommon::Buddy));
}

// The capture made here is paired with the release in FinishImpl; changing one without the other
// breaks the pair.
void BreedingMountMonsterAssignScene::StartImpl() {
    Dispatch(InGameScene::Event::CaptureBlur);
}

Routine BreedingMountMonsterAssignScene::OnCreateSceneImpl() {
    GetSharedUI(SharedUIType::UICommonBlurBg, BLUR_PRIORITY);
    m_Model = Param();
    m_ViewModel = Manage(Make<FarmBuddyAssignViewModel>());
    // The view model exists even without a model, so the handlers and the layout below can be
    // attached either way.
    if (m_Model)
        m_ViewModel->Setup(m_Model);
    // The handlers are attached before the layout receives the view model, so no press can arrive
    // while they are still unset.
    m_ViewModel->OnClickAbility = {this, &BreedingMountMonsterAssignScene::OnClickAbility};
    m_ViewModel->OnClickSkill = {this, &BreedingMountMonsterAssignScene::OnClickSkill};
    m_ViewModel->OnSubmit = {this, &BreedingMountMonsterAssignScene::OnSubmit};
    m_ViewModel->OnShowDetail = {this, &BreedingMountMonsterAssignScene::OnShowDetail};
    m_ViewModel->OnToggleFavorite = {this, &BreedingMountMonsterAssignScene::OnToggleFavorite};
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    layout->SetViewModel(m_ViewModel);
    m_UIInstance = layout;
    // Creation is held back until the layout has loaded. The lambda keeps its own pointer to the
    // layout for the length of the wait.
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
}

void BreedingMountMonsterAssignScene::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    const Ptr<TutorialController> tutorial = Tutorial();
    // The subscription exists only while the tutorial waits for a monster to be tapped. It is made
    // after creation, so choices made while the list was being built do not count as that tap.
    if (!m_Model || !tutorial || !tutorial->CurrentWaitStepIs(UITutorialStep::TapBreedingMonster))
        return;
    m_Model->OnValueChanged.Add(this, &BreedingMountMonsterAssignScene::OnFirstValueChanged);
    if (const Ptr<UITutorial> ui = tutorial->GetUITutorial())
        ui->StartCurrentStep();
}

void BreedingMountMonsterAssignScene::OnFirstValueChanged(const Ptr<FarmMountMonsterInfo>& /*info*/) {
    // Unsubscribes before moving the tutorial on, so only the first choice advances it; later ones
    // would otherwise skip steps.
    m_Model->OnValueChanged.Remove(this, &BreedingMountMonsterAssignScene::OnFirstValueChanged);
    if (const Ptr<TutorialController> tutorial = Tutorial())
        if (const Ptr<UITutorial> ui = tutorial->GetUITutorial())
            ui->ForwardStep();
}

void BreedingMountMonsterAssignScene::OnStartDestroyScene() {
    UIScene::OnStartDestroyScene();
    // Covers a player who leaves before choosing anything, when OnFirstValueChanged has not yet
    // removed itself.
    if (m_Model)
        m_Model->OnValueChanged.Remove(this, &BreedingMountMonsterAssignScene::OnFirstValueChanged);
    // The chosen monster's 3D view goes at once rather than rendering on through the layout's closing.
    if (const Handle<SceneObject> root = m_UIInstance ? m_UIInstance->Instance() : nullptr)
        if (const Handle<UIModelRenderer> renderer = root->GetComponentInChildren<UIModelRenderer>(Inactive::Include))
            Destroy(renderer->GetSceneObject());
}

void BreedingMountMonsterAssignScene::FinishImpl() {
    Dispatch(InGameScene::Event::ReleaseBlur);
}

void BreedingMountMonsterAssignScene::ApplySortFilter() {
    // Both the list and the director are needed. A call that comes before SetDirector does
    // nothing.
    if (!m_Model || !m_Director)
        return;
    // A missing handler marks the first run. It is built once and reused, with the extra comparer
    // that sinks barred entries to the end.
    const bool first = !m_ApplyHandler;
    if (first)
        m_ApplyHandler = Make<SortFilterApplyHandler<FarmSelectableMountMonsterInfo>>(
            m_Director, Ptr<ISortUI<FarmSelectableMountMonsterInfo>>(m_Model),
            std::vector<SortComparer>{SortComparer(&UnselectableLast)});
    m_ApplyHandler->Apply();
    m_ViewModel->SetSortFilterCondition(m_Director);
    // Only on the first run is an empty choice replaced by the first entry. Later, no selection
    // can mean that the player picked the placeholder, and that must not be overridden here.
    if (first && !m_Model->SelectedMountMonster())
        m_Model->SelectFirst();
}

// There is no order to turn round until ApplySortFilter has built the handler.
void BreedingMountMonsterAssignScene::Toggle() {
    if (!m_ApplyHandler)
        return;
    m_ApplyHandler->ToggleSortOrder(true);
    m_ViewModel->SetSortFilterCondition(m_ApplyHandler->Director());
}

// Tries the given director through a temporary handler, so m_ApplyHandler and m_Director stay as
// they are. Without a model the answer is false, meaning not empty.
bool BreedingMountMonsterAssignScene::CheckEmpty(const Ptr<SortFilterDirector>& director) {
    return m_Model && Make<SortFilterApplyHandler<FarmSelectableMountMonsterInfo>>(
                          director, Ptr<ISortUI<FarmSelectableMountMonsterInfo>>(m_Model))
                          ->CheckEmpty();
}

void BreedingMountMonsterAssignScene::OnSubmit() {
    if (!m_Model)
        return;
    const Ptr<FarmMountMonsterInfo> chosen = m_Model->SelectedMountMonster();
    const Ptr<UserMountMonsterModel> monster = chosen ? chosen->UserMountMonster : nullptr;
    // Nothing chosen, or the placeholder chosen, both end here and empty the side without any
    // question.
    if (!monster) {
        Assign(nullptr);
        return;
    }
    // Checked first because a favourite has to be unmarked before it can go on. Declining the
    // dialog assigns nothing and leaves this screen open.
    if (monster->IsFavorite) {
        CommonDialogParam::YesNo(TextHolder::ButtonTxt(TextIdButton::OK3),
                                 TextHolder::SystemTxt(TextIdSystem::RemoveFavorites))
            ->Small()
            ->OnSubmit({this, [this, monster] { RemoveFavoriteThenSubmit(monster); }})
            ->Show();
        return;
    }
    // Worked out from the monster at the moment of submitting, not taken from the status stored
    // with the list entry.
    FarmAssignedStatus status;
    status.UpdateAssignedStatus(*monster);
    // Each warning returns, so a monster that is both in a party and in training is asked about
    // once, with the party message.
    if (status.IsAssignedParty()) {
        AskThenAssign(Format(TextHolder::SystemTxt(TextIdSystem::BreedingAttention1), monster->GetName()), monster);
        return;
    }
    if (status.IsAssignedTraining()) {
        AskThenAssign(Format(TextHolder::SystemTxt(TextIdSystem::BreedingAttention2), monster->GetName(),
                             TextHolder::Get(TextIdPage::InTraining)),
                      monster);
        return;
    }
    Assign(monster);
}

// Agreeing goes straight to Assign with the monster captured here, without repeating the checks in
// OnSubmit. Only one warning is therefore put to the player.
void BreedingMountMonsterAssignScene::AskThenAssign(const std::string& message,
                                                    const Ptr<UserMountMonsterModel>& monster) {
    CommonDialogParam::YesNo(TextHolder::ButtonTxt(TextIdButton::OK3), message)
        ->Small()
        ->OnSubmit({this, [this, monster] { Assign(monster); }})
        ->Show();
}

void BreedingMountMonsterAssignScene::RemoveFavoriteThenSubmit(const Ptr<UserMountMonsterModel>& monster) {
    const auto api = Make<MountMonsterFavoriteApi>();
    api->Param->UserMountMonsterId = monster->UserMountMonsterId;
    const std::string id(monster->UserMountMonsterId);
    // On success the whole of OnSubmit runs again, so a former favourite still meets the party and
    // training warnings. That run reads the current selection, not the monster passed in. If the
    // request fails, nothing here assigns anything.
    NetworkManager::I()->Request(api)->ObserveSuccess(this, [this, id](const auto&) {
        m_ViewModel->UpdateFavorite(id);
        OnSubmit();
    });
}

// Null empties the side. The model is not checked here, since OnSubmit has already returned
// without one. The decision is handed over before the scene completes.
void BreedingMountMonsterAssignScene::Assign(const Ptr<UserMountMonsterModel>& monster) {
    m_Model->Model()->DecideMountMonster(m_Model->GetLocation(), monster);
    Complete();
}

void BreedingMountMonsterAssignScene::OnClickAbility(const Ptr<UserMountMonsterModel>& monster,
                                                     const Ptr<Object>& /*ability*/, int32_t index) {
    // The list shows every slot in slot order.
    OnClickMountMonsterSlot(monster, index);
}

void BreedingMountMonsterAssignScene::OnClickSkill(const Ptr<UserMountMonsterModel>& monster,
                                                   const Ptr<PlayerSkillInfo>& skill) {
    // A missing monster or master still opens the skill's detail, with null for the character and
    // the master.
    const Ptr<MountMonsterModel> master = monster ? monster->MountMonster() : nullptr;
    OpenFlickSkillDetail(skill, master ? Database::I().GetPlayableCharacter(master->MountType) : nullptr, master);
}

void BreedingMountMonsterAssignScene::OnShowDetail(const Ptr<UserMountMonsterModel>& monster) {
    MountMonsterChoice::ShowDetail(this, m_ViewModel, monster);
}

void BreedingMountMonsterAssignScene::OnToggleFavorite(const Ptr<UserMountMonsterModel>& monster) {
    MountMonsterChoice::ToggleFavorite(this, m_ViewModel, monster);
}

// Follows the order and filter on display, so paging in the detail popup matches the list behind
// it.
std::vector<Ptr<FarmSelectableMountMonsterInfo>> BreedingMountMonsterAssignScene::ShownMonsters() const {
    return m_Model ? MountMonsterChoice::Listed(m_Model->SortedInfoList())
                   : std::vector<Ptr<FarmSelectableMountMonsterInfo>>();
}

bool BreedingMountMonsterAssignScene::OnDetailMonster(const Value& param) {
    // A payload of another type turns into null and is ignored, as is the event while this scene
    // is not active.
    const auto detail = param.AsOr<Ptr<DetailPopParameterMountMonster>>(nullptr);
    if (!IsActive() || !detail)
        return false;
    MountMonsterChoice::PageThrough(*detail, ShownMonsters());
    // Favourites can change inside the popup, so they are all refreshed once it completes.
    detail->OnComplete = {this, [this] { m_ViewModel->UpdateAllFavorite(); }};
    return false;
}

bool BreedingMountMonsterAssignScene::OnChangeNickName() {
    if (m_ViewModel)
        m_ViewModel->RefreshLabelInBreeding();
    return false;
}

bool BreedingMountMonsterAssignScene::OnLastSelectedMonster(const Value& param) {
    // Goes through OnClickThumbnail like a tap, so paging to a barred monster in the popup leaves
    // the choice as it was.
    if (const Ptr<FarmSelectableMountMonsterInfo> entry = MountMonsterChoice::LastSelected(param, ShownMonsters()))
        m_Model->OnClickThumbnail(entry);
    return true;
}

} // namespace Velk
