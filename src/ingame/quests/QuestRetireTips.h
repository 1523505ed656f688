#pragma once

#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "data/record/WireTypes.h"
#include "data/stages/StageEnums.h"

namespace Velk {

/// One unit of the party as the retire tips weigh it.
struct RetireTipUnit {
    bool RidesMountMonster = false;
    Velk::MountType MountType = MountType::None;
    Velk::AttackType AttackType = AttackType::None;
    ElementalType CharacterElement = ElementalType::None;
    bool HasWeapon = false;
    int32_t AccessoriesFilled = 0;
    int32_t OptionMonstersFilled = 0;
    /// Of the mount monster ridden; meaningless without one.
    int32_t MountMonsterGrade = 0;
    bool MountMonsterAtMaxParameterLevel = true;
    /// Some character of the user could fill an empty passive-skill slot of the monster ridden.
    bool CanTrainPassiveSkill = false;
    bool CharacterBelowLevelLimit = false;
    /// The experience that the character still needs for its next level.
    int64_t CharacterExpToNextLevel = 0;
};

/// What the retire tips are chosen from: the party in order, the stage and what the user owns, not deleted.
struct RetireTipFacts {
    std::vector<RetireTipUnit> Units;
    ElementalType RecommendedElement = ElementalType::None;
    AttackType RecommendedAttackType = AttackType::None;
    int32_t MaxBreedingGrade = 0;
    /// The boss logs of the last retire show no break.
    bool IsNotBreakBoss = false;
    int64_t PooledCharacterExp = 0;
    std::vector<MountType> OwnedMountMonsters;
    std::vector<WeaponType> OwnedWeapons;
    int32_t OwnedAccessories = 0;
    int32_t OwnedOptionMonsters = 0;
    std::vector<ElementalType> OwnedCharacterElements;

    /// From the quest's stage and other data, the party in the field and the user's records.
    static RetireTipFacts Gather(const Ptr<QuestStageModel>& stage, const Ptr<QuestOtherDataModel>& otherData,
                                 bool isNotBreakBoss);
};

namespace QuestRetireTips {

bool IsConditionMet(QuestTipDisplayCondition condition, const RetireTipFacts& facts);

/// The first tip, in order, whose condition holds and is not the one shown last; when none holds, the last tip.
/// None without tips.
Ptr<QuestTipModel> Select(const WireArray<Ptr<QuestTipModel>>& tips, QuestTipDisplayCondition shownLast,
                          const RetireTipFacts& facts);

} // namespace QuestRetireTips

} // namespace Velk
