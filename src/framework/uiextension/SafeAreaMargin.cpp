/*
 * Keeps a rectangle inside the screen's safe area by comparing the current metrics with the last
 * applied ones after a frame and recalculating only on a difference.
 */
#include "framework/uiextension/SafeAreaMargin.h"

#include "engine/ui/canvas/Canvas.h"

namespace Nivora::UIExtension {

VELK_REGISTER(SafeAreaMargin) {}

void SafeAreaMargin::AfterFrameStep() {
    const Screen::Metrics& now = Screen::GetMetrics();
    if (Screen::Orientation() != m_CurrentOrientation || now.size != m_Applied.size ||
        now.safeArea != m_Applied.safeArea) {
        ApplySafeArea();
    }
}

void SafeAreaMargin::ApplySafeArea() {
    m_CurrentOrientation = Screen::Orientation();
    m_Applied = Screen::GetMetrics();
    const Rect safe = Screen::SafeArea();
    const Vector2 unitsPerPixel = Canvas::Nearest(GetSceneObject())->GetRectTransform()->Size() / Screen::Size();
    // Converts pixels to canvas units; at 0.5 units per pixel, 100 unsafe pixels at the top give
    // an offset of -50.
    GetRectTransform()->SetOffsets(safe.Min() * unitsPerPixel, (safe.Max() - Screen::Size()) * unitsPerPixel);
}

} // namespace Nivora::UIExtension
