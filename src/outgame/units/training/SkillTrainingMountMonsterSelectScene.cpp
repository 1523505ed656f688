/*
 * Builds the training that this visit shares, shows its monsters in a sortable list and hands it
 * on to the training top inside a scene parameter. Creation makes the training and the view model,
 * and resuming applies the sort and refreshes the list, so changes made on a covering screen show
 * on return. Taps arrive through the view model's callbacks, while the detail popup talks back
 * through scene events. Monsters are matched by id across list, popup and registry, not by
 * pointer.
 */
#include "outgame/units/training/SkillTrainingMountMonsterSelectScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "ingame/flow/InGameScene.h"
#include "net/endpoints/farm/MountMonsterApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/farm/buddy/FarmBuddyAssignViewModel.h"
#include "outgame/farm/buddy/MountMonsterChoice.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "outgame/lists/sortfilter/Strategies.h"
#include "outgame/units/PlayerSkillInfo.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "outgame/units/training/SkillTrainingProgress.h"

namespace Velk {
namespace {

// The order matters more than the numbers: the blur at -2, the layout at 50 and the header at 100.
constexpr int LAYOUT_PRIORITY = 50;
constexpr int BLUR_PRIORITY = -2;
constexpr int HEADER_PRIORITY = 100;

// Without a scene manager the event is dropped silently.
void Dispatch(InGameScene::Event event, Value value = {}) {
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(event, std::move(value));
}

using MountMonsterChoice::IdOf;

} // namespace

VELK_REGISTER(SkillTrainingMountMonsterSelectScene) {
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopMountMonster, OnDetailMonster);
    VELK_SCENE_EVENT(PartyDetailPopupSceneMountMonster::Event::UpdateNickName, OnChangeNickName);
    VELK_SCENE_EVENT(PartyDetailPopupSceneMountMonster::Event::LastSelectedMonster, OnLastSelectedMonster);
    VELK_SCENE_EVENT(UIOutGameHeaderViewModel::CLICK_BACK, ClickBack);
}

bool SkillTrainingMountMonsterSelectScene::IsRequire(SharedUIType type) const {
    return SharedUIExtensions::IsMatchAny(type, SharedUIType::UICommonBlurBg, SharedUIType::UIOutGameHeader);
}

std::string SkillTrainingMountMonsterSelectScene::Title() const {
    return SkillTrainingText::MonsterSelectTitle();
}

bool SkillTrainingMountMonsterSelectScene::IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const {
    return type == UIOutGameHeaderViewModel::FrameType::Title || type == UIOutGameHeaderViewModel::FrameType::Money;
}

void SkillTrainingMountMonsterSelectScene::StartImpl() {
    // Paired with the ReleaseBlur in FinishImpl; a change to one needs the other.
    Dispatch(InGameScene::Event::CaptureBlur);
}

Routine SkillTrainingMountMonsterSelectScene::OnCreateSceneImpl() {
    GetSharedUI(SharedUIType::UICommonBlurBg, BLUR_PRIORITY);
    const Ptr<UIInstance> header = SetupOutGameHeader(HEADER_PRIORITY);
    const Ptr<SkillTrainingTopSceneParameter> param = Param();
    // Empty without a parameter. ApplySortFilter reads the same id later to decide whether it may
    // choose a monster itself.
    const std::string initialId = param ? param->InitialSelectUserMonsterId : std::string();
    m_SkillTraining = SkillTraining::FromRegistry(initialId);
    m_ViewModel = Manage(Make<FarmBuddyAssignViewModel>());
    m_ViewModel->Setup(m_SkillTraining);
    m_ViewModel->OnClickAbility = {this, &SkillTrainingMountMonsterSelectScene::OnClickAbility};
    m_ViewModel->OnClickSkill = {this, &SkillTrainingMountMonsterSelectScene::OnClickSkill};
    m_ViewModel->OnSubmit = {this, &SkillTrainingMountMonsterSelectScene::OnSubmit};
    m_ViewModel->OnShowDetail = {this, &SkillTrainingMountMonsterSelectScene::OnShowDetail};
    m_ViewModel->OnToggleFavorite = {this, &SkillTrainingMountMonsterSelectScene::OnToggleFavorite};
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    layout->SetViewModel(m_ViewModel);
    // Preselects the requested monster by id. If no item matches, the selection stays as
    // FromRegistry left it.
    if (!initialId.empty())
        for (const Ptr<SelectableItem<UserMountMonsterModel>>& item : *m_SkillTraining->MountMonsters())
            if (IdOf(item->Model) == initialId) {
                m_SkillTraining->MountMonsters()->Select(item);
                break;
            }
    // The header may be null, in which case only the layout is waited for.
    co_await WaitUntil([layout, header] { return layout->IsLoaded() && (!header || header->IsLoaded()); });
}

void SkillTrainingMountMonsterSelectScene::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    const Ptr<SkillTrainingTopSceneParameter> param = Param();
    // Without a parameter the player stays here to choose a monster.
    if (!param)
        return;
    // The training goes into the parameter this scene was opened with, so the top receives the
    // same object and the original request together.
    param->SkillTraining = m_SkillTraining;
    Push<SkillTrainingTopScene>(Value(param));
}

Routine SkillTrainingMountMonsterSelectScene::OnResumeScene() {
    // The base class resumes first; the sort follows, and the refresh comes last so that the view
    // model works on the order just applied.
    co_await UIScene::OnResumeScene();
    ApplySortFilter();
    // Stays null without a director, and the refresh then runs with no sort strategy.
    const SortStrategyBase* strategy = m_Director ? m_Director->GetMainSortStrategyDescription() : nullptr;
    m_ViewModel->RefreshInSkillTraining(strategy);
}

void SkillTrainingMountMonsterSelectScene::OnCompletePauseScene() {
    UIScene::OnCompletePauseScene();
    m_ViewModel->StopAbilityIconEffect();
}

void SkillTrainingMountMonsterSelectScene::OnCompleteShowUI() {
    UIScene::OnCompleteShowUI();
    m_ViewModel->PlayAbilityIconEffect();
}

void SkillTrainingMountMonsterSelectScene::FinishImpl() {
    Dispatch(InGameScene::Event::ReleaseBlur);
}

bool SkillTrainingMountMonsterSelectScene::Escape() {
    if (!IsActive())
        return false;
    Complete();
    return true;
}

bool SkillTrainingMountMonsterSelectScene::ClickBack() {
    Escape();
    // True even when Escape did nothing because the scene was inactive.
    return true;
}

void SkillTrainingMountMonsterSelectScene::ApplySortFilter() {
    if (!m_SkillTraining || !m_Director)
        return;
    // The missing handler marks the first application of the visit. It is created once and kept,
    // so later calls only apply it again.
    const bool first = !m_ApplyHandler;
    if (first)
        m_ApplyHandler = Make<SortFilterApplyHandler<SelectedUserMountMonsterModel>>(
            m_Director, m_SkillTraining->MonsterSortUI(),
            std::vector<SortComparer>{SkillTraining::HasTrainableCharacterMonssterComparer(m_SkillTraining),
                                      SkillTraining::HasEmptySkillSlotMonsterCompare()});
    m_ApplyHandler->Apply();
    m_ViewModel->SetSortFilterCondition(m_Director);
    const Ptr<SkillTrainingTopSceneParameter> param = Param();
    // The first monster is chosen only on the first application and only when no id was requested.
    // Every later resume would otherwise throw away the player's choice. It runs after Apply, when
    // the sort and filter have already taken effect.
    if (first && (!param || param->InitialSelectUserMonsterId.empty()))
        m_SkillTraining->SelectMountMonsterFirst();
}

void SkillTrainingMountMonsterSelectScene::Toggle() {
    // The handler exists only after ApplySortFilter has run once, so an earlier toggle has no
    // effect.
    if (!m_ApplyHandler)
        return;
    m_ApplyHandler->ToggleSortOrder(true);
    m_ViewModel->SetSortFilterCondition(m_ApplyHandler->Director());
}

bool SkillTrainingMountMonsterSelectScene::CheckEmpty(const Ptr<SortFilterDirector>& director) {
    // Tries the given director on a temporary handler, which leaves m_ApplyHandler and m_Director
    // as they are. Before the training exists the answer is false.
    return m_SkillTraining &&
           Make<SortFilterApplyHandler<SelectedUserMountMonsterModel>>(director, m_SkillTraining->MonsterSortUI())
               ->CheckEmpty();
}

void SkillTrainingMountMonsterSelectScene::OnSubmit() {
    // A fresh parameter carries just the training. The initial monster id is not set, since the
    // selection already lives in the shared training.
    const auto param = Make<SkillTrainingTopSceneParameter>();
    param->SkillTraining = m_SkillTraining;
    PushIfActive<SkillTrainingTopScene>(Value(param));
}

void SkillTrainingMountMonsterSelectScene::OnClickAbility(const Ptr<UserMountMonsterModel>& monster,
                                                          const Ptr<Object>& /*ability*/, int32_t index) {
    // The list shows every slot in slot order.
    OnClickMountMonsterSlot(monster, index);
}

void SkillTrainingMountMonsterSelectScene::OnClickSkill(const Ptr<UserMountMonsterModel>& monster,
                                                        const Ptr<PlayerSkillInfo>& skill) {
    // Without a monster or its master record the skill detail still opens, with null for both the
    // character and the master.
    const Ptr<MountMonsterModel> master = monster ? monster->MountMonster() : nullptr;
    OpenFlickSkillDetail(skill, master ? Database::I().GetPlayableCharacter(master->MountType) : nullptr, master);
}

std::vector<Ptr<MountMonsterInfo>> SkillTrainingMountMonsterSelectScene::ListedInfos() const {
    std::vector<Ptr<MountMonsterInfo>> infos;
    // Items without a model are skipped, so a position here can differ from the one in the list:
    // for A, an empty item and B, B is third in the list but has index 1 here.
    for (const Ptr<SelectableItem<UserMountMonsterModel>>& item : *m_SkillTraining->MountMonsters())
        if (item->Model)
            infos.push_back(MountMonsterChoice::DetailInfo(item->Model));
    return infos;
}

// Used both for a popup that this scene opens and for one announced by an event, so both page
// through the same list and report a changed favorite back.
void SkillTrainingMountMonsterSelectScene::FillDetail(const Ptr<DetailPopParameterMountMonster>& detail,
                                                      const Ptr<UserMountMonsterModel>& monster) {
    std::vector<Ptr<MountMonsterInfo>> infos = ListedInfos();
    const std::string id = IdOf(monster);
    const auto found = std::ranges::find_if(
        infos, [&id](const Ptr<MountMonsterInfo>& info) { return IdOf(info->UserMountMonster) == id; });
    // Searched in the infos and not in the list, because skipped items shift the positions. A
    // monster that is not listed gives -1.
    detail->initialIndex = found != infos.end() ? static_cast<int32_t>(found - infos.begin()) : -1;
    detail->infoList = std::move(infos);
    // Records the mark as it stands before the popup can change it.
    detail->IsPrevFavorite = monster && monster->IsFavorite;
    detail->OnComplete.Add(this, [this, detail, id] {
        // The row is updated only if the popup changed the mark, and it is found by the id copied
        // into the callback.
        if (detail->IsUpdateFavorite())
            m_ViewModel->UpdateFavorite(id);
    });
}

void SkillTrainingMountMonsterSelectScene::OnShowDetail(const Ptr<UserMountMonsterModel>& monster) {
    if (!monster)
        return;
    const auto detail = Make<DetailPopParameterMountMonster>();
    FillDetail(detail, monster);
    Dispatch(InGameScene::Event::DetailPopMountMonster, Value(detail));
}

void SkillTrainingMountMonsterSelectScene::OnToggleFavorite(const Ptr<UserMountMonsterModel>& monster) {
    if (!monster)
        return;
    const auto api = Make<MountMonsterFavoriteApi>();
    api->Param->UserMountMonsterId = monster->UserMountMonsterId;
    // The callback runs after the answer, so it takes a copy of the id and does not depend on this
    // monster object.
    const std::string id(monster->UserMountMonsterId);
    // The mark is read again from the registry either way: it shows what the server last said.
    NetworkManager::I()->Request(api)->ObserveComplete(this,
                                                       [this, id] { m_ViewModel->UpdateFavoriteInSkillTraining(id); });
}

bool SkillTrainingMountMonsterSelectScene::OnDetailMonster(const Value& param) {
    const Ptr<DetailPopParameterMountMonster> found = param.AsOr<Ptr<DetailPopParameterMountMonster>>(nullptr);
    // While another scene is on top, or with a value of another type, the event is left untouched.
    if (!IsActive() || !found)
        return false;
    // Read before FillDetail, which replaces the list and the index in this same parameter.
    const Ptr<MountMonsterInfo> shown = found->Info();
    FillDetail(found, shown ? shown->UserMountMonster : nullptr);
    return false;
}

bool SkillTrainingMountMonsterSelectScene::OnChangeNickName() {
    // The null strategy refreshes the displayed name without naming a sort. The event can arrive
    // before creation has made the view model, hence the check.
    if (m_ViewModel)
        m_ViewModel->RefreshInSkillTraining(nullptr);
    return false;
}

bool SkillTrainingMountMonsterSelectScene::OnLastSelectedMonster(const Value& param) {
    const Ptr<MountMonsterInfo> info = param.AsOr<Ptr<MountMonsterInfo>>(nullptr);
    if (!IsActive() || !info || !m_SkillTraining)
        return false;
    const std::string id = IdOf(info->UserMountMonster);
    // Carries the monster last viewed in the popup over to the list's selection. If its id is no
    // longer listed, the old selection stays, and the result is true all the same.
    for (const Ptr<SelectableItem<UserMountMonsterModel>>& item : *m_SkillTraining->MountMonsters())
        if (IdOf(item->Model) == id) {
            m_SkillTraining->MountMonsters()->Select(item);
            break;
        }
    return true;
}

} // namespace Velk
