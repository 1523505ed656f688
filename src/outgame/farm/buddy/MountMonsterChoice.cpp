/*
 * Shared steps for screens that choose a mount monster: opening a detail popup, turning the
 * favourite mark, and matching the popup's monster with the list's entries. Monsters are matched
 * by id, not by pointer. Listed prepares the entries for PageThrough and LastSelected, which read
 * each entry's monster without checking for the placeholder.
 */
#include "outgame/farm/buddy/MountMonsterChoice.h"

#include "app/scenes/AppGameSceneManager.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "ingame/flow/InGameScene.h"
#include "net/endpoints/farm/MountMonsterApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/farm/buddy/FarmBuddyAssignViewModel.h"
#include "outgame/farm/buddy/FarmInfos.h"
#include "outgame/farm/buddy/FarmSelectableInfos.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/units/details/DetailPopParameter.h"

namespace Velk::MountMonsterChoice {

Ptr<MountMonsterInfo> DetailInfo(const Ptr<UserMountMonsterModel>& monster) {
    return Make<MountMonsterInfo>(monster, nullptr, std::nullopt, true, false);
}

std::string IdOf(const Ptr<UserMountMonsterModel>& monster) {
    return monster ? std::string(monster->UserMountMonsterId) : std::string();
}

std::vector<Ptr<FarmSelectableMountMonsterInfo>> Listed(
    const std::vector<Ptr<FarmSelectableMountMonsterInfo>>& sorted) {
    std::vector<Ptr<FarmSelectableMountMonsterInfo>> listed;
    // The placeholder test must come first, since the placeholder has no Info to read. The sorted
    // order is kept.
    for (const Ptr<FarmSelectableMountMonsterInfo>& entry : sorted)
        if (!entry->IsUnset() && entry->Info->UserMountMonster)
            listed.push_back(entry);
    return listed;
}

void ShowDetail(const Object* owner, const Ptr<FarmBuddyAssignViewModel>& viewModel,
                const Ptr<UserMountMonsterModel>& monster) {
    if (!monster)
        return;
    const auto detail = Make<DetailPopParameterMountMonster>();
    detail->SetInfo(DetailInfo(monster));
    // Records the mark as it stands before the popup opens.
    detail->IsPrevFavorite = monster->IsFavorite;
    // The id is copied as a string, so the callback does not depend on the monster's record.
    const std::string id = IdOf(monster);
    // The popup holds its parameter; the parameter's own callback may not hold it back.
    detail->OnComplete = {owner, [viewModel, weak = Weak<DetailPopParameterMountMonster>(detail), id] {
                              // Pin gives none when the parameter is already gone, and the list is
                              // then left as it is. Otherwise the mark is read again only if the
                              // popup reports a change.
                              if (const auto completed = weak.Pin(); completed && completed->IsUpdateFavorite())
                                  viewModel->UpdateFavorite(id);
                          }};
    // Without a scene manager the popup does not open.
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(InGameScene::Event::DetailPopMountMonster, Value(detail));
}

void ToggleFavorite(const Object* owner, const Ptr<FarmBuddyAssignViewModel>& viewModel,
                    const Ptr<UserMountMonsterModel>& monster) {
    if (!monster)
        return;
    const auto api = Make<MountMonsterFavoriteApi>();
    api->Param->UserMountMonsterId = monster->UserMountMonsterId;
    const std::string id = IdOf(monster);
    // The callback holds the view model and the id, and is tied to the owner passed in.
    NetworkManager::I()->Request(api)->ObserveComplete(owner, [viewModel, id] { viewModel->UpdateFavorite(id); });
}

Ptr<FarmSelectableMountMonsterInfo> PageThrough(DetailPopParameterMountMonster& detail,
                                                const std::vector<Ptr<FarmSelectableMountMonsterInfo>>& listed) {
    const Ptr<MountMonsterInfo> shownInfo = detail.Info();
    // A detail without an info or a monster gives an empty id, which matches no listed monster
    // that has an id.
    const std::string shownId = IdOf(shownInfo ? shownInfo->UserMountMonster : nullptr);
    std::vector<Ptr<MountMonsterInfo>> pages;
    int32_t initial = -1;
    Ptr<FarmSelectableMountMonsterInfo> shown;
    for (const Ptr<FarmSelectableMountMonsterInfo>& entry : listed) {
        if (IdOf(entry->Info->UserMountMonster) == shownId) {
            // The index is taken before this entry's page is added: for the third entry two pages
            // exist, so it is 2. It counts pages, which follow the listed entries one for one.
            initial = static_cast<int32_t>(pages.size());
            shown = entry;
        }
        pages.push_back(DetailInfo(entry->Info->UserMountMonster));
    }
    detail.infoList = std::move(pages);
    // Set together with the pages, because the index has meaning only within this list.
    detail.initialIndex = initial;
    return shown;
}

Ptr<FarmSelectableMountMonsterInfo> LastSelected(const Value& param,
                                                 const std::vector<Ptr<FarmSelectableMountMonsterInfo>>& listed) {
    // A parameter of another type reads as none, so it ends like a closing that names no monster.
    const auto info = param.AsOr<Ptr<MountMonsterInfo>>(nullptr);
    if (!info || !info->UserMountMonster)
        return nullptr;
    const std::string id = IdOf(info->UserMountMonster);
    for (const Ptr<FarmSelectableMountMonsterInfo>& entry : listed)
        if (IdOf(entry->Info->UserMountMonster) == id)
            return entry;
    return nullptr;
}

} // namespace Velk::MountMonsterChoice
