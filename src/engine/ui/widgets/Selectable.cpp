/*
 * Derives one state from the interactable switch, the canvas groups and three flags for press,
 * hover and selection, and fades graphics to that state's tint. Event handlers only update a flag
 * and ask for a refresh, which works the state out afresh. Selection goes through the event
 * system, and the flag for it follows in OnSelect and OnDeselect.
 */
#include "engine/ui/widgets/Selectable.h"

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/EventSystem.h"

namespace Engine {

VELK_REGISTER(StateColors) {
    VELK_FIELDS(normal, highlighted, pressed, disabled, multiplier, fadeDuration);
}

VELK_REGISTER(Selectable) {
    VELK_FIELDS(m_Interactable, m_TintsGraphic, m_TargetGraphic, m_AlsoTinted, m_Colors);
    VELK_METHODS(SetInteractable, Select);
}

Color StateColors::For(SelectionState state) const {
    // The order of the array must match the numbers of SelectionState, which index it.
    return std::array{normal, highlighted, pressed, disabled}.at(static_cast<std::size_t>(state)) * multiplier;
}

void Selectable::SetInteractable(bool interactable) {
    if (!Change(m_Interactable, interactable)) {
        return;
    }
    // A control that can no longer be used gives up the selection before its new state is shown.
    if (const Handle<EventSystem> events = EventSystem::Current(); events && m_HasSelection && !interactable) {
        events->SetSelected(nullptr);
    }
    RefreshState(false);
}

bool Selectable::IsInteractable() const {
    return m_Interactable && CanvasGroup::AllowInteraction(*GetSceneObject());
}

void Selectable::SetTargetGraphic(const Handle<Graphic>& graphic) {
    m_TargetGraphic = graphic;
    RefreshState(true);
}

void Selectable::SetColors(const StateColors& colors) {
    m_Colors = colors;
    RefreshState(false);
}

SelectionState Selectable::State() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    // Holding the button and leaving the control ends the pressed look, and coming back restores
    // it, since the press flag lasts until the button goes up.
    if (m_IsPointerDown && m_IsPointerInside) {
        return SelectionState::Pressed;
    }
    return m_HasSelection || m_IsPointerInside ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::Select() {
    if (const Handle<EventSystem> events = EventSystem::Current()) {
        events->SetSelected(GetSceneObject());
    }
}

bool Selectable::Accepts(const PointerEvent& event) const {
    return event.button == PointerButton::Left && IsActiveAndEnabled() && IsInteractable();
}

void Selectable::OnPointerDown(PointerEvent& event) {
    if (Accepts(event)) {
        m_IsPointerDown = true;
        Select();
        RefreshState(false);
    }
}

void Selectable::OnPointerUp(PointerEvent& event) {
    // Does not ask Accepts, so a control that was made non-interactable during the press still
    // clears its flag.
    if (event.button == PointerButton::Left) {
        m_IsPointerDown = false;
        RefreshState(false);
    }
}

void Selectable::OnPointerEnter(PointerEvent&) {
    m_IsPointerInside = true;
    RefreshState(false);
}

void Selectable::OnPointerExit(PointerEvent&) {
    m_IsPointerInside = false;
    RefreshState(false);
}

void Selectable::OnSelect(UIEvent&) {
    m_HasSelection = true;
    RefreshState(false);
}

void Selectable::OnDeselect(UIEvent&) {
    m_HasSelection = false;
    RefreshState(false);
}

void Selectable::FieldsWritten() {
    UIComponent::FieldsWritten();
    RefreshState(true);
}

void Selectable::WhenDisabled() {
    const Handle<EventSystem> events = EventSystem::Current();
    if (events && events->Selected() == GetSceneObject()) {
        events->SetSelected(nullptr);
    }
    // No flag may outlast the disabling, or the control would come back looking pressed or
    // highlighted.
    m_IsPointerDown = m_IsPointerInside = m_HasSelection = false;
    // Calls FadeTo directly because RefreshState does nothing for an inactive control. White at
    // duration 0 takes the state's tint off at once.
    FadeTo(Color::White(), 0);
}

void Selectable::RefreshState(bool instantly) {
    if (IsActiveAndEnabled()) {
        ShowState(State(), instantly);
    }
}

void Selectable::ShowState(SelectionState state, bool instantly) {
    FadeTo(m_Colors.For(state), instantly ? 0 : m_Colors.fadeDuration);
}

void Selectable::FadeTo(const Color& tint, float duration) {
    const auto fade = [&](const Handle<Graphic>& graphic) {
        // With tinting off, the state changes but no graphic is touched.
        if (graphic && m_TintsGraphic) {
            graphic->CrossFadeColor(tint, duration);
        }
    };
    fade(TargetGraphic());
    std::ranges::for_each(m_AlsoTinted, fade);
}

} // namespace Engine
