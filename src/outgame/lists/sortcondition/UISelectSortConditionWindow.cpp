/*
 * Shows a sort condition as buttons and turns clicks on them into scene events. Setup gives each
 * button an action that dispatches its event and value, and sets the starting selection from the
 * condition. The actions change no condition themselves: the scene updates its own lists and calls
 * the matching Select method with the state to show. The window therefore keeps only the pairs of
 * values and buttons, and the scene holds the edited condition.
 */
#include "outgame/lists/sortcondition/UISelectSortConditionWindow.h"

#include "app/widgets/buttons/UISelectableButton.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/Button.h"
#include "outgame/lists/sortcondition/SelectSortConditionScene.h"

namespace Velk {

VELK_REGISTER(ElementSelectableButton) {
    VELK_FIELDS(type, button);
}
VELK_REGISTER(JobSelectableButton) {
    VELK_FIELDS(type, button);
}
VELK_REGISTER(RareSelectableButton) {
    VELK_FIELDS(rare, button);
}
VELK_REGISTER(MinionRoleSelectableButton) {
    VELK_FIELDS(role, button);
}
VELK_REGISTER(SortTypeSelectableButton) {
    VELK_FIELDS(type, button);
}
VELK_REGISTER(UISelectSortConditionWindow) {
    VELK_FIELDS(m_SubmitButton, m_ElementSetArray, m_AttributeFilterRoot, m_JobSetArray, m_JobFilterRoot,
                m_RareSetArray, m_RareFilterRoot, m_MinionRoleSetArray, m_MinionRoleFilterRoot, m_SortTypeButtons);
    VELK_METHODS(OnSubmit);
}

namespace {

using Event = SelectSortConditionScene::Event;

bool Contains(const auto& values, const auto& value) {
    return std::ranges::find(values, value) != values.end();
}

/// The first button of the group with that value.
template <class Pair, class T, class Member>
void SelectIn(std::vector<Pair>& pairs, const T& value, Member member, bool isSelected) {
    // The member pointer says which field holds the value, as the pair types name it differently
    // (type, rare or role). The search ends at the first match even when that pair has no button.
    for (Pair& pair : pairs)
        if (pair.*member == value) {
            if (pair.button)
                pair.button->Set(isSelected);
            return;
        }
}

} // namespace

void UISelectSortConditionWindow::Setup(const SortConditionParameter& param) {
    // The optional set is tested before it is read; when it is absent, no group is hidden.
    const auto isIgnored = [&](GenericFilterType group) {
        return param.ignoreFilterTypes && Contains(*param.ignoreFilterTypes, group);
    };
    // Each button of a shown group sends its value; it shows selected unless the condition leaves its value out.
    const auto setupGroup = [&](auto& pairs, const Handle<SceneObject>& root, GenericFilterType group, Event event,
                                const auto& ignored, auto member) {
        // A hidden group returns before its buttons are wired, so it sends no clicks from here and
        // the values its ignore list already holds are submitted unchanged.
        if (isIgnored(group)) {
            if (root)
                root->SetActive(false);
            return;
        }
        for (auto& pair : pairs) {
            if (!pair.button)
                continue;
            // Copied out because the action runs at click time, when the loop's reference no
            // longer exists.
            const auto value = pair.*member;
            pair.button->Setup({this, [event, value] { Dispatch(Value(event), Value(value)); }});
            // The lists name what is left out, hence the negation: with rarity buttons 3, 4 and 5
            // and an ignore list of {3}, button 3 starts unselected and the other two selected.
            pair.button->Set(!Contains(ignored, value));
        }
    };
    // Each call ties a group to its own event, ignore list and value field. These must agree,
    // since the scene's handler for the event reads the value back as that field's type.
    setupGroup(m_ElementSetArray, m_AttributeFilterRoot, GenericFilterType::Element, Event::ClickElement,
               param.ignoreElementals, &ElementSelectableButton::type);
    setupGroup(m_JobSetArray, m_JobFilterRoot, GenericFilterType::Job, Event::ClickJob, param.ignoreJobs,
               &JobSelectableButton::type);
    setupGroup(m_RareSetArray, m_RareFilterRoot, GenericFilterType::Rare, Event::ClickRare, param.ignoreRares,
               &RareSelectableButton::rare);
    setupGroup(m_MinionRoleSetArray, m_MinionRoleFilterRoot, GenericFilterType::MinionRole, Event::ClickMinionRole,
               param.ignoreOptionMonsterRoles, &MinionRoleSelectableButton::role);
    for (SortTypeSelectableButton& pair : m_SortTypeButtons) {
        if (!pair.button)
            continue;
        // A sort key the screen does not offer is deactivated and given an empty action instead of
        // one that dispatches. Skipping the rest also means it is not selected here, even if it is
        // the condition's priority.
        if (param.ignoreSortTypes && Contains(*param.ignoreSortTypes, pair.type)) {
            pair.button->OnDeactivate();
            pair.button->Setup({});
            continue;
        }
        const GenericSortType type = pair.type;
        pair.button->Setup({this, [type] { Dispatch(Value(Event::ClickSortType), Value(type)); }});
        // Only the matching button is set; the others keep the state they have, and it is
        // SelectSortType that clears them later.
        if (type == param.priority)
            pair.button->Set(true);
    }
}

// In this and the three methods below, isSelected is the result of the scene's toggle: true when
// the value has just left the ignore list and so shows again.
void UISelectSortConditionWindow::SelectElementType(ElementalType type, bool isSelected) {
    SelectIn(m_ElementSetArray, type, &ElementSelectableButton::type, isSelected);
}

void UISelectSortConditionWindow::SelectJobType(MountType type, bool isSelected) {
    SelectIn(m_JobSetArray, type, &JobSelectableButton::type, isSelected);
}

void UISelectSortConditionWindow::SelectRare(int32_t rare, bool isSelected) {
    SelectIn(m_RareSetArray, rare, &RareSelectableButton::rare, isSelected);
}

void UISelectSortConditionWindow::SelectMinionRole(OptionMonsterRole role, bool isSelected) {
    SelectIn(m_MinionRoleSetArray, role, &MinionRoleSelectableButton::role, isSelected);
}

void UISelectSortConditionWindow::SelectSortType(GenericSortType priority) {
    // All buttons are cleared before one is selected, which keeps the keys exclusive; the other
    // way round, the new choice would be cleared too. A priority without a button leaves none
    // selected.
    for (SortTypeSelectableButton& pair : m_SortTypeButtons)
        if (pair.button)
            pair.button->Set(false);
    SelectIn(m_SortTypeButtons, priority, &SortTypeSelectableButton::type, true);
}

void UISelectSortConditionWindow::OnSubmit() {
    // No value is sent, because the scene already holds every edit.
    Dispatch(Value(Event::Submit));
}

} // namespace Velk
