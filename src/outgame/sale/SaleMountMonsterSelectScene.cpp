/*
 * Adapts the sorted sale screen to mount monsters and links it to their detail pop-up through
 * scene events. OnShowDetail dispatches a request with a parameter object; OnDetailMonster hears
 * that same event and adds the pages of the current list to the object. On the way back,
 * OnLastSelectedMonster looks up the monster that was shown last in the list. Taps on skills take
 * a separate path, straight to the skill details.
 */
#include "outgame/sale/SaleMountMonsterSelectScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "ingame/flow/InGameScene.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/infos/ProvidableItemInfos.h"
#include "outgame/sale/SaleItemList.h"
#include "outgame/sale/SaleItemSelect.h"
#include "outgame/sale/SaleListViewModels.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"

namespace Velk {

VELK_REGISTER(SaleMountMonsterSelectScene) {
    // The scene listens to the event it sends itself, which is how OnDetailMonster gets to
    // complete the parameter.
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopMountMonster, OnDetailMonster);
    VELK_SCENE_EVENT(PartyDetailPopupSceneMountMonster::Event::LastSelectedMonster, OnLastSelectedMonster);
}

namespace {

// Null for an entry of another kind, so callers can skip it with one test.
Ptr<UserMountMonsterModel> MonsterOf(const ProvidableItemInfo& entry) {
    const auto* monster = dynamic_cast<const ProvidableMountMonsterInfo*>(&entry);
    return monster ? monster->Info()->UserMountMonster : nullptr;
}

} // namespace

void SaleMountMonsterSelectScene::OnShowDetail(const Ptr<ProvidableItemInfo>& entry) {
    const Ptr<UserMountMonsterModel> monster = entry ? MonsterOf(*entry) : nullptr;
    const auto scenes = AppGameSceneManager::I();
    if (!monster || !scenes)
        return;
    const auto param = Make<DetailPopParameterMountMonster>();
    param->SetInfo(Make<MountMonsterInfo>(monster, nullptr, std::nullopt, true, false));
    // The mark as it stands at the request; OnDetailMonster sets it again from the list's entry if
    // it finds the monster.
    param->IsPrevFavorite = monster->IsFavorite;
    scenes->Dispatch(InGameScene::Event::DetailPopMountMonster, Value(param));
}

// Returns false on both paths, even after filling the parameter; the pop-up is not opened here.
bool SaleMountMonsterSelectScene::OnDetailMonster(const Value& value) {
    const auto param = value.As<Ptr<DetailPopParameterMountMonster>>();
    if (!IsActive() || !param || !Model())
        return false;
    const Ptr<MountMonsterInfo> asked = param->Info();
    std::vector<Ptr<MountMonsterInfo>> infos;
    // Stays -1 if the monster asked for is not among the entries shown.
    int32_t index = -1;
    for (const Ptr<ProvidableItemInfo>& entry : Model()->GetSaleItemList()->GetList()) {
        const Ptr<UserMountMonsterModel> shown = entry ? MonsterOf(*entry) : nullptr;
        if (!shown)
            continue;
        if (asked && asked->UserMountMonster &&
            asked->UserMountMonster->UserMountMonsterId == shown->UserMountMonsterId) {
            // Taken before the push and counted in infos, not in list entries, since skipped
            // entries get no page. For a list of monster A, an empty entry and monster B, with B
            // asked for, infos holds just A at this point, so the index is 1 and not 2.
            index = static_cast<int32_t>(infos.size());
            param->IsPrevFavorite = shown->IsFavorite;
        }
        // The reference cast would throw on another kind, but a non-null result from MonsterOf has
        // already proved the type.
        infos.push_back(dynamic_cast<const ProvidableMountMonsterInfo&>(*entry).Info());
    }
    param->infoList = std::move(infos);
    param->initialIndex = index;
    return false;
}

bool SaleMountMonsterSelectScene::OnLastSelectedMonster(const Value& value) {
    // The type is tested before the value is read; a value of another type counts as no monster.
    const Ptr<MountMonsterInfo> shown = value.Is<Ptr<MountMonsterInfo>>() ? value.As<Ptr<MountMonsterInfo>>() : nullptr;
    if (!shown || !shown->UserMountMonster)
        return true;
    return TapLastShown([&](const ProvidableItemInfo& entry) {
        const Ptr<UserMountMonsterModel> monster = MonsterOf(entry);
        // Compares ids and not pointers, so a different object for the same monster still matches.
        return monster && monster->UserMountMonsterId == shown->UserMountMonster->UserMountMonsterId;
    });
}

Routine SaleMountMonsterSelectScene::OnCreateSceneImpl() {
    // The base class's creation goes first; the tap handler is then bound to the view model that
    // exists after it.
    co_await SortedSaleItemSelectScene::OnCreateSceneImpl();
    if (ViewModel())
        ViewModel()->OnClickSkill.Add(this, &SaleMountMonsterSelectScene::OnClickSkill);
}

// With the registry's preview character for the monster's mount type.
void SaleMountMonsterSelectScene::OnClickSkill(const Ptr<ProvidableItemInfo>& entry,
                                               const Ptr<PlayerSkillInfo>& skill) {
    // A null entry gives a null cast, so it ends in the same early return as an entry of another
    // kind.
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
    // An entry of another kind, a missing monster or a slot without an ability goes to the base
    // class's handler.
    if (!monster || !monster->Info()->UserMountMonster || !slot || !slot->HasPassiveSkill()) {
        SaleItemSelectScene::OnShowPassiveSkill(entry, skill, index);
        return;
    }
    ShowPassiveSkillDetail(monster->Info()->UserMountMonster, index, false);
}

} // namespace Velk
