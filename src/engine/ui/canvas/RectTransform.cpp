/*
 * Places a rectangle inside its parent's rectangle and maps points between screen, world and local
 * space. Most changes end in `Refresh`, which works out the local position and the cached
 * rectangle from the anchors, pivot, anchored position and size delta. When that rectangle
 * differs, `NotifyResized` refreshes the child rectangles, which may carry the change further
 * down, and then tells the UI components, the layout and the canvas pass. The point conversions
 * meet a line with the rectangle's plane.
 */
#include "engine/ui/canvas/RectTransform.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/CanvasPass.h"
#include "engine/ui/canvas/UIComponent.h"
#include "engine/ui/layout/Layout.h"

#include <fmt/format.h>

namespace Engine {

VELK_REGISTER(RectOffset) {
    VELK_FIELDS(left, right, top, bottom);
}

VELK_REGISTER(RectTransform) {
    VELK_FIELDS(m_AnchorMin, m_AnchorMax, m_Pivot, m_AnchoredPosition, m_SizeDelta, m_Anchor, m_At, m_Size, m_Margin);
}

namespace {

/// The anchors of each preset, as a rectangle in the unit square.
constexpr std::array<Rect, 16> PRESET_ANCHORS{{
    // clang-format off
    {0, 1, 0, 0},    {0.5f, 1, 0, 0},    {1, 1, 0, 0},
    {0, 0.5f, 0, 0}, {0.5f, 0.5f, 0, 0}, {1, 0.5f, 0, 0},
    {0, 0, 0, 0},    {0.5f, 0, 0, 0},    {1, 0, 0, 0},
    {0, 1, 1, 0},    {0, 0.5f, 1, 0},    {0, 0, 1, 0},
    {0, 0, 0, 1},    {0.5f, 0, 0, 1},    {1, 0, 0, 1},
    {0, 0, 1, 1},
    // clang-format on
}};

std::array<Vector3, 4> CornersOf(const Rect& rect, const Matrix4& matrix) {
    return {matrix.TransformPoint({rect.XMin(), rect.YMin(), 0}), matrix.TransformPoint({rect.XMin(), rect.YMax(), 0}),
            matrix.TransformPoint({rect.XMax(), rect.YMax(), 0}), matrix.TransformPoint({rect.XMax(), rect.YMin(), 0})};
}

template <class Project>
Rect BoundsOf(const std::array<Vector3, 4>& corners, Project project) {
    // Starts at a corner, because a default rectangle would pull the origin into the bounds.
    Rect bounds(project(corners[0]), {});
    for (const Vector3& corner : corners) {
        bounds = bounds.Union({project(corner), {}});
    }
    return bounds;
}

/// Where a line meets the xy plane of a local space: x and y in that space, and in z how many directions along the
/// line.
std::optional<Vector3> MeetPlane(const Matrix4& localToWorld, const Vector3& origin, const Vector3& direction) {
    // Solves offset + t * direction = x * right + y * up by Cramer's rule. The matrix's z column
    // is not read and nothing is inverted, so a z scale of 0 does not matter.
    const Vector3 right = localToWorld.Column(0).XYZ();
    const Vector3 up = localToWorld.Column(1).XYZ();
    const Vector3 offset = origin - localToWorld.Position();
    const float determinant = Vector3::Dot(Vector3::Cross(right, up), direction);
    // The line runs parallel to the plane, or an x or y scale of 0 has left no plane to meet.
    if (determinant == 0) {
        return std::nullopt;
    }
    // With right (2, 0, 0), up (0, 2, 0), offset (4, 6, -10) and direction (0, 0, 1) the
    // determinant is 4, and the result is (2, 3, 10).
    return Vector3(Vector3::Dot(Vector3::Cross(offset, up), direction),
                   Vector3::Dot(Vector3::Cross(right, offset), direction),
                   -Vector3::Dot(Vector3::Cross(right, up), offset)) /
           determinant;
}

} // namespace

Rect TransformedBounds(const Rect& rect, const Matrix4& matrix) {
    return BoundsOf(CornersOf(rect, matrix), [](const Vector3& corner) { return corner.XY(); });
}

Handle<RectTransform> RectTransform::Of(SceneObject& object) {
    if (RectTransform* existing = TryOf(object)) {
        return existing;
    }
    const Handle<RectTransform> added = object.AddComponent<RectTransform>();
    added->FillParent();
    return added;
}

RectTransform* RectTransform::TryOf(const SceneObject& object) {
    Transform* transform = object.GetTransform().Get();
    return transform && transform->IsRect() ? static_cast<RectTransform*>(transform) : nullptr;
}

void RectTransform::Change(Vector2& field, Vector2 value) {
    // Setting the same value again costs no refresh and sends no notice.
    if (field != value) {
        field = value;
        Refresh();
    }
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min != m_AnchorMin || max != m_AnchorMax) {
        m_AnchorMin = min;
        m_AnchorMax = max;
        Refresh();
    }
}

void RectTransform::SetAnchors(AnchorPreset preset) {
    // The enum's value is the index, so the table must keep the enum's order. TopEdge, for one,
    // gives anchors (0, 1) and (1, 1) and the pivot (0.5, 1).
    const Rect& anchors = PRESET_ANCHORS.at(static_cast<std::size_t>(preset));
    SetAnchors(anchors.Min(), anchors.Max());
    SetPivot(anchors.Center());
}

void RectTransform::SetPivot(Vector2 pivot) {
    Change(m_Pivot, pivot);
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Change(m_AnchoredPosition, position);
}

void RectTransform::SetSizeDelta(Vector2 size) {
    Change(m_SizeDelta, size);
}

void RectTransform::SetLocalPosition(const Vector3& position) {
    // The inverse of what `Refresh` does. Without it the next refresh would move the element back
    // to its old anchored position. The size does not depend on the position, so no refresh is
    // needed here.
    m_AnchoredPosition = position.XY() - AnchorPointIn(ParentArea());
    Transform::SetLocalPosition(position);
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // With anchors that span the parent, a min of (10, 10) and a max of (-10, -10) give a size
    // delta of (-20, -20): 10 less on each side. With a centred pivot the anchored position is
    // then (0, 0).
    m_SizeDelta = max - min;
    m_AnchoredPosition = min + m_SizeDelta * m_Pivot;
    Refresh();
}

void RectTransform::FillParent() {
    m_AnchorMin = Vector2::Zero();
    m_AnchorMax = Vector2::One();
    SetOffsets({}, {});
}

void RectTransform::SetSize(int axis, float size) {
    Vector2 delta = m_SizeDelta;
    // `RectIn` solved for the delta: in a parent 200 wide with anchors 0 and 1, a width of 150
    // needs a delta of -50.
    delta[axis] = size - ParentArea().Size()[axis] * (m_AnchorMax[axis] - m_AnchorMin[axis]);
    SetSizeDelta(delta);
}

Rect RectTransform::GetRect() const {
    // Templates and inactive objects may not hear of every change above them.
    return IsActiveAndEnabled() ? m_Rect : RectIn(ParentArea());
}

Handle<RectTransform> RectTransform::ParentRect() const {
    const Handle<SceneObject> parent = GetSceneObject() ? GetSceneObject()->Parent() : nullptr;
    return parent ? TryOf(*parent) : nullptr;
}

Rect RectTransform::ParentArea() const {
    const Handle<RectTransform> parent = ParentRect();
    // Without a parent rectangle the area is empty, so the anchors have no effect and the size is
    // the size delta alone.
    return parent ? parent->GetRect() : Rect();
}

Rect RectTransform::RectIn(const Rect& parentArea) const {
    const Vector2 size = parentArea.Size() * (m_AnchorMax - m_AnchorMin) + m_SizeDelta;
    // The pivot is the local origin, so a size of (100, 50) with the pivot (0.5, 0) starts at
    // (-50, 0).
    return {-size * m_Pivot, size};
}

Vector2 RectTransform::AnchorPointIn(const Rect& parentArea) const {
    // Between the anchors the pivot picks the point. In a parent from -100 to 100, anchors 0.25
    // and 0.75 give 0 for a pivot of 0.5, and -50 for a pivot of 0.
    return parentArea.Min() + parentArea.Size() * (m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot);
}

void RectTransform::Refresh() {
    if (!GetSceneObject()) {
        return;
    }
    const Rect parentArea = ParentArea();
    const Vector3 position(AnchorPointIn(parentArea) + m_AnchoredPosition, LocalPosition().z);
    if (position != LocalPosition()) {
        // The base version on purpose: the override would derive the anchored position anew from
        // the result. The z of the position is kept.
        Transform::SetLocalPosition(position);
    }
    const Rect rect = RectIn(parentArea);
    if (rect != m_Rect) {
        // Stored before anyone is told, since active children read it through `ParentArea`. A mere
        // move stops short of this, as children are placed relative to the local rectangle.
        m_Rect = rect;
        NotifyResized();
    }
}

void RectTransform::NotifyResized() {
    // By index: a listener may add children and components.
    const Ptr<SceneObject> object = GetSceneObject().Pin();
    // Children come first, so that the components below find them already fitted to the new size.
    for (std::size_t i = 0; i < object->Children().size(); ++i) {
        if (RectTransform* child = TryOf(*object->Children()[i])) {
            child->Refresh();
        }
    }
    for (std::size_t i = 0; i < object->Components().size(); ++i) {
        auto* listener = dynamic_cast<UIComponent*>(object->Components()[i].Get());
        if (listener && listener->IsActiveAndEnabled()) {
            listener->WhenRectResized();
        }
    }
    if (IsActiveAndEnabled()) {
        Layout::MarkOutdated(*object);
    }
    NoticeChange();
}

void RectTransform::NoticeChange() {
    if (const SceneObject* object = GetSceneObject().Get(); object && object->IsActiveInHierarchy()) {
        CanvasPass::I().NoticeChange(*object);
    }
}

void RectTransform::WhenEnabled() {
    // Changes above may have been missed while this was inactive. Layout and canvas pass are told
    // even if the rectangle comes out the same, as the element now takes part again.
    Refresh();
    Layout::MarkOutdated(*GetSceneObject());
    NoticeChange();
}

void RectTransform::WhenDisabled() {
    Layout::MarkOutdated(*GetSceneObject());
    // Already out of play, but what it drew must go.
    if (const SceneObject* object = GetSceneObject().Get()) {
        // Goes to the pass directly, because the member `NoticeChange` drops notices from inactive
        // objects.
        CanvasPass::I().NoticeChange(*object);
    }
}

void RectTransform::WhenParentChanged() {
    // A notice from here now takes another way up.
    m_Parts.noticedPass = 0;
    Refresh();
    NoticeChange();
}

void RectTransform::FieldsWritten() {
    Transform::FieldsWritten();
    // Each shorthand is emptied as it is read, so a later write of other fields does not apply it
    // again. The preset comes first, because the margins below depend on its anchors and pivot.
    if (const auto preset = std::exchange(m_Anchor, std::nullopt)) {
        const Rect& anchors = PRESET_ANCHORS.at(static_cast<std::size_t>(*preset));
        m_AnchorMin = anchors.Min();
        m_AnchorMax = anchors.Max();
        m_Pivot = anchors.Center();
        // A preset without margins counts as having margins of 0, so that its stretching axes fill
        // the parent instead of keeping the old size delta.
        m_Margin = m_Margin.value_or(RectOffset{});
    }
    m_AnchoredPosition = std::exchange(m_At, std::nullopt).value_or(m_AnchoredPosition);
    const std::optional<Vector2> size = std::exchange(m_Size, std::nullopt);
    m_SizeDelta = size.value_or(m_SizeDelta);
    if (const auto margin = std::exchange(m_Margin, std::nullopt)) {
        // Shrinking an empty rectangle yields the offsets themselves: left 10 and right 20 give x
        // 10 and width -30, which with a centred pivot becomes an anchored position of -5.
        const Rect inset = margin->Shrink({});
        for (const int axis : {0, 1}) {
            // Margins apply only where the anchors lie apart, and there they replace both position
            // and size. The other axis keeps what was set above.
            if (m_AnchorMin[axis] != m_AnchorMax[axis]) {
                // A 0 counts as not given, so a size of (0, 40) sets the height of a top edge
                // without a warning.
                if (size && (*size)[axis] != 0) {
                    EngineLog::Warning(
                        fmt::format("A stretching {} takes its length from the parent and the margins, so "
                                    "a size of {} along it is dropped",
                                    axis == 0 ? "width" : "height", (*size)[axis]),
                        GetSceneObject().Get());
                }
                m_SizeDelta[axis] = inset.Size()[axis];
                m_AnchoredPosition[axis] = inset.Min()[axis] + m_SizeDelta[axis] * m_Pivot[axis];
            }
        }
    }
    Refresh();
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    return CornersOf(GetRect(), LocalToWorld());
}

Rect RectTransform::BoundsIn(const RectTransform& space) const {
    // A direct child, such as a scroll view's content, is spared the rounding of a trip through world space.
    if (ParentRect() == &space) {
        return TransformedBounds(GetRect(), Matrix4::Compose(LocalPosition(), LocalRotation(), LocalScale()));
    }
    return BoundsOf(WorldCorners(), [&](const Vector3& corner) { return space.WorldToLocalPoint(corner); });
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screenPoint, const Handle<Camera>& camera) const {
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray(Vector3(screenPoint), Vector3::Forward());
    const std::optional<Vector3> hit = MeetPlane(LocalToWorld(), ray.origin, ray.direction);
    // Without a camera the line starts at z 0 and the rectangle may lie on either side of it. With
    // one, a hit behind the ray's origin does not count.
    return hit && (!camera || hit->z >= 0) ? std::optional(hit->XY()) : std::nullopt;
}

std::optional<Vector3> RectTransform::ScreenToWorld(Vector2 screenPoint, const Handle<Camera>& camera) const {
    const std::optional<Vector2> local = ScreenToLocal(screenPoint, camera);
    return local ? std::optional(TransformPoint(Vector3(*local))) : std::nullopt;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint, const Handle<Camera>& camera,
                                        const RectOffset& padding) const {
    const std::optional<Vector2> local = ScreenToLocal(screenPoint, camera);
    // Negative padding widens the area: -10 on each side accepts points up to 10 units outside the
    // rectangle.
    return local && padding.Shrink(GetRect()).Contains(*local);
}

Vector2 RectTransform::LocalToScreen(Vector2 localPoint, const Handle<Camera>& camera) const {
    return WorldToScreen(TransformPoint(Vector3(localPoint)), camera);
}

Vector2 RectTransform::WorldToLocalPoint(const Vector3& worldPoint) const {
    // A point off the plane is moved onto it along the forward axis, in either direction. Where
    // the two do not meet, the result is the local origin.
    return MeetPlane(LocalToWorld(), worldPoint, Forward()).value_or(Vector3::Zero()).XY();
}

Vector2 RectTransform::WorldToScreen(const Vector3& worldPoint, const Handle<Camera>& camera) {
    return camera ? camera->WorldToScreenPoint(worldPoint).XY() : worldPoint.XY();
}

} // namespace Engine
