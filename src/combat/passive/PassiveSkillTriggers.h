#pragma once

#include "data/GameEnums.h"
#include "data/skills/SkillEnums.h"

namespace Velk {

class AttackData;
class Character;
class ISkillModel;
class PlayerUnit;
struct HitProcessInfo;
struct QuestStageModel;

/// One battle trigger of a passive skill. A skill takes effect while all its checkers are enabled. State checkers
/// follow a condition both ways; one-shot checkers are enabled by an event or a hit and released only by their skill.
class PassiveSkillTriggerChecker : public Object {
public:
    void Initialize(const Handle<Character>& owner, std::vector<int32_t> values);
    /// A one-shot checker raises `onEnableOneShot` every time; the toggle comes only from off to on.
    void Enable();
    void Disable();
    bool IsEnable() const { return m_IsEnable; }

    virtual bool IsEnableOneShot() const { return false; }
    virtual bool IsEnablePreDamageTrigger() const { return false; }
    virtual void OnInitialize(const Handle<Character>& /*owner*/) {}
    virtual void OnDestroy() {}
    virtual void OnChangeUnit(const Ptr<PlayerUnit>& /*currentUnit*/, const Ptr<PlayerUnit>& /*prevUnit*/) {}
    /// Whether hits of that skill match; a pre-damage checker's answer for a bullet too.
    virtual bool TestPreDamageTrigger(const ISkillModel* /*skill*/) const { return false; }
    virtual bool PreDamageCalculate(Character& /*player*/, Character& /*enemy*/, HitProcessInfo& /*hit*/,
                                    AttackData& /*attackData*/) {
        return false;
    }

    Action<> onToggleTrigger;
    Action<> onEnableOneShot;

protected:
    Handle<Character> m_Owner;
    std::vector<int32_t> m_Values;

private:
    bool m_IsEnable = false;
};

/// Matches hits of a skill whose command type is listed.
class PassiveSkillTriggerCommandType final : public PassiveSkillTriggerChecker {
public:
    explicit PassiveSkillTriggerCommandType(std::vector<ComboCommandType> commandTypes)
        : m_ApplyingCommandTypeList(std::move(commandTypes)) {}
    /// Direction 0 stands for all four flicks, 1 to 4 for forward, left, right and back.
    static std::vector<ComboCommandType> FromFlickDirections(const std::vector<int32_t>& directions);

    bool IsEnableOneShot() const override { return true; }
    bool IsEnablePreDamageTrigger() const override { return true; }
    bool TestPreDamageTrigger(const ISkillModel* skill) const override;
    bool PreDamageCalculate(Character& player, Character& enemy, HitProcessInfo& hit, AttackData& attackData) override;

private:
    std::vector<ComboCommandType> m_ApplyingCommandTypeList;
};

/// Matches hits of the listed skills, by the low 32 bits of their model id.
class PassiveSkillTriggerAttackId final : public PassiveSkillTriggerChecker {
public:
    explicit PassiveSkillTriggerAttackId(std::vector<int32_t> skillIds)
        : m_ApplyingPlayerSkillIdList(std::move(skillIds)) {}

    bool IsEnableOneShot() const override { return true; }
    bool IsEnablePreDamageTrigger() const override { return true; }
    bool TestPreDamageTrigger(const ISkillModel* skill) const override;
    bool PreDamageCalculate(Character& player, Character& enemy, HitProcessInfo& hit, AttackData& attackData) override;

private:
    std::vector<int32_t> m_ApplyingPlayerSkillIdList;
};

/// Matches the attacks of a party change or of a perfect dodge, by the two digits of the skill id above its lowest
/// five.
class PassiveSkillTriggerAttackType final : public PassiveSkillTriggerChecker {
public:
    VELK_MEMBER_ENUM(AttackType, ChangeAttack = 0, JustStepAttack = 1);

    explicit PassiveSkillTriggerAttackType(AttackType attackType) : m_ApplyingAttackType(attackType) {}
    /// The two digits of the id above its lowest five.
    static int64_t KindDigits(int64_t skillModelId) { return skillModelId / 100000 - skillModelId / 10000000 * 100; }

    bool IsEnableOneShot() const override { return true; }
    bool IsEnablePreDamageTrigger() const override { return true; }
    bool TestPreDamageTrigger(const ISkillModel* skill) const override;
    bool PreDamageCalculate(Character& player, Character& enemy, HitProcessInfo& hit, AttackData& attackData) override;

private:
    AttackType m_ApplyingAttackType;
};

/// Follows the owner's HP against a share of its maximum.
class PassiveSkillTriggerHp final : public PassiveSkillTriggerChecker {
public:
    VELK_MEMBER_ENUM(CheckType, Greater = 0, Less = 1);

    explicit PassiveSkillTriggerHp(CheckType checkType) : m_CheckType(checkType) {}
    void OnInitialize(const Handle<Character>& owner) override;
    void OnChangeUnit(const Ptr<PlayerUnit>& currentUnit, const Ptr<PlayerUnit>& prevUnit) override;

private:
    void Evaluate();

    CheckType m_CheckType;
};

/// Follows the number of dead units of the party, counted when the owner's unit is switched in.
class PassiveSkillTriggerOtherUnitDeath final : public PassiveSkillTriggerChecker {
public:
    VELK_MEMBER_ENUM(CheckType, Greater = 0, Less = 1);

    explicit PassiveSkillTriggerOtherUnitDeath(CheckType checkType) : m_CheckType(checkType) {}
    void OnInitialize(const Handle<Character>& owner) override;
    void OnChangeUnit(const Ptr<PlayerUnit>& currentUnit, const Ptr<PlayerUnit>& prevUnit) override;

private:
    CheckType m_CheckType;
    int m_Threshold = 0;
};

/// The base of the checkers that watch every enemy the enemy manager creates.
class PassiveSkillTriggerEnemyWatch : public PassiveSkillTriggerChecker {
public:
    bool IsEnableOneShot() const override { return true; }
    void OnInitialize(const Handle<Character>& owner) override;
    void OnDestroy() override;

protected:
    virtual void OnCreateEnemy(Handle<Character> enemy) = 0;
    /// Enables when the character is the owner.
    void EnableFor(Handle<Character> character);
};

/// A threat enemy's break that the owner caused.
class PassiveSkillTriggerBossBreak final : public PassiveSkillTriggerEnemyWatch {
private:
    void OnCreateEnemy(Handle<Character> enemy) override;
};

/// A weak marker that the owner broke.
class PassiveSkillTriggerBossWeakPointBreak final : public PassiveSkillTriggerEnemyWatch {
private:
    void OnCreateEnemy(Handle<Character> enemy) override;
};

/// The last weak marker of an enemy, broken by the owner.
class PassiveSkillTriggerBossWeakPointAllBreak final : public PassiveSkillTriggerEnemyWatch {
private:
    void OnCreateEnemy(Handle<Character> enemy) override;
};

/// An enemy that the owner's hit killed.
class PassiveSkillTriggerEnemyDefeat final : public PassiveSkillTriggerEnemyWatch {
private:
    void OnCreateEnemy(Handle<Character> enemy) override;
    void OnEnemyDamage(const HitProcessInfo& hit);
};

/// The owner's unit switched in (appear) or out.
class PassiveSkillTriggerCharacterChange final : public PassiveSkillTriggerChecker {
public:
    explicit PassiveSkillTriggerCharacterChange(bool isAppear) : m_IsAppear(isAppear) {}
    bool IsEnableOneShot() const override { return true; }
    void OnChangeUnit(const Ptr<PlayerUnit>& currentUnit, const Ptr<PlayerUnit>& prevUnit) override;

private:
    bool m_IsAppear;
};

/// Each perfect dodge of the owner.
class PassiveSkillTriggerJustStep final : public PassiveSkillTriggerChecker {
public:
    bool IsEnableOneShot() const override { return true; }
    void OnInitialize(const Handle<Character>& owner) override;
};

/// The owner's skill chain reaching a count.
class PassiveSkillTriggerSkillChainCount final : public PassiveSkillTriggerChecker {
public:
    bool IsEnableOneShot() const override { return true; }
    void OnInitialize(const Handle<Character>& owner) override;

private:
    int m_Count = 0;
};

/// The quest's start, or in a ranking quest its first boss battle; once.
class PassiveSkillTriggerQuestStart final : public PassiveSkillTriggerChecker {
public:
    bool IsEnableOneShot() const override { return true; }
    void OnInitialize(const Handle<Character>& owner) override;
    void OnDestroy() override;

private:
    void OnStartQuest(Ptr<QuestStageModel> stage);
    void OnStartBattle();
    void Activate();

    bool m_Activated = false;
    Subscription m_StartQuest;
    Subscription m_StartBattle;
};

} // namespace Velk
