/*
 * Places a HUD element over a world point: a provider supplies the point, the main camera projects
 * it, and the result becomes the element's anchored position. Refresh does this on enabling and
 * after each frame step, and returns early while the provider, rect, camera manager or camera is
 * missing, leaving position and states as they were. With an area set, ProjectablePoint first
 * makes the point fit to project and FitFrame then measures the element against the area. The
 * extension functions and the binder just swap the provider, so a new target shows at the next
 * Refresh.
 */
#include "ingame/hud/UIWorldPosition.h"

#include "actors/character/WorldPositionProviders.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {

VELK_REGISTER(UIWorldPosition) {
    VELK_FIELDS(m_Area, m_FitArea);
}

VELK_REGISTER(UIWorldPositionTargetBinder) {}

namespace {

/// How far in front of the near plane a point too close or behind is placed.
constexpr float IN_FRONT_OF_NEAR = 0.1f;

} // namespace

// The rules

Vector3 UIWorldPosition::ProjectablePoint(Vector3 point, Vector3 cameraPosition, Vector3 forward, float nearClip,
                                          bool& behind) {
    // Depth is measured from the near plane, not from the camera, so the camera itself sits at
    // -nearClip.
    const Vector3 nearPoint = cameraPosition + forward * nearClip;
    const float depth = Vector3::Dot(forward, point - nearPoint);
    behind = false;
    if (depth > 0)
        return point;
    // Here the point lies between camera and near plane, and sliding it along forward keeps its
    // sideways offset. With nearClip 0.3 and a point 0.1 ahead of the camera, depth is -0.2, so it
    // moves 0.3 forward and ends 0.1 past the plane.
    if (depth > -nearClip)
        return point - forward * (depth - IN_FRONT_OF_NEAR);
    behind = true;
    // Behind the camera the distance is dropped and the unit direction kept, then its forward part
    // is replaced by 0.1. A point 3 to the right and 4 behind the plane's centre has direction 0.6
    // right and 0.8 back, and ends 0.6 right and 0.1 in front.
    const Vector3 direction = (point - nearPoint).Normalized();
    return nearPoint + direction + forward * (IN_FRONT_OF_NEAR - Vector3::Dot(forward, direction));
}

UIFitFlag UIWorldPosition::FitFrame(Vector2 frameSize, Vector2 framePivot, Vector2 size, Vector2 pivot,
                                    Vector2& position) {
    // Edges are relative to the frame's pivot, the origin that position uses too: a width of 200
    // with pivot 0.5 runs from -100 to 100.
    const Vector2 frameMin{-framePivot.x * frameSize.x, -framePivot.y * frameSize.y};
    const Vector2 frameMax{(1 - framePivot.x) * frameSize.x, (1 - framePivot.y) * frameSize.y};
    UIFitFlag flags = UIFitFlag::None;
    const float top = position.y + (1 - pivot.y) * size.y;
    const float bottom = position.y - pivot.y * size.y;
    if (top > frameMax.y) {
        position.y -= top - frameMax.y;
        flags = flags | UIFitFlag::Top;
    } else if (bottom < frameMin.y) {
        position.y += frameMin.y - bottom;
        flags = flags | UIFitFlag::Bottom;
    }
    const float right = position.x + (1 - pivot.x) * size.x;
    const float left = position.x - pivot.x * size.x;
    // An element 40 wide with pivot 0.5 at x = 90 reaches 110 in a frame ending at 100, so it
    // moves to 80 and reports Right. Touching an edge exactly sets no flag.
    if (right > frameMax.x) {
        position.x -= right - frameMax.x;
        flags = flags | UIFitFlag::Right;
    } else if (left < frameMin.x) {
        position.x += frameMin.x - left;
        flags = flags | UIFitFlag::Left;
    }
    return flags;
}

// The anchor

void UIWorldPosition::WhenCreated() {
    m_Rect = GetSceneObject()->GetComponent<RectTransform>();
}

void UIWorldPosition::WhenEnabled() {
    Refresh();
}

void UIWorldPosition::AfterFrameStep() {
    Refresh();
}

// An empty provider stops the updates and leaves the element where it was last placed.
void UIWorldPosition::SetWorldPositionProvider(Ptr<IWorldPositionProvider> provider) {
    m_WorldPositionProvider = std::move(provider);
}

void UIWorldPosition::SetArea(Handle<RectTransform> area, bool fitArea) {
    m_Area = std::move(area);
    m_FitArea = fitArea;
}

void UIWorldPosition::Refresh() {
    const Ptr<IWorldPositionProvider> provider = m_WorldPositionProvider;
    if (!provider || !provider->IsValid() || !m_Rect || !CameraManager::IsValid())
        return;
    const Handle<Camera> camera = FindMainCamera();
    if (!camera)
        return;
    const Vector3 point = provider->Position();
    const Vector3 cameraPosition = camera->GetTransform()->Position();
    const Vector3 forward = camera->GetTransform()->Forward();
    if (!m_Area) {
        // Without an area the test is made against the camera's position, and a point behind it
        // leaves the last anchored position in place; both states then report the same thing.
        const bool inFront = Vector3::Dot(forward, point - cameraPosition) > 0;
        if (inFront)
            m_Rect->SetAnchoredPosition(CameraManager::I()->WorldToUIScreenPosition_Scene(point));
        SetOutOfArea(!inFront);
        SetBackSide(!inFront);
        return;
    }
    bool behind = false;
    const Vector3 projectable = ProjectablePoint(point, cameraPosition, forward, camera->nearClip, behind);
    Vector2 position = CameraManager::I()->WorldToUIScreenPosition(m_Area, projectable);
    // The fit is worked out on a copy, since its flags are needed even when the element is not to
    // be moved inside.
    Vector2 fitted = position;
    const UIFitFlag flags = FitFrame(m_Area->Size(), m_Area->Pivot(), m_Rect->Size(), m_Rect->Pivot(), fitted);
    // Fitting reports through the edge flags, the unfitted mode through the out-of-area state;
    // neither mode touches the other's.
    if (m_FitArea) {
        m_Rect->SetAnchoredPosition(fitted);
        SetFitFlag(flags);
    } else {
        m_Rect->SetAnchoredPosition(position);
        SetOutOfArea(flags != UIFitFlag::None);
    }
    SetBackSide(behind);
}

void UIWorldPosition::SetOutOfArea(bool out) {
    // The new state is stored before the event is raised, so a handler that reads the getter sees
    // the new value, and an unchanged state raises nothing. The two setters below work alike.
    if (std::exchange(m_IsOutOfArea, out) != out)
        OnOutOfArea(out);
}

void UIWorldPosition::SetBackSide(bool behind) {
    if (std::exchange(m_IsBackSide, behind) != behind)
        OnBackSide(behind);
}

void UIWorldPosition::SetFitFlag(UIFitFlag flag) {
    if (std::exchange(m_FitFlag, flag) != flag)
        OnChangeFitFlag(flag);
}

// What it follows

void UIWorldPositionExtensions::SetTransform(const Handle<UIWorldPosition>& anchor, const Handle<Transform>& target) {
    if (anchor)
        anchor->SetWorldPositionProvider(Make<TransformWorldPositionProvider>(target));
}

void UIWorldPositionExtensions::SetTransform(const Handle<UIWorldPosition>& anchor, const Handle<Transform>& target,
                                             Vector3 offset) {
    if (anchor)
        anchor->SetWorldPositionProvider(Make<TransformOffsetWorldPositionProvider>(target, offset));
}

void UIWorldPositionExtensions::SetFixedPosition(const Handle<UIWorldPosition>& anchor, Vector3 point) {
    if (anchor)
        anchor->SetWorldPositionProvider(Make<FixedPositionWorldPositionProvider>(point));
}

void UIWorldPositionTargetBinder::OnAwake() {
    m_WorldPosition = GetSceneObject()->GetComponent<UIWorldPosition>();
}

void UIWorldPositionTargetBinder::OnValueChanged(const Value& value) {
    // A transform is tried first, then a point; a value that gives neither keeps the previous
    // provider.
    if (const Handle<Transform> transform = value.AsOr<Handle<Transform>>(nullptr))
        UIWorldPositionExtensions::SetTransform(m_WorldPosition, transform);
    else if (const auto* point = value.TryGet<Vector3>())
        UIWorldPositionExtensions::SetFixedPosition(m_WorldPosition, *point);
}

} // namespace Velk
