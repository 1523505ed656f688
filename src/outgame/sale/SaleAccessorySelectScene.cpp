#include "outgame/sale/SaleAccessorySelectScene.h"

#include "data/equipment/AccessoryRecords.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/infos/ProvidableItemInfos.h"

namespace Velk {

VELK_REGISTER(SaleAccessorySelectScene) {}

void SaleAccessorySelectScene::OnShowPassiveSkill(const Ptr<ProvidableItemInfo>& entry, const Ptr<Object>& skill,
                                                  int32_t index) {
    const auto* accessory = dynamic_cast<const ProvidableAccessoryInfo*>(entry.Get());
    if (!accessory || !accessory->Info()->UserAccessory || !accessory->Info()->UserAccessory->Accessory()) {
        SaleItemSelectScene::OnShowPassiveSkill(entry, skill, index);
        return;
    }
    const std::vector<Ptr<PassiveSkillModel>> skills = accessory->Info()->UserAccessory->PassiveSkills();
    ShowPassiveSkillDetail(skills, IndexOfTappedSkill(skills, skill, index));
}

} // namespace Velk
