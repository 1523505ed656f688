#include "engine/core/FrameHook.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/pipeline/Frustum.h"

namespace Engine {
namespace {

/// After layout, before drawing.
constexpr int HOOK_ORDER = 900;

struct View {
    Frustum frustum;
    const Camera* camera;
};

bool IsSeen(const Renderer& renderer, std::span<const View> views) {
    static std::vector<const Frustum*> seeing;
    seeing.clear();
    const int layer = renderer.GetSceneObject()->Layer();
    for (const View& view : views)
        if (view.camera->SeesLayer(layer))
            seeing.push_back(&view.frustum);
    return renderer.IsSeenByAny(seeing);
}

/// Collects first and notifies afterwards, since a listener may enable and disable renderers.
void UpdateVisibility() {
    static std::vector<View> views;
    static std::vector<std::pair<Handle<Renderer>, bool>> changes;
    for (const Handle<Camera>& camera : Camera::All())
        views.push_back({Frustum(camera->ProjectionMatrix() * camera->ViewMatrix()), camera.Get()});
    for (const Handle<Renderer>& renderer : Renderer::All()) {
        if (const bool seen = IsSeen(*renderer, views); seen != renderer->IsVisible())
            changes.emplace_back(renderer, seen);
    }
    views.clear();
    for (const auto& [renderer, seen] : changes) {
        if (renderer && renderer->IsActiveAndEnabled())
            RunLogged(renderer.Get(), [&] { renderer->ReportVisibility(seen); });
    }
    changes.clear();
}
const FrameHook hook(FramePhase::Render, &UpdateVisibility, HOOK_ORDER);

} // namespace
} // namespace Engine
