#pragma once

#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "engine/core/Ptr.h"
#include "engine/core/Recycled.h"

namespace Velk {

class Character;
class CharacterStatus;
class ISkillModel;
struct ActionBlowValue;
struct ActionKnockbackValue;
struct ActionHitStopValue;

VELK_ENUM(DamageReactionType, Damage = 0, Blow = 1, BlowUp = 2, ShrinkSmall = 3, ShrinkBig = 4, Down = 5);
VELK_ENUM(HitType, None = 0, Small = 1, Large = 2, ExtraLarge = 3, Guard = 4, SmallGuard = 5);
VELK_ENUM(AttackMotionType, Oneshot = 0, Loop = 1, LoopWithoutStart = 2, LoopWithoutEnd = 3, LoopOnly = 4);
VELK_ENUM(LoopStatus, None = 0, Start = 1, Loop = 2, End = 3);

/// The narrow view of an attack that the damage formula reads.
class IDamageData {
public:
    virtual ~IDamageData() = default;
    virtual Velk::AttackType AttackType() const = 0;
    /// In [0, 1].
    virtual float AttackValueRate() const = 0;
    virtual Ptr<AttackActionModel> attackActionModel() const = 0;
    virtual bool isFixedDamage() const = 0;
    virtual float skillChainDamageMultiplier() const = 0;
    virtual Ptr<ISkillModel> skill() const = 0;
    virtual bool IgnoreElementEfficient() const = 0;
};

/// One attack in progress, shared by its volume, the records of its hits and the damage commands that follow.
class AttackData : public Object, public IDamageData, public Recycled {
public:
    AttackData(Ptr<AttackActionModel> attackActionModel, DamageReactionType damageReactionType, float hitIntervalTime,
               int hitIntervalMaxCount, Velk::HitType hitType, Ptr<ActionBlowValue> actionBlowValue,
               Ptr<ActionKnockbackValue> actionKnockbackValue, Ptr<ActionHitStopValue> actionHitStopValue,
               Velk::AttackType attackType);

    /// All powers 100; made once, never null.
    static const Ptr<AttackActionModel>& DefaultAttackActionModel();
    /// The action of that id, or the default action for an id of 0 or less or one that the registry lacks.
    static Ptr<AttackActionModel> GetAttackAction(int attackActionId);
    /// The effect table's record of that id; none outside play, before the table is loaded and for an unknown id.
    static Ptr<ActionBlowValue> GetBlowValue(int id);
    static Ptr<ActionKnockbackValue> GetKnockbackValue(int id);
    static Ptr<ActionHitStopValue> GetHitStopValue(int id);

    Velk::AttackType AttackType() const override { return m_AttackType; }
    void SetAttackType(Velk::AttackType attackType) { m_AttackType = attackType; }
    float AttackValueRate() const override { return m_AttackValueRate; }
    /// Clamps to [0, 1].
    void SetAttackValueRate(float rate) { m_AttackValueRate = std::clamp(rate, 0.0f, 1.0f); }
    Ptr<AttackActionModel> attackActionModel() const override { return m_AttackActionModel; }
    void SetAttackActionModel(Ptr<AttackActionModel> model) { m_AttackActionModel = std::move(model); }
    bool isFixedDamage() const override { return m_IsFixedDamage; }
    void SetFixedDamage(bool fixed) { m_IsFixedDamage = fixed; }
    float skillChainDamageMultiplier() const override { return m_SkillChainDamageMultiplier; }
    Ptr<ISkillModel> skill() const override { return m_Skill; }
    /// Takes the skill's attack type while the attack has none yet; always restarts the hit count and the rate.
    void SetSkill(Ptr<ISkillModel> skill);
    bool IgnoreElementEfficient() const override { return false; }

    /// Restarts the hit count and the value rate.
    void ResetParam();
    int BlowValueId() const;
    int KnockbackValueId() const;
    int HitStopValueId() const;
    bool IsMultistageHit() const { return hitIntervalTime > 0; }
    /// Makes the attack flinch only, with a knock-back record that flinches by 1.
    void SetShrinkOnly();
    /// Flinch only, keeping the knock-back record.
    void SetNoDamage() { isShrinkOnly = true; }
    void SetBlowColliderFlag(bool flag) { isBlowCollider = flag; }
    void SetIgnoreHitAttack(bool flag) { isIgnoreHitAttack = flag; }

    DamageReactionType damageReactionType = DamageReactionType::Damage;
    /// 0 or less: a volume hits each target once.
    float hitIntervalTime = 0;
    int hitIntervalMaxCount = 0;
    Velk::HitType hitType = HitType::None;
    /// The body of a blown character: it does not hit a target that is being blown itself.
    bool isBlowCollider = false;
    bool isShrinkOnly = false;
    /// Bullets pass through the volume.
    bool isIgnoreHitAttack = false;
    Ptr<ActionBlowValue> blowValue;
    Ptr<ActionKnockbackValue> knockbackValue;
    Ptr<ActionHitStopValue> hitStopValue;
    int totalHitCount = 0;
    /// The attacker's combo counter when the attack began.
    int totalAttackCount = 0;
    float m_SkillChainDamageMultiplier = 1;
    float skillChainBreakMultiplier = 1;

private:
    Ptr<AttackActionModel> m_AttackActionModel;
    Ptr<ISkillModel> m_Skill;
    bool m_IsFixedDamage = false;
    float m_AttackValueRate = 0;
    Velk::AttackType m_AttackType = AttackType::None;
};

/// An attack for estimates, with no volume: never an element multiplier.
class SimpleAttackData final : public IDamageData {
public:
    SimpleAttackData(Velk::AttackType attackType, Ptr<ISkillModel> skill)
        : m_Skill(std::move(skill)), m_AttackType(attackType) {}

    /// A player attacks as its parameter says; another character magically when its magic attack is the larger.
    static SimpleAttackData CreateSimpleDummyAttack(Character& character);

    Velk::AttackType AttackType() const override { return m_AttackType; }
    float AttackValueRate() const override { return 1; }
    Ptr<AttackActionModel> attackActionModel() const override { return AttackData::DefaultAttackActionModel(); }
    bool isFixedDamage() const override { return false; }
    float skillChainDamageMultiplier() const override { return 1; }
    Ptr<ISkillModel> skill() const override { return m_Skill; }
    bool IgnoreElementEfficient() const override { return true; }

private:
    Ptr<ISkillModel> m_Skill;
    Velk::AttackType m_AttackType;
};

/// The attack side of one hit.
struct AttackInfo final : Object, Recycled {
    explicit AttackInfo(Ptr<AttackData> data) : attackData(std::move(data)) {}
    Ptr<AttackData> attackData;
};

/// The four master values that a hit event looks up once.
struct AttackValueCache final : Object {
    Ptr<AttackActionModel> AttackAction;
    Ptr<ActionBlowValue> BlowValue;
    Ptr<ActionKnockbackValue> KnockbackValue;
    Ptr<ActionHitStopValue> HitStopValue;
};

namespace AttackTypeUtil {
/// The skill's type when it has one; else a player's as its parameter says, and none for anyone else.
Velk::AttackType GetAttackType(Character& character, const Ptr<ISkillModel>& skill);
} // namespace AttackTypeUtil

namespace AttackTypeExtension {
/// "物理", "魔法" or empty.
std::string GetLabel(AttackType attackType);
} // namespace AttackTypeExtension

namespace AttackMotionTypeExtension {
bool IsLoop(AttackMotionType type);
bool HasLoopStatus(AttackMotionType type, LoopStatus loopStatus);
int GetMotionCount(AttackMotionType type);
} // namespace AttackMotionTypeExtension

} // namespace Velk
