/*
 * Converts points between world, viewport and screen, and keeps the list of enabled cameras.
 * Viewport space is the middle step: `PixelRect` links it to the screen, `ViewportProjection`
 * leads into it from the world, and `Lens` leads back out. The lens shift is subtracted on the way
 * in and added on the way out, and `ProjectionMatrix` applies the same shift, so these must change
 * together.
 */
#include "engine/render/Camera.h"

#include "engine/core/ProcessReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/pipeline/CameraPass.h"
#include "engine/scene/Transform.h"
#include "engine/window/Screen.h"

namespace Engine {
namespace {

std::vector<Handle<Camera>> cameras;
const ProcessReset reset([] { cameras.clear(); });

/// What the extent of a camera's view at any distance needs, worked out once.
struct Lens {
    /// At a distance of one, or the orthographic half height.
    float halfHeight = 0;
    float aspect = 1;
    bool orthographic = false;

    // A perspective view grows with distance: 60 degrees give a `halfHeight` of about 0.577, so
    // 5.77 at a distance of 10. An orthographic view ignores the distance.
    Vector2 HalfExtentAt(float distance) const {
        const float height = orthographic ? halfHeight : distance * halfHeight;
        return {height * aspect, height};
    }
};

Lens LensOf(const Camera& camera) {
    return {.halfHeight =
                camera.orthographic ? camera.orthographicSize : std::tan(camera.fieldOfView * 0.5f * Math::DEG_TO_RAD),
            .aspect = camera.Aspect(),
            .orthographic = camera.orthographic};
}

Vector3 ViewportToWorld(const Camera& camera, const Lens& lens, const Vector3& point) {
    // Moves the origin from the corner to the view's centre, then scales by the full extent:
    // without a shift, x = 1 lies half a view to the right.
    const Vector2 across =
        Vector2::Scale(point.XY() - Vector2(0.5f, 0.5f) + camera.lensShift, lens.HalfExtentAt(point.z) * 2);
    const Transform& transform = *camera.GetTransform();
    return transform.Position() + transform.Rotation() * Vector3(across, point.z);
}

} // namespace

VELK_REGISTER(Camera) {
    VELK_FIELDS(isMain, orthographic, fieldOfView, orthographicSize, nearClip, farClip, lensShift, viewport,
                cullingMask, depth, clear, backgroundColor, requiresReflection, targetTexture);
}

Handle<Camera> Camera::Main() {
    // With several main cameras the first in the list wins, which is the lowest depth only if
    // `All` has sorted it since the last change.
    const auto found = std::ranges::find_if(cameras, [](const Handle<Camera>& camera) { return camera->isMain; });
    return found != cameras.end() ? *found : nullptr;
}

const std::vector<Handle<Camera>>& Camera::All() {
    const auto depthOf = [](const Handle<Camera>& camera) { return camera->depth; };
    // Depth is a plain field that can change at any time, so the order is checked at each call.
    // The stable sort leaves cameras of equal depth in their present order. The reference returned
    // is to the live list, which changes as cameras are enabled and disabled.
    if (!std::ranges::is_sorted(cameras, {}, depthOf))
        std::ranges::stable_sort(cameras, {}, depthOf);
    return cameras;
}

void Camera::WhenEnabled() {
    cameras.emplace_back(this);
}

void Camera::WhenDisabled() {
    std::erase(cameras, this);
}

Rect Camera::PixelRect() const {
    const Vector2 size = targetTexture ? targetTexture->PixelRect().Size() : Screen::Size();
    const auto toPixels = [&](Vector2 point) {
        return Vector2(Math::Round(point.x * size.x), Math::Round(point.y * size.y));
    };
    // Rounds the edges rather than the size, so viewports that share an edge meet without a gap or
    // an overlap. The far edge is at least one pixel on, which keeps `Aspect` from dividing by
    // zero.
    const Vector2 min = toPixels(viewport.Min());
    return Rect::FromMinMax(min, Vector2::Max(toPixels(viewport.Max()), min + Vector2::One()));
}

int Camera::PixelWidth() const {
    return Math::RoundToInt(PixelRect().width);
}

int Camera::PixelHeight() const {
    return Math::RoundToInt(PixelRect().height);
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.width / pixels.height;
}

Matrix4 Camera::ViewMatrix() const {
    // Undoes the camera's placement in reverse: first the position, then the rotation. The
    // transform's scale has no part in it.
    return Matrix4::Rotate(GetTransform()->Rotation().Inverse()) * Matrix4::Translate(-GetTransform()->Position());
}

Matrix4 Camera::ProjectionMatrix() const {
    // Clip space is two units wide, so one whole view is 2. A shift of 0.5 moves the centre to -1,
    // the viewport's left edge, where `WorldToViewportPoint` puts it as well.
    const Matrix4 shift = Matrix4::Translate(Vector3(lensShift * -2));
    if (!orthographic)
        return shift * Matrix4::Perspective(fieldOfView, Aspect(), nearClip, farClip);
    // Any distance would do, since this view has the same extent at all of them.
    const Vector2 half = HalfExtentAt(0);
    return shift * Matrix4::Orthographic(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vector2 Camera::HalfExtentAt(float distance) const {
    return LensOf(*this).HalfExtentAt(distance);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    return ViewportProjection(*this).WorldToViewportPoint(world);
}

// Copies all it needs, so later changes to the camera do not show. The half height must follow the
// same formula as `LensOf`, or points would not survive the way there and back.
ViewportProjection::ViewportProjection(const Camera& camera)
    : m_InverseRotation(camera.GetTransform()->Rotation().Inverse()),
      m_Right(camera.GetTransform()->Rotation() * Vector3::Right()),
      m_Up(camera.GetTransform()->Rotation() * Vector3::Up()),
      m_Forward(camera.GetTransform()->Rotation() * Vector3::Forward()), m_Position(camera.GetTransform()->Position()),
      m_LensShift(camera.lensShift),
      m_HalfHeight(camera.orthographic ? camera.orthographicSize
                                       : std::tan(camera.fieldOfView * 0.5f * Math::DEG_TO_RAD)),
      m_Aspect(camera.Aspect()), m_Orthographic(camera.orthographic) {}

Vector3 ViewportProjection::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 local = m_InverseRotation * (world - m_Position);
    // Behind a perspective camera the height is negative and x and y come out mirrored, so callers
    // must look at z too.
    const float height = m_Orthographic ? m_HalfHeight : local.z * m_HalfHeight;
    const Vector2 size = Vector2(height * m_Aspect, height) * 2;
    // A point level with a perspective camera has no place in the view; it gets the corner instead
    // of a division by zero.
    if (size.y == 0)
        return {0, 0, local.z};
    return {local.x / size.x + 0.5f - m_LensShift.x, local.y / size.y + 0.5f - m_LensShift.y, local.z};
}

bool ViewportProjection::Contains(const Vector3& world) const {
    const Vector3 offset = world - m_Position;
    // The same z as in `WorldToViewportPoint`, without rotating the whole offset. The negated test
    // below also turns away a z that is not a number.
    const float z = Vector3::Dot(offset, m_Forward);
    if (!(z > 0))
        return false;
    const float height = m_Orthographic ? m_HalfHeight : z * m_HalfHeight;
    if (height == 0)
        return true; // the viewport's corner, as WorldToViewportPoint puts it
    const Vector2 size = Vector2(height * m_Aspect, height) * 2;
    const float x = Vector3::Dot(offset, m_Right) / size.x + 0.5f - m_LensShift.x;
    const float y = Vector3::Dot(offset, m_Up) / size.y + 0.5f - m_LensShift.y;
    return x >= 0 && x <= 1 && y >= 0 && y <= 1;
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& point) const {
    return ViewportToWorld(*this, LensOf(*this), point);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect pixels = PixelRect();
    return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& point) const {
    const Rect pixels = PixelRect();
    return Vector3(pixels.Min() + Vector2::Scale(point.XY(), pixels.Size()), point.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector2 point) const {
    const Lens lens = LensOf(*this);
    // How much the half extent grows per unit of distance. It is zero for an orthographic view, so
    // without a lens shift its rays all run straight ahead.
    const Vector2 spread = lens.HalfExtentAt(1) - lens.HalfExtentAt(0);
    const Vector3 direction(Vector2::Scale(point - Vector2(0.5f, 0.5f) + lensShift, spread * 2), 1);
    return {ViewportToWorld(*this, lens, Vector3(point, nearClip)), GetTransform()->Rotation() * direction};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(Vector3(screen)).XY());
}

void Camera::Render() {
    DrawCamera(*this);
}

} // namespace Engine
