#pragma once

namespace Velk {

class Character;

/// The status effects of a character: buffs, abnormal states and the restrictions they lay on it.
class EnchantStatus : public Object {
public:
    /// Binds the status effects to the character, and attaches their restriction module to it.
    void Reboot(const Handle<Character>& /*character*/) { VELK_PENDING("EnchantStatus::Reboot"); }
    /// Advances every running effect; the character calls it once per frame step.
    void Update() { VELK_PENDING("EnchantStatus::Update"); }
    /// Switched off while the character is stopped.
    void SetEnable(bool /*enable*/) { VELK_PENDING("EnchantStatus::SetEnable"); }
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
    /// Keeps the active effects on a backup stack, and applies them again.
    void Backup() { VELK_PENDING("EnchantStatus::Backup"); }
    void Restore() { VELK_PENDING("EnchantStatus::Restore"); }
};

} // namespace Velk
