#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Camera;
class Canvas;
class CanvasGroup;
class Graphic;
class Mask;
class RectMask;

/// Common anchors, each with the pivot at the same place. An "Edge" stretches along that side of the parent, "Row" and
/// "Column" through its middle.
VELK_ENUM(AnchorPreset, TopLeft = 0, Top = 1, TopRight = 2, Left = 3, Center = 4, Right = 5, BottomLeft = 6, Bottom = 7,
          BottomRight = 8, TopEdge = 9, Row = 10, BottomEdge = 11, LeftEdge = 12, Column = 13, RightEdge = 14,
          Fill = 15);

/// Distances inward from the four sides of a rectangle.
struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    float Total(int axis) const { return axis == 0 ? Horizontal() : Vertical(); }
    /// The side from which layouts run: left or top.
    float Leading(int axis) const { return axis == 0 ? left : top; }
    Rect Shrink(const Rect& rect) const {
        return {rect.x + left, rect.y + bottom, rect.width - Horizontal(), rect.height - Vertical()};
    }
    bool operator==(const RectOffset&) const = default;
};

/// The transform of a UI element: a rectangle placed in its parent's rectangle. The anchors are two points of the
/// parent (0 to 1 from its bottom left); the size is the distance between them plus the size delta; the anchored
/// position leads from the anchors to the pivot, which is the local origin. Axis 0 is x and 1 is y.
class RectTransform final : public Transform {
public:
    RectTransform() : Transform(true) {}

    /// The object's rectangle. One that lacks it is given one that fills the parent.
    static Handle<RectTransform> Of(SceneObject& object);
    /// Null for an object with a plain transform.
    static RectTransform* TryOf(const SceneObject& object);

    Vector2 AnchorMin() const { return m_AnchorMin; }
    Vector2 AnchorMax() const { return m_AnchorMax; }
    Vector2 Pivot() const { return m_Pivot; }
    Vector2 AnchoredPosition() const { return m_AnchoredPosition; }
    Vector2 SizeDelta() const { return m_SizeDelta; }
    void SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, m_AnchorMax); }
    void SetAnchorMax(Vector2 anchor) { SetAnchors(m_AnchorMin, anchor); }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetAnchors(AnchorPreset preset);
    void SetPivot(Vector2 pivot);
    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 size);
    void SetLocalPosition(const Vector3& position) override;

    /// From each anchor to the rectangle's corner on that side. Setting one leaves the other corner in place.
    Vector2 OffsetMin() const { return m_AnchoredPosition - m_SizeDelta * m_Pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + m_SizeDelta; }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);
    /// Covers the parent exactly.
    void FillParent();
    /// Sets the size delta so that the rectangle has this size with its present anchors.
    void SetSize(int axis, float size);

    /// In local space.
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    Handle<RectTransform> ParentRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;
    /// The bounds of this rectangle in another's local space.
    Rect BoundsIn(const RectTransform& space) const;

    // The camera is the one through which the canvas is seen: none for a screen canvas, whose world is the screen.
    // These use only the rectangle's plane, so a z scale of 0 does no harm. They fail when the point misses that plane.
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint, const Handle<Camera>& camera) const;
    std::optional<Vector3> ScreenToWorld(Vector2 screenPoint, const Handle<Camera>& camera) const;
    bool ContainsScreenPoint(Vector2 screenPoint, const Handle<Camera>& camera, const RectOffset& padding = {}) const;
    Vector2 LocalToScreen(Vector2 localPoint, const Handle<Camera>& camera) const;
    Vector2 WorldToLocalPoint(const Vector3& worldPoint) const;
    static Vector2 WorldToScreen(const Vector3& worldPoint, const Handle<Camera>& camera);

    void FieldsWritten() override;

    /// What the canvas asks of every object in every frame, kept here by those components so that it need not search.
    struct CanvasParts {
        Handle<Graphic> graphic;
        Handle<Canvas> canvas;
        Handle<CanvasGroup> group;
        Handle<Mask> mask;
        Handle<RectMask> rectMask;
        /// To the root canvas's space, as of the stamp.
        Matrix4 toCanvas;
        std::uint64_t toCanvasStamp = 0;
        /// The canvas pass that a notice of change from here or below has already been sent on to.
        std::uint64_t noticedPass = 0;
    };
    CanvasParts& Parts() { return m_Parts; }

protected:
    void WhenCreated() override { Refresh(); }
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenParentChanged() override;
    void WhenChildrenChanged() override { NoticeChange(); }
    void WhenWorldPoseChanged() override { NoticeChange(); }

private:
    VELK_REFLECT(RectTransform);

    Rect ParentArea() const;
    Rect RectIn(const Rect& parentArea) const;
    Vector2 AnchorPointIn(const Rect& parentArea) const;
    void Change(Vector2& field, Vector2 value);
    void Refresh();
    void NotifyResized();
    /// Tells the canvas pass, unless the object is not in play.
    void NoticeChange();

    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_AnchoredPosition;
    Vector2 m_SizeDelta{100, 100};

    // Shorthands for layout files, turned into the fields above as soon as they are written.
    std::optional<AnchorPreset> m_Anchor;
    std::optional<Vector2> m_At;
    std::optional<Vector2> m_Size;
    std::optional<RectOffset> m_Margin;

    Rect m_Rect{-50, -50, 100, 100};
    CanvasParts m_Parts;
};

/// The bounds of a rectangle's corners after a transformation, seen along z.
Rect TransformedBounds(const Rect& rect, const Matrix4& matrix);

} // namespace Engine
