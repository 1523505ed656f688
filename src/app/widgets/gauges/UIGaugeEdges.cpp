/*
 * Keeps a marker at the moving end of a filled gauge, and passes bound values to a gauge. Setup
 * subscribes EdgeUpdate to the gauge's OnFillChange and the derived classes then place the marker
 * once; after that, each notification computes the place anew from the image's present fill. An
 * image of another type or fill method leaves the marker where it is.
 */
#include "app/widgets/gauges/UIGaugeEdges.h"

#include "app/widgets/gauges/UIGauge.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"

#include <numbers>

namespace Velk {

VELK_REGISTER(UIGaugeEdge) {
    VELK_FIELDS(m_TargetFillGauge, m_EdgeEffect);
    VELK_METHODS(Setup, EdgeUpdate);
}
VELK_REGISTER(UIFillGaugeEdgeHorizontal) {
    VELK_FIELDS(m_Offset);
}
VELK_REGISTER(UIFillGaugeEdgeRadial180) {
    VELK_FIELDS(m_Offset, m_OriginRadian);
}
VELK_REGISTER(UIGaugeBinder) {
    VELK_FIELDS(m_Duration, m_InputReserveTime);
}

namespace {

constexpr float PI = std::numbers::pi_v<float>;

} // namespace

void UIGaugeEdge::Setup() {
    if (m_TargetFillGauge)
        m_TargetFillGauge->OnFillChange.Add(this, &UIGaugeEdge::EdgeUpdate);
}

void UIGaugeEdge::WhenDestroyed() {
    // The gauge can outlive its marker, so the subscription must not stay behind.
    if (m_TargetFillGauge)
        m_TargetFillGauge->OnFillChange.Remove(this, &UIGaugeEdge::EdgeUpdate);
}

void UIFillGaugeEdgeHorizontal::Setup() {
    UIGaugeEdge::Setup();
    // EdgeUpdate places the marker by shares of its parent's width, which fit the fill only when
    // the parent is the gauge image.
    if (m_EdgeEffect && m_TargetFillGauge && m_TargetFillGauge->GaugeImage())
        m_EdgeEffect->SetParent(m_TargetFillGauge->GaugeImage()->GetRectTransform());
    EdgeUpdate();
}

void UIFillGaugeEdgeHorizontal::EdgeUpdate() {
    if (!m_EdgeEffect || !m_TargetFillGauge)
        return;
    const Handle<Image>& image = m_TargetFillGauge->GaugeImage();
    if (!image || image->Type() != ImageType::Filled || image->GetFillMethod() != FillMethod::Horizontal)
        return;
    // A fill of 0.3 ends at 0.3 of the width when it starts from the left, and at 1 - 0.3 = 0.7
    // when it starts from the right.
    const float x = image->GetFillOrigin() == FillOrigin::Left ? image->FillAmount() : 1 - image->FillAmount();
    // Both anchors get the same x, which pins the marker to one point across the width; the
    // vertical anchors are kept.
    m_EdgeEffect->SetAnchors({x, m_EdgeEffect->AnchorMin().y}, {x, m_EdgeEffect->AnchorMax().y});
    m_EdgeEffect->SetAnchoredPosition(m_Offset);
}

float UIFillGaugeEdgeRadial180::GetLerpValue(float fillAmount) {
    return fillAmount * PI;
}

float UIFillGaugeEdgeRadial180::GetRadial180StartAngle(FillOrigin origin) {
    switch (origin) {
    case FillOrigin::Bottom:
        return -PI / 2;
    case FillOrigin::Left:
        return 0;
    case FillOrigin::Top:
        return PI / 2;
    case FillOrigin::Right:
        return PI;
    }
    return 0;
}

void UIFillGaugeEdgeRadial180::Setup() {
    UIGaugeEdge::Setup();
    // Read only here, so a change of the image's fill origin needs another Setup before the angle
    // is right again.
    if (m_TargetFillGauge && m_TargetFillGauge->GaugeImage())
        m_OriginRadian = GetRadial180StartAngle(m_TargetFillGauge->GaugeImage()->GetFillOrigin());
    EdgeUpdate();
}

void UIFillGaugeEdgeRadial180::EdgeUpdate() {
    if (!m_EdgeEffect || !m_TargetFillGauge)
        return;
    const Handle<Image>& image = m_TargetFillGauge->GaugeImage();
    if (!image || image->Type() != ImageType::Filled || image->GetFillMethod() != FillMethod::Radial180)
        return;
    const Vector2 size = image->GetRectTransform()->Size();
    const float side = image->IsFillClockwise() ? -1.0f : 1.0f;
    // For a clockwise fill from the bottom, the angle runs from PI at fill 0 (left) through PI / 2
    // at 0.5 (top) to 0 at 1 (right).
    const float angle = (GetLerpValue(image->FillAmount()) + m_OriginRadian) * side + PI / 2;
    const FillOrigin origin = image->GetFillOrigin();
    const bool across = origin == FillOrigin::Left || origin == FillOrigin::Right;
    // The arc's center is the middle of the origin's side, so the radius is the full size away
    // from that side and half the size along it: 100 both ways for a 200 by 100 image filled from
    // the bottom.
    const Vector2 arc = across ? Vector2{size.x * std::cos(angle), 0.5f * size.y * std::sin(angle)}
                               : Vector2{0.5f * size.x * std::cos(angle), size.y * std::sin(angle)};
    const Vector2 normal = arc.Normalized();
    // The quarter turn is taken off because a marker at the top of the arc needs no rotation; one
    // pointing right gets -90 degrees.
    m_EdgeEffect->SetRotation(Quaternion::Euler(0, 0, (std::atan2(normal.y, normal.x) - PI / 2) * Math::RAD_TO_DEG));
    Vector2 anchor{0.5f, 0.5f};
    switch (origin) {
    case FillOrigin::Bottom:
        anchor = BOTTOMCENTER;
        break;
    case FillOrigin::Left:
        anchor = LEFTCENTER;
        break;
    case FillOrigin::Top:
        anchor = TOPCENTER;
        break;
    case FillOrigin::Right:
        anchor = RIGHTCENTER;
        break;
    }
    // The last term moves the arc's center from the image's middle to the origin's side. At a
    // height of 100 and a bottom origin it is -50, so the arc's top lies at 100 - 50 = 50, plus
    // the offset.
    m_EdgeEffect->SetAnchoredPosition(arc + normal * m_Offset + Vector2{size.x * anchor.x, size.y * anchor.y});
}

void UIGaugeBinder::OnValueChanged(const float& value) {
    // Looked up at the first value and kept; while no gauge is found, the value is dropped and the
    // next one searches again.
    if (!m_Gauge)
        m_Gauge = GetComponent<UIGauge>();
    if (!m_Gauge)
        return;
    if (m_InputReserveTime > 0)
        m_Gauge->SetValue(value, m_Duration, m_InputReserveTime);
    else
        m_Gauge->SetValue(value, m_Duration);
}

} // namespace Velk
