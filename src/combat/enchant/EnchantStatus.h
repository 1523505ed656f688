#pragma once

#include "actors/character/OptionalModule.h"
#include "data/GameEnums.h"
#include "data/battle/BattleEnums.h"
#include "engine/core/Recycled.h"

#include <optional>

namespace Velk {

namespace AI {
class AIController;
} // namespace AI

class AbnormalStatus;
class BuffStatus;
class Character;
class EnchantEffectModule;
class EnchantEffectParameter;
class IEnchantHandleModule;
class ISkillModel;
class PlayerController;
class RestrictionEnchantModule;
struct AdditionalEffectModel;

/// The status effects of a character: buffs, abnormal states and the restrictions they lay on it. Of effects with
/// the same id from grantors of the same kind only the strongest runs; the others wait with their time running.
class alignas(64) EnchantStatus : public Object, public Recycled {
public:
    /// Made with each character and dropped with it: the lists take their memory from the recycled lists.
    template <class T>
    using List = std::vector<Ptr<T>, RecycledAllocator<Ptr<T>>>;

private:
    // The owner and the links that fill the rest of the first line of memory, then what every frame's update reads:
    // the ends of its three lists, in the second.
    Handle<Character> m_Owner;
    /// The module that the restriction slot below holds, and keeps alive, for the checks that every actor's frame
    /// makes: they read it here, rather than through the slot, a line of its own.
    RestrictionEnchantModule* m_Restriction = nullptr;
    Ptr<Velk::AbnormalStatus> m_AbnormalStatus;
    List<EnchantEffectModule> m_EnchantList;
    List<EnchantEffectParameter> m_DuplicateEnchantList;
    /// Oldest first.
    List<EnchantEffectModule> m_ReleaseEnchantQueue;

public:
    /// Binds the effects to the owner; without one there are no restrictions.
    explicit EnchantStatus(const Handle<Character>& owner = nullptr);
    ~EnchantStatus() override;

    /// Binds kept effects to a character that re-spawns: a new restriction module, the meters kept, the buffs reset.
    void Reboot(const Handle<Character>& owner);
    void SetPlayerCtrl(const Handle<PlayerController>& controller);
    /// An AI controller's characters take their restrictions from their own state: the status keeps nothing of it.
    void SetAIController(const Handle<AI::AIController>& /*controller*/) {}
    /// Pauses or resumes every effect.
    void SetActive(bool active);
    bool IsActive() const { return m_IsActive; }
    void AddHandler(const Ptr<IEnchantHandleModule>& module);
    void RemoveHandler(const IEnchantHandleModule& module);
    /// Once a frame: the effects tick, one ended effect leaves, and the waiting effects' time runs.
    void Update();

    /// The attached module, or none for a type that has none.
    Ptr<EnchantEffectModule> Apply(const Ptr<AdditionalEffectModel>& model, const Ptr<ISkillModel>& skill,
                                   const Handle<Character>& grantor);
    Ptr<EnchantEffectModule> Apply(const Ptr<EnchantEffectParameter>& param, const Handle<Character>& grantor);
    void RemoveEnchant(const Ptr<EnchantEffectModule>& module);
    /// Every module of the type, newest first.
    void RemoveEnchant(AdditionalEffectType type);
    /// Removes every effect, newest first.
    void Reset();
    /// Empties every abnormal-state meter; the triggers stay.
    void ResetAllAccumulatedValue();
    /// Keeps the running effects' parameters, and applies the buffs, debuffs and abnormal states among them again.
    void Backup();
    void Restore();
    const List<EnchantEffectModule>& GetEnchant() const { return m_EnchantList; }
    bool IsEnchant(AdditionalEffectType type) const;
    bool IsEnchant(int32_t id) const;

    // Restrictions.
    bool CanPartyChange() const;
    bool CanFlickSkill() const;
    bool CanLongTapSkill() const;
    bool CanExSkill() const;
    bool CanReserveOpmonSkill() const;
    bool CanSpRecover() const;
    bool CanBlow() const;
    bool CanAddAbnormalAccumulated(AdditionalEffectType type) const;
    bool IsStopSkillCoolTime() const;

    // Rates, as fractions.
    float AtkRate() const;
    float DefRate() const;
    float MagicAtkRate() const;
    float MagicDefRate() const;
    float AtkSpdRate() const;
    float MovSpdRate() const;
    float SeqSpdRate() const;
    float RecoveredSpRate() const;
    float BreakAtkRate() const;
    float ElemRate(ElementalType element) const;
    int HateValue() const;
    bool IsInvincible() const;
    bool IsForceCritical() const;

    const Ptr<Velk::AbnormalStatus>& AbnormalStatus() const { return m_AbnormalStatus; }
    const Ptr<Velk::BuffStatus>& Buffs() const { return m_BuffStatus; }
    /// Asked by the AI and the player on every frame: none when the slot is empty, without taking a share.
    const Ptr<RestrictionEnchantModule>& Restriction() const;
    const Handle<Character>& Owner() const { return m_Owner; }

    Action<AdditionalEffectType> onAttach;
    Action<AdditionalEffectType> onDetach;
    Action<Ptr<EnchantEffectParameter>> onAttachEffect;

private:
    void End(const Ptr<EnchantEffectModule>& module);
    void CheckEnchantDuplicate(const Ptr<EnchantEffectModule>& module, bool withoutSelf);
    void SetAside(const Ptr<EnchantEffectModule>& module);
    void Detach(const Ptr<EnchantEffectModule>& module);
    /// Tells the owner that its frame has updates to make: a list has gained an entry, or the owner is new.
    void WakeOwner() const;

    bool m_IsActive = true;
    /// Held in place: made again only when the status is bound to another owner.
    std::optional<OptionalModule<RestrictionEnchantModule>> m_EnchantModule;
    List<IEnchantHandleModule> m_HandlerList;
    List<EnchantEffectParameter> m_BackupEnchantEffect;
    Ptr<Velk::BuffStatus> m_BuffStatus;
};

} // namespace Velk
