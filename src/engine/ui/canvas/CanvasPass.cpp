/*
 * Brings the UI up to date once a frame and hands its batches to the renderer. `Run` raises its
 * event, fits the roots, does the layout, builds meshes and then walks the hierarchy, in that
 * order because each step can change what the later ones read. The walk goes by layers, a layer
 * being a root or a nested canvas that overrides the sorting, and a layer whose inputs still hold
 * is reused. `NoticeChange` and the placement epoch decide what has to be walked again, and
 * `Submit` later reads the resulting draw order.
 */
#include "engine/ui/canvas/CanvasPass.h"

#include "engine/core/FrameHook.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Masks.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {
namespace {

/// Building one mesh may outdate others, as when it fills the glyph atlas. What is left waits for the next frame.
constexpr int MOST_MESH_ROUNDS = 3;
constexpr int BEFORE_DRAWING = -100;

// Made at the first call of `I` and dropped on a process reset; the next call makes a new one.
std::optional<CanvasPass> pass;
const ProcessReset reset([] { pass.reset(); });
const FrameHook hook(FramePhase::Render, &Canvas::UpdateAll, BEFORE_DRAWING);

Matrix4 LocalMatrixOf(const Transform& transform) {
    return Matrix4::Compose(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
}

bool IsSeenBy(const Canvas& canvas, const Camera* camera) {
    // No camera stands for the screen itself. A canvas on the screen is seen there and by no
    // camera; a camera canvas is seen by its own camera, and a world canvas by those that see its
    // object's layer.
    if (canvas.IsOnScreen() || !camera) {
        return canvas.IsOnScreen() && !camera;
    }
    return canvas.Space() == CanvasSpace::Camera ? canvas.WorldCamera() == camera
                                                 : camera->SeesLayer(canvas.GetSceneObject()->Layer());
}

BatchStencil StencilInside(int masks) {
    return {.mode = masks > 0 ? BatchStencil::Mode::Test : BatchStencil::Mode::Off, .level = masks};
}

} // namespace

CanvasPass& CanvasPass::I() {
    return pass ? *pass : pass.emplace();
}

void CanvasPass::Add(Canvas& canvas) {
    m_Canvases.emplace_back(&canvas);
    // Numbers rise in the order of creation.
    canvas.m_RenderOrder = m_NextRenderOrder++;
    ForgetPlacements();
    // Subscribes with the first canvas, so nothing is hooked into drawing before there is one. The
    // callbacks go through `I` and so do not hold on to this instance.
    if (!m_OnDrawScreen) {
        m_OnDrawScreen = Graphics::OnDrawScreen().Subscribe([](DrawList& list) { I().Submit(nullptr, list); });
        m_OnDrawCamera =
            Graphics::OnDrawCamera().Subscribe([](Camera& camera, DrawList& list) { I().Submit(&camera, list); });
    }
}

void CanvasPass::QueueMesh(Graphic& graphic) {
    // Held by handle, so that a graphic destroyed before its turn is skipped.
    m_OutdatedMeshes.emplace_back(&graphic);
}

void CanvasPass::Run() {
    // A listener or a rebuild that asks for an update from inside one returns here, and does not
    // start a second pass over the same lists.
    if (std::exchange(m_IsRunning, true)) {
        return;
    }
    RunLogged(nullptr, [&] {
        onBeforeRender();
        FitRoots();
        Layout::RebuildOutdated();
        RebuildMeshes();
        if (m_IsChanged || m_WalkedEpoch != m_PlacementEpoch) {
            WalkRoots();
        } else {
            // Nothing that a walk reads has changed: the batches, listed graphics and depths of every layer stand.
            m_WalkedLayers = 0;
            m_ReusedLayers = static_cast<int>(m_DrawOrder.size());
        }
    });
    // A new number outdates the stamps that `NoticeChange` left, so that changes from now on climb
    // to their canvas again.
    ++m_Pass;
    m_IsRunning = false;
}

void CanvasPass::FindRoots() {
    if (m_AreRootsKnown && m_RootsEpoch == m_PlacementEpoch) {
        return;
    }
    // Destroyed canvases go first, since the loop below uses the handles unchecked.
    std::erase(m_Canvases, nullptr);
    m_Roots.clear();
    for (const Handle<Canvas>& canvas : m_Canvases) {
        if (canvas->IsRoot()) {
            m_Roots.push_back(canvas);
        }
    }
    m_RootsEpoch = m_PlacementEpoch;
    m_AreRootsKnown = true;
}

void CanvasPass::FitRoots() {
    FindRoots();
    // By index, since fitting may add canvases, which fit themselves as they are enabled; a destroyed one is freed
    // only after the frame.
    for (std::size_t i = 0; i < m_Roots.size(); ++i) {
        if (Canvas* canvas = m_Roots[i].Get()) {
            canvas->FitToTarget();
        }
    }
}

void CanvasPass::WalkRoots() {
    // Layout and mesh building may have added or moved canvases since `FitRoots`; if not, this
    // returns at once.
    FindRoots();
    // Cleared before the walk and not after it, so that a change noticed meanwhile is kept for the
    // next run.
    m_IsChanged = false;
    m_WalkedEpoch = m_PlacementEpoch;
    m_DrawOrder.clear();
    m_WalkedLayers = 0;
    m_ReusedLayers = 0;
    for (const Handle<Canvas>& canvas : m_Roots) {
        if (canvas && canvas->IsActiveAndEnabled()) {
            WalkRoot(*canvas);
        }
    }
    EndListing();
}

void UIComponent::NoticeDrawChange() const {
    if (const SceneObject* object = GetSceneObject().Get()) {
        CanvasPass::I().NoticeChange(*object);
    }
}

void CanvasPass::NoticeChange(const SceneObject& object) {
    // Up to the canvas whose batches hold the object. A rectangle passed on the way is stamped, so that a notice from
    // below it stops there: the rest of the way has been taken already in this pass.
    Canvas* topmost = nullptr;
    for (const SceneObject* current = &object; current; current = current->Parent().Get()) {
        RectTransform* rect = RectTransform::TryOf(*current);
        if (!rect) {
            continue;
        }
        RectTransform::CanvasParts& parts = rect->Parts();
        Canvas* canvas = parts.canvas.Get();
        // A canvas with batches of its own ends the climb for a change below it, as the layers
        // above do not hold that graphic. Say a label lies under such a canvas inside a root: the
        // label's change marks the nested canvas alone, while a change of the nested canvas itself
        // marks both.
        if (canvas && canvas->OverridesSorting()) {
            Mark(*canvas);
            if (current != &object) {
                return;
            }
            // The canvas's own place and presence are read by the walk of the one above.
            continue;
        }
        if (std::exchange(parts.noticedPass, m_Pass) == m_Pass) {
            return;
        }
        topmost = canvas ? canvas : topmost;
    }
    // Reached when the climb got to the top. The highest canvas without an override holds the
    // batches; an object under no canvas marks nothing.
    if (topmost) {
        Mark(*topmost);
    }
}

void CanvasPass::RebuildMeshes() {
    m_IsRebuildingGraphics = true;
    NoticeRebuiltAtlas();
    for (int round = 0; round < MOST_MESH_ROUNDS && !m_OutdatedMeshes.empty(); ++round) {
        // The swap leaves an empty queue, so meshes outdated during this round collect for the
        // next one and do not grow the list being walked.
        m_MeshesInProgress.swap(m_OutdatedMeshes);
        for (const Handle<Graphic>& graphic : m_MeshesInProgress) {
            if (graphic) {
                RunLogged(graphic.Get(), [&] { graphic->RebuildMeshIfOutdated(); });
            }
        }
        m_MeshesInProgress.clear();
        // If the atlas was rebuilt in this round, meshes made earlier in it have old glyph
        // positions, so the graphics are marked again before the loop checks the queue.
        NoticeRebuiltAtlas();
    }
    m_IsRebuildingGraphics = false;
}

void CanvasPass::NoticeRebuiltAtlas() {
    // Without canvases the atlas is not even asked for.
    if (m_Canvases.empty() || m_AtlasGeneration == GlyphAtlas::I().Generation()) {
        return;
    }
    m_AtlasGeneration = GlyphAtlas::I().Generation();
    for (const Handle<Canvas>& canvas : m_Canvases) {
        // Roots are enough, because `RebuildAllGraphics` also reaches the graphics of nested
        // canvases.
        if (canvas && canvas->IsRoot()) {
            canvas->RebuildAllGraphics();
        }
    }
}

void CanvasPass::WalkRoot(Canvas& root) {
    RectTransform::CanvasParts& rootParts = root.GetRectTransform()->Parts();
    // Everything below a root is placed in the root's local space, to which `Submit` then applies
    // the root's transform.
    rootParts.toCanvas = Matrix4::Identity();
    rootParts.toCanvasStamp = 0;
    m_GridOrigin = root.GetRectTransform()->GetRect().Min();
    // Zero turns off the snapping in `Draw`.
    m_GridScale = root.Space() == CanvasSpace::World ? 0 : root.ScaleFactor();
    m_NextDepth = 0;

    m_Layers.assign(1, {.canvas = &root});
    for (std::size_t i = 0; i < m_Layers.size(); ++i) {
        // Copied, because walking appends to `m_Layers` and may move its elements. Nested layers
        // join at the end: a root with A and B, where A contains C, gives root, A, B, C.
        const Layer layer = m_Layers[i];
        m_DrawOrder.emplace_back(layer.canvas);
        if (IsUnchanged(*layer.canvas, layer.alpha)) {
            Reuse(*layer.canvas);
        } else {
            Walk(layer);
        }
    }
}

bool CanvasPass::IsUnchanged(const Canvas& canvas, float alpha) const {
    const Canvas::Walk& walk = canvas.m_Walk;
    // The first depth counts as an input too. If an earlier layer gains one graphic, this one
    // starts at 11 instead of 10, and its graphics need new depths.
    return !walk.isChanged && walk.placementEpoch == m_PlacementEpoch && walk.alpha == alpha &&
           walk.firstDepth == m_NextDepth && walk.gridOrigin == m_GridOrigin && walk.gridScale == m_GridScale;
}

void CanvasPass::Reuse(Canvas& canvas) {
    ++m_ReusedLayers;
    const Canvas::Walk& walk = canvas.m_Walk;
    // Leaves the same traces as a walk: the depths are used up, the lists are marked as full so
    // that `EndListing` does not cut them, and the nested layers are queued with the alpha they
    // had.
    m_NextDepth += walk.depthCount;
    for (const Handle<Canvas>& listed : walk.listed) {
        if (listed) {
            listed->m_GraphicsListed = listed->m_Graphics.size();
            listed->m_ListedPass = m_Pass;
        }
    }
    for (const auto& [nested, alpha] : walk.layers) {
        if (nested) {
            m_Layers.push_back({nested.Get(), alpha});
        }
    }
}

void CanvasPass::Walk(const Layer& layer) {
    ++m_WalkedLayers;
    Canvas& canvas = *layer.canvas;
    Canvas::Walk& walk = canvas.m_Walk;
    walk.isChanged = false;
    walk.placementEpoch = m_PlacementEpoch;
    walk.alpha = layer.alpha;
    walk.firstDepth = m_NextDepth;
    walk.gridOrigin = m_GridOrigin;
    walk.gridScale = m_GridScale;
    walk.listed.assign(1, &canvas);
    walk.layers.clear();
    canvas.m_ListedPass = m_Pass;

    m_Walking = &walk;
    canvas.m_Batcher.Begin();
    // Goes straight to `VisitRect`, since `Visit` would take an overriding canvas for a new layer
    // and queue it again. The rectangle's matrix is already set, by `WalkRoot` or by the layer
    // above.
    VisitRect(*canvas.GetRectTransform(), {.canvas = &canvas, .batcher = &canvas.m_Batcher, .alpha = layer.alpha});
    canvas.m_Batcher.End();
    m_Walking = nullptr;
    walk.depthCount = m_NextDepth - walk.firstDepth;
}

void CanvasPass::EndListing() {
    for (const Handle<Canvas>& canvas : m_Canvases) {
        if (!canvas) {
            continue;
        }
        const std::size_t listed = std::exchange(canvas->m_GraphicsListed, 0);
        // A canvas that this pass did not reach, such as a disabled one, ends up empty. One that
        // had 5 graphics and listed 3 is cut to 3.
        canvas->m_Graphics.resize(canvas->m_ListedPass == m_Pass ? listed : 0);
    }
}

void CanvasPass::VisitChildren(const SceneObject& object, const Context& context) {
    for (const Ptr<SceneObject>& child : object.Children()) {
        // The object's own switch is enough, as the walk comes down through active parents.
        if (child->IsActiveSelf()) {
            Visit(*child, context);
        }
    }
}

void CanvasPass::Visit(const SceneObject& object, Context context) {
    RectTransform* rect = RectTransform::TryOf(object);
    if (!rect) {
        // Without a rectangle there is nowhere to keep the matrix, so it lives on the stack while
        // the children are visited.
        const Matrix4 toCanvas = *context.toCanvas * LocalMatrixOf(*object.GetTransform());
        context.toCanvas = &toCanvas;
        VisitChildren(object, context);
        return;
    }

    RectTransform::CanvasParts& parts = rect->Parts();
    // The epoch fills the upper 32 bits and the pose version the lower ones, so a change of either
    // gives a new stamp and the matrix is worked out again.
    const std::uint64_t stamp = m_PlacementEpoch << 32 | rect->PoseVersion();
    if (parts.toCanvasStamp != stamp) {
        parts.toCanvasStamp = stamp;
        parts.toCanvas = *context.toCanvas * LocalMatrixOf(*rect);
    }
    if (Canvas* nested = parts.canvas.Get()) {
        if (!nested->IsActiveAndEnabled()) {
            return;
        }
        if (nested->OverridesSorting()) {
            // Drawn later as a layer of its own. Just the alpha goes along, so masks and clips
            // above do not apply to it. Its matrix had to be set before this return, because
            // `Walk` does not come through here.
            m_Layers.push_back({nested, context.alpha});
            m_Walking->layers.emplace_back(nested, context.alpha);
            return;
        }
        // Its graphics are listed under the nested canvas, but still go into the batcher of the
        // layer being walked.
        context.canvas = nested;
        m_Walking->listed.emplace_back(nested);
        nested->m_ListedPass = m_Pass;
    }
    VisitRect(*rect, context);
}

void CanvasPass::VisitRect(RectTransform& rect, Context context) {
    const RectTransform::CanvasParts& parts = rect.Parts();
    context.toCanvas = &parts.toCanvas;
    if (const CanvasGroup* group = parts.group.Get()) {
        // Under an alpha of 0.5, a group with 0.5 gives 0.25, or 0.5 if it ignores its parents.
        context.alpha = (group->IgnoresParentGroups() ? 1 : context.alpha) * group->Alpha();
    }

    Graphic* graphic = parts.graphic.Get();
    // A mask takes its shape from the graphic, so without one it has no effect.
    const Mask* mask = graphic ? parts.mask.Get() : nullptr;
    const int masks = context.state.stencil.level;
    if (graphic) {
        List(*graphic, *context.canvas);
        Draw(*graphic, context,
             mask ? BatchStencil{BatchStencil::Mode::Push, masks, mask->ShowsGraphic()} : context.state.stencil);
    }

    Context inner = context;
    // For an outermost mask, the graphic is pushed at level 0, the children test level 1, and the
    // pop below uses level 1 to undo the push before the siblings are drawn.
    inner.state.stencil = StencilInside(mask ? masks + 1 : masks);
    if (const RectMask* rectMask = parts.rectMask.Get()) {
        const Rect clip = TransformedBounds(rectMask->Padding().Shrink(rect.GetRect()), parts.toCanvas);
        // Clips narrow on the way down, and the first one is intersected with itself. The softness
        // is not combined; the innermost mask's applies. Since this goes into `inner`, a rectangle
        // does not clip its own graphic.
        inner.state.clipRect = clip.Intersection(context.state.clipRect.value_or(clip));
        inner.state.clipSoftness = Vector2(rectMask->Softness().x, rectMask->Softness().y);
    }
    VisitChildren(*rect.GetSceneObject(), inner);

    if (mask) {
        // Drawn with the same outer context as the push, so that both cover the same area.
        Draw(*graphic, context, {BatchStencil::Mode::Pop, masks + 1, false});
    }
}

void CanvasPass::List(Graphic& graphic, Canvas& canvas) {
    // Counted before `Draw` may skip the graphic, so culled and transparent ones have depths too.
    graphic.m_Depth = m_NextDepth++;
    const std::size_t index = canvas.m_GraphicsListed++;
    if (index == canvas.m_Graphics.size()) {
        canvas.m_Graphics.emplace_back(&graphic);
    } else if (canvas.m_Graphics[index].Get() != &graphic) {
        canvas.m_Graphics[index] = &graphic;
    }
}

void CanvasPass::Draw(Graphic& graphic, const Context& context, const BatchStencil& stencil) {
    CanvasItem item{.mesh = &graphic.m_Mesh,
                    .meshVersion = graphic.m_MeshVersion,
                    .editedFrom = graphic.m_EditedFrom,
                    .editedStart = graphic.m_EditedStart,
                    .editedEnd = graphic.m_EditedEnd,
                    .toCanvas = *context.toCanvas,
                    .tint = graphic.Tint().WithAlpha(graphic.Tint().a * context.alpha),
                    .texture = graphic.m_MeshTexture.Get(),
                    .state = context.state};
    item.state.material = graphic.m_Material.Get();
    item.state.stencil = stencil;
    if (!graphic.IsMaskable()) {
        // Clip and stencil go back to their defaults and the material stays. This comes before the
        // culling, which then finds no clip.
        item.state = {.material = item.state.material};
    }

    const std::optional<Rect>& clip = item.state.clipRect;
    // Set by the clip alone: a graphic skipped for its zero alpha or empty mesh is not marked as
    // culled.
    graphic.m_IsCulled =
        clip && (clip->IsEmpty() || !clip->Overlaps(TransformedBounds(graphic.m_Bounds, item.toCanvas)));
    if (graphic.m_IsCulled || item.tint.a <= 0 || graphic.m_Mesh.Indices().empty()) {
        return;
    }
    if (graphic.m_SnapsToPixels && m_GridScale > 0) {
        Vector4& origin = item.toCanvas.columns[3];
        // Rounds the offset from the root's corner to whole pixels. With 2 pixels to a unit, an
        // offset of 3.3 is 6.6 pixels, becomes 7, and gives 3.5.
        origin.x = m_GridOrigin.x + std::round((origin.x - m_GridOrigin.x) * m_GridScale) / m_GridScale;
        origin.y = m_GridOrigin.y + std::round((origin.y - m_GridOrigin.y) * m_GridScale) / m_GridScale;
    }
    context.batcher->Add(item);
}

void CanvasPass::Submit(const Camera* camera, DrawList& list) const {
    for (const Handle<Canvas>& canvas : m_DrawOrder) {
        // The draw order dates from the last walk, and a canvas may have been destroyed or
        // disabled since.
        if (!canvas || !canvas->IsActiveAndEnabled() || !IsSeenBy(*canvas, camera)) {
            continue;
        }
        const Handle<Canvas> root = canvas->Root();
        const Matrix4& toWorld = root->GetTransform()->LocalToWorld();
        const DrawOrder order{.order = canvas->SortingOrder(), .position = toWorld.Position()};
        // Copied, so that setting the transform leaves the canvas's kept batches as they are.
        for (Batch batch : canvas->Batches()) {
            batch.transform = toWorld;
            list.Add(batch, order);
        }
    }
}

} // namespace Engine
