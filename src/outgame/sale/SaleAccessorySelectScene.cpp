/*
 * Lets the accessory list work with the detail pop-up and the passive skill display. A request for
 * details is dispatched as a scene event that this scene also receives: OnDetailAccessory adds the
 * whole shown list to the parameter before the pop-up uses it. When the pop-up reports the
 * accessory it showed last, OnLastSelectedAccessory taps the matching entry. Accessories are
 * matched by UserAccessoryId, not by object.
 */
#include "outgame/sale/SaleAccessorySelectScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "data/equipment/AccessoryRecords.h"
#include "ingame/flow/InGameScene.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/infos/ProvidableItemInfos.h"
#include "outgame/sale/SaleItemList.h"
#include "outgame/sale/SaleItemSelect.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"

namespace Velk {

VELK_REGISTER(SaleAccessorySelectScene) {
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopAccessory, OnDetailAccessory);
    VELK_SCENE_EVENT(PartyDetailPopupSceneAccessory::Event::LastSelectedAccessory, OnLastSelectedAccessory);
}

void SaleAccessorySelectScene::OnShowDetail(const Ptr<ProvidableItemInfo>& entry) {
    const auto* accessory = dynamic_cast<const ProvidableAccessoryInfo*>(entry.Get());
    const auto scenes = AppGameSceneManager::I();
    if (!accessory || !scenes)
        return;
    const auto param = Make<DetailPopParameterAccessory>();
    // Only the accessory asked for is set here; OnDetailAccessory adds the list and the start
    // index to this same parameter object.
    param->SetInfo(accessory->Info());
    scenes->Dispatch(InGameScene::Event::DetailPopAccessory, Value(param));
}

bool SaleAccessorySelectScene::OnDetailAccessory(const Value& value) {
    const auto param = value.As<Ptr<DetailPopParameterAccessory>>();
    if (!IsActive() || !param || !Model())
        return false;
    const auto asked = param->Info().As<AccessoryInfo>();
    std::vector<Ptr<IHasAccessoryDetail>> infos;
    // Stays at -1 if the accessory asked for is not among the collected ones.
    int32_t index = -1;
    for (const Ptr<ProvidableItemInfo>& entry : Model()->GetSaleItemList()->GetList()) {
        const auto* shown = dynamic_cast<const ProvidableAccessoryInfo*>(entry.Get());
        if (!shown || !shown->Info()->UserAccessory)
            continue;
        // The index is taken before the push, and counts only collected entries. If the first list
        // entry is skipped and the third is the one asked for, the index is 1, not 2.
        if (asked && asked->UserAccessory &&
            asked->UserAccessory->UserAccessoryId == shown->Info()->UserAccessory->UserAccessoryId)
            index = static_cast<int32_t>(infos.size());
        infos.push_back(shown->Info());
    }
    param->infoList = std::move(infos);
    param->initialIndex = index;
    // The event is only enriched here; false leaves it to the screen that opens the pop-up.
    return false;
}

bool SaleAccessorySelectScene::OnLastSelectedAccessory(const Value& value) {
    const Ptr<AccessoryInfo> shown = ReportedInfo<AccessoryInfo, IHasAccessoryDetail>(value);
    if (!shown || !shown->UserAccessory)
        return true;
    return TapLastShown([&](const ProvidableItemInfo& entry) {
        const auto* accessory = dynamic_cast<const ProvidableAccessoryInfo*>(&entry);
        return accessory && accessory->Info()->UserAccessory &&
               accessory->Info()->UserAccessory->UserAccessoryId == shown->UserAccessory->UserAccessoryId;
    });
}

void SaleAccessorySelectScene::OnShowPassiveSkill(const Ptr<ProvidableItemInfo>& entry, const Ptr<Object>& skill,
                                                  int32_t index) {
    const auto* accessory = dynamic_cast<const ProvidableAccessoryInfo*>(entry.Get());
    // Without an accessory record and its master there are no skills to read, so the base class
    // handles the tap.
    if (!accessory || !accessory->Info()->UserAccessory || !accessory->Info()->UserAccessory->Accessory()) {
        SaleItemSelectScene::OnShowPassiveSkill(entry, skill, index);
        return;
    }
    const std::vector<Ptr<PassiveSkillModel>> skills = accessory->Info()->UserAccessory->PassiveSkills();
    ShowPassiveSkillDetail(skills, IndexOfTappedSkill(skills, skill, index));
}

} // namespace Velk
