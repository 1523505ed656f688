#include "outgame/sale/SaleMountMonsterSelectScene.h"

#include "data/monsters/UserMountMonsterModel.h"
#include "data/skills/PassiveSkillRecords.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/infos/ProvidableItemInfos.h"

namespace Velk {

VELK_REGISTER(SaleMountMonsterSelectScene) {}

void SaleMountMonsterSelectScene::OnShowPassiveSkill(const Ptr<ProvidableItemInfo>& entry, const Ptr<Object>& skill,
                                                     int32_t index) {
    const auto* monster = dynamic_cast<const ProvidableMountMonsterInfo*>(entry.Get());
    const auto slot = skill.As<PassiveSkillStatusModel>();
    if (!monster || !monster->Info()->UserMountMonster || !slot || !slot->HasPassiveSkill()) {
        SaleItemSelectScene::OnShowPassiveSkill(entry, skill, index);
        return;
    }
    ShowPassiveSkillDetail(monster->Info()->UserMountMonster, index, false);
}

} // namespace Velk
