#pragma once

#include "engine/ui/canvas/UIComponent.h"

namespace Engine {

/// Fades, disables or lets rays through everything on and below its object. Groups above it apply as well, unless it
/// ignores them.
class CanvasGroup : public UIComponent {
public:
    /// What the groups on and above the object say together.
    static bool AllowInteraction(const SceneObject& object);
    static bool AllowRaycasts(const SceneObject& object);

    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { SetFlag(m_Interactable, interactable); }
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { SetFlag(m_BlocksRaycasts, blocks); }
    bool IgnoresParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { SetFlag(m_IgnoreParentGroups, ignore); }

    void FieldsWritten() override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    VELK_REFLECT(CanvasGroup);
    using Flags = std::array<bool, 3>;
    static constexpr Flags NO_EFFECT{true, true, false};

    static bool AllAllow(const SceneObject& object, bool CanvasGroup::* flag);
    void SetFlag(bool& flag, bool value);
    void AnnounceChange();

    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;

    Flags m_Announced = NO_EFFECT;
    /// Room for the components that a change is announced to.
    std::vector<Handle<UIComponent>> m_AnnouncedTo;
};

} // namespace Engine
