/*
 * Lets the player choose boosts and a duration before departure. The view model works on the
 * choice while the screen is open; OK passes the result to the opener's callback and closes,
 * whereas going back closes without calling it, so the opener keeps its earlier choice.
 */
#include "outgame/quests/freewalk/FreeWalkQuestBoostSelectScene.h"

#include "app/sceneui/UIInstance.h"
#include "data/quests/FreeWalkQuestRecords.h"
#include "framework/scene/SceneEvents.h"
#include "outgame/quests/freewalk/FreeWalkBoostViewModels.h"
#include "outgame/quests/freewalk/FreeWalkPointConfirm.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr int LAYOUT_PRIORITY = 1;
constexpr int HEADER_PRIORITY = 2;

} // namespace

VELK_REGISTER(FreeWalkQuestBoostSelectParameter) {
    VELK_FIELDS(DepartureCost);
}
VELK_REGISTER(FreeWalkQuestBoostSelectScene) {
    VELK_SCENE_EVENT("ClickBack", ClickBack);
}

std::string FreeWalkQuestBoostSelectScene::Title() const {
    return TextHolder::ButtonTxt(TextIdButton::SsearchBoost);
}

// A given id is returned as it is, without being looked up in the list. Otherwise, with ids 1, 2
// and 3 lasting 60, 30 and 30 minutes, the result is 2.
int32_t FreeWalkQuestBoostSelectScene::PreselectedTimeId(std::optional<int32_t> selected,
                                                         const std::vector<Ptr<FreeWalkQuestBoostTimeModel>>& times) {
    if (selected)
        return *selected;
    const Ptr<FreeWalkQuestBoostTimeModel>* shortest = nullptr;
    for (const Ptr<FreeWalkQuestBoostTimeModel>& time : times) {
        // Null entries are skipped, and the strict comparison keeps the first of equal lengths.
        if (time && (!shortest || time->Time < (*shortest)->Time))
            shortest = &time;
    }
    return shortest ? (*shortest)->TimeId : 0;
}

Routine FreeWalkQuestBoostSelectScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    SetupOutGameHeader(HEADER_PRIORITY);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    const Ptr<Parameter> param = Param();
    if (!param)
        co_return;
    m_ViewModel = Manage(Make<FreeWalkBoostSelectViewModel>());
    // Setup takes its lists by value, so its sorting leaves the order in the parameter untouched.
    m_ViewModel->Setup(param->CostModel, param->TimeModels, param->CurrentSelected,
                       PreselectedTimeId(param->SelectedTimeId, param->TimeModels), OwnedFreeWalkPoint(),
                       param->DepartureCost);
    layout->SetViewModel(m_ViewModel);
    m_ViewModel->OnClickOk.Add(this, [this] { OnClickOk(); });
}

void FreeWalkQuestBoostSelectScene::OnClickOk() {
    // The cost passed on leaves out the departure: a total of 500 with a departure of 200 reports
    // 300. Without a parameter the screen still closes.
    if (const Ptr<Parameter> param = Param())
        param->OnOk.Invoke(m_ViewModel->SelectedBoostList, m_ViewModel->SelectedTimeId,
                           m_ViewModel->RequireBoostCost());
    Complete();
}

bool FreeWalkQuestBoostSelectScene::ClickBack() {
    Complete();
    return true;
}

} // namespace Velk
