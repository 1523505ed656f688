#pragma once

#include "outgame/limitbreak/UpgradeOptionMonsterData.h"

namespace Velk {

struct EquipmentUpgradeDetailModel;
struct PassiveSkillModel;

/// What one upgrade or limit-break step adds: status increases, the abilities that are learned or level up, and a
/// companion's skill changes.
class UpgradeDetailInfo final : public Object {
public:
    /// An ability that a step affects.
    class UpgradePassiveSkillItem final : public Object {
    public:
        UpgradePassiveSkillItem(Ptr<PassiveSkillModel> skill, int32_t limitBreakStep);
        /// An empty slot: the step brings no ability.
        explicit UpgradePassiveSkillItem(int32_t limitBreakStep) : LimitBreakStep(limitBreakStep), IsNone(true) {}

        bool IsNewSkill() const { return CurrentLevel == 0; }

        std::string SkillName;
        /// 0 for an ability that the step teaches.
        int32_t CurrentLevel = 0;
        int32_t NextLevel = 0;
        int32_t LimitBreakStep = 0;
        Ptr<PassiveSkillModel> Model;
        bool IsNone = false;
    };
    using SkillItemList = std::vector<Ptr<UpgradePassiveSkillItem>>;

    /// Sums an equipment's details of one step; the ability details add no status.
    UpgradeDetailInfo(const std::vector<Ptr<EquipmentUpgradeDetailModel>>& details, SkillItemList skillItems);
    UpgradeDetailInfo(int32_t hp, int32_t sp, int32_t phyAtk, int32_t phyDef, int32_t magAtk, int32_t magDef,
                      int32_t elementUp, SkillItemList skillItems);
    explicit UpgradeDetailInfo(OptionMonsterSkillItems optionMonsterSkillItems)
        : OptionMonsterSkillItems(std::move(optionMonsterSkillItems)) {}

    bool HasHp() const { return Hp != 0; }
    bool HasSp() const { return Sp != 0; }
    bool HasPhyAtk() const { return PhyAtk != 0; }
    bool HasPhyDef() const { return PhyDef != 0; }
    bool HasMagAtk() const { return MagAtk != 0; }
    bool HasMagDef() const { return MagDef != 0; }
    bool HasElementUp() const { return ElementUp != 0; }
    bool VisibleStatus() const;
    bool HasSkill() const { return !SkillItems.empty(); }
    bool HasOptionMonsterSkill() const { return !OptionMonsterSkillItems.empty(); }

    int32_t Hp = 0;
    int32_t Sp = 0;
    int32_t PhyAtk = 0;
    int32_t PhyDef = 0;
    int32_t MagAtk = 0;
    int32_t MagDef = 0;
    int32_t ElementUp = 0;
    /// Set by those that show it.
    int32_t SkillLevelUpValue = 0;
    SkillItemList SkillItems;
    Velk::OptionMonsterSkillItems OptionMonsterSkillItems;
};

using UpgradePassiveSkillItem = UpgradeDetailInfo::UpgradePassiveSkillItem;

} // namespace Velk
