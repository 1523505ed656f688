/*
 * Keeps a canvas's scale factor in step with how the target size compares with the reference
 * resolution. Setters, enabling and the update step all go through `Apply`, so a resized screen is
 * picked up at the next step without any event. Disabling puts the factor back to 1.
 */
#include "engine/ui/canvas/CanvasScaler.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/window/Screen.h"

namespace Engine {

VELK_REGISTER(CanvasScaler) {
    VELK_FIELDS(m_ReferenceResolution, m_MatchMode, m_MatchWidthOrHeight, m_ReferencePixelsPerUnit);
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    m_ReferenceResolution = resolution;
    Apply();
}

void CanvasScaler::SetMatchMode(ScreenMatch mode) {
    m_MatchMode = mode;
    Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    m_MatchWidthOrHeight = match;
    Apply();
}

Vector2 CanvasScaler::MeasureTarget() const {
    return Screen::Size();
}

void CanvasScaler::WhenDisabled() {
    if (const Handle<Canvas> canvas = GetCanvas()) {
        canvas->SetScaleFactor(1);
    }
}

Handle<Canvas> CanvasScaler::GetCanvas() {
    if (!m_Canvas) {
        m_Canvas = GetComponent<Canvas>();
    }
    return m_Canvas;
}

void CanvasScaler::Apply() {
    const Handle<Canvas> canvas = IsActiveAndEnabled() ? GetCanvas() : nullptr;
    // Setters may be called in any state: on a nested or world canvas, or while disabled, the
    // value is only stored.
    if (canvas && canvas->IsRoot() && canvas->Space() != CanvasSpace::World) {
        canvas->SetScaleFactor(ScaleFor(MeasureTarget()));
        canvas->SetReferencePixelsPerUnit(m_ReferencePixelsPerUnit);
    }
}

float CanvasScaler::ScaleFor(Vector2 targetSize) const {
    const Vector2 ratio = targetSize / m_ReferenceResolution;
    switch (m_MatchMode) {
    case ScreenMatch::Expand:
        return std::min(ratio.x, ratio.y);
    case ScreenMatch::Shrink:
        return std::max(ratio.x, ratio.y);
    default:
        // Blends in powers of two, so doubling and halving cancel out: ratios 2 and 0.5 with a
        // match of 0.5 give 1, not 1.25.
        return std::exp2(Math::Lerp(std::log2(ratio.x), std::log2(ratio.y), m_MatchWidthOrHeight));
    }
}

} // namespace Engine
