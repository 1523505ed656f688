/*
 * Holds the popup's editing state: it copies the given condition into members, flips single values
 * in them as clicks arrive, and builds a new condition from them on submit. The filter lists name
 * what is left out, so a value missing from its list is one that shows. Click handlers change the
 * members first and then tell the window what to redraw, so a missing window costs only the
 * redraw. Nothing is saved here; the result leaves through Complete as a SubmitSortCondition
 * event, which the sortable screens handle.
 */
#include "outgame/lists/sortcondition/SelectSortConditionScene.h"

#include "app/sceneui/UIInstance.h"
#include "outgame/lists/sortcondition/UISelectSortConditionWindow.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

// The window dispatches each click with one value and Submit with none, matching the handlers'
// parameters.
VELK_REGISTER(SelectSortConditionScene) {
    VELK_SCENE_EVENT(SelectSortConditionScene::Event::ClickElement, OnClickElement);
    VELK_SCENE_EVENT(SelectSortConditionScene::Event::ClickJob, OnClickJob);
    VELK_SCENE_EVENT(SelectSortConditionScene::Event::ClickRare, OnClickRare);
    VELK_SCENE_EVENT(SelectSortConditionScene::Event::ClickMinionRole, OnClickMinionRole);
    VELK_SCENE_EVENT(SelectSortConditionScene::Event::ClickSortType, OnClickSortType);
    VELK_SCENE_EVENT(SelectSortConditionScene::Event::Submit, OnSubmit);
}

namespace {

/// Takes the value out of the list when it is in it, else puts it in; true when it was taken out, and so shows.
template <class T>
bool Toggle(std::vector<T>& ignored, const T& value) {
    // Only the first match is erased, so a list must hold a value at most once; adding only after
    // a failed search keeps it so. With {3, 4}, toggling 4 leaves {3} and returns true, and
    // toggling 4 again gives {3, 4} and false.
    if (const auto found = std::ranges::find(ignored, value); found != ignored.end()) {
        ignored.erase(found);
        return true;
    }
    ignored.push_back(value);
    return false;
}

} // namespace

Routine SelectSortConditionScene::OnCreateSceneImpl() {
    // The members are filled before the layout is opened, so the first click already finds the
    // given state to flip.
    const SortConditionParameter param = Param();
    m_Priority = param.priority;
    m_SelectedIgnoreElementalTypes = param.ignoreElementals;
    m_SelectedIgnoreWeaponTypes = param.ignoreJobs;
    m_SelectedIgnoreRareNumber = param.ignoreRares;
    m_SelectedIgnoreMinionRoleNumber = param.ignoreOptionMonsterRoles;
    m_Instance = OpenUI(LAYOUT, /*isABLoad=*/false);
    co_return;
}

void SelectSortConditionScene::OnCompleteOpenUI() {
    UIScene::OnCompleteOpenUI();
    // The handlers test m_UI because it stays null when the layout or its window component is
    // absent; the sound and the setup are then skipped too.
    m_UI = m_Instance ? m_Instance->GetComponent<UISelectSortConditionWindow>() : nullptr;
    if (!m_UI)
        return;
    SoundManager::PlaySEforUX(OPEN_SOUND);
    m_UI->Setup(Param());
}

bool SelectSortConditionScene::OnClickElement(const Value& type) {
    // The type asked of As has to match the one the window wrapped for this event, here the type
    // field of an element button.
    const auto element = type.As<ElementalType>();
    const bool shown = Toggle(m_SelectedIgnoreElementalTypes, element);
    if (m_UI)
        m_UI->SelectElementType(element, shown);
    return true;
}

bool SelectSortConditionScene::OnClickJob(const Value& type) {
    const auto job = type.As<MountType>();
    const bool shown = Toggle(m_SelectedIgnoreWeaponTypes, job);
    if (m_UI)
        m_UI->SelectJobType(job, shown);
    return true;
}

bool SelectSortConditionScene::OnClickRare(const Value& rare) {
    const auto number = rare.As<int32_t>();
    const bool shown = Toggle(m_SelectedIgnoreRareNumber, number);
    if (m_UI)
        m_UI->SelectRare(number, shown);
    return true;
}

bool SelectSortConditionScene::OnClickMinionRole(const Value& role) {
    const auto minionRole = role.As<OptionMonsterRole>();
    const bool shown = Toggle(m_SelectedIgnoreMinionRoleNumber, minionRole);
    if (m_UI)
        m_UI->SelectMinionRole(minionRole, shown);
    return true;
}

bool SelectSortConditionScene::OnClickSortType(const Value& type) {
    const auto priority = type.As<GenericSortType>();
    // One key is always the current one, so clicking it again does not deselect it, unlike the
    // filter buttons.
    if (priority == m_Priority)
        return true;
    m_Priority = priority;
    if (m_UI)
        m_UI->SelectSortType(priority);
    return true;
}

bool SelectSortConditionScene::OnSubmit() {
    const SortConditionParameter given = Param();
    SortConditionParameter condition;
    condition.priority = m_Priority;
    condition.ignoreElementals = m_SelectedIgnoreElementalTypes;
    condition.ignoreJobs = m_SelectedIgnoreWeaponTypes;
    condition.ignoreRares = m_SelectedIgnoreRareNumber;
    condition.ignoreOptionMonsterRoles = m_SelectedIgnoreMinionRoleNumber;
    // These three are not edited in the popup but must be carried over: the screen replaces its
    // whole condition with the submitted one, so leaving them at their defaults would lose the
    // hidden keys and groups and the order direction.
    condition.ignoreSortTypes = given.ignoreSortTypes;
    condition.ignoreFilterTypes = given.ignoreFilterTypes;
    condition.IsAscendOrder = given.IsAscendOrder;
    Complete(Value(SortableUISceneEvent::SubmitSortCondition), Value(condition));
    return true;
}

} // namespace Velk
