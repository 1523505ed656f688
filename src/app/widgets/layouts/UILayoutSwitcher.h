#pragma once

#include "engine/ui/canvas/RectTransform.h"
#include "outgame/settings/IngameSaveData.h"

namespace Velk {

/// A rectangle's placement, without its size.
struct TransformContainer {
    TransformContainer() = default;
    explicit TransformContainer(const RectTransform& target);
    void Apply(RectTransform& target) const;

    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_AnchoredPosition;
    Quaternion m_LocalRotation = Quaternion::Identity();
    Vector3 m_LocalScale = Vector3::One();
};

/// One rectangle's placement in each layout of the HUD.
struct UIStyleConditionContainer {
    UIStyleConditionContainer() = default;
    explicit UIStyleConditionContainer(const Handle<RectTransform>& target) : m_Target(target) { SetCachedParent(); }

    const Handle<RectTransform>& Target() const { return m_Target; }
    void TypeApply(UILayout type) const;
    void SetCachedParent() { m_CachedParent = m_Target ? m_Target->Parent() : nullptr; }
    bool HasCachedParent() const { return static_cast<bool>(m_CachedParent); }
    bool IsCorrectHierarchyPosition() const { return m_Target->Parent() == m_CachedParent; }

    Handle<RectTransform> m_Target;
    /// By the layout's number.
    std::vector<TransformContainer> m_Containers;
    Handle<Transform> m_CachedParent;
};

/// Rearranges the HUD for one of its layouts.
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

/// A value for each layout of the HUD.
template <class T>
struct UILayoutSwitchContainter {
    /// The one for the player's setting.
    const T& Get() const {
        return IngameSaveData::InGameUILayoutSetting() == UILayout::TYPE_B ? m_TypeBObject : m_TypeAObject;
    }

    T m_TypeAObject{};
    T m_TypeBObject{};
};

} // namespace Velk
