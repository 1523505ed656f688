/*
 * Gathers what one upgrade step adds, so that a view can ask which parts to show. Equipment
 * details are summed by category into the status fields, while ready-made totals and skill items
 * are stored as given. A field left at zero counts as absent.
 */
#include "outgame/upgrade/UpgradeDetailInfo.h"

#include "data/equipment/UpgradeRecords.h"
#include "data/skills/PassiveSkillRecords.h"

namespace Velk {

// The name is copied before the pointer is moved into Model, which holds because SkillName is
// declared first. A null skill gives an empty name.
UpgradeDetailInfo::UpgradePassiveSkillItem::UpgradePassiveSkillItem(Ptr<PassiveSkillModel> skill,
                                                                    int32_t limitBreakStep)
    : SkillName(skill ? std::string(skill->Name) : std::string()), LimitBreakStep(limitBreakStep),
      Model(std::move(skill)) {}

UpgradeDetailInfo::UpgradeDetailInfo(const std::vector<Ptr<EquipmentUpgradeDetailModel>>& details,
                                     SkillItemList skillItems)
    : SkillItems(std::move(skillItems)) {
    // Details of the same category add up: AttackUp 5, AttackUp 3 and HpUp 100 give PhyAtk 8 and
    // Hp 100. Null details and those without values are skipped.
    for (const Ptr<EquipmentUpgradeDetailModel>& detail : details) {
        if (!detail || detail->Values.empty())
            continue;
        // Only the first value counts; further values of a detail are ignored here.
        const int32_t value = detail->Values.front();
        switch (detail->Category) {
        case EquipmentUpgradeCategory::AttackUp:
            PhyAtk += value;
            break;
        case EquipmentUpgradeCategory::PhysicalDefenseUp:
            PhyDef += value;
            break;
        case EquipmentUpgradeCategory::MagicalDefenseUp:
            MagDef += value;
            break;
        case EquipmentUpgradeCategory::ElementUp:
            ElementUp += value;
            break;
        case EquipmentUpgradeCategory::HpUp:
            Hp += value;
            break;
        case EquipmentUpgradeCategory::SpUp:
            Sp += value;
            break;
        // Other categories change no status field, and no category here feeds MagAtk, which stays
        // 0.
        default:
            break;
        }
    }
}

UpgradeDetailInfo::UpgradeDetailInfo(int32_t hp, int32_t sp, int32_t phyAtk, int32_t phyDef, int32_t magAtk,
                                     int32_t magDef, int32_t elementUp, SkillItemList skillItems)
    : Hp(hp), Sp(sp), PhyAtk(phyAtk), PhyDef(phyDef), MagAtk(magAtk), MagDef(magDef), ElementUp(elementUp),
      SkillItems(std::move(skillItems)) {}

bool UpgradeDetailInfo::VisibleStatus() const {
    return HasHp() || HasSp() || HasPhyAtk() || HasPhyDef() || HasMagAtk() || HasMagDef() || HasElementUp();
}

} // namespace Velk
