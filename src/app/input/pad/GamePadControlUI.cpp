/*
 * Turns gamepad buttons into taps on a layout's controls. Mapped buttons and toggle groups
 * register themselves, when they start, with a GamePadControlUI found through their parents, which
 * keeps them in two lists sorted by priority. Dispatch finds the control for a key and taps the
 * middle of its rectangle with an EmulatedPointer. AddTo walks the same lists to fill the button
 * guide.
 */
#include "app/input/pad/GamePadControlUI.h"

#include "app/input/pad/EmulatedPointer.h"
#include "app/input/pointer/EventCamera.h"
#include "app/widgets/toggles/UIToggleGroup.h"
#include "engine/ui/widgets/Button.h"

namespace Velk {

VELK_REGISTER(UIGamePadSpecificButton) {
    VELK_FIELDS(m_Key, m_TextIdSystem, m_Priority, m_IsAllKey, m_IsNoGuide);
}

VELK_REGISTER(UIGamePadSpecificToggleGroup) {
    VELK_FIELDS(m_ToggleGroup, m_PrevKey, m_NextKey, m_TextIdSystem, m_Priority, m_IsNoGuide);
}

VELK_REGISTER(GamePadControlUI) {
    VELK_FIELDS(m_EnableMenuLongTap, m_DisalbeCursor, m_DisalbeEscape);
}

VELK_REGISTER(UIClickGamePadButtonIcon) {
    VELK_FIELDS(m_IconImage, m_GamePadButtonIconSprite, m_ClickIconSprite);
}

namespace {

template <class Control>
void InsertByPriority(std::vector<Handle<Control>>& list, const Handle<Control>& control) {
    // Stops at the first entry with a greater priority, so equal ones keep their order: a new 1
    // put into 0, 1, 2 lands between 1 and 2. Handles to objects that are gone are passed over,
    // not read.
    const auto comesLater = [&](const Handle<Control>& other) {
        return other && other->Priority() > control->Priority();
    };
    list.insert(std::ranges::find_if(list, comesLater), control);
}

// An object without a Button counts as usable; one with a Button has to be interactable.
bool IsInGuide(const UIGamePadSpecificButton& mapped) {
    const Handle<Button> button = mapped.GetComponent<Button>();
    return !mapped.IsNoGuide() && mapped.GetSceneObject()->IsActiveInHierarchy() && (!button || button->Interactable());
}

} // namespace

void UIGamePadSpecificButton::WhenStarted() {
    // Without an owner among the parents the mapping stays unregistered, and no key reaches it.
    if (const Handle<GamePadControlUI> owner = GetComponentInParent<GamePadControlUI>())
        owner->RegisterButton(this);
}

void UIGamePadSpecificToggleGroup::WhenStarted() {
    if (const Handle<GamePadControlUI> owner = GetComponentInParent<GamePadControlUI>())
        owner->RegisterToggleGroup(this);
}

Handle<Transform> UIGamePadSpecificToggleGroup::GetTargetButtonTransform(GamePadIconType key) const {
    const auto group = m_ToggleGroup.As<IEngineComponentListedToggleGroup>();
    if (!group || (key != m_PrevKey && key != m_NextKey))
        return nullptr;

    const auto toggles = group->Toggles();
    const int count = static_cast<int>(toggles.size());
    int index = group->CurrentActiveIndex();
    // Takes at most one step per toggle, so the search ends even if none is usable; from a valid
    // index the last step comes back to the current toggle. With three toggles, next from 2 gives
    // 3, which wraps to 0, and previous from 0 gives -1, which wraps to 2. An index of -1 also
    // works: next gives 0 and previous gives 2.
    for (int visited = 0; visited < count; ++visited) {
        index += key == m_PrevKey ? -1 : 1;
        if (index < 0 || index >= count)
            index = index < 0 ? count - 1 : 0;
        if (const auto& toggle = toggles[static_cast<std::size_t>(index)]; toggle && toggle->IsActiveAndEnabled())
            return toggle->GetTransform();
    }
    return nullptr;
}

void GamePadControlUI::RegisterButton(const Handle<UIGamePadSpecificButton>& button) {
    InsertByPriority(m_Buttons, button);
}

void GamePadControlUI::RegisterToggleGroup(const Handle<UIGamePadSpecificToggleGroup>& group) {
    InsertByPriority(m_ToggleGroups, group);
}

bool GamePadControlUI::Dispatch(GamePadIconType key) {
    // A disabled layout finds no target, so it reports the key as not handled.
    const Handle<Transform> target = IsActiveAndEnabled() ? FindTarget(key) : nullptr;
    if (target)
        Click(*RectTransform::Of(*target->GetSceneObject()));
    return static_cast<bool>(target);
}

Handle<Transform> GamePadControlUI::FindTarget(GamePadIconType key) const {
    // Groups come before buttons whatever their priorities, so a group's key hides a button mapped
    // to the same key. If the group has no usable toggle, the search goes on to the next group and
    // then to the buttons.
    for (const Handle<UIGamePadSpecificToggleGroup>& group : m_ToggleGroups) {
        if (!group || !group->IsActiveAndEnabled())
            continue;
        if (const Handle<Transform> toggle = group->GetTargetButtonTransform(key))
            return toggle;
    }
    for (const Handle<UIGamePadSpecificButton>& button : m_Buttons) {
        // An active button for all keys ends the search for any key, so the buttons after it in
        // the list are not reached.
        if (button && button->IsActiveAndEnabled() && button->IsTargetKey(key))
            return button->GetTransform();
    }
    return nullptr;
}

void GamePadControlUI::Click(const RectTransform& rect) {
    EmulatedPointer pointer;
    pointer.Raycast(rect.LocalToScreen(rect.GetRect().Center(), EventCameraOf(rect)));
    // Press runs first, as the argument, and the object that took it is then released by Click.
    pointer.Click(pointer.Press());
}

void GamePadControlUI::AddTo(GamePadControllInfo& info) const {
    info.isEnableDetail = m_EnableMenuLongTap;
    info.isDisableCursor = m_DisalbeCursor;
    info.isDisableEscape = m_DisalbeEscape;

    std::vector<UIGamePadButtonInfo>& entries = info.buttonInfoList;
    // Entries are matched by their text, including those that the info held before this call.
    const auto find = [&](TextIdSystem text) { return std::ranges::find(entries, text, &UIGamePadButtonInfo::textId); };
    for (const Handle<UIGamePadSpecificToggleGroup>& group : m_ToggleGroups) {
        if (group && !group->IsNoGuide() && group->GetSceneObject()->IsActiveSelf() &&
            find(group->GetTextIdSystem()) == entries.end())
            entries.emplace_back(group->PrevKey(), group->NextKey(), group->GetTextIdSystem(), false);
    }
    for (const Handle<UIGamePadSpecificButton>& button : m_Buttons) {
        if (!button || !IsInGuide(*button))
            continue;
        // Buttons with the same text share one entry: A and then X give an entry with both icons.
        // A third button with that text is left out, because the second icon is already taken.
        if (const auto entry = find(button->GetTextIdSystem()); entry == entries.end())
            entries.emplace_back(button->Key(), button->GetTextIdSystem());
        else if (entry->iconType2 == GamePadIconType::None)
            entry->iconType2 = button->Key();
    }
}

} // namespace Velk
