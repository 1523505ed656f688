/*
 * Presents a plain attack through the full skill interface, so code that expects a skill can work
 * with a character's basic strike. Only the element comes from the character. The other answers
 * are fixed: power 100, no combo command, no bullets or additional effects, and -1 for ids and
 * range.
 */
#pragma once

#include "combat/attack/AttackData.h"
#include "data/skills/ISkillModel.h"
#include "engine/core/Recycled.h"

namespace Velk {

/// One plain attack of a character, of the character's element, for estimates.
class SimpleDummyAttackSkill final : public Object, public ISkillModel, public Recycled {
public:
    explicit SimpleDummyAttackSkill(const CharacterStatus& status);

    // Returns a new default model on each call, so a change to one result is not seen in the next.
    Ptr<PlayerSkillStatusModel> PlayerSkillStatus() const override;
    ComboCommandType GetCommandType() const override { return ComboCommandType::None; }
    SkillModelType GetSkillModelType() const override { return SkillModelType::EnemyAction; }
    int64_t SkillModelId() const override { return -1; }
    bool IsSpConsumeManually() const override { return true; }
    std::string GetName() const override { return {}; }
    int32_t GetAttackId() const override { return -1; }
    int32_t GetAttackRange() const override { return -1; }
    int64_t GetEnemyActionId() const override { return -1; }
    const IdList& GetAttackActionIds() const override { return m_None; }
    const IdList& GetAdditionalEffectIds() const override { return m_None; }
    std::optional<AdditionalEffectModelOverrideInfo> GetAdditionalEffectOverrideInfo(int32_t) const override {
        return std::nullopt;
    }
    const IdList& GetBulletIds() const override { return m_None; }
    const IdList& GetEasyBreakMonsterIds() const override { return m_None; }
    AttackType GetAttackType() const override { return AttackType::None; }
    int32_t GetAttackPower() const override { return 100; }
    ElementalType GetElementType1() const override { return m_ElementalType; }
    ElementalType GetElementType2() const override { return ElementalType::None; }
    ElementalType GetElementType3() const override { return ElementalType::None; }
    // The first element has power 100 when the character has one and 0 for None, so an attacker
    // without an element gets no elemental share.
    int32_t GetElementPower1() const override { return m_ElementalType != ElementalType::None ? 100 : 0; }
    int32_t GetElementPower2() const override { return 0; }
    int32_t GetElementPower3() const override { return 0; }
    int32_t GetBreakPoint() const override { return 0; }
    int32_t GetWincePoint() const override { return 0; }
    int32_t GetDamageReductionToOptionMonster() const override { return 0; }
    bool IsAttackSpeedUp() const override { return false; }
    bool IsForceAttackerElement() const override { return true; }

    ElementalType m_ElementalType = ElementalType::None;
    float m_ElementalValue = 0;

private:
    // Stays empty and backs every id list above. The getters return references to it, so those
    // references are valid only as long as this skill lives.
    IdList m_None;
};

} // namespace Velk
