#include "support/game/SortFilterList.h"

#include "app/scenes/AppGameSceneManager.h"
#include "data/equipment/WeaponRecords.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "data/registry/UserManager.h"
#include "outgame/lists/infos/ModelInfoGenerator.h"
#include "outgame/lists/sortfilter/SortFilterDialogScene.h"
#include "outgame/lists/sortfilter/SortFilterDialogViewModels.h"
#include "outgame/lists/sortfilter/Strategies.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Testing {

using namespace Velk;

VELK_REGISTER(SortFilterListViewModel) {}
VELK_REGISTER(SortFilterListScene) {}

void SortFilterListViewModel::UpdateCollection(std::vector<Ptr<WeaponInfo>> newCollection,
                                               const Ptr<SortFilterDirector>& director) {
    std::vector<Ptr<ThumbnailViewModel>> thumbnails;
    const SortStrategyBase* main = director ? director->GetMainSortStrategyDescription() : nullptr;
    for (const Ptr<WeaponInfo>& info : newCollection) {
        const auto thumbnail = Make<ThumbnailViewModel>();
        thumbnail->Setup(info, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
        if (main)
            main->SetThumbnailText(*thumbnail);
        thumbnails.push_back(thumbnail);
    }
    m_Thumbnails.Clear();
    m_Thumbnails.AddRange(thumbnails);
}

void SortFilterListViewModel::ClickSort() {
    AppGameSceneManager::I()->Dispatch(SortFilterDialogScene::OPEN_SORT_FILTER_DIALOG);
}

void SortFilterListViewModel::ClickOrder() {
    AppGameSceneManager::I()->Dispatch(SortFilterDialogScene::TOGGLE_SORT_ORDER_BY_DESCENDING);
}

void SortFilterListViewModel::ClickBack() {
    AppGameSceneManager::I()->Dispatch(UIScene<>::UI_WINDOW_CLOSE);
}

Engine::Routine SortFilterListScene::OnCreateSceneImpl() {
    const std::string me = UserManager::GetMyUserId();
    std::vector<Ptr<UserWeaponModel>> weapons;
    for (const Ptr<UserWeaponModel>& weapon : Database::I().UserWeapons())
        if (std::string_view(weapon->UserId) == me)
            weapons.push_back(weapon);
    std::vector<Ptr<UserPartyUnitModel>> units;
    for (const Ptr<UserPartyUnitModel>& unit : Database::I().UserPartyUnits())
        units.push_back(unit);
    m_ViewModel = Make<SortFilterListViewModel>(ActiveModelArrayGenerator::GenerateWeaponInfo(
        ModelInfoGenerator().CreateWeaponInfoArray(weapons, units, nullptr)));
    OpenUI("ListPage", false)->SetViewModel(m_ViewModel);
    co_return;
}

bool SortFilterListScene::CheckEmpty(const Ptr<SortFilterDirector>& director) {
    return m_ViewModel &&
           Make<SortFilterApplyHandler<WeaponInfo>>(director, Ptr<ISortUI<WeaponInfo>>(m_ViewModel))->CheckEmpty();
}

void SortFilterListScene::ApplySortFilter() {
    if (!m_Handler)
        m_Handler = Make<SortFilterApplyHandler<WeaponInfo>>(m_Director, Ptr<ISortUI<WeaponInfo>>(m_ViewModel));
    m_Handler->Apply();
    RefreshCondition();
}

void SortFilterListScene::Toggle() {
    if (!m_Handler)
        return;
    m_Handler->ToggleSortOrder(true);
    RefreshCondition();
}

void SortFilterListScene::RefreshCondition() {
    const auto condition = Make<SortFilterConditionButtonViewModel>();
    condition->Setup(*m_Director);
    m_ViewModel->SetCondition(condition);
}

} // namespace Testing
