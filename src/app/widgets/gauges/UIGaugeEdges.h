#pragma once

#include "app/binding/BindingNames.h"
#include "engine/math/Vector2.h"
#include "engine/ui/graphics/ImageGeometry.h"
#include "framework/binding/binders/Binder.h"

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Velk {

class UIGauge;

/// A marker kept at the moving end of a filled gauge; it follows the gauge's fill changes from its creation to its
/// destruction. Without a target gauge it follows nothing.
class UIGaugeEdge : public Component {
public:
    virtual void Setup();
    virtual void EdgeUpdate() {}

protected:
    void WhenCreated() override { Setup(); }
    void WhenDestroyed() override;

    Handle<UIGauge> m_TargetFillGauge;
    Handle<RectTransform> m_EdgeEffect;

private:
    VELK_REFLECT(UIGaugeEdge);
};

/// At the end of a horizontal fill, at its offset from there.
class UIFillGaugeEdgeHorizontal final : public UIGaugeEdge {
public:
    void Setup() override;
    void EdgeUpdate() override;

private:
    VELK_REFLECT(UIFillGaugeEdgeHorizontal);

    Vector2 m_Offset;
};

/// On the arc of a half-circle fill, turned outward and that far out from it.
class UIFillGaugeEdgeRadial180 final : public UIGaugeEdge {
public:
    static constexpr Vector2 TOPCENTER{0, 0.5f};
    static constexpr Vector2 BOTTOMCENTER{0, -0.5f};
    static constexpr Vector2 LEFTCENTER{-0.5f, 0};
    static constexpr Vector2 RIGHTCENTER{0.5f, 0};

    void Setup() override;
    void EdgeUpdate() override;

    /// The fill's share of the half circle, in radians.
    static float GetLerpValue(float fillAmount);
    /// Where a fill from that origin starts, in radians.
    static float GetRadial180StartAngle(FillOrigin origin);

private:
    VELK_REFLECT(UIFillGaugeEdgeRadial180);

    float m_Offset = 0;
    float m_OriginRadian = 0;
};

/// Shows a view-model rate on the gauge beside it: reserved when it has a reserve time, else plain.
class UIGaugeBinder final : public Binder<float> {
protected:
    void OnValueChanged(const float& value) override;

private:
    VELK_REFLECT(UIGaugeBinder);

    Handle<UIGauge> m_Gauge;
    float m_Duration = 0;
    float m_InputReserveTime = 0;
};

} // namespace Velk
