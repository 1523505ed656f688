/*
 * Runs the screen on which a unit's option monsters are swapped, around a list model, a view model
 * and a sort filter. OnCreateSceneImpl builds all three, then waits for the layout. A choice in
 * the list model arrives at Submit, which sends it to the party edit scene as an event and leaves
 * closing to the submitted onComplete. Two more handlers serve the detail popup: one fills its
 * pages, the other moves the list selection to the monster it reports.
 */
#include "outgame/party/unitchange/PartyUnitChangeMinionsScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "ingame/flow/InGameScene.h"
#include "outgame/header/UIOutGameHeaderViewModel.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/party/edit/PartyEditSceneEvent.h"
#include "outgame/party/unitchange/PartyUnitChangeMinionsViewModel.h"
#include "outgame/party/unitchange/UnitChangeDetailPaging.h"
#include "outgame/party/unitchange/lists/PartyUnitChangeListModels.h"
#include "outgame/party/unitchange/lists/PartyUnitChangeListViewModel.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr const char* LAYOUT = "New/Party/New/UIPartyUnitEditChangeMinion";
constexpr int LAYOUT_PRIORITY = 50;
constexpr int HEADER_PRIORITY = 100;

// An info without a user record gives an empty id, which FillPages and SelectShown treat as no
// match.
std::string OpmonIdOf(const OptionMonsterInfo& info) {
    return info.UserOptionMonster ? std::string(info.UserOptionMonster->UserOptionMonsterId) : std::string();
}

} // namespace

VELK_REGISTER(PartyUnitChangeMinionsScene) {
    VELK_SCENE_EVENT(UIOutGameHeaderViewModel::CLICK_BACK, ClickBack);
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopOptionMonster, DetailPopOptionMonster);
    VELK_SCENE_EVENT(PartyDetailPopupSceneOptionMonster::Event::LastSelectedMonster, LastSelectedMonster);
}
VELK_REGISTER(PartyUnitChangeMinionsSceneParameter) {
    VELK_FIELDS(initialStandType);
}
VELK_REGISTER(PartyUnitChangeMinionsSceneSubmitParameter) {}

std::string PartyUnitChangeMinionsScene::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::MinionChange);
}

Routine PartyUnitChangeMinionsScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> header = SetupOutGameHeader(HEADER_PRIORITY);
    const Ptr<Parameter> param = Param() ? Param() : Make<Parameter>();
    // The only tab sits at place 0, which UnitChangeSortFilter leaves without a director until
    // SetDirector gives it one.
    m_SortFilter = Make<UnitChangeSortFilter>(std::vector{InitialTab()});
    m_OpmonListModel =
        Make<PartyUnitChangeListOpmonModel>(param->targetUnit, param->partyModel, param->initialStandType);
    m_OpmonListModel->onSubmitChangeOpmon.Add(this, &PartyUnitChangeMinionsScene::Submit);
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    m_ChangeViewModel = Manage(Make<PartyUnitChangeMinionsViewModel>());
    m_ChangeViewModel->onChangeList.Add(this, &PartyUnitChangeMinionsScene::OnChangeList);
    m_ChangeViewModel->Setup(param->targetUnit, m_OpmonListModel, param->initialStandType);
    layout->SetViewModel(m_ChangeViewModel);
    // The header may be null and then does not hold up the wait. The lambda copies both pointers,
    // so they stay valid while the routine is suspended.
    co_await WaitUntil([layout, header] { return layout->IsLoaded() && (!header || header->IsLoaded()); });
}

void PartyUnitChangeMinionsScene::FinishImpl() {
    if (m_SortFilter)
        m_SortFilter->SaveAll();
    if (const Ptr<Parameter> param = Param())
        param->OnComplete();
}

// Carries the stand along with the monster, since a unit has a left and a right slot. The dispatch
// itself does not close the screen; Complete runs when the receiver calls onComplete.
void PartyUnitChangeMinionsScene::Submit(const Ptr<OptionMonsterInfo>& info, OptionMonsterStandType standType) {
    const auto submit = Make<SubmitParameter>();
    submit->selectedInfo = info;
    submit->unit = Param() ? Param()->targetUnit : nullptr;
    submit->standType = standType;
    submit->onComplete = {this, [this] { Complete(); }};
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(PartyEditSceneEvent::SubmitChangeOptionMonster, Value(submit));
}

// Runs for each list the view model places. Lists placed before the tab has a director, such as
// those from Setup, are not sorted here.
void PartyUnitChangeMinionsScene::OnChangeList() {
    if (m_SortFilter && m_SortFilter->Director())
        ApplySortFilter();
}

Ptr<PartyUnitChangeListViewModel> PartyUnitChangeMinionsScene::ShownList() const {
    return m_ChangeViewModel ? m_ChangeViewModel->PartyUnitChangeList() : nullptr;
}

UnitChangeSortFilter::Tab PartyUnitChangeMinionsScene::InitialTab() const {
    return {
        "PartyChangeMinion", "Obtaining", {"Obtaining", "MonsterIndexNo"}, Make<SortFilterConfig::OptionMonster>(), {}};
}

// Changes the passed detail in place and returns false on every path, whether or not it filled
// anything.
bool PartyUnitChangeMinionsScene::DetailPopOptionMonster(const Value& value) {
    const auto detail =
        value.Is<Ptr<DetailPopParameterOptionMonster>>() ? value.As<Ptr<DetailPopParameterOptionMonster>>() : nullptr;
    const Ptr<PartyUnitChangeListViewModel> list = ShownList();
    if (!IsActive() || !detail || !list)
        return false;
    // With A, B and C shown and B opened, the popup gets all three entries and initialIndex 1.
    UnitChangeDetailPaging::FillDetailPages<SelectableOptionMonsterInfo>(*detail, list->SortedThumbnails(), OpmonIdOf);
    detail->OnComplete = {m_ChangeViewModel, &PartyUnitChangeMinionsViewModel::UpdateAllFavorite};
    return false;
}

// ShownList gives null until m_ChangeViewModel exists, and that is made after m_OpmonListModel, so
// the list model can be dereferenced once a list is found.
bool PartyUnitChangeMinionsScene::LastSelectedMonster(const Value& value) {
    if (const Ptr<PartyUnitChangeListViewModel> list = ShownList())
        UnitChangeDetailPaging::SelectReported<SelectableOptionMonsterInfo, IHasOptionMonsterDetail>(
            *m_OpmonListModel, list->SortedThumbnails(), value, OpmonIdOf);
    return true;
}

} // namespace Velk
