/*
 * Finds the graphics under a screen point and puts the hits of all enabled raycasters in one
 * order. RaycastAll lets each raycaster append to a shared list and then sorts it by Precedence,
 * which asks each hit's raycaster for its camera and priorities; a hit must therefore name its
 * raycaster before the sort. GraphicRaycaster supplies the hits for the canvas on its own object.
 */
#include "engine/ui/events/Raycaster.h"

#include "engine/core/ProcessReset.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Graphic.h"

#include <ranges>

namespace Engine {

VELK_REGISTER(GraphicRaycaster) {
    VELK_FIELDS(m_IgnoreReversedGraphics);
}

namespace {

std::vector<Handle<Raycaster>> enabledRaycasters;
const ProcessReset reset([] { enabledRaycasters.clear(); });

/// Greater is nearer to the player. What is seen without a camera is drawn after every camera.
auto Precedence(const RaycastResult& hit) {
    // Compared from left to right, so a later value decides only when all earlier ones tie.
    // Distance and index are negated: the nearer hit wins, and then the one added first.
    const Handle<Camera> camera = hit.EventCamera();
    return std::tuple(camera ? camera->depth : Math::INFINITE, hit.raycaster->SortOrderPriority(),
                      hit.raycaster->RenderOrderPriority(), hit.sortingOrder, hit.depth, -hit.distance, -hit.index);
}

} // namespace

Handle<Camera> RaycastResult::EventCamera() const {
    return raycaster ? raycaster->EventCamera() : nullptr;
}

void Raycaster::RaycastAll(const PointerEvent& pointer, std::vector<RaycastResult>& results) {
    results.clear();
    // Goes by index, as a raycaster enabled during another's turn makes the list grow, which can
    // invalidate iterators.
    for (std::size_t i = 0; i < enabledRaycasters.size(); ++i) {
        enabledRaycasters[i]->Raycast(pointer, results);
    }
    std::ranges::sort(results, std::ranges::greater(), Precedence);
}

void Raycaster::WhenEnabled() {
    enabledRaycasters.emplace_back(this);
}

void Raycaster::WhenDisabled() {
    std::erase(enabledRaycasters, Handle<Raycaster>(this));
}

void GraphicRaycaster::Raycast(const PointerEvent& pointer, std::vector<RaycastResult>& results) {
    const Handle<Canvas> canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled() || !canvas->PixelRect().Contains(pointer.position)) {
        return;
    }
    const Handle<Camera> camera = EventCamera();
    // Indices follow this reversed order, so when all else ties, the graphic later in the canvas's
    // list wins.
    for (const Handle<Graphic>& graphic : canvas->Graphics() | std::views::reverse) {
        if (std::optional<RaycastResult> hit = graphic ? HitOn(*graphic, pointer.position, camera) : std::nullopt) {
            hit->raycaster = this;
            hit->index = static_cast<int>(results.size());
            hit->sortingOrder = canvas->SortingOrder();
            results.push_back(*hit);
        }
    }
}

std::optional<RaycastResult> GraphicRaycaster::HitOn(const Graphic& graphic, Vector2 position,
                                                     const Handle<Camera>& camera) const {
    if (!graphic.IsRaycastTarget() || graphic.Depth() < 0 || graphic.IsCulled()) {
        return std::nullopt;
    }
    const Handle<RectTransform> rect = graphic.GetRectTransform();
    if (!rect->ContainsScreenPoint(position, camera) || !graphic.Raycast(position, camera)) {
        return std::nullopt;
    }
    const Vector3 viewDirection = camera ? camera->GetTransform()->Forward() : Vector3::Forward();
    // A graphic facing along the view gives 1, one turned half round -1 and one seen edge-on 0;
    // the last two are no hit.
    if (m_IgnoreReversedGraphics && Vector3::Dot(viewDirection, rect->Forward()) <= 0) {
        return std::nullopt;
    }
    // Must come after the rectangle test, since `value()` needs the point to exist.
    const Vector3 world = rect->ScreenToWorld(position, camera).value();
    if (camera && camera->WorldToScreenPoint(world).z > camera->farClip) {
        return std::nullopt;
    }
    // Raycast fills in the raycaster, the index and the sorting order.
    return RaycastResult{.object = graphic.GetSceneObject(),
                         .distance = camera ? (world - camera->ScreenPointToRay(position).origin).Magnitude() : 0,
                         .depth = graphic.Depth(),
                         .worldPosition = world,
                         .screenPosition = position};
}

Handle<Camera> GraphicRaycaster::EventCamera() const {
    const Handle<Canvas> canvas = GetComponent<Canvas>();
    return canvas ? canvas->EventCamera() : nullptr;
}

int GraphicRaycaster::SortOrderPriority() const {
    const Handle<Canvas> canvas = GetComponent<Canvas>();
    // A canvas that is not on the screen gives the smallest int, so at equal camera depth it loses
    // to screen canvases with a greater order. Two such canvases tie here and are told apart by
    // the hits' own sorting order.
    return canvas && canvas->IsOnScreen() ? canvas->SortingOrder() : NO_PRIORITY;
}

int GraphicRaycaster::RenderOrderPriority() const {
    const Handle<Canvas> canvas = GetComponent<Canvas>();
    return canvas && canvas->IsOnScreen() ? canvas->RenderOrder() : NO_PRIORITY;
}

} // namespace Engine
