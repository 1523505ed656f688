/*
 * Runs the screen that limit breaks companions, from loading the upgrade data to playing the
 * result. Targets() takes the sets that can be broken now out of m_UpgradeData and feeds them to
 * the select view model; its selection comes back through OnUpdateSelection, which builds the
 * controller that the status frame and the cost read. A confirmed set goes to the server in
 * LimitBreak, and OnUpdate then rebuilds the list. The favourite mark takes a separate path: it
 * changes locally at once and is sent later, when the selection moves or the scene pauses or is
 * destroyed.
 */
#include "outgame/limitbreak/UpgradeOptionMonsterTopScene.h"

#include "app/animation/SimpleAnimationController.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "data/account/UserAttributeModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/GeneralItemParams.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/popups/InGameTutorialDialogScene.h"
#include "net/endpoints/farm/FarmApis.h"
#include "net/endpoints/units/UnitApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/limitbreak/LimitBreakDialogScenes.h"
#include "outgame/limitbreak/LimitBreakStepDialogScenes.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "outgame/sale/SaleItemSelectScene.h"
#include "outgame/tutorial/ClientFirstTimeTutorial.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "presentation/uimodel/UIModelRenderer.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

// A higher number lies further in front. The header's 100 holds only in normal use: during the
// limit-break direction it drops to one below the fade.
constexpr int BACKGROUND_PRIORITY = -100;
constexpr int LAYOUT_PRIORITY = 1;
constexpr int FADE_PRIORITY = 0;
constexpr int HEADER_PRIORITY = 100;

// Gives 0 while the manager, the user or the attributes are absent, so callers need no check of
// their own.
int32_t UserMoney() {
    const Ptr<MyUser> user = UserManager::IsValid() ? UserManager::I()->My() : nullptr;
    const Ptr<UserAttributeModel> attribute = user ? user->Attribute() : nullptr;
    return attribute ? attribute->Money : 0;
}

} // namespace

VELK_REGISTER(UpgradeOptionMonsterTopScene) {
    VELK_SCENE_EVENT("ClickBack", ClickBack);
    VELK_SCENE_EVENT(UIOutGameHeaderViewModel::CLICK_TITLE_INFO, ClickTitleInfo);
    // OnClickDetail dispatches this same event, so the screen's own request passes through
    // DetailPopOptionMonster, which adds the list to page through.
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopOptionMonster, DetailPopOptionMonster);
    VELK_SCENE_EVENT(PartyDetailPopupSceneOptionMonster::Event::LastSelectedMonster, OnLastSelectedMonster);
    VELK_SCENE_EVENT(SaleItemSelectScene::Event::OnRefresh, OnRefresh);
}
VELK_REGISTER(UpgradeOptionMonsterTopSceneSceneParam) {}

bool UpgradeOptionMonsterTopScene::IsRequire(SharedUIType type) const {
    return SharedUIExtensions::IsMatchAny(type, SharedUIType::UIOutGameHeader, SharedUIType::UICommonBlurBg);
}

std::string UpgradeOptionMonsterTopScene::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::MinionLimitbreak);
}

bool UpgradeOptionMonsterTopScene::IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const {
    using FrameType = UIOutGameHeaderViewModel::FrameType;
    return type == FrameType::Title || type == FrameType::Money || type == FrameType::TitleInfo;
}

void UpgradeOptionMonsterTopScene::FinishImpl() {
    // The container exists only once the upgrade request in OnCreateSceneImpl has been answered.
    if (m_UpgradeData)
        m_UpgradeData->RefreshUpgradedUnits();
}

Routine UpgradeOptionMonsterTopScene::OnCreateSceneImpl() {
    const auto answer = Request(Make<MenuUpgradeInfoApi>());
    co_await answer;
    // A failed request doesn't stop the screen: the container is built with a null answer and the
    // layouts still load.
    m_UpgradeInfo = !answer->Failed() ? answer->GetValue() : nullptr;
    m_UpgradeData = Make<UpgradeOptionMonsterDataContainer>(m_UpgradeInfo);
    const Ptr<UIInstance> header = SetupOutGameHeader(HEADER_PRIORITY);
    m_Header = header;
    // Kept so that PlayLimitBreakDirection can put the header back where it was after lowering it.
    m_OriginHeaderPriority = header ? header->Priority() : HEADER_PRIORITY;
    const Ptr<UIInstance> background = GetSharedUI(SharedUIType::UICommonBlurBg, BACKGROUND_PRIORITY);
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    m_Layout = layout;
    const Ptr<UIInstance> fade = UI()->Load(FADE_LAYOUT, false, FADE_PRIORITY);
    m_FadePriority = fade->Priority();
    // The controller arrives through this callback and not as a return value, so its user checks
    // the handle first.
    fade->Setup<SimpleAnimationController>({this, [this](const Handle<SimpleAnimationController>& controller) {
                                                m_CachedFadeAnimationController = controller;
                                            }});
    // Header and background may be null, and a null one counts as loaded; otherwise the wait would
    // never end.
    co_await WaitUntil([layout, fade, header, background] {
        return layout->IsLoaded() && fade->IsLoaded() && (!header || header->IsLoaded()) &&
               (!background || background->IsLoaded());
    });
    m_PossessionMoney = UserMoney();
    // The view models exist only from here on, after two waits. Handlers that an event can reach
    // earlier, such as OnRefresh, therefore test them for null.
    m_StatusFrameViewModel = Manage(Make<UpgradeOptionMonsterStatusFrameViewModel>());
    m_StatusFrameViewModel->OnChangeFavorite.Add(this, &UpgradeOptionMonsterTopScene::OnChangeFavorite);
    m_StatusFrameViewModel->OnClickDetails.Add(this, &UpgradeOptionMonsterTopScene::OnClickDetail);
    m_StatusFrameViewModel->OnClickOptionMonsterLimitBreakDetails.Add(
        this, &UpgradeOptionMonsterTopScene::OnClickLimitBreakDetail);
    m_StatusFrameViewModel->OnUpdatePossessionMoney(m_PossessionMoney);
    m_SelectViewModel = Manage(Make<UpgradeOptionMonsterLimitBreakSelectViewModel>());
    // The handlers are added before Setup fills the list, so a selection reported while it fills
    // isn't lost. The status frame is already there by then, which SetController needs.
    m_SelectViewModel->OnClickLimitBreak.Add(this, &UpgradeOptionMonsterTopScene::OnClickLimitBreak);
    m_SelectViewModel->OnChangeCurrentThumbnailSelection.Add(this, &UpgradeOptionMonsterTopScene::OnUpdateSelection);
    m_SelectViewModel->OnClickHelp.Add(this, &UpgradeOptionMonsterTopScene::OnClickHelp);
    m_SelectViewModel->UpdatePossessionMoney(m_PossessionMoney);
    m_SelectViewModel->Setup(Targets(), true);
    const auto root = Manage(Make<UpgradeOptionMonsterViewModel>());
    root->Setup(m_SelectViewModel, m_StatusFrameViewModel);
    layout->SetViewModel(root);
}

void UpgradeOptionMonsterTopScene::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    ClientFirstTimeTutorial::CheckTutorial(SaveData::Key::TutorialUpgradeOptionMonster, {});
}

// Has a side effect: it rebuilds m_UpgradeDataList and returns the targets in the same order. Sets
// A with material B and C with materials D and E give the targets A and C.
std::vector<Ptr<UserOptionMonsterModel>> UpgradeOptionMonsterTopScene::Targets() {
    m_UpgradeDataList = m_UpgradeData->CreateLimitBreakableOptionMonsterSetList();
    std::vector<Ptr<UserOptionMonsterModel>> targets;
    for (const LimitBreakSet& set : m_UpgradeDataList)
        targets.push_back(set.Target);
    return targets;
}

void UpgradeOptionMonsterTopScene::OnUpdate() {
    m_PossessionMoney = UserMoney();
    m_StatusFrameViewModel->OnUpdatePossessionMoney(m_PossessionMoney);
    m_SelectViewModel->UpdatePossessionMoney(m_PossessionMoney);
    // The container must be updated before Targets() reads it, or the list would be built from the
    // old entries.
    m_UpgradeData->UpdateContainer();
    m_SelectViewModel->Setup(Targets(), false);
    // With no set left there is nothing to select, so the controller and the collection are
    // emptied and the sorting below is skipped.
    if (m_UpgradeDataList.empty()) {
        SetController(nullptr);
        m_SelectViewModel->UpdateCollection({}, m_Director);
        return;
    }
    ApplySortFilter();
    m_SelectViewModel->SelectFirst();
}

bool UpgradeOptionMonsterTopScene::OnRefresh() {
    if (m_SelectViewModel)
        OnUpdate();
    return true;
}

// The one place that replaces m_Controller, so the frame and both views of the cost stay in step.
// A null controller clears the frame and sets the required money to 0.
void UpgradeOptionMonsterTopScene::SetController(Ptr<UpgradeOptionMonsterController> controller) {
    m_Controller = std::move(controller);
    // Reads the member, because the parameter was moved from on the line above.
    m_StatusFrameViewModel->UpdateLimitBreakFrame(m_Controller);
    const int32_t require = m_Controller ? m_Controller->RequireNextLimitBreakCost() : 0;
    m_StatusFrameViewModel->OnUpdateRequireMoney(require);
    m_SelectViewModel->UpdateRequireMoney(require);
}

void UpgradeOptionMonsterTopScene::OnUpdateSelection(const Ptr<ThumbnailViewModel>& thumbnail) {
    const Ptr<OptionMonsterSelectable> item = thumbnail ? thumbnail->Model.As<OptionMonsterSelectable>() : nullptr;
    // No thumbnail, or one that holds another kind of model, counts as nothing selected.
    if (!item) {
        m_CachedCurrentSelection = nullptr;
        SetController(nullptr);
        return;
    }
    // Selecting the same record again must not go on: it would capture the favourite mark anew,
    // and a change not yet sent would look like the starting state.
    if (item->Model == m_CachedCurrentSelection)
        return;
    // The flush reads the record and the captured mark from the two members overwritten below, so
    // it has to start before them.
    m_FavoriteFlush = StartRoutine(ApplyCurrentSelectionFavorite());
    m_CachedCurrentSelection = item->Model;
    m_CurrentSelectionFavorite = item->Model->IsFavorite;
    const auto& entries = m_UpgradeData->UserOptionMonster();
    // Compared by id, so the entry is found even when it holds another object for the same
    // companion.
    const auto entry = std::ranges::find_if(entries, [&](const Ptr<UpgradeOptionMonsterInfo>& each) {
        return each->Model()->UserOptionMonsterId == item->Model->UserOptionMonsterId;
    });
    if (entry == entries.end()) {
        VELK_LOG_WARNING(VelkLog::UI(), "The companion {0} is no longer listed", item->Model->UserOptionMonsterId);
        // The selection stays cached but has no controller, and OnClickLimitBreak needs both, so
        // no limit break can start from this state.
        SetController(nullptr);
        return;
    }
    SetController(m_UpgradeData->CreateOptionMonsterUpgradeController(
        Make<UpgradeOptionMonsterInfo>((*entry)->Info(), m_UpgradeInfo)));
}

// Changes only the local record and its thumbnail. The request waits for
// ApplyCurrentSelectionFavorite, so several toggles in a row cost one request at most.
void UpgradeOptionMonsterTopScene::OnChangeFavorite(bool isFavorite) {
    if (!m_CachedCurrentSelection)
        return;
    m_CachedCurrentSelection->IsFavorite = isFavorite;
    m_SelectViewModel->UpdateThumbnailFavorite(m_CachedCurrentSelection);
}

// The flag is captured when a companion is selected and when the screen shows again, so a mark toggled back and
// forth sends nothing. The flush goes on whether the server takes it or not; a refused one puts the mark back.
Routine UpgradeOptionMonsterTopScene::ApplyCurrentSelectionFavorite() {
    // Held locally because the player can select another companion while the request is under way.
    const Ptr<UserOptionMonsterModel> record = m_CachedCurrentSelection;
    if (!record || !m_CurrentSelectionFavorite || record->IsFavorite == *m_CurrentSelectionFavorite)
        co_return;
    const bool captured = *m_CurrentSelectionFavorite;
    // Moved forward before the wait, so a second flush in the meantime finds nothing to send. With
    // false captured and the mark now true, it becomes true here, and a pause during the request
    // sends no second one.
    m_CurrentSelectionFavorite = record->IsFavorite;
    const auto api = Make<OptionMonsterFavoriteApi>();
    // Only the id is filled in; the wanted state of the mark is not passed along.
    api->Param->UserOptionMonsterId = record->UserOptionMonsterId;
    const auto request = NetworkManager::I()->Request(api, false);
    co_await request;
    if (!request->Failed())
        co_return;
    record->IsFavorite = captured;
    // If the selection has moved on, the captured mark already belongs to another companion and
    // must not be overwritten.
    if (record == m_CachedCurrentSelection)
        m_CurrentSelectionFavorite = captured;
    m_SelectViewModel->UpdateThumbnailFavorite(record);
    m_StatusFrameViewModel->UpdateFavorite();
}

Routine UpgradeOptionMonsterTopScene::OnPauseScene() {
    // Waited for, so the mark is settled with the server before the base class pauses the scene.
    co_await StartRoutine(ApplyCurrentSelectionFavorite());
    co_await UIScene::OnPauseScene();
}

Routine UpgradeOptionMonsterTopScene::OnDestroyScene() {
    // The routine still uses this scene's members after its request, so it has to end before the
    // base class destroys the scene.
    co_await StartRoutine(ApplyCurrentSelectionFavorite());
    co_await UIScene::OnDestroyScene();
}

// Shown again after a screen above it closed, too: a lock taken for a detail pop-up goes, and the favourite mark is
// read afresh.
void UpgradeOptionMonsterTopScene::OnCompleteShowUI() {
    UIScene::OnCompleteShowUI();
    // The member is emptied before Dispose, so the handle is released once even if this runs again
    // in between.
    if (const Ptr<LockHandle> handle = std::exchange(m_HideOnPauseLockHandle, nullptr))
        handle->Dispose();
    CaptureFavorite();
}

// Without a locker the screen hides whenever it pauses. With one it hides only while a lock is
// held, which is why DetailPopOptionMonster takes a lock before the pop-up covers the screen.
bool UpgradeOptionMonsterTopScene::HideUIOnPause() const {
    return !m_HideOnPauseLocker || m_HideOnPauseLocker->IsLocked();
}

// Moves the root away along z instead of switching it off. Calls must alternate with OnUnlocked: a
// second lock in a row would save the shifted position as the one to return to.
void UpgradeOptionMonsterTopScene::LayeredScenePauseLockHandler::OnLocked(Locker&) {
    if (!m_Instance || !m_Instance->Instance())
        return;
    const Handle<Transform> root = m_Instance->Instance()->GetTransform();
    m_Position = root->LocalPosition();
    root->SetLocalPosition(m_Position + Vector3{0, 0, DEPTH});
}

void UpgradeOptionMonsterTopScene::LayeredScenePauseLockHandler::OnUnlocked(Locker&) {
    // Puts back the saved position rather than subtracting DEPTH, so a move made while locked is
    // dropped.
    if (m_Instance && m_Instance->Instance())
        m_Instance->Instance()->GetTransform()->SetLocalPosition(m_Position);
}

// Makes the record's present mark the new starting point, so a change made on a screen above is
// not sent again from here.
void UpgradeOptionMonsterTopScene::CaptureFavorite() {
    if (!m_CachedCurrentSelection || !m_StatusFrameViewModel)
        return;
    m_StatusFrameViewModel->UpdateFavorite();
    m_CurrentSelectionFavorite = m_CachedCurrentSelection->IsFavorite;
}

void UpgradeOptionMonsterTopScene::OnClickDetail(const Ptr<UpgradeOptionMonsterInfo>& entry) {
    if (!entry)
        return;
    const auto param = Make<DetailPopParameterOptionMonster>();
    param->SetInfo(entry->Info());
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(InGameScene::Event::DetailPopOptionMonster, Value(param));
}

void UpgradeOptionMonsterTopScene::OnClickLimitBreakDetail(const Ptr<UpgradeOptionMonsterInfo>& entry) {
    if (!entry || !entry->Model() || !m_UpgradeData)
        return;
    const Ptr<UpgradeOptionMonsterController> controller = m_UpgradeData->CreateOptionMonsterUpgradeController(entry);
    const std::vector<const OptionMonsterSkillItems*> steps = controller->GetSkillItems();
    const int32_t current = controller->CurrentLimitBreakStep();
    // GetSkillItems starts at step 1, so index `current` holds the changes of the next step. With
    // a highest step of 4 the indexes run from 0 to 3; a companion at step 4 has no next step and
    // the dialog stays closed.
    if (current < 0 || current >= std::ssize(steps))
        return;
    const auto param = Make<UpgradeLimitBreakStepOpmonSkillListDialogScene::SceneParam>();
    param->CurrentLimitBreakStep = current;
    // A step without changes still adds an empty element, or the later steps would slip to the
    // wrong index. The lines are copied, so the dialog doesn't depend on the controller made here.
    for (const OptionMonsterSkillItems* lines : steps)
        param->Details.push_back(lines ? std::optional(*lines) : std::nullopt);
    Push<UpgradeLimitBreakStepOpmonSkillListDialogScene>(Value(param));
}

// Adds the sorted list and the starting position to the parameter that the event carries. It
// returns false even after doing so, as it opens no pop-up itself.
bool UpgradeOptionMonsterTopScene::DetailPopOptionMonster(const Value& param) {
    const Ptr<DetailPopParameterOptionMonster> detail = param.As<Ptr<DetailPopParameterOptionMonster>>();
    if (!IsActive() || !detail || !m_SelectViewModel)
        return false;
    // Taken only when nothing is locked, so a repeated event can't replace a handle that is still
    // held.
    if (m_HideOnPauseLocker && !m_HideOnPauseLocker->IsLocked())
        m_HideOnPauseLockHandle = m_HideOnPauseLocker->HandledLock();
    const Ptr<OptionMonsterInfo> requested = detail->Info().As<OptionMonsterInfo>();
    std::vector<Ptr<IHasOptionMonsterDetail>> infos;
    // Stays -1 when the requested companion isn't in the sorted list.
    int32_t index = -1;
    for (const Ptr<OptionMonsterSelectable>& item : m_SelectViewModel->SortedCollection()) {
        // The index is read before the element is added, so it is the element's own position: for
        // the third companion two infos are already there and the index is 2.
        if (requested && requested->UserOptionMonster &&
            requested->UserOptionMonster->UserOptionMonsterId == item->Model->UserOptionMonsterId)
            index = static_cast<int32_t>(infos.size());
        infos.push_back(Make<OptionMonsterInfo>(item->Model, nullptr, std::nullopt, true));
    }
    detail->infoList = std::move(infos);
    detail->initialIndex = index;
    return false;
}

// Lets the selection follow the companion that was shown last in the detail pop-up.
bool UpgradeOptionMonsterTopScene::OnLastSelectedMonster(const Value& value) {
    const Ptr<OptionMonsterInfo> shown = ReportedInfo<OptionMonsterInfo, IHasOptionMonsterDetail>(value);
    if (!shown || !shown->UserOptionMonster || !m_SelectViewModel)
        return true;
    const auto& sorted = m_SelectViewModel->SortedCollection();
    const auto found = std::ranges::find_if(sorted, [&](const Ptr<OptionMonsterSelectable>& item) {
        return item->Model->UserOptionMonsterId == shown->UserOptionMonster->UserOptionMonsterId;
    });
    if (found == sorted.end()) {
        VELK_LOG_WARNING(VelkLog::UI(), "The companion {0} shown last is no longer listed",
                         shown->UserOptionMonster->UserOptionMonsterId);
        // Started before the selection is cleared, since the flush takes its record from
        // m_CachedCurrentSelection.
        m_FavoriteFlush = StartRoutine(ApplyCurrentSelectionFavorite());
        m_CachedCurrentSelection = nullptr;
        SetController(nullptr);
        return true;
    }
    m_SelectViewModel->SelectItem(*found);
    return true;
}

void UpgradeOptionMonsterTopScene::OnClickHelp() {
    Push<LimitBreakHelpDialogScene>(Value(TextHolder::SystemTxt(TextIdSystem::LimitBreakOptionMonsterHelp)));
}

bool UpgradeOptionMonsterTopScene::ClickTitleInfo() {
    const auto param = Make<InGameTutorialDialogScene::SceneParam>();
    param->assetName = HELP_TUTORIAL;
    param->isEnableEscape = true;
    Push<InGameTutorialDialogScene>(Value(param));
    return true;
}

bool UpgradeOptionMonsterTopScene::ClickBack() {
    Complete();
    return true;
}

void UpgradeOptionMonsterTopScene::OnClickLimitBreak() {
    if (!m_CachedCurrentSelection || !m_Controller)
        return;
    // Called for its side effect, with the result dropped: the sets may have changed since the
    // list was filled, and the materials offered must be the current ones.
    Targets();
    // Compared by pointer, so the selected record itself must be a target. If the rebuilt sets no
    // longer have it as one, no dialog opens.
    const auto set = std::ranges::find_if(
        m_UpgradeDataList, [&](const LimitBreakSet& each) { return each.Target == m_CachedCurrentSelection; });
    if (set == m_UpgradeDataList.end())
        return;
    // Copied now, because the pointer leads into data behind the controller, and the lines are
    // needed after OnUpdate may have replaced it.
    std::optional<OptionMonsterSkillItems> nextLines;
    if (const OptionMonsterSkillItems* next = m_Controller->GetNextLimitBreakParam())
        nextLines = *next;
    const auto param = Make<ConsumeMoneyItemDialogScene::SceneParam>();
    // The target goes first, followed by its materials, so a set with one material lists two
    // items. The temporary vector lives until the loop ends.
    for (const Ptr<UserOptionMonsterModel>& monster : [&] {
             std::vector<Ptr<UserOptionMonsterModel>> all{set->Target};
             all.insert(all.end(), set->Materials.begin(), set->Materials.end());
             return all;
         }()) {
        // Each at level 1, with the step it is at: the target and its duplicates share it.
        param->ConsumedItems.push_back(
            GeneralItemParamAsOptionMonsterModel::Create(monster->OptionMonster(), 1, 1, monster->LimitBreakStep));
    }
    param->RequireMoney = m_Controller->RequireNextLimitBreakCost();
    param->PossessionMoney = m_PossessionMoney;
    // The set is captured by value: m_UpgradeDataList is rebuilt by each Targets() call, and a
    // reference into it could dangle by the time the player confirms.
    param->OnOk = {this,
                   [this, chosen = *set, nextLines] { m_LimitBreak = StartRoutine(LimitBreak(chosen, nextLines)); }};
    Push<LimitBreakConsumeMoneyItemDialogScene>(Value(param));
}

// Both parameters are taken by value, since the routine goes on after the dialog's callback has
// returned.
Routine UpgradeOptionMonsterTopScene::LimitBreak(LimitBreakSet set, std::optional<OptionMonsterSkillItems> lines) {
    const auto api = Make<OptionMonsterLimitBreakApi>();
    api->Param->UserOptionMonsterId = set.Target->UserOptionMonsterId;
    for (const Ptr<UserOptionMonsterModel>& material : set.Materials)
        api->Param->ConsumedUserOptionMonsterIds.push_back(material->UserOptionMonsterId);
    const auto answer = Request(api);
    co_await answer;
    // On failure nothing has been changed locally, so the list and the selection stay as they
    // were.
    if (answer->Failed())
        co_return;
    const auto result = Make<LimitBreakUpgradedeStatusDialogScene::OptionMonsterParam>();
    // Prefers the record in the answer; the local target stands in when the answer has none.
    result->UserOptionMonster =
        answer->GetValue()->UserOptionMonster ? answer->GetValue()->UserOptionMonster : set.Target;
    result->Detail = std::move(lines);
    // The list is rebuilt when the result scene is created, not here, so the entries don't change
    // under the direction while it is starting.
    result->OnCreateScene = {this, &UpgradeOptionMonsterTopScene::OnUpdate};
    PlayLimitBreakDirection(result);
}

// The direction plays over the companion's model; the dimming covers the screen's layouts and the header, which goes
// below it until the direction ends.
void UpgradeOptionMonsterTopScene::PlayLimitBreakDirection(
    const Ptr<LimitBreakUpgradedeStatusDialogScene::OptionMonsterParam>& result) {
    const auto direction = Make<UpgradeLimitBreakScene::Parameter>();
    direction->ChangeSceneParam = result;
    direction->UpgradeType = UpgradeType::OptionMonster;
    const auto renderers = FindComponentsUI<UIModelRenderer>(Inactive::Include);
    // Without a model renderer TargetRect keeps its default. Inactive ones are searched too, so a
    // hidden model still gives a position.
    if (!renderers.empty())
        direction->TargetRect = RectTransform::Of(*renderers.front()->GetSceneObject());
    if (m_CachedFadeAnimationController)
        direction->FadeAnimationCtl.push_back(m_CachedFadeAnimationController);
    if (m_Layout)
        if (const auto fade = m_Layout->GetComponent<SimpleAnimationController>())
            direction->FadeAnimationCtl.push_back(fade);
    if (m_Header) {
        // One below the fade: with the fade at 0 the header goes to -1 and is dimmed with the
        // rest. SortUI follows both changes of priority.
        m_Header->SetPriority(m_FadePriority - 1);
        SortUI();
    }
    direction->OnCompleteScene = {this, [this] {
                                      if (m_Header) {
                                          m_Header->SetPriority(m_OriginHeaderPriority);
                                          SortUI();
                                      }
                                  }};
    Push<UpgradeLimitBreakScene>(Value(direction));
}

// Tests the given director with a handler of its own, so neither m_ApplyHandler nor the applied
// order changes. Gives false while there is no select view model.
bool UpgradeOptionMonsterTopScene::CheckEmpty(const Ptr<SortFilterDirector>& director) {
    return m_SelectViewModel && Make<SortFilterApplyHandler<OptionMonsterSelectable>>(
                                    director, Ptr<ISortUI<OptionMonsterSelectable>>(m_SelectViewModel))
                                    ->CheckEmpty();
}

void UpgradeOptionMonsterTopScene::ApplySortFilter() {
    if (!m_SelectViewModel || !m_Director)
        return;
    // The handler is made on the first call and reused later. Only that first call selects an
    // entry here; OnUpdate selects one itself after each rebuild.
    const bool first = !m_ApplyHandler;
    if (first)
        m_ApplyHandler = Make<SortFilterApplyHandler<OptionMonsterSelectable>>(
            m_Director, Ptr<ISortUI<OptionMonsterSelectable>>(m_SelectViewModel));
    m_ApplyHandler->Apply();
    m_SelectViewModel->SetSortFilterCondition(m_Director);
    if (first)
        m_SelectViewModel->SelectFirst();
}

// Does nothing until ApplySortFilter has run once, because the handler that holds the order
// doesn't exist before that.
void UpgradeOptionMonsterTopScene::Toggle() {
    if (!m_ApplyHandler)
        return;
    m_ApplyHandler->ToggleSortOrder(true);
    // Read back from the handler's director after the toggle, so the condition shown matches the
    // order just applied.
    m_SelectViewModel->SetSortFilterCondition(m_ApplyHandler->Director());
}

} // namespace Velk
