/*
 * Runs the upgrade screen from its info request to its closing. Creation awaits the server's
 * answer, then the layouts, and only then binds the view model whose tap and select events drive
 * the scene. A tap shows the character's status and stores it as the current selection, which the
 * select button pushes into the character upgrade scene. Events from other scenes update the data,
 * the selection or a detail's paging list, and a level-up only marks the list for rebuilding on
 * resume.
 */
#include "outgame/upgrade/UpgradeTopScene.h"

#include "app/animation/SimpleAnimationController.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/characters/UserCharacterModel.h"
#include "data/registry/Database.h"
#include "ingame/flow/InGameScene.h"
#include "net/endpoints/farm/FarmApis.h"
#include "net/endpoints/units/UnitApis.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "outgame/lists/status/ItemStatusFrameViewModel.h"
#include "outgame/tutorial/ClientFirstTimeTutorial.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "outgame/upgrade/UpgradeCharacterTopScene.h"
#include "outgame/upgrade/UpgradeDataContainer.h"
#include "outgame/upgrade/UpgradeTopViewModel.h"
#include "presentation/uimodel/UIModelRenderer.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr const char* LIST_LAYOUT = "New/Upgrade/UIUpgradeTopWindow";
constexpr const char* FADE_LAYOUT = "New/Upgrade/UILevelUpFade";
constexpr int BACKGROUND_PRIORITY = -100;
constexpr int LIST_PRIORITY = 1;
constexpr int FADE_PRIORITY = 2;
constexpr int SIDE_WINDOW_PRIORITY = 3;
constexpr int HEADER_PRIORITY = 4;

} // namespace

VELK_REGISTER(UpgradeTopScene) {
    VELK_SCENE_EVENT("ClickBack", ClickBack);
    VELK_SCENE_EVENT(UpgradeTopScene::Event::OnLevelUpSuccess, OnLevelUpSuccess);
    // This key and the two after it are declared by other scenes, so a change to their enums
    // reaches the handlers here.
    VELK_SCENE_EVENT(UpgradeCharacterTopScene::Event::UpdateSelect, UpdateSelect);
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopCharacter, DetailPopCharacter);
    VELK_SCENE_EVENT(PartyDetailPopupSceneCharacter::Event::LastSelectedCharacter, LastSelectedCharacter);
}
VELK_REGISTER(UpgradeTopSceneParameter) {}

bool UpgradeTopScene::IsRequire(SharedUIType type) const {
    return SharedUIExtensions::IsMatchAny(type, SharedUIType::UIUpgradeItemStatusFrame, SharedUIType::UICommonBlurBg,
                                          SharedUIType::UIOutGameHeader);
}

std::string UpgradeTopScene::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::CharaEmpowered);
}

Routine UpgradeTopScene::OnCreateSceneImpl() {
    const auto answer = Request(Make<MenuUpgradeInfoApi>());
    co_await answer;
    // A failed request leaves the info null and creation goes on, with the container made from
    // that null.
    m_UpgradeInfo = !answer->Failed() ? answer->GetValue() : nullptr;
    m_UpgradeData = Make<UpgradeCharacterDataContainer>(m_UpgradeInfo);
    const Ptr<UIInstance> background = GetSharedUI(SharedUIType::UICommonBlurBg, BACKGROUND_PRIORITY);
    const Ptr<UIInstance> header = SetupOutGameHeader(HEADER_PRIORITY);
    const Ptr<UIInstance> list = UI()->Load(LIST_LAYOUT, false, LIST_PRIORITY);
    const Ptr<UIInstance> fade = UI()->Load(FADE_LAYOUT, false, FADE_PRIORITY);
    fade->Setup<SimpleAnimationController>({this, [this](const Handle<SimpleAnimationController>& controller) {
                                                m_CachedFadeAnimationController = controller;
                                            }});
    m_LeftWindowInstance = GetSharedUI(SharedUIType::UIUpgradeItemStatusFrame, SIDE_WINDOW_PRIORITY);
    const Ptr<UIInstance> side = m_LeftWindowInstance;
    // The shared instances may be null, and a missing one counts as loaded; otherwise the wait
    // would never end. The list and the fade are required.
    co_await WaitUntil([list, background, fade, side, header] {
        return list->IsLoaded() && (!background || background->IsLoaded()) && fade->IsLoaded() &&
               (!side || side->IsLoaded()) && (!header || header->IsLoaded());
    });
    if (side) {
        // The side window starts with an empty status, as no character is selected yet.
        const auto empty = Make<ItemStatusFrameViewModel>();
        empty->Setup();
        side->SetViewModel(empty);
    }
    m_ViewModel = Manage(Make<UpgradeTopViewModel>());
    // Both handlers are attached before Setup and before the list is bound, so an event raised by
    // either step already finds the scene listening.
    m_ViewModel->OnTapItemEvent.Add(this, &UpgradeTopScene::OnClickThumbnail);
    m_ViewModel->OnClickSelect.Add(this, &UpgradeTopScene::OnClickSelect);
    m_ViewModel->Setup(m_UpgradeData->UserCharacter(), MAX_COUNT, nullptr);
    list->SetViewModel(m_ViewModel);
}

void UpgradeTopScene::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    ClientFirstTimeTutorial::CheckTutorial(SaveData::Key::TutorialUpgradeChara, {});
}

void UpgradeTopScene::ResumeImpl() {
    // The rebuild is skipped unless a level-up was recorded, so coming back from a scene that
    // changed nothing leaves the list as it was.
    if (!m_IsUpdateCharacterInfo || !m_ViewModel)
        return;
    m_ViewModel->Setup(m_UpgradeData->UserCharacter(), MAX_COUNT, m_CurrentSelection);
    // Setup receives the container's characters anew, so the sort and filter have to be applied
    // after it, not before.
    ApplySortFilter();
    m_IsUpdateCharacterInfo = false;
}

void UpgradeTopScene::OnStartResumeScene() {
    UIScene::OnStartResumeScene();
    // The shared window is fetched anew, so later status changes go to the instance that serves
    // this scene now.
    m_LeftWindowInstance = GetSharedUI(SharedUIType::UIUpgradeItemStatusFrame, SIDE_WINDOW_PRIORITY);
}

void UpgradeTopScene::OnStartDestroyScene() {
    UIScene::OnStartDestroyScene();
    if (!m_LeftWindowInstance || !m_LeftWindowInstance->Instance())
        return;
    // Inactive children are searched too, so a hidden renderer is also found. Its whole scene
    // object is destroyed, while the shared window itself stays.
    if (const auto renderer =
            m_LeftWindowInstance->Instance()->GetComponentInChildren<UIModelRenderer>(Inactive::Include))
        Destroy(renderer->GetSceneObject());
}

void UpgradeTopScene::FinishImpl() {
    Database::I().RemoveDeleteStateUserModels();
    // The container exists only once the info request has been answered, and the scene may finish
    // before that.
    if (m_UpgradeData)
        m_UpgradeData->RefreshUpgradedUnits();
}

bool UpgradeTopScene::Escape() {
    if (!IsActive())
        return false;
    Complete();
    return true;
}

bool UpgradeTopScene::ClickBack() {
    Complete();
    return true;
}

bool UpgradeTopScene::OnLevelUpSuccess(const Value& param) {
    if (const Ptr<CharacterUpgradeResponse> response = param.As<Ptr<CharacterUpgradeResponse>>()) {
        // The data is updated at once, but the visible list waits for ResumeImpl. Several
        // level-ups before the return therefore cost one rebuild.
        m_UpgradeData->OnUpdateCharacterData(response->UserCharacter);
        m_IsUpdateCharacterInfo = true;
    }
    return true;
}

bool UpgradeTopScene::UpdateSelect(const Value& param) {
    if (const Ptr<UpgradeCharacterInfo> info = param.As<Ptr<UpgradeCharacterInfo>>(); info && m_ViewModel) {
        // This moves the selection without touching the side window; a caller that needs the
        // status to follow must show it separately.
        m_ViewModel->Select(info);
        m_CurrentSelection = info;
    }
    return true;
}

bool UpgradeTopScene::DetailPopCharacter(const Value& param) {
    // The request is served while this scene is active, or while the character upgrade scene lies
    // on top of it. The handler only rewrites the parameter's list and index, and it returns false
    // even when it has done so.
    const auto scenes = AppGameSceneManager::I();
    const bool upgradeOnTop = scenes && scenes->PeekScene().As<UpgradeCharacterTopScene>();
    const Ptr<DetailPopParameterCharacter> detail = param.As<Ptr<DetailPopParameterCharacter>>();
    if ((!IsActive() && !upgradeOnTop) || !detail || !m_ViewModel)
        return false;
    const Ptr<UserCharacterInfo> requested = detail->Info();
    std::vector<Ptr<UserCharacterInfo>> infos;
    int32_t index = -1;
    for (const Ptr<ThumbnailViewModel>& thumbnail : m_ViewModel->CurrentVisibleCollection()) {
        const Ptr<UpgradeCharacterInfo> info = UpgradeTopViewModel::InfoOf(*thumbnail);
        if (!info)
            continue;
        // The index is the size before the push, so it counts only thumbnails that have an info.
        // With A, one without info, and C, a request for C gives 1, not 2. Characters are matched
        // by id because the request carries its own info object.
        if (requested && requested->UserCharacter && info->Model() &&
            info->Model()->UserCharacterId == requested->UserCharacter->UserCharacterId)
            index = static_cast<int32_t>(infos.size());
        infos.push_back(info->Info());
    }
    // A requested character that the list no longer shows keeps the parameter as its opener made it.
    if (index < 0)
        return false;
    detail->infoList = std::move(infos);
    detail->initialIndex = index;
    return false;
}

// The character detail, paged through the list and closed, names the character it showed last: the list chooses it.
bool UpgradeTopScene::LastSelectedCharacter(const Value& param) {
    const Ptr<UserCharacterInfo> shown = param.AsOr<Ptr<UserCharacterInfo>>(nullptr);
    if (!IsActive() || !shown || !shown->UserCharacter || !m_ViewModel)
        return true;
    for (const Ptr<ThumbnailViewModel>& thumbnail : m_ViewModel->CurrentVisibleCollection()) {
        const Ptr<UpgradeCharacterInfo> info = UpgradeTopViewModel::InfoOf(*thumbnail);
        if (!info || !info->Model() || info->Model()->UserCharacterId != shown->UserCharacter->UserCharacterId)
            continue;
        // The click has to come first: it skips an info that is already the current selection, so
        // after UpdateSelect it would leave the old status in the side window.
        OnClickThumbnail(thumbnail);
        UpdateSelect(Value(info));
        break;
    }
    return true;
}

void UpgradeTopScene::OnClickThumbnail(const Ptr<ThumbnailViewModel>& thumbnail) {
    const Ptr<UpgradeCharacterInfo> info = thumbnail ? UpgradeTopViewModel::InfoOf(*thumbnail) : nullptr;
    // Tapping the selected character again builds no new status.
    if (!info || info == m_CurrentSelection)
        return;
    ShowStatusOf(info);
    m_CurrentSelection = info;
}

void UpgradeTopScene::ShowStatusOf(const Ptr<UpgradeCharacterInfo>& info) {
    if (!m_LeftWindowInstance)
        return;
    const auto status = Make<ItemStatusFrameViewModel>();
    status->Setup(info->Model());
    m_LeftWindowInstance->SetViewModel(status);
}

void UpgradeTopScene::OnClickSelect() {
    if (!m_CurrentSelection)
        return;
    std::vector<Ptr<UpgradeCharacterInfo>> shown;
    // Only what the list shows now is chained, in its present order, so the links follow the sort
    // and filter. For A, B and C, B gets A before it and C after it.
    for (const Ptr<ThumbnailViewModel>& thumbnail : m_ViewModel->CurrentVisibleCollection())
        if (const Ptr<UpgradeCharacterInfo> info = UpgradeTopViewModel::InfoOf(*thumbnail))
            shown.push_back(info);
    LinkInOrder(shown);
    Push<UpgradeCharacterTopScene>(Value(m_CurrentSelection));
}

bool UpgradeTopScene::CheckEmpty(const Ptr<SortFilterDirector>& director) {
    // A handler made just for this check tests the given director, and m_ApplyHandler stays as it
    // is.
    return m_ViewModel &&
           Make<SortFilterApplyHandler<ThumbnailViewModel>>(director, Ptr<ISortUI<ThumbnailViewModel>>(m_ViewModel))
               ->CheckEmpty();
}

void UpgradeTopScene::ApplySortFilter() {
    if (!m_ViewModel || !m_Director)
        return;
    const bool first = !m_ApplyHandler;
    if (first)
        m_ApplyHandler =
            Make<SortFilterApplyHandler<ThumbnailViewModel>>(m_Director, Ptr<ISortUI<ThumbnailViewModel>>(m_ViewModel));
    m_ApplyHandler->Apply();
    m_ViewModel->SetSortFilterCondition(m_Director);
    // The selection is reset on the first apply only, so the one that follows a level-up does not
    // reset what ResumeImpl passed to Setup.
    if (first)
        m_ViewModel->ResetSelection();
}

void UpgradeTopScene::Toggle() {
    // There is no order to reverse until ApplySortFilter has made the handler. The condition is
    // set after the toggle so that the view model gets the reversed order.
    if (!m_ApplyHandler)
        return;
    m_ApplyHandler->ToggleSortOrder(true);
    m_ViewModel->SetSortFilterCondition(m_ApplyHandler->Director());
}

} // namespace Velk
