/*
 * Works out a selection state from pointer and selection events and fades a list of graphics to
 * the colour the Selectable has for it. Handlers go through Follow, which updates one flag,
 * derives the state and calls Evaluate. Interactability is polled in UpdateStep instead.
 */
#include "app/widgets/buttons/UISyncButtonColor.h"

#include "engine/ui/graphics/Graphic.h"

namespace Velk {

VELK_REGISTER(UISyncButtonColor) {
    VELK_FIELDS(m_SyncGraphics);
}

void UISyncButtonColor::WhenCreated() {
    m_Selectable = GetComponent<Selectable>();
    AddSyncGraphics(m_SyncGraphics);
}

void UISyncButtonColor::WhenEnabled() {
    // Pointer flags are not consulted here; only a selection carries over into the highlight.
    m_CurrentSelectionState = m_HasSelection ? SelectionState::Highlighted : SelectionState::Normal;
    m_CurrentInteractable = m_Selectable->IsInteractable();
    Evaluate(true);
}

void UISyncButtonColor::UpdateStep() {
    if (m_Selectable->IsInteractable() != m_CurrentInteractable) {
        m_CurrentInteractable = !m_CurrentInteractable;
        Evaluate(false);
    }
}

void UISyncButtonColor::AddSyncGraphics(const std::vector<Handle<Graphic>>& graphics) {
    m_SyncGraphicList.insert(m_SyncGraphicList.end(), graphics.begin(), graphics.end());
}

void UISyncButtonColor::OnPointerDown(PointerEvent& event) {
    if (event.button == PointerButton::Left) {
        Follow(m_IsPointerDown, true, event);
    }
}

void UISyncButtonColor::OnPointerUp(PointerEvent& event) {
    if (event.button == PointerButton::Left) {
        Follow(m_IsPointerDown, false, event);
    }
}

void UISyncButtonColor::Follow(bool& flag, bool value, const UIEvent& event) {
    flag = value;
    // The flag above is kept even when this fails, so later events still work from the true
    // pointer position.
    if (GetSceneObject()->IsActiveInHierarchy() && m_Selectable->IsInteractable()) {
        m_CurrentSelectionState = StateAfter(event);
        Evaluate(false);
    }
}

SelectionState UISyncButtonColor::StateAfter(const UIEvent& event) const {
    if (!m_CurrentInteractable) {
        return SelectionState::Disabled;
    }
    // Pressed needs both: dragging off a held button leaves this state, and dragging back restores
    // it.
    if (m_IsPointerDown && m_IsPointerInside) {
        return SelectionState::Pressed;
    }
    return IsHighlighted(event) ? SelectionState::Highlighted : SelectionState::Normal;
}

bool UISyncButtonColor::IsHighlighted(const UIEvent& event) const {
    const auto* pointer = dynamic_cast<const PointerEvent*>(&event);
    if (m_HasSelection || !pointer) {
        return m_HasSelection || m_IsPointerInside;
    }
    // For a press that began here, down and inside was handled as Pressed, so this means held but
    // outside, or released while inside.
    if (pointer->pressedObject == GetSceneObject()) {
        return m_IsPointerDown != m_IsPointerInside;
    }
    // A press that began on another object gives no highlight here.
    return !pointer->pressedObject && !m_IsPointerDown && m_IsPointerInside;
}

void UISyncButtonColor::Evaluate(bool instantly) {
    if (!m_Selectable || !GetSceneObject()->IsActiveInHierarchy()) {
        return;
    }
    const StateColors& colors = m_Selectable->Colors();
    const Color tint = colors.For(m_Selectable->IsInteractable() ? m_CurrentSelectionState : SelectionState::Disabled);
    for (const Handle<Graphic>& graphic : m_SyncGraphicList) {
        if (graphic) {
            graphic->CrossFadeColor(tint, instantly ? 0 : colors.fadeDuration);
        }
    }
}

} // namespace Velk
