#pragma once

#include "engine/ui/canvas/UIComponent.h"

namespace Engine {

class Canvas;

/// Expand keeps the whole reference size in view; Shrink fills the screen with it.
VELK_ENUM(ScreenMatch, WidthOrHeight = 0, Expand = 1, Shrink = 2);

/// Scales a root canvas so that a layout made for the reference resolution suits any screen.
class CanvasScaler : public UIComponent {
public:
    Vector2 ReferenceResolution() const { return m_ReferenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    ScreenMatch MatchMode() const { return m_MatchMode; }
    void SetMatchMode(ScreenMatch mode);
    /// For WidthOrHeight: 0 follows the width and 1 the height.
    float MatchWidthOrHeight() const { return m_MatchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match);

protected:
    /// The size in pixels that the canvas is scaled to: the screen's.
    virtual Vector2 MeasureTarget() const;

    void WhenEnabled() override { Apply(); }
    void WhenDisabled() override;
    void UpdateStep() override { Apply(); }
    int StepOrder() const override { return -190; }

private:
    VELK_REFLECT(CanvasScaler);

    void Apply();
    float ScaleFor(Vector2 targetSize) const;
    /// The canvas on the object, found once.
    Handle<Canvas> GetCanvas();

    Vector2 m_ReferenceResolution{1280, 720};
    ScreenMatch m_MatchMode = ScreenMatch::Expand;
    float m_MatchWidthOrHeight = 0;
    float m_ReferencePixelsPerUnit = 100;
    Handle<Canvas> m_Canvas;
};

} // namespace Engine
