#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

VELK_ENUM(DeadReason, Unknown = 0, Damage = 1, Already = 2);

/// The death module: the character counts as dead exactly while it is on. At hit time it marks the hit that will be
/// lethal; after the damage it switches itself on when HP is below 1, then plays the death motion.
class Dead : public CharacterModule, public ITickModule, public IDamageHandleModule, public IDamageModifier {
public:
    Dead() : CharacterModule(Starts::Off) {}

    int Priority() const override { return 1; }
    bool IsEnableHandle() const override { return true; }
    void PreCalculate(const HitProcessInfo& hitProcessInfo, DamageValue& damage) override;
    void OnDamage(const HitProcessInfo& hitProcessInfo) override;
    void OnDirectDamage(const DamageValue& damageValue) override;
    void Update() override;

    void Activate(DeadReason reason);
    /// Skips the dying motion: the death loop plays at once.
    void ImmediatelyDead(DeadReason reason);
    bool IsWillDie() const { return m_WillDie; }
    DeadReason Reason = DeadReason::Unknown;
    int64_t LastAttackEnemyId() const { return m_LastAttackEnemyId; }
    /// Whether the current motion still has to lead into the death loop.
    virtual bool IsPlayableDead() const;
    virtual bool ShouldDead() const;
    void InvokeOnEndMotion();
    void InvokeOnEndMotion(const Handle<Character>& character) { onEndMotion(character); }
    template <class T>
    bool TryCast(Ptr<T>& result) {
        result = Ptr<Dead>(this).template As<T>();
        return static_cast<bool>(result);
    }

    /// The death begins.
    Action<> onActivate;
    /// The character is revived or reset.
    Action<> onDeactivate;
    Action<Handle<Character>> onEndMotion;
    Action<Handle<Character>> onActivateWithCharacter;

protected:
    void OnAttach(Character& character) override;
    void OnActive() override;
    void OnDeactive() override;
    void OnReset() override;
    virtual void OnUpdate() {}
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void OnChangeSequence();

    Handle<Character> m_Character;

private:
    int m_PreCalculateDamage = 0;
    bool m_WillDie = false;
    int64_t m_LastAttackEnemyId = 0;
    Subscription m_SequenceSubscription;
};

/// A companion monster's death module: damage never kills it.
class OptionMonsterDead final : public Dead {
public:
    bool ShouldDead() const override { return false; }
};

/// A battle object's death module: it plays no death motion.
class ObjectDead final : public Dead {
public:
    bool IsPlayableDead() const override { return false; }
};

} // namespace Velk
