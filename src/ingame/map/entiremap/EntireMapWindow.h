#pragma once

#include "data/quests/QuestEnums.h"
#include "engine/math/Rect.h"
#include "engine/ui/canvas/UIComponent.h"
#include "engine/ui/events/EventHandlers.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Velk {

class EntireMapParameter;
struct TouchInfo;

/// Turns the pointer events over an entire map into drags, zooms and taps. Drags are in canvas units.
class EntireMapTouchHandler : public UIComponent,
                              public IDragHandler,
                              public IEndDragHandler,
                              public IScrollHandler,
                              public IPointerClickHandler {
public:
    void SetEnable(bool enable) { SetEnabled(enable); }

    Action<Vector2> OnWindowClick;
    Action<Vector2> OnWindowDrag;
    /// The relative growth of the zoom asked for: 0.1 for a tenth more.
    Action<float> OnWindowPinch;

    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent&) override {}
    void OnScroll(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
    /// Two fingers moved: their new distance over their distance before, less 1.
    void OnPinch(const TouchInfo& first, const TouchInfo& second);

private:
    VELK_REFLECT(EntireMapTouchHandler);
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    float m_CanvasScale = 1;
};

/// Glides an entire map on after a drag or a zoom, a little less each frame.
class EntireMapWindowMover : public UIComponent {
public:
    static constexpr float STOP_MAGNITUDE_SQR = 1;
    static constexpr float STOP_PINCH_RATE = 0.001f;
    static constexpr float INERTIA_MOVE_RATE = 0.8f;
    static constexpr float INERTIA_SCROLL_RATE = 0.5f;

    void OnDrag(Vector2 vec) { ForceSetMoveVec(vec); }
    void ForceSetMoveVec(Vector2 vec);
    void OnPinch(float delta) { ForceSetZoom(delta); }
    void ForceSetZoom(float delta);
    void OnTap(Vector2 position);
    void SetEnableTouchHandler(bool enable);

    bool IsMoving() const { return m_Moving; }
    bool IsScrolling() const { return m_Scrolling; }

    Action<Vector2> OnWindowTap;
    Action<Vector2> OnWindowMove;
    Action<float> OnWindowZoom;

private:
    VELK_REFLECT(EntireMapWindowMover);
    void WhenCreated() override;
    void UpdateStep() override;

    Handle<EntireMapTouchHandler> m_TouchHandler;
    Vector2 m_MoveVec;
    float m_PinchLengthDelta = 0;
    bool m_Moving = false;
    bool m_Scrolling = false;
};

/// The viewport of an entire map: the part of the map plane in view (x the world's x, y its z) and the zoom, in
/// window units per map unit, both kept to the map. Its content is moved and scaled as one.
class EntireMapWindow : public UIComponent {
public:
    static constexpr float DEFAULT_MAX_ZOOM_VALUE = 3;
    static constexpr float MIN_ZOOM_LIMIT_SIZE = 6;
    static constexpr float DEFAULT_FIELD_ZOOM_RATE = 0.5f;
    static constexpr float DEFAULT_NONFIELD_ZOOM_RATE = 1;
    static constexpr float WINDOW_MARGIN = 80;
    static constexpr int32_t ZOOM_BUTTON_SE = 1000021;

    void Setup(const Ptr<EntireMapParameter>& mapParameter, MapVisualType visualType, bool wholeVisible);
    /// Places the content after a pan or zoom; the window's owner calls it every frame.
    void UpdateWindow();
    void MoveDrawScale(float deltaPinch);
    void MoveDrawRect(Vector2 deltaPos);
    void ForceSetDrawScale(float zoom);
    void ForceSetDrawRect(Vector2 centre);
    void FocusPosition(Vector2 drawPosition, bool interpolate, Action<> moveFinished);
    void ChangeZoomValue(float zoomHorMeter, float speed, bool interpolate, Action<> moveFinished);
    void SetEnableCorrectionDrawPos(bool enable) { m_CanCorrectionDrawPos = enable; }
    void SetEnableTouchHandler(bool enable);
    void SetScaleButton(bool isZoom);
    void OnTapScale();
    void OnTapFieldImage(Vector2 screenPos);
    Vector2 ConvertScreenToWindowPos(Vector2 screenPos) const;
    Vector3 ConvertWindowToFieldPos(Vector2 windowPos) const;

    const Rect& CurrentDrawRect() const { return m_CurrentDrawRect; }
    float ZoomValue() const { return m_ZoomValue; }
    float MinZoomValue() const { return m_MinZoomValue; }
    float MaxZoomValue() const { return m_MaxZoomValue; }
    const Rect& FixedFieldRect() const { return m_FiexedFieldRect; }
    bool IsZoomButton() const { return m_IsZoomButton; }
    const Handle<EntireMapWindowMover>& WindowMover() const { return m_WindowMover; }

    /// Told the map position of a tap on the map.
    Action<Vector3> OnTapField;

private:
    VELK_REFLECT(EntireMapWindow);
    void WhenCreated() override;
    void SetWindowSetting(bool isDungeon, bool wholeVisible, MapVisualType visualType);
    void ApplyZoom(float delta);
    void CentreDrawRect(Vector2 centre);
    Routine MoveFocus(Vector2 from, Vector2 to, Action<> moveFinished);
    Routine MoveZoom(float target, float speed, Action<> moveFinished);

    Handle<RectTransform> m_AllContentsTrans;
    Handle<Image> m_BackgroundImage;
    Ptr<Sprite> m_DayImage;
    Ptr<Sprite> m_NightImage;
    Handle<Image> m_ScaleImage;
    Ptr<Sprite> m_ZoomSptire;
    Ptr<Sprite> m_ShrinkSprite;

    Handle<RectTransform> m_WindowTrans;
    Handle<EntireMapWindowMover> m_WindowMover;
    Rect m_CurrentDrawRect;
    float m_ZoomValue = 0;
    Rect m_FieldRect;
    Rect m_FiexedFieldRect;
    float m_MinZoomValue = 0;
    float m_MaxZoomValue = 0;
    float m_ZoomValueRcp = 0;
    bool m_IsUpdatedRect = false;
    bool m_CanCorrectionDrawPos = true;
    bool m_IsZoomButton = true;
    Vector2 m_EntireMapWindowSize;
    RoutineHandle m_MoveAnimCoroutine;
};

} // namespace Velk
