#include "outgame/sale/SaleMountMonsterSelectScene.h"

#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/infos/ProvidableItemInfos.h"
#include "outgame/sale/SaleListViewModels.h"

namespace Velk {

VELK_REGISTER(SaleMountMonsterSelectScene) {}

Routine SaleMountMonsterSelectScene::OnCreateSceneImpl() {
    co_await SortedSaleItemSelectScene::OnCreateSceneImpl();
    if (ViewModel())
        ViewModel()->OnClickSkill.Add(this, &SaleMountMonsterSelectScene::OnClickSkill);
}

// With the registry's preview character for the monster's mount type.
void SaleMountMonsterSelectScene::OnClickSkill(const Ptr<ProvidableItemInfo>& entry,
                                               const Ptr<PlayerSkillInfo>& skill) {
    const auto* monster = dynamic_cast<const ProvidableMountMonsterInfo*>(entry.Get());
    const Ptr<MountMonsterModel> master =
        monster && monster->Info()->UserMountMonster ? monster->Info()->UserMountMonster->MountMonster() : nullptr;
    if (!skill || !master)
        return;
    OpenFlickSkillDetail(skill, Database::I().GetPlayableCharacter(master->MountType), master);
}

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
