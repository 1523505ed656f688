/*
 * Keeps a canvas's settings, finds the canvases above it, and fits a root's rectangle to the
 * screen or to its camera's view. Space, camera and scale are read from the root, while the
 * setters write to the canvas they are called on. The parent is cached under the placement epoch
 * of `CanvasPass`, so a change in which canvases exist or how they batch has to go through
 * `ForgetPlacements`.
 */
#include "engine/ui/canvas/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/ui/canvas/CanvasPass.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/window/Screen.h"

namespace Engine {

VELK_REGISTER(Canvas) {
    VELK_FIELDS(m_Space, m_WorldCamera, m_PlaneDistance, m_OverrideSorting, m_SortingOrder);
}

void Canvas::UpdateAll() {
    CanvasPass::I().Run();
}

Action<>& Canvas::OnBeforeRender() {
    return CanvasPass::I().onBeforeRender;
}

bool Canvas::IsRebuildingGraphics() {
    return CanvasPass::I().IsRebuildingGraphics();
}

Handle<Canvas> Canvas::Nearest(Handle<SceneObject> object) {
    // An object without a rectangle is passed over and does not end the search.
    for (; object; object = object->Parent()) {
        RectTransform* rect = RectTransform::TryOf(*object);
        if (rect && rect->Parts().canvas) {
            return rect->Parts().canvas;
        }
    }
    return nullptr;
}

bool Canvas::IsRoot() const {
    return !ParentCanvas();
}

Handle<Canvas> Canvas::Root() const {
    return &RootCanvas();
}

Canvas* Canvas::ParentCanvas() const {
    const std::uint64_t epoch = CanvasPass::I().PlacementEpoch();
    // The search starts at the parent object, since `Nearest` on the canvas's own object would
    // find this canvas itself.
    if (m_ParentEpoch != epoch) {
        const Handle<SceneObject>& object = GetSceneObject();
        m_ParentCanvas = object ? Nearest(object->Parent()) : nullptr;
        m_ParentEpoch = epoch;
    }
    return m_ParentCanvas.Get();
}

Canvas& Canvas::RootCanvas() const {
    Canvas* parent = ParentCanvas();
    return parent ? parent->RootCanvas() : const_cast<Canvas&>(*this);
}

void Canvas::SetSpace(CanvasSpace space) {
    if (Change(m_Space, space)) {
        // The walk snaps to the pixels of a canvas that is not in the world.
        CanvasPass::I().ForgetPlacements();
    }
    FitToTarget();
}

void Canvas::SetWorldCamera(const Handle<Camera>& camera) {
    m_WorldCamera = camera;
    FitToTarget();
}

void Canvas::SetPlaneDistance(float distance) {
    m_PlaneDistance = distance;
    FitToTarget();
}

bool Canvas::IsOnScreen() const {
    return Space() == CanvasSpace::Screen || (Space() == CanvasSpace::Camera && !WorldCamera());
}

Handle<Camera> Canvas::EventCamera() const {
    if (IsOnScreen()) {
        return nullptr;
    }
    return WorldCamera() ? WorldCamera() : Camera::Main();
}

Rect Canvas::PixelRect() const {
    const Handle<Camera> camera = EventCamera();
    return camera ? camera->PixelRect() : Rect({}, Screen::Size());
}

void Canvas::SetScaleFactor(float factor) {
    // `FitToTarget` divides by the factor, so zero, negative, infinite and NaN values are dropped
    // and the old factor stays.
    if (factor > 0 && std::isfinite(factor) && Change(m_ScaleFactor, factor)) {
        FitToTarget();
        RebuildAllGraphics();
    }
}

void Canvas::SetReferencePixelsPerUnit(float pixels) {
    if (Change(m_ReferencePixelsPerUnit, pixels)) {
        RebuildAllGraphics();
    }
}

int Canvas::SortingOrder() const {
    // Climbs to the first canvas that overrides the sorting, or else to the root. Under a root of
    // order 5, a nested canvas with order 9 reports 5, and 9 once it overrides.
    const Canvas* parent = m_OverrideSorting ? nullptr : ParentCanvas();
    return parent ? parent->SortingOrder() : m_SortingOrder;
}

void Canvas::SetOverrideSorting(bool overrides) {
    if (Change(m_OverrideSorting, overrides)) {
        // Which canvases have batches of their own has changed.
        CanvasPass::I().ForgetPlacements();
    }
}

// The fields may have been written without their setters, so this does what a change of space,
// sorting or camera would need.
void Canvas::FieldsWritten() {
    UIComponent::FieldsWritten();
    CanvasPass::I().ForgetPlacements();
    FitToTarget();
}

void Canvas::WhenCreated() {
    // Entered at creation and not on enabling, which is why `Nearest` also finds disabled
    // canvases.
    GetRectTransform()->Parts().canvas = this;
    CanvasPass::I().Add(*this);
}

void Canvas::WhenEnabled() {
    FitToTarget();
    CanvasPass::I().NoticeChange(*GetSceneObject());
}

void Canvas::WhenDisabled() {
    CanvasPass::I().NoticeChange(*GetSceneObject());
}

void Canvas::WhenDestroyed() {
    // Canvases below may have this one cached as their parent, and must search again.
    CanvasPass::I().ForgetPlacements();
}

void Canvas::WhenParentChanged() {
    // This comes before `FitToTarget`, which asks `IsRoot` and would otherwise get an answer from
    // the old parent.
    m_ParentEpoch = 0;
    CanvasPass::I().ForgetRoots();
    FitToTarget();
}

void Canvas::FitToTarget() {
    if (m_Space == CanvasSpace::World || !IsActiveAndEnabled() || !IsRoot()) {
        return;
    }
    // A root's own space and camera are those that `EventCamera` and `PixelRect` would find.
    const Camera* camera = m_Space == CanvasSpace::Camera ? m_WorldCamera.Get() : nullptr;
    const Rect pixels = camera ? camera->PixelRect() : Rect({}, Screen::Size());
    // On a 1920 by 1080 screen with a scale factor of 2, the rectangle is 960 by 540 units,
    // centered at (960, 540) and scaled by 2.
    const Vector2 size = pixels.Size() / m_ScaleFactor;
    Vector3 position(pixels.Center());
    Quaternion rotation = Quaternion::Identity();
    float scale = m_ScaleFactor;
    // A view without height would divide by zero below, so the canvas then keeps the placement in
    // pixels.
    if (camera && size.y > 0) {
        const float halfHeight = camera->orthographic
                                     ? camera->orthographicSize
                                     : m_PlaneDistance * std::tan(camera->fieldOfView * Math::DEG_TO_RAD / 2);
        position = camera->ViewportToWorldPoint({0.5f, 0.5f, m_PlaneDistance});
        rotation = camera->GetTransform()->Rotation();
        // Makes the rectangle as tall as the view at the plane distance. With a distance of 100
        // and a field of view of 90 degrees, half the height is 100, so 540 units get a scale of
        // 200 / 540, about 0.37.
        scale = 2 * halfHeight / size.y;
    }

    const Handle<RectTransform> rect = GetRectTransform();
    rect->SetAnchors(AnchorPreset::Center);
    rect->SetSizeDelta(size);
    // `CanvasPass` fits the roots on each run, so a transform that is already right is left
    // unwritten.
    if (rect->Position() != position || rect->Rotation() != rotation) {
        rect->SetPositionAndRotation(position, rotation);
    }
    if (rect->LocalScale() != Vector3::One() * scale) {
        rect->SetLocalScale(Vector3::One() * scale);
    }
}

void Canvas::RebuildAllGraphics() {
    for (const Handle<Graphic>& graphic : GetComponentsInChildren<Graphic>()) {
        graphic->SetAllDirty();
    }
}

} // namespace Engine
