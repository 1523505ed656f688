/*
 * Turns touches on an entire map into a pan and zoom of its content. The touch handler converts
 * raw input into drags, pinches and taps, the mover repeats drags and pinches with fading
 * strength, and the window applies them to its draw rectangle and zoom. Changes only mark the
 * rectangle as updated; UpdateWindow then keeps it within the map and places the content. Setup
 * has to run first, because it measures the window and sets the zoom limits that the later steps
 * rely on.
 */
#include "ingame/map/entiremap/EntireMapWindow.h"

#include "app/input/InputManager.h"
#include "app/input/TouchInfo.h"
#include "app/systemui/UIManager.h"
#include "engine/core/Clock.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/events/PointerEvent.h"
#include "engine/ui/graphics/Image.h"
#include "engine/window/Screen.h"
#include "ingame/map/entiremap/EntireMapParameter.h"
#include "ingame/map/minimap/MiniMapAreaData.h"
#include "ingame/map/minimap/MiniMapIconData.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {
namespace {

constexpr float SCROLL_ZOOM_RATE = 0.01f;
constexpr float ZOOM_BUTTON_PINCH = 0.5f;
constexpr float OPENING_EASE_OUT_PINCH = -0.1f;
// Compared with a squared length, so it stands for a move of 0.00001.
constexpr float SMALLEST_MOVE_SQR = 1e-10f;
constexpr float FOCUS_EASE_RATE = 0.8f;
constexpr float FOCUS_EASE_END = 0.01f;

} // namespace

VELK_REGISTER(EntireMapTouchHandler) {}

VELK_REGISTER(EntireMapWindowMover) {
    VELK_FIELDS(m_TouchHandler);
}

VELK_REGISTER(EntireMapWindow) {
    VELK_FIELDS(m_AllContentsTrans, m_BackgroundImage, m_DayImage, m_NightImage, m_ScaleImage, m_ZoomSptire,
                m_ShrinkSprite);
    VELK_METHODS(OnTapScale);
}

// Touch handler

void EntireMapTouchHandler::WhenCreated() {
    const Handle<CanvasScaler> scaler = GetSceneObject()->GetComponentInParent<CanvasScaler>();
    const float canvasWidth = scaler ? scaler->GetRectTransform()->SizeDelta().x : 0;
    // Holds half the canvas units per screen pixel; MoveDrawRect doubles the result again. With a
    // canvas 1920 wide on a 960 pixel screen the scale is 1, so a 10 pixel drag arrives as 10 and
    // moves the content 20 canvas units. A missing or empty canvas falls back to 1.
    m_CanvasScale = canvasWidth > 0 && Screen::Width() > 0 ? canvasWidth * 0.5f / Screen::Width() : 1;
}

void EntireMapTouchHandler::WhenEnabled() {
    // Pinches come from the input manager and not through a pointer interface, so the subscription
    // has to follow the enabled state; otherwise a disabled handler would go on zooming.
    InputManager::onPinch.Add(
        this, [this](const TouchInfo& first, const TouchInfo& second, float) { OnPinch(first, second); });
}

void EntireMapTouchHandler::WhenDisabled() {
    InputManager::onPinch.RemoveAll(this);
}

void EntireMapTouchHandler::OnDrag(PointerEvent& event) {
    if (OnWindowDrag.Count() > 0)
        OnWindowDrag(event.delta * m_CanvasScale);
}

void EntireMapTouchHandler::OnScroll(PointerEvent& event) {
    if (OnWindowPinch.Count() > 0)
        OnWindowPinch(event.scrollDelta.y * SCROLL_ZOOM_RATE);
}

void EntireMapTouchHandler::OnPinch(const TouchInfo& first, const TouchInfo& second) {
    // Taking each finger's delta off its position gives the earlier distance. Fingers going from
    // 100 to 110 apart yield 0.1. A zero distance is dropped, as it cannot be divided by.
    const float before = Vector2::Distance(first.position - first.delta, second.position - second.delta);
    if (before <= 0 || OnWindowPinch.Count() == 0)
        return;
    OnWindowPinch(Vector2::Distance(first.position, second.position) / before - 1);
}

void EntireMapTouchHandler::OnPointerClick(PointerEvent& event) {
    if (!event.dragging && OnWindowClick.Count() > 0)
        OnWindowClick(event.position);
}

// Mover

void EntireMapWindowMover::WhenCreated() {
    if (!m_TouchHandler)
        return;
    m_TouchHandler->OnWindowDrag.Add(this, &EntireMapWindowMover::OnDrag);
    m_TouchHandler->OnWindowPinch.Add(this, &EntireMapWindowMover::OnPinch);
    m_TouchHandler->OnWindowClick.Add(this, &EntireMapWindowMover::OnTap);
}

// A new vector replaces the remaining glide and does not add to it, so the map keeps pace with the
// finger.
void EntireMapWindowMover::ForceSetMoveVec(Vector2 vec) {
    m_MoveVec = vec;
    m_Moving = true;
}

void EntireMapWindowMover::ForceSetZoom(float delta) {
    m_PinchLengthDelta = delta;
    m_Scrolling = true;
}

void EntireMapWindowMover::OnTap(Vector2 position) {
    if (OnWindowTap.Count() > 0)
        OnWindowTap(position);
}

void EntireMapWindowMover::SetEnableTouchHandler(bool enable) {
    if (m_TouchHandler)
        m_TouchHandler->SetEnable(enable);
}

// Each step applies the current amount before shrinking it, so even a value under the stop
// threshold takes effect once. A pan keeps 80% of its speed per step and a zoom 50%, counted in
// steps and not in seconds.
void EntireMapWindowMover::UpdateStep() {
    if (m_Moving) {
        // The view moves against the drag, which makes the content follow the finger.
        OnWindowMove(-m_MoveVec);
        if (m_MoveVec.SqrMagnitude() > STOP_MAGNITUDE_SQR) {
            m_MoveVec *= INERTIA_MOVE_RATE;
        } else {
            m_MoveVec = {};
            m_Moving = false;
        }
    }
    if (m_Scrolling) {
        OnWindowZoom(m_PinchLengthDelta);
        if (std::abs(m_PinchLengthDelta) > STOP_PINCH_RATE) {
            m_PinchLengthDelta *= INERTIA_SCROLL_RATE;
        } else {
            m_PinchLengthDelta = 0;
            m_Scrolling = false;
        }
    }
}

// Window

void EntireMapWindow::WhenCreated() {
    m_WindowTrans = GetRectTransform();
    m_WindowMover = GetComponent<EntireMapWindowMover>();
    if (!m_WindowMover)
        return;
    m_WindowMover->OnWindowMove.Add(this, &EntireMapWindow::MoveDrawRect);
    m_WindowMover->OnWindowZoom.Add(this, &EntireMapWindow::MoveDrawScale);
    m_WindowMover->OnWindowTap.Add(this, &EntireMapWindow::OnTapFieldImage);
}

// The order matters: the limits must exist before the zoom is clamped, and the zoom must size the
// draw rectangle before it is centred. A null parameter gives an empty field with a zoom of 0.
void EntireMapWindow::Setup(const Ptr<EntireMapParameter>& mapParameter, MapVisualType visualType, bool wholeVisible) {
    m_CurrentDrawRect = {};
    m_FieldRect = mapParameter && mapParameter->ImageData() ? mapParameter->ImageData()->CurrentFieldRect() : Rect();
    const bool isDungeon = mapParameter && mapParameter->MapType() == MapType::Dungeon;
    SetWindowSetting(isDungeon, wholeVisible, visualType);
    if (mapParameter && mapParameter->IsMiniMapReference()) {
        m_ZoomValue = std::max(isDungeon ? DEFAULT_NONFIELD_ZOOM_RATE : DEFAULT_FIELD_ZOOM_RATE, m_MinZoomValue);
        // The smallest positive delta gets past ApplyZoom's zero check yet leaves the zoom as it
        // is, so the call just clamps it and resizes the rectangle.
        ApplyZoom(std::numeric_limits<float>::denorm_min());
        const Ptr<MapIconInfo> player = mapParameter->IconData() ? mapParameter->IconData()->PlayerIcon : nullptr;
        CentreDrawRect(player ? player->CurrentDrawPosition() : Vector2());
        // Eases out from the opening zoom over the next steps: 0.9, 0.95, 0.975 and so on multiply
        // to about 0.81, so 0.5 settles near 0.41 unless the minimum stops it first.
        if (m_WindowMover)
            m_WindowMover->ForceSetZoom(OPENING_EASE_OUT_PINCH);
    } else {
        m_ZoomValue = m_MinZoomValue;
        ApplyZoom(std::numeric_limits<float>::denorm_min());
        CentreDrawRect({});
    }
    // Clamping above may have changed the button, so it is set again to offer zooming in.
    SetScaleButton(true);
    m_IsUpdatedRect = true;
    UpdateWindow();
}

void EntireMapWindow::SetWindowSetting(bool isDungeon, bool wholeVisible, MapVisualType visualType) {
    m_EntireMapWindowSize = m_WindowTrans ? m_WindowTrans->Size() : Vector2();
    Vector2 clamp = m_FieldRect.Size();
    if ((isDungeon || wholeVisible) && clamp.x > 0 && clamp.y > 0 && m_EntireMapWindowSize.y > 0) {
        // Compares the window's aspect with the field's and grows the shorter side to match. For a
        // 1600 by 800 window, a 100 by 100 field has a ratio of 2 and becomes 200 by 100; a 300 by
        // 100 field has a ratio of 2/3 and becomes 300 by 150.
        const float ratio = (m_EntireMapWindowSize.x * clamp.y) / (clamp.x * m_EntireMapWindowSize.y);
        if (ratio > 1)
            clamp.x *= ratio;
        else
            clamp.y /= ratio;
    }
    const Vector2 centre = m_FieldRect.Center();
    m_FiexedFieldRect = Rect(centre - clamp / 2, clamp);
    // An empty map leaves the bounds at zero rather than dividing by nothing.
    m_MinZoomValue = clamp.x > 0 && clamp.y > 0 ? std::max((m_EntireMapWindowSize.x - WINDOW_MARGIN * 2) / clamp.x,
                                                           (m_EntireMapWindowSize.y - WINDOW_MARGIN * 2) / clamp.y)
                                                : 0;
    // Caps the minimum zoom at 6 and enlarges the bounds to compensate. With a 1600 by 800 window
    // and bounds of 200 by 100, the minimum is 1440 / 200 = 7.2; it drops to 6 and the bounds grow
    // by 1.2 to 240 by 120, so the view still fits inside them with its margin.
    if (m_MinZoomValue != 0 && wholeVisible) {
        const float bounded = std::min(m_MinZoomValue, MIN_ZOOM_LIMIT_SIZE);
        const Vector2 grown = m_FiexedFieldRect.Size() * (m_MinZoomValue / bounded);
        m_FiexedFieldRect = Rect(centre - grown / 2, grown);
        m_MinZoomValue = bounded;
    }
    // Leaves at least 1 between the limits even when a small map has a high minimum.
    m_MaxZoomValue = std::max(DEFAULT_MAX_ZOOM_VALUE, m_MinZoomValue + 1);
    if (m_BackgroundImage)
        m_BackgroundImage->SetSprite(visualType == MapVisualType::Night ? m_NightImage : m_DayImage);
}

// Zooms by a factor around the centre of the view: a delta of 0.1 turns 2 into 2.2. Going past a
// limit stops there and flips the button to the other direction.
void EntireMapWindow::ApplyZoom(float delta) {
    if (delta == 0)
        return;
    m_ZoomValue *= 1 + delta;
    if (m_ZoomValue < m_MinZoomValue) {
        m_ZoomValue = m_MinZoomValue;
        SetScaleButton(true);
    } else if (m_ZoomValue > m_MaxZoomValue) {
        m_ZoomValue = m_MaxZoomValue;
        SetScaleButton(false);
    }
    m_ZoomValueRcp = m_ZoomValue != 0 ? 1 / m_ZoomValue : 0;
    const Vector2 centre = m_CurrentDrawRect.Center();
    const Vector2 size = m_EntireMapWindowSize * m_ZoomValueRcp;
    m_CurrentDrawRect = Rect(centre - size / 2, size);
    m_IsUpdatedRect = true;
}

void EntireMapWindow::MoveDrawScale(float deltaPinch) {
    ApplyZoom(deltaPinch);
}

// Goes through ApplyZoom so that a forced zoom also obeys the limits and resizes the view.
void EntireMapWindow::ForceSetDrawScale(float zoom) {
    m_ZoomValue = zoom;
    ApplyZoom(std::numeric_limits<float>::denorm_min());
}

void EntireMapWindow::CentreDrawRect(Vector2 centre) {
    m_CurrentDrawRect = Rect(centre - m_CurrentDrawRect.Size() / 2, m_CurrentDrawRect.Size());
    m_IsUpdatedRect = true;
}

void EntireMapWindow::ForceSetDrawRect(Vector2 centre) {
    CentreDrawRect(centre);
}

void EntireMapWindow::MoveDrawRect(Vector2 deltaPos) {
    if (deltaPos.SqrMagnitude() < SMALLEST_MOVE_SQR)
        return;
    // The reciprocal turns window units into map units, and the 2 makes up for the half in the
    // touch handler's scale.
    CentreDrawRect(m_CurrentDrawRect.Center() + deltaPos * m_ZoomValueRcp * 2);
}

void EntireMapWindow::UpdateWindow() {
    if (!m_IsUpdatedRect)
        return;
    // Pans and zooms may leave the rectangle outside the map until this point. The margin is fixed
    // in window units, so it covers fewer map units as the zoom grows: 80 is 40 units at a zoom of
    // 2.
    if (m_CanCorrectionDrawPos && m_ZoomValue > 0) {
        const float margin = WINDOW_MARGIN / m_ZoomValue;
        const Vector2 min = m_FiexedFieldRect.Min() - Vector2(margin, margin);
        const Vector2 max = m_FiexedFieldRect.Max() + Vector2(margin, margin);
        Rect& draw = m_CurrentDrawRect;
        if (draw.x < min.x)
            draw.x = min.x;
        else if (draw.XMax() > max.x)
            draw.x = max.x - draw.width;
        if (draw.y < min.y)
            draw.y = min.y;
        else if (draw.YMax() > max.y)
            draw.y = max.y - draw.height;
    }
    if (m_AllContentsTrans) {
        const Vector2 centre = m_CurrentDrawRect.Center();
        // Brings the map point at the view's centre to the window's origin. The offset is scaled
        // because the content is: a centre of (10, 5) at a zoom of 2 puts the content at (-20,
        // -10).
        m_AllContentsTrans->SetLocalPosition({-centre.x * m_ZoomValue, -centre.y * m_ZoomValue, 0});
        m_AllContentsTrans->SetLocalScale({m_ZoomValue, m_ZoomValue, 1});
    }
    m_IsUpdatedRect = false;
}

void EntireMapWindow::FocusPosition(Vector2 drawPosition, bool interpolate, Action<> moveFinished) {
    // Two glides at once would pull the centre to different places, so the running one is stopped
    // first.
    m_MoveAnimCoroutine.Stop();
    m_MoveAnimCoroutine = {};
    if (!interpolate) {
        CentreDrawRect(drawPosition);
        moveFinished();
        return;
    }
    m_MoveAnimCoroutine = StartRoutine(MoveFocus(m_CurrentDrawRect.Center(), drawPosition, std::move(moveFinished)));
}

// The rate is the share of the way still to go: 0.8, 0.64 and so on. After 20 eased frames it
// falls below 0.01 and the view lands exactly on the target.
Routine EntireMapWindow::MoveFocus(Vector2 from, Vector2 to, Action<> moveFinished) {
    float rate = 1;
    while (true) {
        rate *= FOCUS_EASE_RATE;
        if (rate <= FOCUS_EASE_END)
            break;
        CentreDrawRect(from + (to - from) * (1 - rate));
        co_await NextFrame();
    }
    CentreDrawRect(to);
    moveFinished();
}

void EntireMapWindow::ChangeZoomValue(float zoomHorMeter, float speed, bool interpolate, Action<> moveFinished) {
    // A width of zero or less is ignored, and moveFinished is not called.
    if (zoomHorMeter <= 0)
        return;
    // A window 1600 wide that should show 400 map units needs a zoom of 4.
    const float target = m_EntireMapWindowSize.x / zoomHorMeter;
    if (!interpolate) {
        ForceSetDrawScale(target);
        moveFinished();
        return;
    }
    StartRoutine(MoveZoom(target, speed, std::move(moveFinished)));
}

// Unlike MoveFocus this runs on time, with speed in zoom units per second. The last call uses the
// full distance, so a long frame cannot overshoot the target.
Routine EntireMapWindow::MoveZoom(float target, float speed, Action<> moveFinished) {
    const float start = m_ZoomValue;
    const float distance = std::abs(target - start);
    const float direction = target > start ? 1.0f : -1.0f;
    float travelled = 0;
    while (true) {
        travelled += speed * Clock::DeltaTime();
        if (travelled >= distance)
            break;
        ForceSetDrawScale(start + travelled * direction);
        co_await NextFrame();
    }
    ForceSetDrawScale(start + distance * direction);
    moveFinished();
}

void EntireMapWindow::SetEnableTouchHandler(bool enable) {
    if (m_WindowMover)
        m_WindowMover->SetEnableTouchHandler(enable);
}

void EntireMapWindow::SetScaleButton(bool isZoom) {
    m_IsZoomButton = isZoom;
    if (m_ScaleImage)
        m_ScaleImage->SetSprite(isZoom ? m_ZoomSptire : m_ShrinkSprite);
}

// The mover halves the 0.5 on each step, so one tap zooms in by about 2.4 times in all, or out to
// about 0.29, within the limits.
void EntireMapWindow::OnTapScale() {
    SoundManager::PlaySEforUX(ZOOM_BUTTON_SE);
    if (m_WindowMover)
        m_WindowMover->ForceSetZoom(m_IsZoomButton ? ZOOM_BUTTON_PINCH : -ZOOM_BUTTON_PINCH);
}

Vector2 EntireMapWindow::ConvertScreenToWindowPos(Vector2 screenPos) const {
    if (!m_WindowTrans)
        return {};
    const Handle<Camera> camera = UIManager::IsValid() ? UIManager::I()->GetCamera() : nullptr;
    // A point that cannot be converted counts as the window's origin.
    return m_WindowTrans->ScreenToLocal(screenPos, camera).value_or(Vector2());
}

// Reverses the placement done in UpdateWindow, with the window's y becoming the world's z. At a
// zoom of 2 around (10, 5), the window point (20, 0) gives (20, 0, 5).
Vector3 EntireMapWindow::ConvertWindowToFieldPos(Vector2 windowPos) const {
    const Vector2 centre = m_CurrentDrawRect.Center();
    return {windowPos.x * m_ZoomValueRcp + centre.x, 0, windowPos.y * m_ZoomValueRcp + centre.y};
}

void EntireMapWindow::OnTapFieldImage(Vector2 screenPos) {
    if (OnTapField.Count() == 0)
        return;
    OnTapField(ConvertWindowToFieldPos(ConvertScreenToWindowPos(screenPos)));
}

} // namespace Velk
