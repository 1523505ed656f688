#pragma once

#include "engine/ui/canvas/UIComponent.h"
#include "engine/ui/events/PointerEvent.h"

namespace Engine {

/// Tells the event system what lies under a pointer, while it is enabled.
class Raycaster : public UIComponent {
public:
    static constexpr int NO_PRIORITY = std::numeric_limits<int>::min();

    /// Replaces `results` with the hits of all enabled raycasters, the topmost first.
    static void RaycastAll(const PointerEvent& pointer, std::vector<RaycastResult>& results);

    /// Appends its hits.
    virtual void Raycast(const PointerEvent& pointer, std::vector<RaycastResult>& results) = 0;
    virtual Handle<Camera> EventCamera() const = 0;
    /// Between the hits of two raycasters the greater priority wins, the sort order's before the render order's.
    virtual int SortOrderPriority() const { return NO_PRIORITY; }
    virtual int RenderOrderPriority() const { return NO_PRIORITY; }

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

/// Hits the graphics of the canvas on its object. A nested canvas needs a raycaster of its own.
class GraphicRaycaster : public Raycaster {
public:
    bool IgnoresReversedGraphics() const { return m_IgnoreReversedGraphics; }
    void SetIgnoreReversedGraphics(bool ignore) { m_IgnoreReversedGraphics = ignore; }

    void Raycast(const PointerEvent& pointer, std::vector<RaycastResult>& results) override;
    Handle<Camera> EventCamera() const override;
    int SortOrderPriority() const override;
    int RenderOrderPriority() const override;

protected:
    bool m_IgnoreReversedGraphics = true;

private:
    VELK_REFLECT(GraphicRaycaster);

    std::optional<RaycastResult> HitOn(const Graphic& graphic, Vector2 position, const Handle<Camera>& camera) const;
};

} // namespace Engine
