#pragma once

#include "combat/enchant/EnchantEffectParameter.h"

#include "actors/character/CharacterCommands.h"
#include "actors/character/CharacterModule.h"
#include "actors/character/OwnerlessCommands.h"
#include "presentation/effects/EffectHandler.h"

namespace Velk {

class VisualAssetData;
class EffectHandler;

/// One recovery request.
struct HealInfo final : Object {
    /// Who heals, for the healing hate.
    Handle<Character> Grantor;
    int RecoverHp = 0;
    /// The damage numbers show the amount.
    bool EnableEffectUI = true;
    bool PlayHealEffect = true;
};

/// The one way HP rises: never above the current maximum, never on a dead character.
class Heal final : public CharacterModule {
public:
    void OnHeal(const HealInfo& info);
    void AddHandler(const Ptr<IHealHandleModule>& module) { m_HandlerList.push_back(module); }
    void RemoveHandler(const IHealHandleModule& module);
    /// The heal effect on the character, and the heal sound when it is the player's current character.
    void PlayHealEffect();

    Action<const HealInfo&, Handle<Character>> onRecover;

private:
    void OnAttach(Character& character) override { m_Character = Handle<Character>(&character); }

    Handle<Character> m_Character;
    std::vector<Ptr<IHealHandleModule>, RecycledAllocator<Ptr<IHealHandleModule>>> m_HandlerList;
};

/// Heals the character it is queued on.
class HealCommand final : public CharacterCommand {
public:
    explicit HealCommand(Ptr<HealInfo> info) : m_Info(std::move(info)) {}
    void Execute(Character& character) override;

private:
    Ptr<HealInfo> m_Info;
};

/// Heals every target, by a percentage of each one's maximum when asked.
class GroupHealCommand final : public NoHandlerOwnerlessCommand {
public:
    using NoHandlerOwnerlessCommand::Execute;

    GroupHealCommand(Ptr<HealInfo> info, std::vector<Handle<Character>> targets, bool isPercentageRecovery)
        : m_Info(std::move(info)), m_Targets(std::move(targets)), m_IsPercentageRecovery(isPercentageRecovery) {}
    void Execute() override;

private:
    Ptr<HealInfo> m_Info;
    std::vector<Handle<Character>> m_Targets;
    bool m_IsPercentageRecovery = false;
};

/// The regeneration of a threat enemy walking home: a share of its maximum HP each second.
class RegeneHealModule final : public CharacterModule, public ITickModule {
public:
    RegeneHealModule() : CharacterModule(Starts::Off) {}

    static constexpr float EFFECT_FREQ = 1.5f;

    void SetRecoveryRate(float rate) { m_RecoveryRate = rate; }
    void Update() override;

protected:
    void OnAttach(Character& character) override { m_Character = Handle<Character>(&character); }
    void OnActive() override;
    void OnReset() override { SetActive(false); }
    void OnDied() override { SetActive(false); }

private:
    Handle<Character> m_Character;
    int m_StartCharacterHp = 0;
    float m_RecoveryRate = 0.025f;
    float m_NextEffectShotTimeLeft = 0;
    /// The part of a point not yet healed: a frame's share is mostly below one point.
    float m_PendingRecovery = 0;
};

/// The healing status effect: its value in HP once a second, and the heals still due at once when it ends early.
class HPRegeneration final : public EnchantEffectModule {
public:
    static constexpr int HealIntervalSec = 1;

    int RecoverHpValue() const { return Param ? Param->Value() : 0; }
    int CurrentHealCount() const { return m_CurrentHealCount; }

protected:
    void OnInitialize() override;
    void OnUpdate(float deltaTime) override;
    void OnDeinitialize() override;

private:
    void QueueHeals(int count);

    int m_TotalHealCount = 0;
    int m_CurrentHealCount = 0;
};

/// SP for every hit a player lands with a skill, more on threat enemies by its mount type.
class SpRecoverModule final : public CharacterModule {
public:
    SpRecoverModule() : CharacterModule(Starts::Off) {}

    void OnHitAttack(const struct HitProcessInfo& hit);
    float RecoverSpRateOnThreatEnemy() const { return m_RecoverSpRateOnThreatEnemy; }

protected:
    void OnAttach(Character& character) override;
    void OnDetach() override { m_Subscription.Dispose(); }

private:
    /// Takes the rate of the player's mount type once the character has its parameter.
    void BindMountType();

    Handle<Character> m_Character;
    float m_RecoverSpRateOnThreatEnemy = 1;
    bool m_IsMountTypeBound = false;
    Subscription m_Subscription;
};

/// Adds SP, or drains it for a negative value.
class AddSpCommand final : public CharacterCommand {
public:
    explicit AddSpCommand(int value) : m_Value(value) {}
    void Execute(Character& character) override;

private:
    int m_Value = 0;
};

} // namespace Velk

namespace Velk {

struct AdditionalEffectModel;

/// The area heal a character gives its allies once a second, as a sustainable-heal effect starts it. On while it heals.
class PeriodicHeal final : public CharacterModule, public ITickModule {
public:
    PeriodicHeal() : CharacterModule(Starts::Off) {}

    static constexpr int HealIntervalSec = 1;
    static constexpr float DEACTIVATE_DELAY = 0.3f;

    /// Ignored while healing already.
    void Apply(const AdditionalEffectModel& param);
    void Update() override;
    int CurrentHealCount() const { return m_CurrentHealCount; }

protected:
    void OnAttach(Character& character) override { m_Character = Handle<Character>(&character); }
    void OnActive() override;
    void OnDeactive() override;

private:
    void HealOnce();

    Handle<Character> m_Character;
    float m_SqrRange = 0;
    int m_RecoverHpValue = 0;
    int m_AdaptiveBonus = 0;
    int m_TotalHealCount = 0;
    Ptr<VisualAssetData> m_VisualAssetData;
    EffectLease m_Effect;
    int m_CurrentHealCount = 0;
    float m_ElapsedTime = 0;
    Subscription m_CompletionSubscription;
};

/// Starts the area heal of the character it is queued on.
class PeriodicHealActivateCommand final : public CharacterCommand {
public:
    explicit PeriodicHealActivateCommand(Ptr<AdditionalEffectModel> param) : m_Param(std::move(param)) {}
    void Execute(Character& character) override;

private:
    Ptr<AdditionalEffectModel> m_Param;
};

} // namespace Velk
