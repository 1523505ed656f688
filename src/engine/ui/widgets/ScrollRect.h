#pragma once

#include "engine/ui/canvas/UIComponent.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/StoredEvent.h"

namespace Engine {

class Scrollbar;

VELK_ENUM(MovementType, Unrestricted = 0, Elastic = 1, Clamped = 2);

/// Moves a content rectangle behind a viewport by dragging, the wheel or scroll bars. It does not clip: give the
/// viewport a mask. Normalised positions run from 0 at the left and the bottom to 1 at the right and the top.
class ScrollRect : public UIComponent,
                   public IPotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    const Handle<RectTransform>& Content() const { return m_Content; }
    void SetContent(const Handle<RectTransform>& content) { m_Content = content; }
    /// Its own rectangle unless another is set.
    Handle<RectTransform> Viewport() const { return m_Viewport ? m_Viewport : GetRectTransform(); }
    void SetViewport(const Handle<RectTransform>& viewport) { m_Viewport = viewport; }
    const Handle<Scrollbar>& HorizontalScrollbar() const { return m_HorizontalScrollbar; }
    const Handle<Scrollbar>& VerticalScrollbar() const { return m_VerticalScrollbar; }
    void SetScrollbars(const Handle<Scrollbar>& horizontal, const Handle<Scrollbar>& vertical);

    bool Horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool scrolls) { m_Horizontal = scrolls; }
    bool Vertical() const { return m_Vertical; }
    void SetVertical(bool scrolls) { m_Vertical = scrolls; }
    MovementType GetMovementType() const { return m_MovementType; }
    void SetMovementType(MovementType type) { m_MovementType = type; }
    /// Roughly the seconds that springing back takes.
    float Elasticity() const { return m_Elasticity; }
    void SetElasticity(float seconds) { m_Elasticity = seconds; }
    bool HasInertia() const { return m_Inertia; }
    void SetInertia(bool inertia) { m_Inertia = inertia; }
    /// The part of its speed that the content keeps after a second.
    float DecelerationRate() const { return m_DecelerationRate; }
    void SetDecelerationRate(float rate) { m_DecelerationRate = rate; }
    float ScrollSensitivity() const { return m_ScrollSensitivity; }
    void SetScrollSensitivity(float sensitivity) { m_ScrollSensitivity = sensitivity; }

    /// Units a second, in unscaled time.
    Vector2 Velocity() const { return m_Velocity; }
    void SetVelocity(Vector2 velocity) { m_Velocity = velocity; }
    virtual void StopMovement() { m_Velocity = {}; }
    bool IsDragging() const { return m_IsDragging; }

    /// Outside 0 to 1 while the content is pulled past an end. Content that fits the viewport is at (0, 1).
    Vector2 NormalizedPosition() const { return {PositionOn(0), PositionOn(1)}; }
    float HorizontalNormalizedPosition() const { return PositionOn(0); }
    float VerticalNormalizedPosition() const { return PositionOn(1); }
    /// These first bring outdated layouts up to date, and stop the movement on their axis.
    void SetNormalizedPosition(Vector2 position);
    void SetHorizontalNormalizedPosition(float position) { SetPositionOn(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetPositionOn(1, position); }

    void OnPotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

    /// Raised in the after-frame step with the normalised position, when the content moved or either rectangle changed.
    StoredEvent<Vector2> onValueChanged;

protected:
    /// Along the axes that scroll.
    virtual void SetContentPosition(Vector2 anchoredPosition);

    void WhenEnabled() override;
    void WhenDisabled() override;
    void AfterFrameStep() override;

    /// The content's anchored position when the drag began. Whoever moves the content during a drag moves this with it.
    Vector2 m_ContentStartPosition;

private:
    VELK_REFLECT(ScrollRect);

    bool Scrolls(int axis) const { return axis == 0 ? m_Horizontal : m_Vertical; }
    Rect ContentBounds() const;
    Vector2 OffsetIntoView(Vector2 move) const;
    float PositionOn(int axis) const;
    void SetPositionOn(int axis, float position);
    void Coast(float deltaTime);
    void AnnounceChange();
    void UpdateScrollbar(const Handle<Scrollbar>& bar, int axis);
    void ListenToScrollbars();

    Handle<RectTransform> m_Content;
    Handle<RectTransform> m_Viewport;
    Handle<Scrollbar> m_HorizontalScrollbar;
    Handle<Scrollbar> m_VerticalScrollbar;
    bool m_Horizontal = false;
    bool m_Vertical = true;
    MovementType m_MovementType = MovementType::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    float m_ScrollSensitivity = 5;
    /// Deactivates a scroll bar while the content fits.
    bool m_HideUnneededScrollbars = true;

    Vector2 m_Velocity;
    Vector2 m_PointerStart;
    Vector2 m_LastPosition;
    Rect m_LastView;
    Rect m_LastContent;
    bool m_IsDragging = false;
    bool m_IsUpdatingScrollbars = false;
    std::array<Subscription, 2> m_ScrollbarSubscriptions;
};

} // namespace Engine
