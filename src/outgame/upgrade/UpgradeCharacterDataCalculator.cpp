/*
 * Works out character growth: what levels cost in experience, which level an amount of experience
 * reaches, and how a status value grows with level. The rarity's row in the upgrade table, found
 * by GetRarityDependence, gives the costs, the level limit and the upper part of the status line.
 * Status queries go from the public method through Line, which picks the level and the three
 * anchors, to LinearIncreaseParameter, which interpolates. The table and the mid level are set at
 * construction and no method here changes them, so calls may come in any order.
 */
#include "outgame/upgrade/UpgradeCharacterDataCalculator.h"

#include "data/characters/CharacterGrowthRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/registry/Database.h"

namespace Velk {
namespace {

// Saturates instead of wrapping: a sum of 3,000,000,000 becomes 2,147,483,647, not a negative
// number.
int32_t ClampToInt(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// Rounds towards minus infinity, where a bare cast would cut towards zero: -1.5 gives -2. The
// difference shows when a status line falls with level.
int32_t FloorToInt(float value) {
    return static_cast<int32_t>(std::floor(value));
}

// Gives 0 when the registry has no playable character data. LinearIncreaseParameter then uses its
// upper line for every level from 0 up.
int32_t MidLevelOfRegistry() {
    const Ptr<PlayableCharacterDataModel> data = Database::I().PlayableCharacterData();
    return data ? data->MidLevel : 0;
}

} // namespace

UpgradeCharacterDataCalculator::UpgradeCharacterDataCalculator()
    : UpgradeCharacterDataCalculator(Database::I().CharacterUpgradeData(), MidLevelOfRegistry()) {}

// Takes its data directly, without the registry. A null upgradeData is accepted: lookups then find
// no row, and limits and costs come out as 0.
UpgradeCharacterDataCalculator::UpgradeCharacterDataCalculator(Ptr<CharacterUpgradeDataModel> upgradeData,
                                                               int32_t midLevel)
    : m_UpgradeData(std::move(upgradeData)), m_MidLevel(midLevel) {}

// Searches the rows in table order and skips null entries. The result can be null, so callers test
// it before use.
Ptr<CharacterRarityDependenceModel> UpgradeCharacterDataCalculator::GetRarityDependence(Rarity rarity) const {
    if (!m_UpgradeData)
        return nullptr;
    for (const Ptr<CharacterRarityDependenceModel>& row : m_UpgradeData->CharacterRarityDependences)
        if (row && row->Rarity == rarity)
            return row;
    return nullptr;
}

int32_t UpgradeCharacterDataCalculator::GetLevelLimit(Rarity rarity) const {
    const Ptr<CharacterRarityDependenceModel> row = GetRarityDependence(rarity);
    return row ? row->LevelLimit : 0;
}

// The level passed on is the one being reached, not the one being left. Level 1 has no level
// before it, hence the guard at 2.
int32_t UpgradeCharacterDataCalculator::RequireExpCost(Rarity rarity, int32_t level) const {
    const Ptr<CharacterRarityDependenceModel> row = GetRarityDependence(rarity);
    return row && level >= 2 ? row->CalcNeedExpToNextLevel(level) : 0;
}

// Adds up the cost of each level entered: from 3 to 5 it takes the costs of 4 and 5. A
// currentLevel below 1 counts as 1, so the sum never starts before level 2. The sum is kept in 64
// bits and clamped at the end.
int32_t UpgradeCharacterDataCalculator::RequireExpCostUpto(Rarity rarity, int32_t currentLevel, int32_t level) const {
    const Ptr<CharacterRarityDependenceModel> row = GetRarityDependence(rarity);
    if (!row)
        return 0;
    int64_t total = 0;
    for (int32_t step = std::max(currentLevel, 1) + 1; step <= level; ++step)
        total += row->CalcNeedExpToNextLevel(step);
    return ClampToInt(total);
}

// Pays for levels one by one from level 2 until the experience or limitLevel runs out. With costs
// of 100, 150 and 200 for levels 2, 3 and 4, 120 current and 200 provided experience make 320;
// after two payments 70 is left, which is below 200, so the result is level 3 with a residue of
// 70. Without a row nothing is paid, and the result is level 1 with the whole sum as residue.
UpgradeCharacterDataCalculator::ToBeLevel UpgradeCharacterDataCalculator::GetToBeLevel(Rarity rarity,
                                                                                       int32_t currentExp,
                                                                                       int32_t providableExp,
                                                                                       int32_t limitLevel) const {
    // Widened before the addition, so two large int32_t amounts can't overflow.
    int64_t rest = int64_t{currentExp} + providableExp;
    const Ptr<CharacterRarityDependenceModel> row = GetRarityDependence(rarity);
    int32_t level = 2;
    for (; row && level <= limitLevel; ++level) {
        const int32_t cost = row->CalcNeedExpToNextLevel(level);
        if (rest < cost)
            break;
        rest -= cost;
    }
    // The loop stops on the first level that was not paid for, so the level reached is one below
    // it.
    return {level - 1, ClampToInt(rest)};
}

// Two straight lines that meet at the mid level. With mid level 11, limit 21 and values 100, 200
// and 500, level 6 gives 100 + 10 * 5 = 150 and level 16 gives 200 + 30 * 5 = 350. The level is
// not capped here, so one above the limit continues the upper line past maxValue.
int32_t UpgradeCharacterDataCalculator::LinearIncreaseParameter(int32_t level, Rarity rarity, int32_t minValue,
                                                                int32_t midValue, int32_t maxValue) const {
    const int32_t mid = m_MidLevel;
    if (level < mid) {
        const float slope = static_cast<float>(midValue - minValue) / static_cast<float>(mid - 1);
        return minValue + FloorToInt(slope * static_cast<float>(level - 1));
    }
    const Ptr<CharacterRarityDependenceModel> row = GetRarityDependence(rarity);
    // Without growth rules for the rarity there is no line above the mid level: it stays at the mid value.
    if (!row || row->LevelLimit == mid)
        return midValue;
    // The divisor can't be zero here, because a limit equal to the mid level has already returned.
    const float slope = static_cast<float>(maxValue - midValue) / static_cast<float>(row->LevelLimit - mid);
    return midValue + FloorToInt(slope * static_cast<float>(level - mid));
}

// The member pointers choose which status is read, so one body serves them all. Only -1 stands for
// the character's own level; any other targetLevel, 0 included, is used as given. A character
// without a playable character yields 0.
int32_t UpgradeCharacterDataCalculator::Line(const UserCharacterModel& character, int32_t targetLevel,
                                             int32_t PlayableCharacterModel::* min,
                                             int32_t PlayableCharacterModel::* mid,
                                             int32_t PlayableCharacterModel::* max) const {
    const Ptr<PlayableCharacterModel> playable = character.PlayableCharacter();
    if (!playable)
        return 0;
    const int32_t level = targetLevel == -1 ? character.Level : targetLevel;
    return LinearIncreaseParameter(level, playable->Rarity, (*playable).*min, (*playable).*mid, (*playable).*max);
}

// Like the five status methods after it, this only names the anchors. A change to how a status
// grows belongs in Line or LinearIncreaseParameter.
int32_t UpgradeCharacterDataCalculator::Hp(const UserCharacterModel& character, int32_t targetLevel) const {
    using P = PlayableCharacterModel;
    return Line(character, targetLevel, &P::MinHp, &P::MidHp, &P::MaxHp);
}

int32_t UpgradeCharacterDataCalculator::Sp(const UserCharacterModel& character, int32_t targetLevel) const {
    using P = PlayableCharacterModel;
    return Line(character, targetLevel, &P::MinSp, &P::MidSp, &P::MaxSp);
}

int32_t UpgradeCharacterDataCalculator::Attack(const UserCharacterModel& character, int32_t targetLevel) const {
    using P = PlayableCharacterModel;
    return Line(character, targetLevel, &P::MinAttack, &P::MidAttack, &P::MaxAttack);
}

int32_t UpgradeCharacterDataCalculator::PhysicalDefense(const UserCharacterModel& character,
                                                        int32_t targetLevel) const {
    using P = PlayableCharacterModel;
    return Line(character, targetLevel, &P::MinPhysicalDefense, &P::MidPhysicalDefense, &P::MaxPhysicalDefense);
}

int32_t UpgradeCharacterDataCalculator::MagicalDefense(const UserCharacterModel& character, int32_t targetLevel) const {
    using P = PlayableCharacterModel;
    return Line(character, targetLevel, &P::MinMagicalDefense, &P::MidMagicalDefense, &P::MaxMagicalDefense);
}

int32_t UpgradeCharacterDataCalculator::ElementalPoint(const UserCharacterModel& character, int32_t targetLevel) const {
    using P = PlayableCharacterModel;
    return Line(character, targetLevel, &P::MinElementalPoint, &P::MidElementalPoint, &P::MaxElementalPoint);
}

// limitBreakStep counts from 0 and indexes the rarity's table: rarity 3 at step 3 gives slot 2,
// and step 4 is past the end and gives 0.
int32_t UpgradeCharacterDataCalculator::GetNextLevelupSkillSlot(int32_t rarity, int32_t limitBreakStep) {
    static constexpr int32_t RARITY_2[] = {1, 2, 1};
    static constexpr int32_t RARITY_3[] = {1, 2, 1, 2};
    static constexpr int32_t RARITY_4[] = {1, 2, 3, 1, 2};
    // Other rarities get an empty span, so the range check below turns them away without a case of
    // their own.
    const std::span<const int32_t> slots = rarity == 2   ? std::span<const int32_t>(RARITY_2)
                                           : rarity == 3 ? std::span<const int32_t>(RARITY_3)
                                           : rarity == 4 ? std::span<const int32_t>(RARITY_4)
                                                         : std::span<const int32_t>();
    if (limitBreakStep < 0 || static_cast<size_t>(limitBreakStep) >= slots.size())
        return 0;
    return slots[static_cast<size_t>(limitBreakStep)];
}

} // namespace Velk
