/*
 * Adapts the sorted sale screen to weapons, with scene events to and from the weapon detail
 * pop-up. OnShowDetail sends the request, and OnDetailWeapon, which hears it too, adds the weapons
 * of the sale list so that the pop-up can page through them. OnLastSelectedWeapon takes the
 * pop-up's last weapon back to the list. Ability taps are handled apart from this, from the
 * weapon's own abilities.
 */
#include "outgame/sale/SaleWeaponSelectScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "data/equipment/WeaponRecords.h"
#include "ingame/flow/InGameScene.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/infos/ProvidableItemInfos.h"
#include "outgame/sale/SaleItemList.h"
#include "outgame/sale/SaleItemSelect.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"

namespace Velk {

VELK_REGISTER(SaleWeaponSelectScene) {
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopWeapon, OnDetailWeapon);
    VELK_SCENE_EVENT(PartyDetailPopupSceneWeapon::Event::LastSelectedWeapon, OnLastSelectedWeapon);
}

void SaleWeaponSelectScene::OnShowDetail(const Ptr<ProvidableItemInfo>& entry) {
    const auto* weapon = dynamic_cast<const ProvidableWeaponInfo*>(entry.Get());
    const auto scenes = AppGameSceneManager::I();
    if (!weapon || !scenes)
        return;
    const auto param = Make<DetailPopParameterWeapon>();
    param->SetInfo(weapon->Info());
    scenes->Dispatch(InGameScene::Event::DetailPopWeapon, Value(param));
}

// Does nothing while the scene is inactive or has no model, and returns false whether or not it
// filled the parameter.
bool SaleWeaponSelectScene::OnDetailWeapon(const Value& value) {
    const auto param = value.As<Ptr<DetailPopParameterWeapon>>();
    if (!IsActive() || !param || !Model())
        return false;
    const auto asked = param->Info().As<WeaponInfo>();
    std::vector<Ptr<IHasWeaponDetail>> infos;
    int32_t index = -1;
    for (const Ptr<ProvidableItemInfo>& entry : Model()->GetSaleItemList()->GetList()) {
        const auto* shown = dynamic_cast<const ProvidableWeaponInfo*>(entry.Get());
        // A weapon entry without a user weapon has no id to compare, so it gets no page.
        if (!shown || !shown->Info()->UserWeapon)
            continue;
        if (asked && asked->UserWeapon && asked->UserWeapon->UserWeaponId == shown->Info()->UserWeapon->UserWeaponId)
            index = static_cast<int32_t>(infos.size());
        infos.push_back(shown->Info());
    }
    param->infoList = std::move(infos);
    param->initialIndex = index;
    return false;
}

bool SaleWeaponSelectScene::OnLastSelectedWeapon(const Value& value) {
    const Ptr<WeaponInfo> shown = ReportedInfo<WeaponInfo, IHasWeaponDetail>(value);
    if (!shown || !shown->UserWeapon)
        return true;
    return TapLastShown([&](const ProvidableItemInfo& entry) {
        const auto* weapon = dynamic_cast<const ProvidableWeaponInfo*>(&entry);
        // The user weapon is tested again for the list's entry, because the check above covers
        // just the reported one.
        return weapon && weapon->Info()->UserWeapon &&
               weapon->Info()->UserWeapon->UserWeaponId == shown->UserWeapon->UserWeaponId;
    });
}

void SaleWeaponSelectScene::OnShowPassiveSkill(const Ptr<ProvidableItemInfo>& entry, const Ptr<Object>& skill,
                                               int32_t index) {
    const auto* weapon = dynamic_cast<const ProvidableWeaponInfo*>(entry.Get());
    // Without a user weapon or its master record the abilities are not read, and the base class
    // answers the tap.
    if (!weapon || !weapon->Info()->UserWeapon || !weapon->Info()->UserWeapon->Weapon()) {
        SaleItemSelectScene::OnShowPassiveSkill(entry, skill, index);
        return;
    }
    // Kept in a local, so that the index found below refers to the very list that is shown. The
    // tapped index is not used as it stands but goes through IndexOfTappedSkill together with the
    // tapped skill.
    const std::vector<Ptr<PassiveSkillModel>> skills = weapon->Info()->UserWeapon->PassiveSkills();
    ShowPassiveSkillDetail(skills, IndexOfTappedSkill(skills, skill, index));
}

} // namespace Velk
