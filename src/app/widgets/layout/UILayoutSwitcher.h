#pragma once

#include "engine/ui/canvas/RectTransform.h"
#include "outgame/settings/IngameSaveData.h"

namespace Velk {

/// A rectangle's place, without its size.
struct TransformContainer {
    TransformContainer() = default;
    explicit TransformContainer(const RectTransform& target);
    void Apply(RectTransform& target) const;

    Vector2 m_AnchorMin;
    Vector2 m_AnchorMax;
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_AnchoredPosition;
    Quaternion m_LocalRotation;
    Vector3 m_LocalScale = Vector3::One();
};

/// One rectangle's place in each layout.
struct UIStyleConditionContainer {
    void TypeApply(UILayout type) const;

    Handle<RectTransform> m_Target;
    /// By UILayout.
    std::vector<TransformContainer> m_Containers;
};

/// Moves parts of the HUD to their places in the layout that the player chose.
class UILayoutSwitcher : public Component {
public:
    /// NONE changes nothing.
    void TypeApplyAll(UILayout type);
    UILayout CurrentType() const { return m_CurrentType; }

private:
    VELK_REFLECT(UILayoutSwitcher);

    std::vector<UIStyleConditionContainer> m_Containers;
    UILayout m_CurrentType = UILayout::TYPE_A;
};

} // namespace Velk
