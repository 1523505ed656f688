/*
 * Declares the modules that move a character when a hit throws it or pushes it back, with the
 * helpers a thrown body needs to hit others. Both modules start switched off and join in damage
 * through the same two steps, PreCalculate to mark the hit and OnDamage to act on it. During a
 * flight Blow can own a capsule whose contacts go through BlowHitHandler, and an enchanted blow
 * wraps the attack's skill in DamageBlowSkill.
 */
#pragma once

#include "actors/character/CharacterModule.h"
#include "combat/attack/HitProcessInfo.h"
#include "combat/damage/Stagger.h"
#include "data/skills/ISkillModel.h"
#include "data/tuning/ActionBlowValue.h"

namespace Velk {

class AttackCollider;
class CharacterHitHandler;
class VisualAssetData;

/// The hit handler of a blown body: its hits count as hits of the attacker that blew it.
class BlowHitHandler final : public Object, public IHasHitHandler {
public:
    HitInfo CreateHitInfo(const Handle<Collider>& other) override;
    // Taken from the latest attacker while a capsule is in use and cleared when the flight ends.
    Ptr<CharacterHitHandler> HitHandler;
};

/// A skill seen through a damage rate: its powers are scaled, its effects and actions dropped.
class DamageBlowSkill final : public Object, public ISkillModel {
public:
    // baseSkill must not be null, because the getters dereference it unchecked.
    // SetEnchantedDamageBlow makes no wrapper when there is no skill.
    DamageBlowSkill(Ptr<ISkillModel> baseSkill, int multiplier)
        : m_BaseSkill(std::move(baseSkill)), m_Multiplier(multiplier) {}

    int Multiply(int value) const;

    Ptr<PlayerSkillStatusModel> PlayerSkillStatus() const override { return m_BaseSkill->PlayerSkillStatus(); }
    ComboCommandType GetCommandType() const override { return m_BaseSkill->GetCommandType(); }
    SkillModelType GetSkillModelType() const override { return m_BaseSkill->GetSkillModelType(); }
    int64_t SkillModelId() const override { return m_BaseSkill->SkillModelId(); }
    bool IsSpConsumeManually() const override { return m_BaseSkill->IsSpConsumeManually(); }
    std::string GetName() const override { return m_BaseSkill->GetName(); }
    // The attack id is withheld like the actions and effects, while the model id and the bullet
    // ids still pass through.
    int32_t GetAttackId() const override { return -1; }
    const IdList& GetAttackActionIds() const override { return m_None; }
    const IdList& GetAdditionalEffectIds() const override { return m_None; }
    std::optional<AdditionalEffectModelOverrideInfo> GetAdditionalEffectOverrideInfo(int32_t) const override {
        return std::nullopt;
    }
    const IdList& GetBulletIds() const override { return m_BaseSkill->GetBulletIds(); }
    int32_t GetAttackRange() const override { return m_BaseSkill->GetAttackRange(); }
    const IdList& GetEasyBreakMonsterIds() const override { return m_BaseSkill->GetEasyBreakMonsterIds(); }
    int64_t GetEnemyActionId() const override { return m_BaseSkill->GetEnemyActionId(); }
    AttackType GetAttackType() const override { return m_BaseSkill->GetAttackType(); }
    int32_t GetAttackPower() const override { return Multiply(m_BaseSkill->GetAttackPower()); }
    ElementalType GetElementType1() const override { return m_BaseSkill->GetElementType1(); }
    ElementalType GetElementType2() const override { return m_BaseSkill->GetElementType2(); }
    ElementalType GetElementType3() const override { return m_BaseSkill->GetElementType3(); }
    int32_t GetElementPower1() const override { return Multiply(m_BaseSkill->GetElementPower1()); }
    int32_t GetElementPower2() const override { return Multiply(m_BaseSkill->GetElementPower2()); }
    int32_t GetElementPower3() const override { return Multiply(m_BaseSkill->GetElementPower3()); }
    int32_t GetBreakPoint() const override { return Multiply(m_BaseSkill->GetBreakPoint()); }
    int32_t GetWincePoint() const override { return Multiply(m_BaseSkill->GetWincePoint()); }
    int32_t GetDamageReductionToOptionMonster() const override {
        return m_BaseSkill->GetDamageReductionToOptionMonster();
    }
    bool IsAttackSpeedUp() const override { return m_BaseSkill->IsAttackSpeedUp(); }
    bool IsForceAttackerElement() const override { return m_BaseSkill->IsForceAttackerElement(); }

private:
    Ptr<ISkillModel> m_BaseSkill;
    // A percentage, so 100 stands for full power.
    int m_Multiplier = 100;
    // The id getters return references, so the empty list has to live as long as the wrapper.
    IdList m_None;
};

/// Launches the character along the hit's direction and lets it fall; meanwhile its body flinches (or, enchanted,
/// damages) what it crashes into. On exactly while the character is in the air.
class Blow final : public CharacterModule, public ITickModule, public IDamageHandleModule, public IDamageModifier {
public:
    // Compared with the tuned speed, before spread and rates; exactly 20 still gets a capsule.
    static constexpr float SET_COLLIDER_MIN_BLOW_VALUE = 20;
    // Reciprocals of seconds: the rate falls from 1 to 0 in 5 seconds for an enemy and in 3 for a
    // player.
    static constexpr float MAX_ATTENUATED_ENEMY_BLOW_SEC_RCP = 0.2f;
    static constexpr float MAX_ATTENUATED_PLAYER_BLOW_SEC_RCP = 1.0f / 3;
    static constexpr float FORCE_RESET_POSITION_TIME = 8;
    // Negative, so a positive gravityCoefficient pulls down: 7 gives -420.
    static constexpr float GRAVITY_SCALE = -60;

    Blow();

    int Priority() const override { return 101; }
    bool IsEnableHandle() const override;
    void PreCalculate(const HitProcessInfo& hitProcessInfo, DamageValue& damage) override;
    void OnDamage(const HitProcessInfo& hitProcessInfo) override;
    void OnDirectDamage(const DamageValue& /*damageValue*/) override {}
    void Update() override;

    void SetEnchantedDamageBlow(const AttackData& attackData, int damageRate, float radius,
                                Ptr<VisualAssetData> visualAsset);
    // Used by the next OnBlowStart. GetBlowVector overwrites it, so it matters for launches that
    // call OnBlowStart directly.
    void SetYAcceleration(float acceleration) { fallAcceleration = acceleration; }
    // Scales the whole launch velocity: 0.5 halves both the rise and the horizontal part, and 0
    // leaves no movement.
    void SetReceiveBlowRate(float rate) { m_ReceiveBlowRate = rate; }
    void SetEnableInBreakingSuperArmorOnly(bool active) { m_IsInBreakingSuperArmor = active; }
    // None keeps a living character from starting a flight, and OnlyBoss limits who can start one.
    // Neither is checked for a body that is dead or already in flight.
    void SetEnableStaggerOnDamage(DamageReceiveState state) { m_CurrentReceiveState = state; }
    DamageReceiveState CurrentReceiveState() const { return m_CurrentReceiveState; }
    void SetWillBlow(bool willBlow);
    bool WillBlow() const { return m_WillBlow; }
    void SetEnableBlowCollider(bool enable);
    int GetLayerMask() const;
    float CurrentAttenuatedBlowRate() const { return m_CurrentAttenuatedBlowRate; }
    // Besides returning the velocity, this overwrites fallAcceleration. Its random spread means
    // that equal inputs can give different results.
    Vector3 GetBlowVector(const ActionBlowValue& value, const Vector3& direction);
    /// Launches the character at that velocity; a break's start plays no fall motion.
    void OnBlowStart(const Vector3& velocity, bool isBreakStart);

    float fallAcceleration = GRAVITY_SCALE;
    // Time spent moving downward in this flight, at the character's speed rate; the rise does not
    // count.
    float FallTime = 0;
    // When set, the body is also not turned against its direction of travel.
    bool IsDisableFallAnimation = false;

protected:
    void OnAttach(Character& character) override;
    void OnActive() override;
    void OnDeactive() override;

private:
    void CreateBodyVolume(const HitProcessInfo& hitProcessInfo);
    void UpdateBodyVolume(const HitProcessInfo& hitProcessInfo);
    void OnGrounded();

    Handle<Character> m_Character;
    // Made once and handed to each capsule; a new blow changes its HitHandler, not the object.
    Ptr<BlowHitHandler> m_BlowObject;
    float m_ReceiveBlowRate = 1;
    bool m_IsInBreakingSuperArmor = false;
    DamageReceiveState m_CurrentReceiveState = DamageReceiveState::All;
    // Share of the launch speed left for a further blow in the same flight. At zero or below,
    // PreCalculate refuses one.
    float m_CurrentAttenuatedBlowRate = 1;
    // Null outside a flight and during one whose blows were too slow for a capsule.
    Handle<AttackCollider> m_BlowAttackColliderCache;
    Ptr<AttackData> m_ShrinkOnlyAttackData;
    Ptr<AttackData> m_DamageAttackData;
    // Raised by SetEnchantedDamageBlow and cleared by the blow that uses it or by the end of the
    // flight.
    bool m_IsCurrentBlowEnchantedDamage = false;
    Ptr<VisualAssetData> m_EnchantBlowVisualAsset;
    // Tells OnDeactive whether there is an effect to take off the body.
    bool m_IsBlowEffectAdded = false;
    float m_DefaultBlowColliderRadius = 0;
    float m_EnchantBlowColliderRadius = 0;
    float m_BlowTime = 0;
    Vector3 m_BlowStartPosition;
    bool m_WillBlow = false;
    Subscription m_GroundSubscription;
};

/// Slides the character along the ground for a short time. On while it slides.
class KnockBack final : public CharacterModule, public IDamageHandleModule, public IDamageModifier {
public:
    KnockBack() : CharacterModule(Starts::Off) {}

    int Priority() const override { return 102; }
    bool IsEnableHandle() const override;
    void PreCalculate(const HitProcessInfo& hitProcessInfo, DamageValue& damage) override;
    void OnDamage(const HitProcessInfo& hitProcessInfo) override;
    void OnDirectDamage(const DamageValue& /*damageValue*/) override {}
    // length is the whole distance and not a speed; time must not be zero.
    void Begin(const Vector3& direction, float time, float length);
    void End();

    // Turning this off blocks new slides, while a running one still ends through its timed event.
    bool IsKnockBackEnabled = true;

protected:
    void OnAttach(Character& character) override { m_Character = Handle<Character>(&character); }

private:
    Handle<Character> m_Character;
};

/// A blow as plain numbers, with its text form.
struct BlowValue {
    float angle = 70;
    float speed = 40;
    float gravityCoefficient = 7;

    // Reads angle, speed and gravityCoefficient in that order. On failure, value keeps what it
    // held.
    static bool TryParse(std::string_view text, BlowValue& value);
    std::string ToString() const;
};

/// A knock-back as plain numbers.
struct KnockbackValue {
    float time = 0.2f;
    float speed = 10;
};

} // namespace Velk
