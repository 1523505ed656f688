#pragma once

#include "engine/core/Action.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace Engine {

/// `Sky` draws the environment's sky, or the background colour when there is none.
VELK_ENUM(CameraClear, Sky = 1, Color = 2, DepthOnly = 3, Nothing = 4);

class Camera;

/// A camera's mapping from the world to its viewport, taken once for the many points of one frame: the same answers
/// as `Camera::WorldToViewportPoint` while the camera, its transform and the screen stay as they were.
class ViewportProjection {
public:
    explicit ViewportProjection(const Camera& camera);
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    /// The point lies in front of the camera and inside its viewport, edges included: where `WorldToViewportPoint`
    /// gives a z above 0 and an x and y within 0..1. A point behind the camera costs one dot product.
    bool Contains(const Vector3& world) const;

private:
    Quaternion m_InverseRotation;
    /// The camera's axes in the world: the rows of `m_InverseRotation`.
    Vector3 m_Right;
    Vector3 m_Up;
    Vector3 m_Forward;
    Vector3 m_Position;
    Vector2 m_LensShift;
    /// Half the view's height at a distance of 1, or the fixed half height of an orthographic view.
    float m_HalfHeight = 0;
    float m_Aspect = 0;
    bool m_Orthographic = false;
};

/// Looks along its transform's +z, ignoring scale. Viewport points run from (0, 0) at the bottom left to (1, 1), and
/// screen points are pixels from the bottom left; the z of both is the distance in front of the camera.
class Camera : public Component {
public:
    /// The enabled camera with `isMain` set, if any.
    static Handle<Camera> Main();
    /// The enabled cameras by ascending depth.
    static const std::vector<Handle<Camera>>& All();

    /// The part of the target that is drawn to, in pixels.
    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;
    bool SeesLayer(int layer) const { return (static_cast<unsigned>(cullingMask) >> layer & 1u) != 0; }

    /// From the world to the camera's space, in which +z is forward.
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    /// The ray starts on the near plane.
    Ray ViewportPointToRay(Vector2 viewport) const;
    Ray ScreenPointToRay(Vector2 screen) const;

    /// Draws now, enabled or not.
    void Render();

    bool isMain = false;
    bool orthographic = false;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// Half the height of the view.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 1000;
    /// Slides the view sideways without turning it, in whole views.
    Vector2 lensShift;
    Rect viewport{0, 0, 1, 1};
    /// One bit for each layer.
    int cullingMask = -1;
    /// Cameras draw in ascending depth.
    float depth = 0;
    CameraClear clear = CameraClear::Sky;
    Color backgroundColor{0, 0, 0, 0};
    /// Set when a reflecting surface is in view. Stored only: the pipeline draws no planar reflections.
    bool requiresReflection = false;
    /// The screen when absent.
    Ptr<RenderTexture> targetTexture;
    /// Raised in each frame in which the camera is enabled, once it has drawn or would have with a device.
    Action<> onRendered;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    /// Half the size of the view at a distance.
    Vector2 HalfExtentAt(float distance) const;
};

} // namespace Engine
