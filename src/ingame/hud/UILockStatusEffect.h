#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace Velk {

class UIGraphicsColorContainer;

/// Marks one control of a unit's status frame as unavailable: while locked a cover shows over it and its graphics
/// take the lock colour.
class UILockStatusEffect : public Component {
public:
    /// Each acts only on a change.
    void Lock();
    void UnLock();
    bool IsLocking() const { return m_IsLocking; }

private:
    VELK_REFLECT(UILockStatusEffect);
    void WhenCreated() override;

    Handle<Image> m_EffectImage;
    std::vector<Handle<UIGraphicsColorContainer>> m_ColorContainer;
    Color m_LockColor{0.5f, 0.5f, 0.5f, 1};
    /// The key of the tint this effect placed on each container.
    std::vector<std::string> m_HashKeys;
    bool m_IsLocking = false;
};

/// The four lock effects of one unit's status frame.
class UILockStatusEffectController final : public Object {
public:
    struct Param {
        Handle<UILockStatusEffect> PartyChange;
        Handle<UILockStatusEffect> Skill;
        Handle<UILockStatusEffect> SkillGauge;
        Handle<UILockStatusEffect> ExSkill;
    };

    explicit UILockStatusEffectController(Param parameter) : m_Parameter(std::move(parameter)) {}

    void LockPartyChange() { Lock(m_Parameter.PartyChange); }
    void UnLockPartyChange() { UnLock(m_Parameter.PartyChange); }
    void LockSkill() { Lock(m_Parameter.Skill); }
    void UnLockSkill() { UnLock(m_Parameter.Skill); }
    void LockSkillGauge() { Lock(m_Parameter.SkillGauge); }
    void UnLockSkillGauge() { UnLock(m_Parameter.SkillGauge); }
    void LockExSkill() { Lock(m_Parameter.ExSkill); }
    void UnLockExSkill() { UnLock(m_Parameter.ExSkill); }

private:
    static void Lock(const Handle<UILockStatusEffect>& effect) {
        if (effect)
            effect->Lock();
    }
    static void UnLock(const Handle<UILockStatusEffect>& effect) {
        if (effect)
            effect->UnLock();
    }

    Param m_Parameter;
};

} // namespace Velk
