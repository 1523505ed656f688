/*
 * A weapon list screen put together from the sort and filter pieces. On creation the scene gathers
 * weapon infos from the database into its view model, which offers them as the base collection,
 * and UpdateCollection rebuilds the thumbnails from whatever order and selection it is given. The
 * view model's taps go out as events through the scene manager, so it needs no reference to the
 * scene. A director must be set before ApplySortFilter, which builds the handler from it and then
 * dereferences it for the condition button.
 */
#include "support/game/SortFilterList.h"

#include "app/scenes/AppGameSceneManager.h"
#include "data/equipment/WeaponRecords.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "data/registry/UserManager.h"
#include "data/skills/PassiveSkillRecords.h"
#include "outgame/lists/abilities/AbilityIconViewModels.h"
#include "outgame/lists/infos/ModelInfoGenerator.h"
#include "outgame/lists/sortfilter/SortFilterDialogScene.h"
#include "outgame/lists/sortfilter/SortFilterDialogViewModels.h"
#include "outgame/lists/sortfilter/Strategies.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Testing {

using namespace Velk;

VELK_REGISTER(SortFilterListViewModel) {}
VELK_REGISTER(SortFilterListScene) {}

// Builds the thumbnails aside in a vector, then replaces the shown collection in one go. Without a
// director there is no main sort, and each thumbnail keeps the text that Setup left it with.
void SortFilterListViewModel::UpdateCollection(std::vector<Ptr<WeaponInfo>> newCollection,
                                               const Ptr<SortFilterDirector>& director) {
    std::vector<Ptr<ThumbnailViewModel>> thumbnails;
    const SortStrategyBase* main = director ? director->GetMainSortStrategyDescription() : nullptr;
    for (const Ptr<WeaponInfo>& info : newCollection) {
        const auto thumbnail = Make<ThumbnailViewModel>();
        thumbnail->Setup(info, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
        if (const auto weapon = info->Weapon())
            thumbnail->SetMinipopDetail(Make<MinipopDetail>(weapon->Name));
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
    // The weapons are narrowed to the signed-in user by id, while the party units below are taken
    // from the whole table.
    for (const Ptr<UserWeaponModel>& weapon : Database::I().UserWeapons())
        if (std::string_view(weapon->UserId) == me)
            weapons.push_back(weapon);
    std::vector<Ptr<UserPartyUnitModel>> units;
    for (const Ptr<UserPartyUnitModel>& unit : Database::I().UserPartyUnits())
        units.push_back(unit);
    m_ViewModel = Make<SortFilterListViewModel>(ActiveModelArrayGenerator::GenerateWeaponInfo(
        ModelInfoGenerator().CreateWeaponInfoArray(weapons, units, nullptr)));
    // Has to follow the creation of m_ViewModel, into which it writes the abilities.
    ShowAbilities();
    OpenUI("ListPage", false)->SetViewModel(m_ViewModel);
    co_return;
}

void SortFilterListScene::ShowAbilities() {
    static constexpr int32_t SAMPLE_ABILITIES[]{5901, 5902, 5903};
    std::vector<Ptr<PassiveSkillModel>> skills;
    // An id without a record is skipped, so an index counts the skills found and not the sample
    // ids: were 5902 missing, index 1 would be 5903.
    for (const int32_t id : SAMPLE_ABILITIES)
        if (const auto skill = Database::I().PassiveSkills().FindByKey(id))
            skills.push_back(skill);
    std::vector<Ptr<AbilitySummaryViewModel>> abilities;
    for (std::size_t index = 0; index < skills.size(); ++index) {
        const auto ability = Make<AbilitySummaryViewModel>();
        ability->Setup(skills[index]);
        // Captures the list and the index by value, because both locals are gone by the time of a
        // click.
        ability->OnClick.Add(this, [this, skills, index](const Ptr<AbilityIconViewModel>&) {
            ShowPassiveSkillDetail(skills, static_cast<int>(index));
        });
        abilities.push_back(ability);
    }
    m_ViewModel->SetAbilities(abilities);
}

// Asks a throwaway handler built on the director passed in, so the question leaves m_Handler as it
// is. Before the view model exists the answer is false.
bool SortFilterListScene::CheckEmpty(const Ptr<SortFilterDirector>& director) {
    return m_ViewModel &&
           Make<SortFilterApplyHandler<WeaponInfo>>(director, Ptr<ISortUI<WeaponInfo>>(m_ViewModel))->CheckEmpty();
}

void SortFilterListScene::ApplySortFilter() {
    // Made on the first application and kept, so that Toggle later acts on the same handler.
    if (!m_Handler)
        m_Handler = Make<SortFilterApplyHandler<WeaponInfo>>(m_Director, Ptr<ISortUI<WeaponInfo>>(m_ViewModel));
    m_Handler->Apply();
    RefreshCondition();
}

// Does nothing until ApplySortFilter has run once, since there is no handler before that.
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
