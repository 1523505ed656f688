#pragma once

#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/StoredEvent.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {

enum class SelectionState {
    Normal = 0,
    Highlighted = 1,
    Pressed = 2,
    Disabled = 3
};

/// The tint of a selectable's graphic in each state.
struct StateColors {
    Color normal{0.94f, 0.94f, 0.94f};
    Color highlighted{1, 1, 1};
    Color pressed{0.72f, 0.72f, 0.72f};
    Color disabled{0.55f, 0.55f, 0.6f, 0.6f};
    float multiplier = 1;
    /// In unscaled seconds.
    float fadeDuration = 0.1f;

    Color For(SelectionState state) const;
    bool operator==(const StateColors&) const = default;
};

/// A control: it takes the selection when pressed, and shows its state by tinting a graphic.
class Selectable : public UIComponent,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    /// Its own switch.
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    /// Its own switch and the canvas groups above it together.
    bool IsInteractable() const;

    /// The graphic on its own object unless another is set.
    Handle<Graphic> TargetGraphic() const { return m_TargetGraphic ? m_TargetGraphic : GetComponent<Graphic>(); }
    void SetTargetGraphic(const Handle<Graphic>& graphic);
    const StateColors& Colors() const { return m_Colors; }
    void SetColors(const StateColors& colors);

    SelectionState State() const;
    void Select();

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnSelect(UIEvent& event) override;
    void OnDeselect(UIEvent& event) override;
    void FieldsWritten() override;

protected:
    /// Whether the event is the primary button's and the control may act on it.
    bool Accepts(const PointerEvent& event) const;
    virtual void ShowState(SelectionState state, bool instantly);

    void WhenEnabled() override { RefreshState(true); }
    void WhenDisabled() override;
    void WhenParentChanged() override { RefreshState(true); }
    void WhenCanvasGroupChanged() override { RefreshState(false); }

private:
    VELK_REFLECT(Selectable);

    void RefreshState(bool instantly);
    void FadeTo(const Color& tint, float duration);

    bool m_Interactable = true;
    /// Off for a control that shows its state in some other way.
    bool m_TintsGraphic = true;
    Handle<Graphic> m_TargetGraphic;
    /// A label or an icon that takes the same tint.
    std::vector<Handle<Graphic>> m_AlsoTinted;
    StateColors m_Colors;

    bool m_IsPointerDown = false;
    bool m_IsPointerInside = false;
    bool m_HasSelection = false;
};

} // namespace Engine
