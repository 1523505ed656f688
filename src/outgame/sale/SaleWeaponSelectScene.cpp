#include "outgame/sale/SaleWeaponSelectScene.h"

#include "data/equipment/WeaponRecords.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/infos/ProvidableItemInfos.h"

namespace Velk {

VELK_REGISTER(SaleWeaponSelectScene) {}

void SaleWeaponSelectScene::OnShowPassiveSkill(const Ptr<ProvidableItemInfo>& entry, const Ptr<Object>& skill,
                                               int32_t index) {
    const auto* weapon = dynamic_cast<const ProvidableWeaponInfo*>(entry.Get());
    if (!weapon || !weapon->Info()->UserWeapon || !weapon->Info()->UserWeapon->Weapon()) {
        SaleItemSelectScene::OnShowPassiveSkill(entry, skill, index);
        return;
    }
    const std::vector<Ptr<PassiveSkillModel>> skills = weapon->Info()->UserWeapon->PassiveSkills();
    ShowPassiveSkillDetail(skills, IndexOfTappedSkill(skills, skill, index));
}

} // namespace Velk
