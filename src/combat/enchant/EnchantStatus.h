#pragma once

namespace Velk {

class Character;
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
    /// Keeps the active effects on a backup stack, and applies them again.
    void Backup() { VELK_PENDING("EnchantStatus::Backup"); }
    void Restore() { VELK_PENDING("EnchantStatus::Restore"); }
};

} // namespace Velk
