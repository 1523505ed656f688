/*
 * Declares a component that listens to the same pointer and selection events as a button and tints
 * extra graphics to match. It needs a Selectable on its own object, which supplies both the
 * colours and the interactable state. Graphics can be added at run time without touching the
 * layout's list.
 */
#pragma once

#include "engine/ui/widgets/Selectable.h"

namespace Velk {

/// Gives further graphics the tint transitions of the button beside it.
class UISyncButtonColor : public Component,
                          public IPointerDownHandler,
                          public IPointerUpHandler,
                          public IPointerEnterHandler,
                          public IPointerExitHandler,
                          public ISelectHandler,
                          public IDeselectHandler {
public:
    void AddSyncGraphics(const std::vector<Handle<Graphic>>& graphics);
    /// Back to those of the layout.
    void ResetSyncGraphics() { m_SyncGraphicList = m_SyncGraphics; }
    // Applies the current tint without a fade, for instance to graphics that were just added.
    void ImmediateUpdate() { Evaluate(true); }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override { Follow(m_IsPointerInside, true, event); }
    void OnPointerExit(PointerEvent& event) override { Follow(m_IsPointerInside, false, event); }
    void OnSelect(UIEvent& event) override { Follow(m_HasSelection, true, event); }
    void OnDeselect(UIEvent& event) override { Follow(m_HasSelection, false, event); }

protected:
    void WhenCreated() override;
    void WhenEnabled() override;

private:
    VELK_REFLECT(UISyncButtonColor);
    void UpdateStep() override;
    // `flag` is one of the three pointer and selection flags below.
    void Follow(bool& flag, bool value, const UIEvent& event);
    SelectionState StateAfter(const UIEvent& event) const;
    bool IsHighlighted(const UIEvent& event) const;
    void Evaluate(bool instantly);

    std::vector<Handle<Graphic>> m_SyncGraphics;
    // The live list that gets tinted; it starts with the layout's graphics, and ResetSyncGraphics
    // drops later additions.
    std::vector<Handle<Graphic>> m_SyncGraphicList;
    Handle<Selectable> m_Selectable;
    SelectionState m_CurrentSelectionState = SelectionState::Normal;
    // The value last seen, which UpdateStep compares against to notice a change.
    bool m_CurrentInteractable = true;
    bool m_IsPointerDown = false;
    bool m_IsPointerInside = false;
    bool m_HasSelection = false;
};

} // namespace Velk
