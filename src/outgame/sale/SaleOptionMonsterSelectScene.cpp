/*
 * Adapts the sorted sale screen to companion monsters and exchanges scene events with their detail
 * pop-up. The request from OnShowDetail comes back to the scene in OnDetailMonster, which puts the
 * monsters of the sale list and the starting position into the shared parameter. The pop-up's
 * report of its last monster then goes through OnLastSelectedMonster to the list.
 */
#include "outgame/sale/SaleOptionMonsterSelectScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "ingame/flow/InGameScene.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/infos/ProvidableItemInfos.h"
#include "outgame/sale/SaleItemList.h"
#include "outgame/sale/SaleItemSelect.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"

namespace Velk {

VELK_REGISTER(SaleOptionMonsterSelectScene) {
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopOptionMonster, OnDetailMonster);
    VELK_SCENE_EVENT(PartyDetailPopupSceneOptionMonster::Event::LastSelectedMonster, OnLastSelectedMonster);
}

namespace {

// The pointer does not own the monster: the entry's info has to keep it alive, so use it while the
// entry is at hand and don't store it.
const UserOptionMonsterModel* MonsterOf(const ProvidableItemInfo& entry) {
    const auto* monster = dynamic_cast<const ProvidableOptionMonsterInfo*>(&entry);
    return monster && monster->Info()->UserOptionMonster ? monster->Info()->UserOptionMonster.Get() : nullptr;
}

} // namespace

void SaleOptionMonsterSelectScene::OnShowDetail(const Ptr<ProvidableItemInfo>& entry) {
    const auto* monster = dynamic_cast<const ProvidableOptionMonsterInfo*>(entry.Get());
    const auto scenes = AppGameSceneManager::I();
    if (!monster || !scenes)
        return;
    const auto param = Make<DetailPopParameterOptionMonster>();
    // Hands over the entry's own info object, not a new one.
    param->SetInfo(monster->Info());
    scenes->Dispatch(InGameScene::Event::DetailPopOptionMonster, Value(param));
}

bool SaleOptionMonsterSelectScene::OnDetailMonster(const Value& value) {
    const auto param = value.As<Ptr<DetailPopParameterOptionMonster>>();
    if (!IsActive() || !param || !Model())
        return false;
    // The id to compare is reached through OptionMonsterInfo; if the parameter holds no such info,
    // no entry matches and the index stays -1.
    const Ptr<OptionMonsterInfo> asked = param->Info().As<OptionMonsterInfo>();
    std::vector<Ptr<IHasOptionMonsterDetail>> infos;
    int32_t index = -1;
    for (const Ptr<ProvidableItemInfo>& entry : Model()->GetSaleItemList()->GetList()) {
        const UserOptionMonsterModel* shown = entry ? MonsterOf(*entry) : nullptr;
        if (!shown)
            continue;
        if (asked && asked->UserOptionMonster &&
            asked->UserOptionMonster->UserOptionMonsterId == shown->UserOptionMonsterId)
            index = static_cast<int32_t>(infos.size());
        // MonsterOf has accepted this entry, so the reference cast cannot throw.
        infos.push_back(dynamic_cast<const ProvidableOptionMonsterInfo&>(*entry).Info());
    }
    param->infoList = std::move(infos);
    param->initialIndex = index;
    return false;
}

bool SaleOptionMonsterSelectScene::OnLastSelectedMonster(const Value& value) {
    const Ptr<OptionMonsterInfo> shown = ReportedInfo<OptionMonsterInfo, IHasOptionMonsterDetail>(value);
    // Without a reported companion there is nothing to look up, and the list keeps its selection.
    if (!shown || !shown->UserOptionMonster)
        return true;
    return TapLastShown([&](const ProvidableItemInfo& entry) {
        const UserOptionMonsterModel* monster = MonsterOf(entry);
        return monster && monster->UserOptionMonsterId == shown->UserOptionMonster->UserOptionMonsterId;
    });
}

} // namespace Velk
