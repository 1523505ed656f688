/*
 * Runs the screen on which a farm slot's buddy is changed. The assign model arrives as the scene
 * parameter; the view model is set up with it and reports taps back to the handlers bound here.
 * Sorting and filtering go through one apply handler that works on the model's list, while the
 * detail popup reaches this scene through scene events, so that favourites, nicknames and the last
 * viewed monster carry over to the list. Submitting sends one request and, when it succeeds,
 * completes the scene with the answer's data. The blur captured at the start is released at the
 * finish.
 */
#include "outgame/farm/buddy/FarmBuddyAssignScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "data/farm/UserFarmRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "engine/ui/canvas/RectTransform.h"
#include "ingame/flow/InGameScene.h"
#include "outgame/farm/buddy/FarmBuddyAssignViewModel.h"
#include "outgame/farm/buddy/FarmInfos.h"
#include "outgame/farm/buddy/FarmSelectableInfos.h"
#include "outgame/farm/buddy/MountMonsterChoice.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/skills/PassiveSkillDetailPopScene.h"
#include "outgame/tutorial/TutorialController.h"
#include "outgame/tutorial/UITutorial.h"
#include "outgame/units/PlayerSkillInfo.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"

namespace Velk {
namespace {

constexpr int LAYOUT_PRIORITY = 50;
constexpr int BLUR_PRIORITY = -2;

void Dispatch(InGameScene::Event event, Value value = {}) {
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(event, std::move(value));
}

Ptr<TutorialController> Tutorial() {
    return GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
}

} // namespace

VELK_REGISTER(FarmBuddyAssignScene) {
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopMountMonster, OnDetailMonster);
    VELK_SCENE_EVENT(PartyDetailPopupSceneMountMonster::Event::UpdateNickName, OnChangeNickName);
    VELK_SCENE_EVENT(PartyDetailPopupSceneMountMonster::Event::LastSelectedMonster, OnLastSelectedMonster);
}

void FarmBuddyAssignScene::StartImpl() {
    Dispatch(InGameScene::Event::CaptureBlur);
}

Routine FarmBuddyAssignScene::OnCreateSceneImpl() {
    GetSharedUI(SharedUIType::UICommonBlurBg, BLUR_PRIORITY);
    m_Model = Param();
    m_ViewModel = Manage(Make<FarmBuddyAssignViewModel>());
    // Without a parameter the screen still builds, around a view model that was not set up;
    // handlers that need m_Model test for it.
    if (m_Model)
        m_ViewModel->Setup(m_Model);
    m_ViewModel->OnClickAbility = {this, &FarmBuddyAssignScene::OnClickAbility};
    m_ViewModel->OnClickSkill = {this, &FarmBuddyAssignScene::OnClickSkill};
    m_ViewModel->OnSubmit = {this, &FarmBuddyAssignScene::OnSubmit};
    m_ViewModel->OnSelectItem = {this, &FarmBuddyAssignScene::OnSelectItem};
    m_ViewModel->OnShowDetail = {this, &FarmBuddyAssignScene::OnShowDetail};
    m_ViewModel->OnToggleFavorite = {this, &FarmBuddyAssignScene::OnToggleFavorite};
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    layout->SetViewModel(m_ViewModel);
    // Holding creation here until the layout has loaded lets OnCompleteCreateScene start a
    // tutorial step on a finished screen.
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
}

void FarmBuddyAssignScene::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    if (const Ptr<TutorialController> tutorial = Tutorial(); tutorial && tutorial->IsUITutorialRunning())
        if (const Ptr<UITutorial> ui = tutorial->GetUITutorial())
            ui->StartCurrentStep();
}

void FarmBuddyAssignScene::FinishImpl() {
    Dispatch(InGameScene::Event::ReleaseBlur);
}

void FarmBuddyAssignScene::ApplySortFilter() {
    if (!m_Model || !m_Director)
        return;
    // Made on the first call and reused afterwards, so it keeps the director of that call. The
    // extra comparer adds the rule that monsters at their grow limit come after the others.
    if (!m_ApplyHandler)
        m_ApplyHandler = Make<SortFilterApplyHandler<FarmSelectableMountMonsterInfo>>(
            m_Director, Ptr<ISortUI<FarmSelectableMountMonsterInfo>>(m_Model),
            std::vector<SortComparer>{SortComparer(&CanSelectComparer::Compare)});
    m_ApplyHandler->Apply();
    m_ViewModel->SetSortFilterCondition(m_Director);
}

void FarmBuddyAssignScene::Toggle() {
    // Before the first ApplySortFilter there is no order to reverse.
    if (!m_ApplyHandler)
        return;
    m_ApplyHandler->ToggleSortOrder(true);
    m_ViewModel->SetSortFilterCondition(m_ApplyHandler->Director());
}

// Tries the director on a throwaway handler, so m_ApplyHandler keeps its own. Without a model the
// answer is false.
bool FarmBuddyAssignScene::CheckEmpty(const Ptr<SortFilterDirector>& director) {
    return m_Model && Make<SortFilterApplyHandler<FarmSelectableMountMonsterInfo>>(
                          director, Ptr<ISortUI<FarmSelectableMountMonsterInfo>>(m_Model))
                          ->CheckEmpty();
}

// m_IsSending stops a second tap from sending the change again while the first is under way.
// Having no monster chosen does not stop the request: null goes to IdOf in its place.
void FarmBuddyAssignScene::OnSubmit() {
    if (!m_Model || m_IsSending)
        return;
    const Ptr<FarmMountMonsterInfo>& chosen = m_Model->SelectedMountMonster();
    StartRoutine(SendAssign(MountMonsterChoice::IdOf(chosen ? chosen->UserMountMonster : nullptr)));
}

// The id is taken by value because the coroutine outlives the caller's temporary string; a
// reference would dangle after the first suspension.
Routine FarmBuddyAssignScene::SendAssign(std::string targetId) {
    m_IsSending = true;
    const auto answer = Request(FarmBuddyAssign::CreateFarmAssignApi(targetId, m_Model->SlotNo()));
    co_await answer;
    // Cleared before the result is judged, so that a failed request does not block the next
    // submit.
    m_IsSending = false;
    // A refused change is the error dialog's to tell; the choice stays for another try.
    if (answer->Failed() || !answer->GetValue())
        co_return;
    Complete(Value(SceneEvent::Assign), Value(answer->GetValue()->UserFarmAssignDataSet));
}

// Moves the tutorial on and does nothing else: outside the one step that asks for this tap it
// returns at once. The finished step is closed before the current one is started.
void FarmBuddyAssignScene::OnSelectItem(const Ptr<ThumbnailViewModel>& /*thumbnail*/) {
    const Ptr<TutorialController> tutorial = Tutorial();
    if (!tutorial || !tutorial->CurrentStepIs(UITutorialStep::SelectMountMonster1InBuddyChange))
        return;
    if (const Ptr<UITutorial> ui = tutorial->GetUITutorial()) {
        ui->FinishCurrentStep();
        if (UI())
            ui->StartCurrentStep(UI()->RootTransform());
        else
            ui->StartCurrentStep();
    }
}

void FarmBuddyAssignScene::OnClickAbility(const Ptr<UserMountMonsterModel>& monster, const Ptr<Object>& /*ability*/,
                                          int32_t index) {
    // The list shows every slot in slot order.
    OnClickMountMonsterSlot(monster, index);
}

// The character is looked up by the mount type of the monster's master record; without a monster
// or a master, both the character and the master are passed as null.
void FarmBuddyAssignScene::OnClickSkill(const Ptr<UserMountMonsterModel>& monster, const Ptr<PlayerSkillInfo>& skill) {
    const Ptr<MountMonsterModel> master = monster ? monster->MountMonster() : nullptr;
    OpenFlickSkillDetail(skill, master ? Database::I().GetPlayableCharacter(master->MountType) : nullptr, master);
}

void FarmBuddyAssignScene::OnShowDetail(const Ptr<UserMountMonsterModel>& monster) {
    MountMonsterChoice::ShowDetail(this, m_ViewModel, monster);
}

void FarmBuddyAssignScene::OnToggleFavorite(const Ptr<UserMountMonsterModel>& monster) {
    MountMonsterChoice::ToggleFavorite(this, m_ViewModel, monster);
}

// Taken from the sorted list, so the detail popup works with the order and the filter seen on the
// screen.
std::vector<Ptr<FarmSelectableMountMonsterInfo>> FarmBuddyAssignScene::ShownMonsters() const {
    return m_Model ? MountMonsterChoice::Listed(m_Model->SortedSelectableInfos())
                   : std::vector<Ptr<FarmSelectableMountMonsterInfo>>();
}

bool FarmBuddyAssignScene::OnDetailMonster(const Value& param) {
    const auto detail = param.AsOr<Ptr<DetailPopParameterMountMonster>>(nullptr);
    if (!IsActive() || !detail)
        return false;
    const Ptr<MountMonsterInfo> shownInfo = detail->Info();
    const std::string shownId = MountMonsterChoice::IdOf(shownInfo ? shownInfo->UserMountMonster : nullptr);
    if (const Ptr<FarmSelectableMountMonsterInfo> shown = MountMonsterChoice::PageThrough(*detail, ShownMonsters()))
        detail->IsPrevFavorite = shown->Info->UserMountMonster->IsFavorite;
    // The action already set on the parameter is copied and run first; assigning over it without
    // the copy would lose it.
    const Action<> before = detail->OnComplete;
    // The parameter holds this action, so the action holds the parameter weakly.
    const Weak<DetailPopParameterMountMonster> held = detail;
    // If the parameter is gone by then, held.Get() is null and just the earlier action runs. The
    // id is captured by value, so the refresh goes to the monster the popup was opened on.
    detail->OnComplete = {this, [this, before, held, shownId] {
                              before();
                              if (const DetailPopParameterMountMonster* shown = held.Get();
                                  shown && shown->IsUpdateFavorite())
                                  m_ViewModel->UpdateFavorite(shownId);
                          }};
    return false;
}

bool FarmBuddyAssignScene::OnChangeNickName() {
    if (m_ViewModel)
        m_ViewModel->RefreshSelectedInFarmAssign();
    return false;
}

bool FarmBuddyAssignScene::OnLastSelectedMonster(const Value& param) {
    // ShownMonsters is empty without a model, so an entry found in it means that m_Model is set.
    if (const Ptr<FarmSelectableMountMonsterInfo> entry = MountMonsterChoice::LastSelected(param, ShownMonsters()))
        m_Model->OnClickThumbnail(entry);
    return true;
}

} // namespace Velk
