#pragma once

#include "app/utility/coordination/PauseActionStacker.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "ingame/combo/UIOpmonSkillCutinController.h"

namespace Engine {
class Image;
class RawImage;
class Text;
} // namespace Engine

namespace Velk {

class Character;
class ElementalSpriteSet;
class EnchantStatus;
class IconLoader;
class OptionMonsterController;
class OptionMonsterRoleSpriteSet;
class UIEffectController;
class UIGauge;
class UILockStatusEffect;
struct UserOptionMonsterModel;
namespace AI {
class AISkillInfo;
}

/// How a party panel shares one companion-skill cut-in and one notice subject among its slots.
struct OpmonSkill {
    Handle<UIOpmonSkillCutinController> SkillLog;
    /// Made by the panel once.
    Ptr<UIOpmonSkillCutinController::Subject> Subject;

    bool operator==(const OpmonSkill&) const = default;
};

/// One companion slot of a party panel: the companion's icon, element and role, and its main skill. A gauge covers
/// the icon while the skill cools down or has no use left; the slot announces when the skill is ready, greys out
/// while a status effect forbids it, and a tap reserves it.
class UIActiveOpmonStatus : public Component {
public:
    static constexpr int32_t SE_SKILL_AVAILABLE = 3020004;
    static constexpr int32_t SE_SKILL_INVOKE = 3020005;
    static constexpr int32_t SE_SKILL_RESERVE = 3020020;

    struct OpmonSkillComponents {
        /// Full, it covers the icon.
        Handle<UIGauge> Gauge;
        Handle<UIEffectController> AvailableEffect;
        Handle<UIEffectController> ActivateEffect;
        Handle<UILockStatusEffect> SkillLockEffect;
        /// The mark shown while the skill cools down.
        Handle<SceneObject> WaitImage;

        bool operator==(const OpmonSkillComponents&) const = default;
    };

    struct UIOpmonSkillCount {
        Handle<SceneObject> CountBase;
        Handle<Text> CountText;
        /// Taken from the layout's text when the slot is made.
        Color DefaultCountTextColor = Color::White();

        bool operator==(const UIOpmonSkillCount&) const = default;
    };

    /// The uses of the main skill left, as a number that turns red at none.
    class UIOpmonSkillCountController final {
    public:
        struct Parameter {
            Handle<Character> Target;
            UIOpmonSkillCount UISkillCount;
            Action<> OnRecoverSkillCount;
        };

        explicit UIOpmonSkillCountController(const Parameter& parameter);
        /// Shows a changed count; a count that rose calls the recovery callback.
        void Update();
        /// A main skill with a cool time and a limit of uses: without one, no count shows.
        bool HasSkill() const { return m_HasSkill; }
        int32_t CurrentCount() const { return m_CurrentCount; }

    private:
        int32_t CountOf() const;
        void UpdateText();

        UIOpmonSkillCount m_UISkillCount;
        Handle<OptionMonsterController> m_OpmonController;
        bool m_HasSkill = false;
        int32_t m_CurrentCount = 0;
        Ptr<AI::AISkillInfo> m_SkillInfo;
        Action<> OnRecover;
    };

    /// The skill display of the companion shown: ready, reserved by a tap, running, ended, cooling, ready again.
    /// While paused it defers its announcements to the resume.
    class OpmonSkill final : public Object, public PauseActionStacker {
    public:
        struct Param {
            Handle<Velk::Character> Character;
            Ptr<UIOpmonSkillCutinController::Subject> SkillSubject;
            OpmonSkillComponents UIs;
            UIOpmonSkillCount UISkillCount;
        };

        explicit OpmonSkill(const Param& param);
        void Step();
        void OnClick();
        void ReleaseReserveSkill() { m_IsReserved = false; }
        void Release();

        /// 1 right after a use, falling to 0 when the skill is ready; 1 without a skill or while it runs.
        float CoolTimeRate() const;
        bool HasSkillCount() const;
        bool CanUseSkill() const;
        bool IsRestricted() const;
        bool IsReserved() const { return m_IsReserved; }
        bool HasSkill() const { return m_HasSkill; }
        const UIOpmonSkillCutinController::LogParam& GetLogParam() const { return m_LogParam; }

        Action<> OnReserveSkill;

    private:
        Ptr<AI::AISkillInfo> MainSkill() const;
        bool IsOwnerDead() const;
        void CoverIcon() const;
        /// Sets the gauge over the icon, unless it shows that rate already.
        void ShowCoolTimeRate(float rate) const;
        void ApplyCoolTimeState() const;
        void OnAvailable() const;
        void OnReady();
        void OnInvoke();
        void OnEnd();

        Handle<OptionMonsterController> m_OpmonController;
        OpmonSkillComponents m_UIs;
        bool m_HasSkill = false;
        Ptr<EnchantStatus> m_EnchantStatus;
        Handle<Velk::Character> m_Opmon;
        std::unique_ptr<UIOpmonSkillCountController> m_CountController;
        bool m_IsReserved = false;
        bool m_PrevCanUseSkill = false;
        bool m_PrevHasSkillCount = false;
        bool m_IsShowSkillName = false;
        UIOpmonSkillCutinController::LogParam m_LogParam;
        Ptr<UIOpmonSkillCutinController::Subject> m_Subject;
        /// What the gauge was last set to.
        mutable std::optional<float> m_ShownRate;
    };

    /// Shows a companion, dropping the one shown before.
    void Setup(const Handle<Character>& companion, const Ptr<UserOptionMonsterModel>& record,
               const Ptr<UIOpmonSkillCutinController::Subject>& subject);
    /// Clears the icon and lets the skill display go.
    void Dispose();
    void UnsubscribeEvents();
    void Pause();
    void Resume();
    /// The slot's button.
    void OnClick();

    const Ptr<OpmonSkill>& Skill() const { return m_OpmonSkill; }

private:
    VELK_REFLECT(UIActiveOpmonStatus);
    void WhenCreated() override;
    void WhenDestroyed() override { UnsubscribeEvents(); }
    void UpdateStep() override;

    Handle<RawImage> m_Icon;
    Handle<Image> m_ElementIcon;
    Handle<Image> m_RoleIcon;
    Ptr<OptionMonsterRoleSpriteSet> m_OptionMonsterRoleSpriteSet;
    Ptr<ElementalSpriteSet> m_ElementSpriteSet;
    OpmonSkillComponents m_SkillComponents;
    UIOpmonSkillCount m_SkillCount;
    Ptr<IconLoader> m_Loader;
    Ptr<OpmonSkill> m_OpmonSkill;
    bool m_Pause = false;
};

} // namespace Velk
