#pragma once

#include "data/GameEnums.h"

namespace Velk {

struct UserCharacterModel;
struct EnemyUnitModel;
class Character;
class EnchantStatus;

/// A character's live battle numbers. HP and SP change only through these members.
class CharacterStatus : public Object {
public:
    static Ptr<CharacterStatus> CreateFrom(const EnemyUnitModel& /*enemyUnit*/, Character& /*character*/) {
        VELK_PENDING("CharacterStatus::CreateFrom(enemy)");
        return Make<CharacterStatus>();
    }
    /// HP and SP 1000000, defence 1000000, the element given, everything else 0.
    static Ptr<CharacterStatus> CreateDummy(ElementalType /*elementalType*/) {
        VELK_PENDING("CharacterStatus::CreateDummy");
        return Make<CharacterStatus>();
    }

    int Hp() const {
        VELK_PENDING("CharacterStatus::Hp");
        return 0;
    }
    /// Clamped to 0 and `HpMax`; raises `onUpdateHp`.
    void SetHp(int /*hp*/) { VELK_PENDING("CharacterStatus::SetHp"); }
    int HpMax() const {
        VELK_PENDING("CharacterStatus::HpMax");
        return 0;
    }
    float HpRate() const {
        VELK_PENDING("CharacterStatus::HpRate");
        return 0;
    }
    int Sp() const {
        VELK_PENDING("CharacterStatus::Sp");
        return 0;
    }
    void SetSp(int /*sp*/) { VELK_PENDING("CharacterStatus::SetSp"); }
    int SpMax() const {
        VELK_PENDING("CharacterStatus::SpMax");
        return 0;
    }
    float SpRate() const {
        VELK_PENDING("CharacterStatus::SpRate");
        return 0;
    }

    /// Binds the character's status effects to the status.
    void SetEnchantStatus(const Ptr<EnchantStatus>& /*status*/) { VELK_PENDING("CharacterStatus::SetEnchantStatus"); }
    /// The speed factors of the base status with status effects, passive skills and module extras.
    float TotalAtkSpdRate() const {
        VELK_PENDING("CharacterStatus::TotalAtkSpdRate");
        return 1;
    }
    float TotalMoveSpeedRate() const {
        VELK_PENDING("CharacterStatus::TotalMoveSpeedRate");
        return 1;
    }
    float TotalSeqSpdRate() const {
        VELK_PENDING("CharacterStatus::TotalSeqSpdRate");
        return 1;
    }
    void SetSeqSpdRate(float /*rate*/) { VELK_PENDING("CharacterStatus::SetSeqSpdRate"); }

    /// The companion skills' cool-time bonus in seconds: the base value plus the passive skills'.
    float TotalOpmonSkillCoolTime() const {
        VELK_PENDING("CharacterStatus::TotalOpmonSkillCoolTime");
        return 0;
    }

    Action<> onUpdateHp;
    Action<> onUpdateSp;
};

} // namespace Velk
