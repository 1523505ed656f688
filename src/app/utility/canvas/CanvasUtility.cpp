/*
 * Helpers that lay out, place and colour UI rectangles. The two size-fit functions share one
 * upward walk and differ only in the rebuild callback that they pass to it.
 */
#include "app/utility/canvas/CanvasUtility.h"

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Velk {

namespace CanvasLayoutUtil {
namespace {

constexpr int HORIZONTAL = 0;
constexpr int VERTICAL = 1;

// The first object without a fitter is still rebuilt before the walk stops. For a fitted text in a
// fitted panel in a plain window, all three are rebuilt, but not the window's parent. A null
// target does nothing.
void WalkSizeFitters(Handle<Transform> current, void (*rebuild)(const RectTransform&)) {
    for (; current; current = current->Parent()) {
        if (const Handle<RectTransform> rect = current.As<RectTransform>())
            rebuild(*rect);
        const Handle<SizeFitter> fitter = current->GetComponent<SizeFitter>();
        if (!fitter)
            return;
        // Both axes are set before the step to the parent, whose rebuild can then use the new
        // size. The marking walk does this at once too, and defers only the rebuild.
        fitter->SetLayout(VERTICAL);
        fitter->SetLayout(HORIZONTAL);
    }
}

} // namespace

void SizeFitLayoutForceRebuildImmediately(const Handle<Transform>& target) {
    WalkSizeFitters(target, &Layout::RebuildNow);
}

void MarkSizeFitLayoutRebuild(const Handle<Transform>& target) {
    WalkSizeFitters(target, [](const RectTransform& rect) { Layout::MarkOutdated(*rect.GetSceneObject()); });
}

void RectTransformFullExpand(const Handle<RectTransform>& target) {
    target->SetAnchors(ZERO.XY(), ONE.XY());
}

} // namespace CanvasLayoutUtil

Handle<RectTransform> RectTransformExtensions::SetAnchoredPositionX(Handle<RectTransform> rect, float value) {
    // The current y is written back unchanged, and the rectangle is returned so that calls can be
    // chained.
    rect->SetAnchoredPosition({value, rect->AnchoredPosition().y});
    return rect;
}

Handle<RectTransform> RectTransformExtensions::SetAnchoredPositionY(Handle<RectTransform> rect, float value) {
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, value});
    return rect;
}

Vector2 Vector2Extension::ConvertPositionScreen2Local(Vector2 screenPosition, const Handle<Camera>& uiCamera,
                                                      const Handle<RectTransform>& canvas) {
    return canvas->ScreenToLocal(screenPosition, uiCamera).value_or(Vector2());
}

Vector2 Vector2Extension::ConvertPositionWorld2Screen(Vector3 worldPosition, const Handle<Camera>& uiCamera,
                                                      const Handle<Camera>& worldCamera,
                                                      const Handle<RectTransform>& canvas) {
    // The result is local to the canvas, not a screen position: worldCamera projects the point to
    // the screen, then uiCamera maps it onto the canvas. A miss therefore gives (0, 0) here too.
    return ConvertPositionScreen2Local(RectTransform::WorldToScreen(worldPosition, worldCamera), uiCamera, canvas);
}

void SceneObjectExtension::SetGrahicColorWithChildren(const Handle<SceneObject>& object, Color color) {
    // Each graphic gets the same colour in place of its own, so differences between them are lost.
    for (const Handle<Graphic>& graphic : object->GetComponentsInChildren<Graphic>())
        graphic->SetColor(color);
}

} // namespace Velk
