#include "engine/core/FrameHook.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/pipeline/Frustum.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {
namespace {

/// After layout, before drawing.
constexpr int HOOK_ORDER = 900;

struct View {
    /// Made in place in the list of views, rather than copied there.
    View(const Matrix4& viewProjection, const Camera* seer) : frustum(viewProjection), camera(seer) {}

    Frustum frustum;
    const Camera* camera;
};

/// The views that see each layer, gathered once a frame, when the first renderer of that layer asks: renderers of
/// one layer are many, and cameras few.
class ViewsByLayer {
public:
    void Start(std::span<const View> views) {
        m_Views = views;
        m_Gathered = 0;
    }

    std::span<const Frustum* const> Of(int layer) {
        const auto index = static_cast<std::size_t>(layer);
        const std::span<const Frustum* const> seeing = m_Seeing.at(index);
        return m_Gathered >> index & 1u ? seeing : Gather(index);
    }

private:
    [[gnu::noinline]] std::span<const Frustum* const> Gather(std::size_t index) {
        std::vector<const Frustum*>& seeing = m_Lists[index];
        seeing.clear();
        for (const View& view : m_Views)
            if (view.camera->SeesLayer(static_cast<int>(index)))
                seeing.push_back(&view.frustum);
        m_Gathered |= std::uint64_t{1} << index;
        return m_Seeing[index] = seeing;
    }

    std::span<const View> m_Views;
    /// Each layer's views, and what the last gathering of them left, read only once it is noted in `m_Gathered`.
    std::array<std::vector<const Frustum*>, SceneObject::LAYER_COUNT> m_Lists;
    std::array<std::span<const Frustum* const>, SceneObject::LAYER_COUNT> m_Seeing;
    std::uint64_t m_Gathered = 0;
    static_assert(SceneObject::LAYER_COUNT <= 64);
};

/// A renderer seen otherwise than it was, and where it stands in `Renderer::All()`.
struct Change {
    Handle<Renderer> renderer;
    std::size_t index;
    bool seen;
};

/// Collects first and notifies afterwards, since a listener may enable and disable renderers. A renderer whose test
/// throws is logged and keeps what it had; the others go on. The tests go model by model, so that the meshes of one
/// share their work; the listeners are told in the order of `Renderer::All()`.
void UpdateVisibility() {
    static std::vector<View> views;
    static ViewsByLayer byLayer;
    static std::vector<Change> changes;
    views.clear();
    changes.clear();
    for (const Handle<Camera>& camera : Camera::All())
        views.emplace_back(camera->ProjectionMatrix() * camera->ViewMatrix(), camera.Get());
    byLayer.Start(views);
    {
        // Ends before any listener is told, as a listener may move what the tests read.
        const Renderer::VisibilityPassScope pass;
        // Renderers of one layer mostly come one after another: their views are looked up when the layer changes.
        int lastLayer = -1;
        std::span<const Frustum* const> seeing;
        for (const Renderer::Listed& each : Renderer::ByModel()) {
            try {
                // Listed only while it runs, so that it and its scene object are alive.
                const Renderer& renderer = each.renderer.Known();
                if (const int layer = renderer.GetSceneObject().Known().Layer(); layer != lastLayer) [[unlikely]] {
                    seeing = byLayer.Of(layer);
                    lastLayer = layer;
                }
                const bool seen = renderer.IsSeenByAny(seeing);
                if (seen != renderer.IsVisible())
                    changes.push_back({each.renderer, each.index, seen});
            } catch (...) {
                EngineLog::Exception(Error::Current(), each.renderer.Get());
            }
        }
    }
    byLayer.Start({});
    if (changes.size() > 1)
        std::ranges::sort(changes, {}, &Change::index);
    for (const auto& [renderer, index, seen] : changes) {
        if (renderer && renderer->IsActiveAndEnabled())
            RunLogged(renderer.Get(), [&] { renderer->ReportVisibility(seen); });
    }
}
const FrameHook hook(FramePhase::Render, &UpdateVisibility, HOOK_ORDER);

} // namespace
} // namespace Engine
