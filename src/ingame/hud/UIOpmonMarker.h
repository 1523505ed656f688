#pragma once

#include "engine/math/Color.h"
#include "engine/render/ViewWatch.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Canvas;
class Image;
class RectTransform;
} // namespace Engine

namespace Velk {

class Character;

/// The screen marker over one companion monster. It fades in as the companion moves away from the camera and is not
/// drawn while the companion is behind it or out of sight. A marker without a target is inactive and free for another.
/// It projects its companion again only when the companion or the camera has moved.
class UIOpmonMarker : public Component {
public:
    /// Squared distances from the camera: transparent up to the offset, opaque from the offset plus the fade.
    static constexpr float FadeDistance = 12.25f;
    static constexpr float FadeOffset = 6.0f;

    /// The marker's object is active exactly while it has a target.
    void SetTarget(const Handle<Character>& target);
    bool TargetIs(const Handle<Character>& target) const { return m_Target == target; }
    const Handle<Character>& Target() const { return m_Target; }

    /// The alpha at that squared distance from the camera; above 1 farther out.
    static float AlphaAt(float squaredDistance) { return std::max(0.f, (squaredDistance - FadeOffset) / FadeDistance); }

private:
    VELK_REFLECT(UIOpmonMarker);
    void WhenCreated() override;
    void AfterFrameStep() override;
    /// Fades and places the marker for its companion at that point; false when the point is behind the camera.
    bool Place(Vector3 point);

    Handle<Image> m_Marker;
    Handle<RectTransform> m_RectTransform;
    Handle<RectTransform> m_Parent;
    Handle<Canvas> m_Canvas;
    Handle<Character> m_Target;
    Handle<Camera> m_MainCamera;
    Color m_Color = Color::White();
    /// What the marker was last placed for.
    ViewWatch m_View;
    std::optional<Vector3> m_PlacedAt;
    bool m_IsInFront = false;
};

} // namespace Velk
