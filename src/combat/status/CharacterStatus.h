#pragma once

#include "data/GameEnums.h"

namespace Velk {

struct UserCharacterModel;
struct EnemyUnitModel;
class Character;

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

    /// The companion skills' cool-time bonus in seconds: the base value plus the passive skills'.
    float TotalOpmonSkillCoolTime() const {
        VELK_PENDING("CharacterStatus::TotalOpmonSkillCoolTime");
        return 0;
    }

    Action<> onUpdateHp;
    Action<> onUpdateSp;
};

} // namespace Velk
