#pragma once

#include "data/GameEnums.h"

namespace Velk {

struct CharacterRarityDependenceModel;
struct CharacterUpgradeDataModel;
struct PlayableCharacterModel;
struct UserCharacterModel;

/// The experience curve, the level limit and the status growth of characters, read from the master data when it is
/// made. Experience counts from level 1; level 1 costs nothing.
class UpgradeCharacterDataCalculator {
public:
    UpgradeCharacterDataCalculator();
    UpgradeCharacterDataCalculator(Ptr<CharacterUpgradeDataModel> upgradeData, int32_t midLevel);

    /// The first row of the rarity; none when the master data has none.
    Ptr<CharacterRarityDependenceModel> GetRarityDependence(Rarity rarity) const;
    /// 0 for a rarity without a row.
    int32_t GetLevelLimit(Rarity rarity) const;
    int32_t MaxUpgradedLevel(Rarity rarity) const { return GetLevelLimit(rarity); }

    /// From level - 1 to level; 0 for a rarity without a row.
    int32_t RequireExpCost(Rarity rarity, int32_t level) const;
    /// From level 1 to level.
    int32_t RequireExpCostUpto(Rarity rarity, int32_t level) const { return RequireExpCostUpto(rarity, 1, level); }
    /// From currentLevel to level; 0 when level is not above currentLevel.
    int32_t RequireExpCostUpto(Rarity rarity, int32_t currentLevel, int32_t level) const;

    struct ToBeLevel {
        int32_t Level = 1;
        /// The experience left over.
        int32_t Residue = 0;
    };
    /// The level that currentExp (from level 1) and providableExp reach, never above limitLevel.
    ToBeLevel GetToBeLevel(Rarity rarity, int32_t currentExp, int32_t providableExp, int32_t limitLevel) const;

    /// The status line: minValue at level 1, midValue at the mid level and maxValue at the level limit.
    int32_t LinearIncreaseParameter(int32_t level, Rarity rarity, int32_t minValue, int32_t midValue,
                                    int32_t maxValue) const;
    /// Each at targetLevel, or at the character's own level when it is -1.
    int32_t Hp(const UserCharacterModel& character, int32_t targetLevel = -1) const;
    int32_t Sp(const UserCharacterModel& character, int32_t targetLevel = -1) const;
    int32_t Attack(const UserCharacterModel& character, int32_t targetLevel = -1) const;
    int32_t PhysicalDefense(const UserCharacterModel& character, int32_t targetLevel = -1) const;
    int32_t MagicalDefense(const UserCharacterModel& character, int32_t targetLevel = -1) const;
    int32_t ElementalPoint(const UserCharacterModel& character, int32_t targetLevel = -1) const;

    /// The skill slot that the next limit-break step of a rarity improves; 0 for none.
    static int32_t GetNextLevelupSkillSlot(int32_t rarity, int32_t limitBreakStep);

    int32_t MidLevel() const { return m_MidLevel; }

private:
    /// The line of one status through the playable character's three anchors.
    int32_t Line(const UserCharacterModel& character, int32_t targetLevel, int32_t PlayableCharacterModel::* min,
                 int32_t PlayableCharacterModel::* mid, int32_t PlayableCharacterModel::* max) const;

    Ptr<CharacterUpgradeDataModel> m_UpgradeData;
    int32_t m_MidLevel = 0;
};

} // namespace Velk
