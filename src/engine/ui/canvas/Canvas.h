#pragma once

#include "engine/core/Action.h"
#include "engine/ui/canvas/CanvasBatcher.h"
#include "engine/ui/canvas/UIComponent.h"

namespace Engine {

/// Screen: over everything, with the screen's pixels for world units. Camera: filling a camera's view, and so also its
/// target texture; like Screen while there is no camera. World: wherever its transform puts it.
VELK_ENUM(CanvasSpace, Screen = 0, Camera = 1, World = 2);

/// Draws the graphics below it, in sibling order. A root canvas places and sizes its own rectangle; a nested one takes
/// its space and camera from the root, and may draw at a sorting order of its own. Disabling one hides all below it.
class Canvas : public UIComponent {
public:
    /// Does the layout, mesh building and batching that is due. It runs once a frame, before drawing.
    static void UpdateAll();
    /// Raised at the start of `UpdateAll`.
    static Action<>& OnBeforeRender();
    /// True while meshes are being built.
    static bool IsRebuildingGraphics();

    /// The canvas on the object or nearest above it, enabled or not.
    static Handle<Canvas> Nearest(Handle<SceneObject> object);
    bool IsRoot() const;
    Handle<Canvas> Root() const;

    /// The root's.
    CanvasSpace Space() const { return RootCanvas().m_Space; }
    void SetSpace(CanvasSpace space);
    Handle<Camera> WorldCamera() const { return RootCanvas().m_WorldCamera; }
    void SetWorldCamera(const Handle<Camera>& camera);
    /// How far in front of its camera a camera canvas stands.
    float PlaneDistance() const { return m_PlaneDistance; }
    void SetPlaneDistance(float distance);
    /// Whether it is drawn straight onto the screen.
    bool IsOnScreen() const;
    /// The camera for screen conversions: none on the screen, else the world camera or the main one.
    Handle<Camera> EventCamera() const;
    /// What it is drawn to, in pixels.
    Rect PixelRect() const;

    /// Pixels to one unit.
    float ScaleFactor() const { return RootCanvas().m_ScaleFactor; }
    void SetScaleFactor(float factor);
    /// A sprite with this many pixels per unit shows one pixel in one unit.
    float ReferencePixelsPerUnit() const { return RootCanvas().m_ReferencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float pixels);

    /// A nested canvas that does not override the sorting has the order of the one above it. Greater is drawn later.
    int SortingOrder() const;
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    bool OverridesSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool overrides);
    /// Among root canvases of one sorting order, greater is drawn later.
    int RenderOrder() const { return RootCanvas().m_RenderOrder; }

    /// As of the last update: the graphics whose nearest canvas this is, in drawing order.
    std::span<const Handle<Graphic>> Graphics() const { return m_Graphics; }
    /// As of the last update. A nested canvas has batches only when it overrides the sorting.
    std::span<const Batch> Batches() const { return m_Batcher.Batches(); }

    void FieldsWritten() override;

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void WhenParentChanged() override;
    int StepOrder() const override { return -200; }

private:
    VELK_REFLECT(Canvas);
    friend class CanvasPass;

    /// What the canvas pass kept of its last walk of a canvas with batches of its own, so that it can reuse them while
    /// nothing that the walk reads has changed.
    struct Walk {
        /// Something below changed since the walk; new canvases start so.
        bool isChanged = true;
        std::uint64_t placementEpoch = 0;
        float alpha = 1;
        int firstDepth = 0;
        int depthCount = 0;
        Vector2 gridOrigin;
        float gridScale = 0;
        /// The canvases whose graphics it listed: this one, and those below that share its batches.
        std::vector<Handle<Canvas>> listed;
        /// The canvases below with batches of their own, in drawing order, and the alpha that each was handed.
        std::vector<std::pair<Handle<Canvas>, float>> layers;
    };

    /// The canvas nearest above, and the root; both are kept until the hierarchy or the set of canvases changes.
    Canvas* ParentCanvas() const;
    Canvas& RootCanvas() const;
    void FitToTarget();
    void RebuildAllGraphics();

    CanvasSpace m_Space = CanvasSpace::Screen;
    Handle<Camera> m_WorldCamera;
    float m_PlaneDistance = 100;
    bool m_OverrideSorting = false;
    int m_SortingOrder = 0;

    float m_ScaleFactor = 1;
    float m_ReferencePixelsPerUnit = 100;
    int m_RenderOrder = 0;
    mutable Handle<Canvas> m_ParentCanvas;
    mutable std::uint64_t m_ParentEpoch = 0;
    std::vector<Handle<Graphic>> m_Graphics;
    std::size_t m_GraphicsListed = 0;
    /// The pass whose walk listed the graphics last, or reused what an earlier one listed.
    std::uint64_t m_ListedPass = 0;
    CanvasBatcher m_Batcher;
    Walk m_Walk;
};

} // namespace Engine
