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
    /// The sale list, whose numbers page shows the monster's own parameters.
    static constexpr const char* LAYOUT = "New/Sale/UISaleListMountMonster";

protected:
    /// Also binds the preview's skill taps to the flick-skill detail.
    Routine OnCreateSceneImpl() override;
    /// The abilities of the filled slots, from the tapped one; an empty slot shows its help.
    void OnShowPassiveSkill(const Ptr<ProvidableItemInfo>& entry, const Ptr<Object>& skill, int32_t index) override;
    /// Asks the in-game screen below for the monster's detail pop-up, remembering its favourite mark.
    void OnShowDetail(const Ptr<ProvidableItemInfo>& entry) override;
    const char* LayoutName() const override { return LAYOUT; }

private:
    VELK_REFLECT(SaleMountMonsterSelectScene);

    /// The pop-up pages through the list as shown, from the monster asked for.
    bool OnDetailMonster(const Value& value);
    /// The monster that the pop-up showed last becomes the one previewed.
    bool OnLastSelectedMonster(const Value& value);

    void OnClickSkill(const Ptr<ProvidableItemInfo>& entry, const Ptr<PlayerSkillInfo>& skill);
};

} // namespace Velk
