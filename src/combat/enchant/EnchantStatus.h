#pragma once

#include "data/GameEnums.h"
#include "data/battle/BattleEnums.h"

namespace Velk {

class Character;
class EnchantEffectModule;
class EnchantEffectParameter;
class IEnchantHandleModule;
class PlayerController;

/// The status effects of a character: buffs, abnormal states and the restrictions they lay on it.
class EnchantStatus : public Object {
public:
    EnchantStatus() = default;
    /// Binds the effects to the character.
    explicit EnchantStatus(const Handle<Character>& /*owner*/) { VELK_PENDING("EnchantStatus::EnchantStatus"); }

    /// Binds kept status effects to a character that re-spawns.
    void Reboot(const Handle<Character>& /*character*/) { VELK_PENDING("EnchantStatus::Reboot"); }
    void SetPlayerCtrl(const Handle<PlayerController>& /*controller*/) { VELK_PENDING("EnchantStatus::SetPlayerCtrl"); }
    /// Attaches the restriction module of these effects to the character.
    void AttachRestrictionModule(Character& /*character*/) { VELK_PENDING("EnchantStatus::AttachRestrictionModule"); }
    void AddHandler(const Ptr<IEnchantHandleModule>& /*module*/) { VELK_PENDING("EnchantStatus::AddHandler"); }
    void RemoveHandler(const IEnchantHandleModule& /*module*/) { VELK_PENDING("EnchantStatus::RemoveHandler"); }
    /// Advances every running effect; the character calls it once per frame step.
    void Update() { VELK_PENDING("EnchantStatus::Update"); }
    /// Switched off while the character is stopped.
    void SetActive(bool /*active*/) { VELK_PENDING("EnchantStatus::SetActive"); }
    /// Ends every effect.
    void Reset() { VELK_PENDING("EnchantStatus::Reset"); }
    bool IsInvincible() const {
        VELK_PENDING("EnchantStatus::IsInvincible");
        return false;
    }
    bool CanFlickSkill() const {
        VELK_PENDING("EnchantStatus::CanFlickSkill");
        return true;
    }
    /// While a restriction stops the cool-down of skills.
    bool IsStopSkillCoolTime() const {
        VELK_PENDING("EnchantStatus::IsStopSkillCoolTime");
        return false;
    }
    /// The summed rates of the running effects, as fractions; 0 without effects.
    float AtkRate() const {
        VELK_PENDING("EnchantStatus::AtkRate");
        return 0;
    }
    float DefRate() const {
        VELK_PENDING("EnchantStatus::DefRate");
        return 0;
    }
    float MagicAtkRate() const {
        VELK_PENDING("EnchantStatus::MagicAtkRate");
        return 0;
    }
    float MagicDefRate() const {
        VELK_PENDING("EnchantStatus::MagicDefRate");
        return 0;
    }
    float AtkSpdRate() const {
        VELK_PENDING("EnchantStatus::AtkSpdRate");
        return 0;
    }
    float MovSpdRate() const {
        VELK_PENDING("EnchantStatus::MovSpdRate");
        return 0;
    }
    float SeqSpdRate() const {
        VELK_PENDING("EnchantStatus::SeqSpdRate");
        return 0;
    }
    float RecoveredSpRate() const {
        VELK_PENDING("EnchantStatus::RecoveredSpRate");
        return 0;
    }
    float BreakAtkRate() const {
        VELK_PENDING("EnchantStatus::BreakAtkRate");
        return 0;
    }
    float ElemRate(ElementalType /*element*/) const {
        VELK_PENDING("EnchantStatus::ElemRate");
        return 0;
    }
    /// Hate points of the running effects.
    int HateValue() const {
        VELK_PENDING("EnchantStatus::HateValue");
        return 0;
    }
    /// A freeze makes every hit on the character critical.
    bool IsForceCritical() const {
        VELK_PENDING("EnchantStatus::IsForceCritical");
        return false;
    }
    bool CanBlow() const {
        VELK_PENDING("EnchantStatus::CanBlow");
        return true;
    }
    bool CanSpRecover() const {
        VELK_PENDING("EnchantStatus::CanSpRecover");
        return true;
    }
    /// Attaches the effect of the parameter; none when its type has no effect module.
    Ptr<EnchantEffectModule> Apply(const Ptr<EnchantEffectParameter>& /*param*/, const Handle<Character>& /*grantor*/) {
        VELK_PENDING("EnchantStatus::Apply");
        return nullptr;
    }
    void RemoveEnchant(const Ptr<EnchantEffectModule>& /*module*/) { VELK_PENDING("EnchantStatus::RemoveEnchant"); }
    /// Every effect of the type, newest first.
    void RemoveEnchant(AdditionalEffectType /*type*/) { VELK_PENDING("EnchantStatus::RemoveEnchant(type)"); }
    /// Empties every abnormal-state meter; the triggers stay.
    void ResetAllAccumulatedValue() { VELK_PENDING("EnchantStatus::ResetAllAccumulatedValue"); }

    /// Keeps the active effects on a backup stack, and applies them again.
    void Backup() { VELK_PENDING("EnchantStatus::Backup"); }
    void Restore() { VELK_PENDING("EnchantStatus::Restore"); }
};

} // namespace Velk
