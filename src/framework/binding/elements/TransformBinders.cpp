/*
 * Drives scale, rotation, size and position of the binder's own transform from bound values. Most
 * binders set the result directly; LayoutElementScaleBinder instead records its room in OnAwake
 * and measures against it whenever a value arrives.
 */
#include "framework/binding/elements/TransformBinders.h"

#include "engine/math/Math.h"
#include "engine/ui/layout/Layout.h"

namespace Nivora::DataBinding {

namespace {

float ScaleToFit(float room, float preferred, float min, float max) {
    // With a room of 200 and limits 0 to 1, a preferred 400 gives 0.5, and a preferred 100 gives
    // 2, clamped to 1. A preferred size of zero avoids the division and yields 0 before clamping.
    return Math::Clamp(preferred > 0 ? room / preferred : 0.0f, min, max);
}

} // namespace

VELK_REGISTER(ScaleIntBinder) {
    VELK_FIELDS(m_activeScale, m_inActiveScale);
}

VELK_REGISTER(RotateBinder) {
    VELK_FIELDS(_inverse);
}

void RotateBinder::OnValueChanged(const float& degrees) {
    // Sets the rotation outright, so repeated values do not add up: 90 with _inverse is -90 each
    // time.
    GetTransform()->SetLocalRotation(Quaternion::AngleAxis(_inverse ? -degrees : degrees, Vector3::Forward()));
}

VELK_REGISTER(RectSizeBinder) {}

VELK_REGISTER(AnchordPositionSwitchBinder) {
    VELK_FIELDS(_positions);
}

void AnchordPositionSwitchBinder::OnValueChanged(const int& value) {
    if (value >= 0 && value < std::ssize(_positions))
        GetComponent<RectTransform>()->SetAnchoredPosition(_positions[value]);
}

VELK_REGISTER(FloatGaugeBinder) {
    // The widths belong to GaugeBinder, which interpolates between them: 20 and 120 at 50 percent
    // give 70, and at 150 percent 170.
    VELK_FIELDS(_minWidth, _maxWidth);
}

VELK_REGISTER(IntGaugeBinder) {
    VELK_FIELDS(_minWidth, _maxWidth);
}

VELK_REGISTER(LayoutElementScaleBinder) {
    VELK_FIELDS(_target, _enableX, _minX, _maxX, _enableY, _minY, _maxY);
}

void LayoutElementScaleBinder::OnAwake() {
    // A target that is not a layout element is replaced by the one on this object.
    if (!_target.Is<ILayoutElement>())
        _target = GetComponent<ILayoutElement>().As<Component>();
    _rectTransform = GetComponent<RectTransform>();
    // The layout must be up to date before the size is read, as _baseSize is taken only here and
    // is the room for all later scaling.
    Layout::RebuildNow(*_rectTransform);
    _baseSize = _rectTransform->Size();
}

float LayoutElementScaleBinder::PreferredSize(int axis) const {
    const Handle<ILayoutElement> element = _target.As<ILayoutElement>();
    // The element computes its sizes for an axis first, or the preferred size read next could be
    // stale; 0 is width and 1 height.
    element->CalculateLayoutInput(axis);
    return element->GetLayoutSizes(axis).preferred;
}

void LayoutElementScaleBinder::OnValueChanged(const Value&) {
    // The value itself is ignored and only signals that the element may have changed, hence the
    // rebuild before measuring.
    Layout::RebuildNow(*_rectTransform);
    // Starting from the current size and scale leaves an axis that is not enabled as it was.
    Vector2 size = _rectTransform->SizeDelta();
    Vector3 scale = _rectTransform->LocalScale();
    if (_enableX) {
        size.x = PreferredSize(0);
        // The rectangle takes the full preferred size and the scale shrinks it back: base 200 and
        // preferred 400 give width 400 at scale 0.5.
        scale.x = ScaleToFit(_baseSize.x, size.x, _minX, _maxX);
    }
    if (_enableY) {
        size.y = PreferredSize(1);
        scale.y = ScaleToFit(_baseSize.y, size.y, _minY, _maxY);
    }
    _rectTransform->SetSizeDelta(size);
    _rectTransform->SetLocalScale(scale);
}

} // namespace Nivora::DataBinding
