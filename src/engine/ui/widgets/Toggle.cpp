/*
 * Keeps a toggle's state, its mark and its group membership in step. State changes run through
 * Set, which settles what the group allows, turns the other members off, fades the mark and raises
 * the event last. UpdateMembership compares the group that applies now with the one joined
 * earlier, and is the one place that edits the group's list.
 */
#include "engine/ui/widgets/Toggle.h"

namespace Engine {

VELK_REGISTER(Toggle) {
    VELK_FIELDS(m_IsOn, m_Mark, m_Group);
    VELK_STORED_EVENT(onValueChanged);
    VELK_METHODS(SetIsOn);
}

VELK_REGISTER(ToggleGroup) {
    VELK_FIELDS(m_AllowSwitchOff);
    VELK_METHODS(SetAllTogglesOff);
}

Handle<ToggleGroup> Toggle::Group() const {
    const Handle<SceneObject> parent = GetSceneObject()->Parent();
    return m_Group || !parent ? m_Group : parent->GetComponent<ToggleGroup>();
}

void Toggle::SetGroup(const Handle<ToggleGroup>& group) {
    m_Group = group;
    UpdateMembership();
}

void Toggle::SetMark(const Handle<Graphic>& mark) {
    m_Mark = mark;
    ShowMark(true);
}

void Toggle::OnPointerClick(PointerEvent& event) {
    if (Accepts(event)) {
        SetIsOn(!m_IsOn);
    }
}

void Toggle::FieldsWritten() {
    Selectable::FieldsWritten();
    UpdateMembership();
    ShowMark(true);
}

void Toggle::WhenEnabled() {
    Selectable::WhenEnabled();
    UpdateMembership();
    ShowMark(true);
}

void Toggle::WhenDisabled() {
    UpdateMembership();
    Selectable::WhenDisabled();
}

void Toggle::WhenParentChanged() {
    Selectable::WhenParentChanged();
    UpdateMembership();
}

void Toggle::Set(bool isOn, bool notifies) {
    if (!Change(m_IsOn, isOn)) {
        return;
    }
    const Handle<ToggleGroup> group = m_JoinedGroup;
    // The new state is already stored, so ActiveToggle finds another toggle or none. If the only
    // one that is on gets clicked, none is found and it goes back on. When a different toggle has
    // just turned on, it is found, and this one may go off.
    if (group && group->IsEnabled() && !group->AllowsSwitchOff() && !group->ActiveToggle()) {
        m_IsOn = true;
    }
    TurnOthersOff(notifies);
    ShowMark(false);
    if (notifies) {
        onValueChanged(bool{m_IsOn});
    }
}

void Toggle::UpdateMembership() {
    const Handle<ToggleGroup> group = IsActiveAndEnabled() ? Group() : nullptr;
    if (group == m_JoinedGroup) {
        return;
    }
    if (const Handle<ToggleGroup> left = std::exchange(m_JoinedGroup, group)) {
        std::erase(left->m_Toggles, Handle<Toggle>(this));
    }
    if (group) {
        group->m_Toggles.emplace_back(this);
        // A toggle that joins while on wins over the one that was on before.
        TurnOthersOff(true);
    }
}

void Toggle::TurnOthersOff(bool notifies) {
    if (!m_JoinedGroup || !m_JoinedGroup->IsEnabled()) {
        return;
    }
    // Listeners run inside Set and may change the group, so the loop walks a copy. They may also
    // turn this toggle off, so m_IsOn is tested again for each one.
    for (const Handle<Toggle>& other : std::vector(m_JoinedGroup->Toggles())) {
        if (m_IsOn && other && other != this) {
            other->Set(false, notifies);
        }
    }
}

void Toggle::ShowMark(bool instantly) {
    if (m_Mark) {
        m_Mark->CrossFadeAlpha(m_IsOn ? 1 : 0, instantly ? 0 : Colors().fadeDuration);
    }
}

Handle<Toggle> ToggleGroup::ActiveToggle() const {
    const auto found = std::ranges::find_if(m_Toggles, [](const Handle<Toggle>& toggle) { return toggle->IsOn(); });
    return found != m_Toggles.end() ? *found : nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    // Without this, Set would turn the last active toggle straight back on.
    const bool allowed = std::exchange(m_AllowSwitchOff, true);
    for (const Handle<Toggle>& toggle : std::vector(m_Toggles)) {
        if (toggle) {
            toggle->SetIsOn(false);
        }
    }
    m_AllowSwitchOff = allowed;
}

} // namespace Engine
