#pragma once

#include "outgame/sale/SaleItemSelectScene.h"

namespace Velk {

class PlayerSkillInfo;

/// The mount monsters, to choose those to part with.
class SaleMountMonsterSelectScene : public SortedSaleItemSelectScene,
                                    public IHasCommonSortFilterConfig<SortFilterConfig::MountMonster> {
public:
    GeneralItemType ItemType() const override { return GeneralItemType::MountMonster; }
    std::vector<std::string> OptionSortKeys() const override { return {"Obtaining", "MonsterIndexNo", "UserModelId"}; }
    std::string DefaultSort() const override { return "Obtaining"; }
    std::string KeyName() const override { return "SaleMountMonster"; }

protected:
    /// Also binds the preview's skill taps to the flick-skill detail.
    Routine OnCreateSceneImpl() override;
    /// The abilities of the filled slots, from the tapped one; an empty slot shows its help.
    void OnShowPassiveSkill(const Ptr<ProvidableItemInfo>& entry, const Ptr<Object>& skill, int32_t index) override;

private:
    VELK_REFLECT(SaleMountMonsterSelectScene);

    void OnClickSkill(const Ptr<ProvidableItemInfo>& entry, const Ptr<PlayerSkillInfo>& skill);
};

} // namespace Velk
