#pragma once

#include "engine/ui/canvas/Canvas.h"

namespace Engine {

class DrawList;

/// The once-a-frame work of all canvases: layout, then the meshes that are out of date, then one walk of each tree
/// that orders, clips and batches its graphics. The walk calls no code of the game, and allocates only after a change.
class CanvasPass {
public:
    static CanvasPass& I();

    void Add(Canvas& canvas);
    /// For when objects may have come under another root canvas without moving.
    void ForgetPlacements() { ++m_PlacementEpoch; }
    void QueueMesh(Graphic& graphic) { m_OutdatedMeshes.emplace_back(&graphic); }
    bool IsRebuildingGraphics() const { return m_IsRebuildingGraphics; }

    void Run();
    /// Adds the canvases that the camera sees or, without one, those on the screen.
    void Submit(const Camera* camera, DrawList& list) const;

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

    void RebuildMeshes();
    void NoticeRebuiltAtlas();
    void WalkRoot(Canvas& root);
    void Visit(const SceneObject& object, Context context);
    void VisitRect(RectTransform& rect, Context context);
    void VisitChildren(const SceneObject& object, const Context& context);
    void List(Graphic& graphic, Canvas& canvas);
    void Draw(Graphic& graphic, const Context& context, const BatchStencil& stencil);

    std::vector<Handle<Canvas>> m_Canvases;
    std::vector<Handle<Canvas>> m_DrawOrder;
    std::vector<Handle<Graphic>> m_OutdatedMeshes;
    std::vector<Handle<Graphic>> m_MeshesInProgress;
    std::vector<Layer> m_Layers;
    std::uint64_t m_PlacementEpoch = 1;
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
