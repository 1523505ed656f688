#pragma once

#include "engine/ui/canvas/Canvas.h"

namespace Engine {

class DrawList;

/// The once-a-frame work of all canvases: layout, then the meshes that are out of date, then one walk of each tree
/// that orders, clips and batches its graphics. The walk calls no code of the game, and allocates only after a change.
///
/// A canvas with batches of its own (a root, or one that overrides the sorting) is walked only after something below
/// it has changed; otherwise its batches, listed graphics and depths stay as they are. So whatever changes what the
/// walk reads (a pose, a rectangle, activity, the children, a mesh, a tint, a material, a group, a mask) calls
/// `NoticeChange`; the UI components do so themselves. A frame in which nothing was noticed keeps the whole last
/// walk, and the per-frame fitting visits only root canvases.
class CanvasPass {
public:
    static CanvasPass& I();

    void Add(Canvas& canvas);
    /// For when objects may have come under another root canvas without moving, or canvases stopped or started
    /// having batches of their own: every canvas is walked again.
    void ForgetPlacements() { ++m_PlacementEpoch; }
    /// A canvas came under another parent, so that it may have become a root or stopped being one.
    void ForgetRoots() { m_AreRootsKnown = false; }
    /// Counts up at each of those.
    std::uint64_t PlacementEpoch() const { return m_PlacementEpoch; }
    /// Something on the object that the walk reads has changed: the canvas whose batches hold it is walked again, and
    /// where the object carries such a canvas, the one above as well. Cheap when a whole subtree reports.
    void NoticeChange(const SceneObject& object);
    void QueueMesh(Graphic& graphic);
    bool IsRebuildingGraphics() const { return m_IsRebuildingGraphics; }

    void Run();
    /// Adds the canvases that the camera sees or, without one, those on the screen.
    void Submit(const Camera* camera, DrawList& list) const;
    /// Of the last run: how many canvases with batches of their own were walked, and how many kept their batches.
    int WalkedLayers() const { return m_WalkedLayers; }
    int ReusedLayers() const { return m_ReusedLayers; }

    Action<> onBeforeRender;

private:
    /// What an object inherits from those above it.
    struct Context {
        Canvas* canvas = nullptr;
        CanvasBatcher* batcher = nullptr;
        const Matrix4* toCanvas = nullptr;
        float alpha = 1;
        CanvasDrawState state;
    };
    /// A canvas with batches of its own, waiting for its turn.
    struct Layer {
        Canvas* canvas = nullptr;
        float alpha = 1;
    };

    void FindRoots();
    void FitRoots();
    void WalkRoots();
    void RebuildMeshes();
    void NoticeRebuiltAtlas();
    void WalkRoot(Canvas& root);
    bool IsUnchanged(const Canvas& canvas, float alpha) const;
    void Reuse(Canvas& canvas);
    void Walk(const Layer& layer);
    void Mark(Canvas& canvas) {
        canvas.m_Walk.isChanged = true;
        m_IsChanged = true;
    }
    void EndListing();
    void Visit(const SceneObject& object, Context context);
    void VisitRect(RectTransform& rect, Context context);
    void VisitChildren(const SceneObject& object, const Context& context);
    void List(Graphic& graphic, Canvas& canvas);
    void Draw(Graphic& graphic, const Context& context, const BatchStencil& stencil);

    std::vector<Handle<Canvas>> m_Canvases;
    /// The canvases that are roots, active or not, in the order of `m_Canvases`.
    std::vector<Handle<Canvas>> m_Roots;
    std::vector<Handle<Canvas>> m_DrawOrder;
    std::vector<Handle<Graphic>> m_OutdatedMeshes;
    std::vector<Handle<Graphic>> m_MeshesInProgress;
    std::vector<Layer> m_Layers;
    std::uint64_t m_PlacementEpoch = 1;
    /// The placement epoch of the last walk, and of the last search for roots.
    std::uint64_t m_WalkedEpoch = 0;
    std::uint64_t m_RootsEpoch = 0;
    bool m_AreRootsKnown = false;
    /// A canvas was marked since the last walk.
    bool m_IsChanged = true;
    /// The number of the coming run, which a notice stamps on the rectangles that it passes.
    std::uint64_t m_Pass = 1;
    /// The record of the canvas being walked.
    Canvas::Walk* m_Walking = nullptr;
    int m_WalkedLayers = 0;
    int m_ReusedLayers = 0;
    int m_AtlasGeneration = 0;
    int m_NextRenderOrder = 0;
    int m_NextDepth = 0;
    /// The pixel grid of the root being walked.
    Vector2 m_GridOrigin;
    float m_GridScale = 1;
    bool m_IsRunning = false;
    bool m_IsRebuildingGraphics = false;
    Subscription m_OnDrawScreen;
    Subscription m_OnDrawCamera;
};

} // namespace Engine
