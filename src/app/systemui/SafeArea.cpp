/*
 * Computes how a UI root must be scaled, anchored and moved to fit the safe area. CalculateAnchor
 * does the work: it picks the axis to span, enlarges the area by the inner margins and derives a
 * Fit from it. SafeAreaRoot applies that fit to its own rectangle, while SafeAreaOffset turns it
 * into a shift and a scale. Both recompute through FollowScreen.
 */
#include "app/systemui/SafeArea.h"

#include "app/input/pointer/ScreenOrientationDetector.h"
#include "app/systemui/UIManager.h"
#include "engine/window/Screen.h"

namespace Velk {

namespace {

/// The axis that a fitted root spans from edge to edge: y (1) where the safe area is wider than the design, else x.
int SpannedAxis(const Rect& safeArea) {
    // A safe area of 2200 by 1020 has a ratio of about 2.16, above 1.78, so y is spanned.
    return safeArea.width / safeArea.height > SafeAreaRoot::DEFAULT_ASPECT_RATIO ? 1 : 0;
}

float PixelsPerUnit(Vector2 screenSize, int spannedAxis) {
    return screenSize[spannedAxis] / SafeAreaRoot::DEFAULT_SCREEN_SIZE[spannedAxis];
}

Rect ExpandWithInnerMargin(const Rect& safeArea, Vector2 screenSize, float rate) {
    // On a 2400 by 1080 screen the rate is 1080 / 720 = 1.5. A bottom inset of 60 pixels loses 23
    // * 1.5 = 34.5 and is rounded up from 25.5 to 26; an inset smaller than its margin becomes 0.
    const auto shrink = [&](float inset, int margin) {
        return std::ceil(std::max(0.0f, inset - static_cast<float>(margin) * rate));
    };
    const float bottom = shrink(safeArea.y, SafeAreaRoot::INNER_MARGIN_BOTTOM);
    const float top = shrink(screenSize.y - (safeArea.y + safeArea.height), SafeAreaRoot::INNER_MARGIN_TOP);
    return {safeArea.x, bottom, safeArea.width, screenSize.y - bottom - top};
}

/// A turn of the device or a resized window fits the roots again.
void FollowScreen(const Action<>& onChange) {
    Screen::OnResize().Add(onChange);
    if (const Handle<UIManager> manager = UIManager::I())
        manager->GetSceneObject()->GetOrAddComponent<ScreenOrientationDetector>()->OnChangeOrientation.Add(onChange);
}

} // namespace

VELK_REGISTER(SafeAreaRoot) {}

VELK_REGISTER(SafeAreaOffset) {}

SafeAreaRoot::Fit SafeAreaRoot::CalculateAnchor(Vector2 screenSize) {
    const int spanned = SpannedAxis(Screen::SafeArea());
    const int other = 1 - spanned;
    const float rate = PixelsPerUnit(screenSize, spanned);
    const Rect area = ExpandWithInnerMargin(Screen::SafeArea(), screenSize, rate);
    const Vector2 size = area.Size();

    Fit fit;
    // What the area's shape leaves over on the other axis is shared between the sides as their insets are.
    const float spare = 1 - (size[other] / size[spanned]) / (screenSize[other] / screenSize[spanned]);
    if (spare > 0) {
        // A positive spare means the area is narrower than the screen on this axis, so the divisor
        // is not 0. With 100 pixels free on both sides of 2400 the share is 100 / 200 = 0.5, and
        // both anchors move in equally.
        const float share = area.Min()[other] / (screenSize[other] - size[other]);
        fit.AnchorMin[other] = spare * share;
        fit.AnchorMax[other] = 1 - spare * (1 - share);
    }
    const float scale = size[spanned] / screenSize[spanned];
    fit.Scale = {scale, scale, 1};
    fit.Offset[spanned] = (area.Center()[spanned] - screenSize[spanned] / 2) / rate;
    return fit;
}

Vector2 SafeAreaRoot::CalcCenterOffset() {
    const Fit fit = CalculateAnchor(Screen::Size());
    const Vector2 reference = Screen::Size() / PixelsPerUnit(Screen::Size(), SpannedAxis(Screen::SafeArea()));
    // The anchors' midpoint may lie off the centre, and that shift is added to the offset. With
    // anchors 0.1 and 1 on a reference width of 1600, the term is -1600 * (1 - 1 - 0.1) / 2 = 80
    // units to the right.
    return fit.Offset - reference * (Vector2::One() - fit.AnchorMax - fit.AnchorMin) / 2;
}

Vector3 SafeAreaRoot::GetScale() {
    return CalculateAnchor(Screen::Size()).Scale;
}

void SafeAreaRoot::WhenCreated() {
    FollowScreen({this, &SafeAreaRoot::Resize});
    Resize();
}

void SafeAreaRoot::Resize() {
    const Fit fit = CalculateAnchor(Screen::Size());
    // An empty safe area gives scale 0, and a division of zero by zero gives NaN; either would
    // spoil the rectangle, so the last fit stays.
    if (fit.Scale.x > 0 && !std::isnan(fit.AnchorMin.x + fit.AnchorMin.y))
        Apply(fit);
}

void SafeAreaRoot::Apply(const Fit& fit) {
    const Handle<RectTransform> rect = GetRectTransform();
    rect->SetLocalScale(fit.Scale);
    rect->SetAnchoredPosition(fit.Offset);
    rect->SetAnchors(fit.AnchorMin, fit.AnchorMax);
}

void SafeAreaOffset::WhenCreated() {
    // Kept because each Apply starts from it; adding to the current position would pile up offsets
    // with every screen change.
    m_DefaultPosition = GetRectTransform()->AnchoredPosition();
    FollowScreen({this, &SafeAreaOffset::Apply});
    Apply();
}

void SafeAreaOffset::Apply() {
    GetRectTransform()->SetAnchoredPosition(m_DefaultPosition + SafeAreaRoot::CalcCenterOffset());
    GetRectTransform()->SetLocalScale(SafeAreaRoot::GetScale());
}

} // namespace Velk
