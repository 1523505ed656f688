/*
 * Places and animates the markers laid over an entire map. The focus controller passes one map
 * position both to its icon and to the window, so the marker and the view head for the same spot.
 * The icon and the cursor animator advance a sine phase each step. The cursor follows either a
 * drag or its own routine, and m_IsAnimating shuts out input while the routine runs.
 */
#include "ingame/map/entiremap/EntireMapMarkers.h"

#include "engine/core/Clock.h"
#include "engine/ui/graphics/MeshEffects.h"
#include "ingame/map/entiremap/EntireMapWindow.h"
#include "ingame/map/entiremap/UIEntireMap.h"

namespace Velk {
namespace {

constexpr float TWO_PI = Math::PI * 2;

} // namespace

VELK_REGISTER(UIEntireMapFocusIcon) {
    VELK_FIELDS(m_ScaleTransform);
}

VELK_REGISTER(UIEntireMapFocusController) {
    VELK_FIELDS(m_Window, m_FocusIcon, m_IconActivate);
}

VELK_REGISTER(EntireMapUserMarkerCursor) {
    VELK_FIELDS(m_Dialog, m_Window);
}

VELK_REGISTER(EntireMapMarkerCursorAnimator) {
    VELK_FIELDS(m_Period);
}

// Focus marker

void UIEntireMapFocusIcon::WhenCreated() {
    m_RectTransform = GetRectTransform();
}

void UIEntireMapFocusIcon::SetPosition(Vector2 position) {
    m_RectTransform->SetAnchoredPosition(position);
}

void UIEntireMapFocusIcon::SetActive(bool active) {
    GetSceneObject()->SetActive(active);
}

// The size swings between 40 and 60, as the sine is scaled by 10 around 50. Taking off one full
// turn past TWO_PI keeps the phase small without a jump in the pulse.
void UIEntireMapFocusIcon::UpdateIconScale() {
    const float pulse = std::sin(m_TotalTime);
    m_TotalTime += SPEED * Clock::DeltaTime();
    if (m_TotalTime > TWO_PI)
        m_TotalTime -= TWO_PI;
    if (m_ScaleTransform) {
        // The inverse of the content's scale cancels the zoom: at a zoom of 2 the icon is scaled
        // by 0.5. A zero axis falls back to 1 to avoid dividing by zero.
        const Vector3 scale = m_ScaleTransform->LocalScale();
        const auto inverse = [](float value) { return value != 0 ? 1 / value : 1; };
        m_RectTransform->SetLocalScale({inverse(scale.x), inverse(scale.y), inverse(scale.z)});
    }
    const float size = pulse * AMPLITUDE + DEFAULT_SIZE;
    m_RectTransform->SetSizeDelta({size, size});
}

// Focus controller

void UIEntireMapFocusController::SetFocusPosition(Vector2 drawPos) {
    if (m_FocusIcon) {
        if (!m_FocusIcon->GetSceneObject()->IsActiveSelf() && m_IconActivate)
            m_FocusIcon->SetActive(true);
        m_FocusIcon->SetPosition(drawPos);
    }
    if (m_Window)
        m_Window->FocusPosition(drawPos, true, {});
}

void UIEntireMapFocusController::SetActive(bool active) {
    m_IconActivate = active;
    if (m_FocusIcon)
        m_FocusIcon->SetActive(active);
}

// Marker cursor

void EntireMapUserMarkerCursor::Initialize() {
    m_CacheTrans = GetRectTransform();
}

void EntireMapUserMarkerCursor::SetPosition(Vector3 windowPos) {
    GetTransform()->SetLocalPosition(windowPos);
}

void EntireMapUserMarkerCursor::AnimPosition(Vector3 start, Vector3 end, Action<> callback) {
    StartRoutine(Animate(start, end, std::move(callback)));
}

// Starts 62% of the way along and closes 60% of the remaining gap each frame: 0.62, 0.848, 0.939,
// 0.976, then 0.990, where it stops.
Routine EntireMapUserMarkerCursor::Animate(Vector3 start, Vector3 end, Action<> callback) {
    m_IsAnimating = true;
    const Vector3 distance = end - start;
    float rate = START_RATE;
    SetPosition(start + distance * rate);
    while (rate < END_RATE) {
        co_await NextFrame();
        rate += (1 - rate) * EASE_RATE;
        SetPosition(start + distance * rate);
    }
    // The callback runs while IsAnimating() is still true, so drags and clicks stay ignored until
    // it returns.
    callback();
    m_IsAnimating = false;
}

void EntireMapUserMarkerCursor::OnDrag(PointerEvent& event) {
    if (m_IsAnimating || !m_Window)
        return;
    const Vector2 place = m_Window->ConvertScreenToWindowPos(event.position);
    SetPosition({place.x, place.y, 0});
}

void EntireMapUserMarkerCursor::OnPointerClick(PointerEvent& event) {
    // A click that comes with a drag must not count as a decision.
    if (!event.dragging && !m_IsAnimating && OnDecide.Count() > 0)
        OnDecide();
}

// Cursor animator

void EntireMapMarkerCursorAnimator::WhenCreated() {
    m_Trans = GetRectTransform();
    m_Shadow = GetComponent<Shadow>();
}

void EntireMapMarkerCursorAnimator::UpdateStep() {
    m_Period += ANIM_SPEED * Clock::DeltaTime();
    // The height runs from 20 to 30. The shadow is offset downwards by the same amount, so it
    // stays put while the cursor bobs.
    const float height = std::sin(m_Period) * ANIM_HEIGHT + CURSOR_HEIGHT;
    m_Trans->SetLocalPosition({0, height, 0});
    if (m_Shadow)
        m_Shadow->SetEffectDistance({0, -height});
    if (m_Period > TWO_PI)
        m_Period -= TWO_PI;
}

} // namespace Velk
