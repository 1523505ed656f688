#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/canvas/UIComponent.h"
#include "framework/binding/binders/Binder.h"

namespace Engine {
class RectTransform;
}

namespace Velk {

class IWorldPositionProvider;

/// Which edges of the frame pushed an element back inside.
VELK_ENUM(UIFitFlag, None = 0, Top = 1, Bottom = 2, Left = 4, Right = 8);
VELK_FLAGS(UIFitFlag);

/// Keeps a HUD element over a point of the world each frame, optionally confined to a frame on the screen, and tells
/// when the point leaves the frame or goes behind the camera.
class UIWorldPosition : public UIComponent {
public:
    /// A point's place to project: unchanged in front of the near plane, moved 0.1 in front of it when between the
    /// camera and that plane, and laid onto that plane in its own direction when behind the camera (`behind` set).
    static Vector3 ProjectablePoint(Vector3 point, Vector3 cameraPosition, Vector3 forward, float nearClip,
                                    bool& behind);
    /// Moves `position` so that an element of that size and pivot lies inside the frame, around the frame's pivot;
    /// the top and the right edge win for an element larger than the frame.
    static UIFitFlag FitFrame(Vector2 frameSize, Vector2 framePivot, Vector2 size, Vector2 pivot, Vector2& position);

    void SetWorldPositionProvider(Ptr<IWorldPositionProvider> provider);
    void SetArea(Handle<RectTransform> area, bool fitArea);
    bool IsOutOfArea() const { return m_IsOutOfArea; }
    bool IsBackSide() const { return m_IsBackSide; }
    UIFitFlag FitFlag() const { return m_FitFlag; }

    Action<bool> OnOutOfArea;
    Action<UIFitFlag> OnChangeFitFlag;
    Action<bool> OnBackSide;

private:
    VELK_REFLECT(UIWorldPosition);
    void WhenCreated() override;
    void WhenEnabled() override;
    void AfterFrameStep() override;
    void Refresh();
    void SetOutOfArea(bool out);
    void SetBackSide(bool behind);
    void SetFitFlag(UIFitFlag flag);

    Handle<RectTransform> m_Area;
    bool m_FitArea = false;
    Handle<RectTransform> m_Rect;
    Ptr<IWorldPositionProvider> m_WorldPositionProvider;
    bool m_IsOutOfArea = false;
    UIFitFlag m_FitFlag = UIFitFlag::None;
    bool m_IsBackSide = false;
};

/// What point an anchor follows.
namespace UIWorldPositionExtensions {
void SetTransform(const Handle<UIWorldPosition>& anchor, const Handle<Transform>& target);
void SetTransform(const Handle<UIWorldPosition>& anchor, const Handle<Transform>& target, Vector3 offset);
void SetFixedPosition(const Handle<UIWorldPosition>& anchor, Vector3 point);
} // namespace UIWorldPositionExtensions

/// Lets a view model set the followed point by path: a transform to follow, or a point in the world.
class UIWorldPositionTargetBinder final : public DataBinding::BinderBase {
private:
    VELK_REFLECT(UIWorldPositionTargetBinder);
    void OnAwake() override;
    void OnValueChanged(const Value& value) override;

    Handle<UIWorldPosition> m_WorldPosition;
};

} // namespace Velk
