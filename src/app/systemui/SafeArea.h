#pragma once

#include "engine/ui/canvas/UIComponent.h"

namespace Velk {

/// Fits its rectangle, scaled uniformly, into the part of the screen that notches and rounded corners leave free. It
/// does so when it is created and whenever the screen turns.
class SafeAreaRoot final : public UIComponent {
public:
    static constexpr float DEFAULT_ASPECT_RATIO = 1.7777778f;
    static constexpr Vector2 DEFAULT_SCREEN_SIZE{1280, 720};
    /// How far the UI may reach into the top and bottom insets, in design units.
    static constexpr int INNER_MARGIN_TOP = 17;
    static constexpr int INNER_MARGIN_BOTTOM = 23;

    struct Fit {
        Vector2 AnchorMin{0, 0};
        Vector2 AnchorMax{1, 1};
        Vector3 Scale{1, 1, 1};
        /// In design units.
        Vector2 Offset;
    };

    /// For the present safe area on a screen of that size.
    static Fit CalculateAnchor(Vector2 screenSize);
    /// From the screen's centre to that of a fitted root, in design units.
    static Vector2 CalcCenterOffset();
    static Vector3 GetScale();

    /// A safe area that gives no sensible fit leaves it as it is.
    void Resize();
    void ResetSize() { Apply({}); }

private:
    void WhenCreated() override;
    void Apply(const Fit& fit);
};

/// Moves and scales an element that stands under no SafeAreaRoot as though it did.
class SafeAreaOffset final : public UIComponent {
private:
    void WhenCreated() override;
    void Apply();

    Vector2 m_DefaultPosition;
};

} // namespace Velk
