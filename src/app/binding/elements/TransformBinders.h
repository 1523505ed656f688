/*
 * Binders that apply a bound value to the transform or active state of their object, or to the
 * spacing of its layout group. Most simply pass the value on. The anchored position also travels
 * back to its source, checked once per frame step, and the off-screen binder restores the x and y
 * it recorded on waking.
 */
#pragma once

#include "app/binding/elements/ElementBinder.h"
#include "engine/ui/layout/LinearLayoutGroup.h"

namespace Velk {

/// Activates its object while the text is a given one.
class ActivateStringBinder : public Binder<std::string> {
    VELK_REFLECT(ActivateStringBinder);
    void OnValueChanged(const std::string& value) override {
        // With m_value "shop", the text "shop" activates the object and any other text deactivates
        // it; m_inverse swaps the two.
        GetSceneObject()->SetActive((value == m_value) != m_inverse);
    }

    std::string m_value;
    bool m_inverse = false;
};

/// Writes the position back whenever the rectangle's size changes.
class AnchoredPositionBidirectionalBinder : public TwoWayElementBinder<Vector2, RectTransform> {
    void OnValueChanged(const Vector2& position) override { Element()->SetAnchoredPosition(position); }
    // Recording the starting rectangle keeps the first frame step from taking it for a change.
    void OnAwake() override { m_LastRect = Element()->GetRect(); }
    void AfterFrameStep() override;

    Rect m_LastRect;
};

class GlobalPositionBinder : public Binder<Vector3> {
    void OnValueChanged(const Vector3& position) override { GetTransform()->SetPosition(position); }
};

class GlobalRotationBinder : public Binder<Vector3> {
    void OnValueChanged(const Vector3& degrees) override { GetTransform()->SetEulerAngles(degrees); }
};

class LocalPositionBinder : public Binder<Vector3> {
    void OnValueChanged(const Vector3& position) override { GetTransform()->SetLocalPosition(position); }
};

class RectTransformRotateBinder : public Binder<float> {
    // Turns about the z axis only; any local x or y rotation is reset to 0.
    void OnValueChanged(const float& degrees) override { GetTransform()->SetLocalEulerAngles({0, 0, degrees}); }
};

/// Hides its object, while the value is true, by moving it far away.
class OffScreenTransformBinder : public Binder<bool> {
public:
    // Used for both x and y, in the parent's local space.
    static constexpr float OFF_SCREEN_POSITON_VALUE = 9999;

private:
    void OnAwake() override;
    void OnValueChanged(const bool& isOffScreen) override;

    float m_OriginalX = 0;
    float m_OriginalY = 0;
};

class LayoutGroupSpacingBinder : public ElementBinder<float, LinearLayoutGroup> {
    void OnValueChanged(const float& spacing) override { Element()->SetSpacing(spacing); }
};

} // namespace Velk
