/*
 * Lets the player set the conditions of the wanted child and searches the server for children that
 * meet them. The view model writes each change into the shared condition object, which SearchChild
 * reads when submit starts it. The routine holds a waiting dialog open until the answer is in,
 * then turns the ids into master records and pushes the child choice with them. The scene also
 * listens for the start of breeding, upon which it completes itself.
 */
#include "outgame/breeding/search/BreedingSearchConditionScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/dialogs/CommonDialogScene.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/systemui/ConnectionIndicator.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/registry/Database.h"
#include "net/endpoints/farm/BreedingApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/breeding/search/BreedingSearch.h"
#include "outgame/breeding/search/BreedingSearchChildSelectScene.h"
#include "outgame/breeding/search/BreedingSearchConditionViewModel.h"
#include "outgame/breeding/top/BreedingScene.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr int LAYOUT_PRIORITY = 50;

} // namespace

VELK_REGISTER(BreedingSearchConditionScene) {
    VELK_SCENE_EVENT(BreedingScene::Events::OnStartBreeding, OnStartBreeding);
    VELK_SCENE_EVENT("ClickBack", OnClickBack);
}

std::string BreedingSearchConditionScene::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::MatchSoulSearch);
}

Routine BreedingSearchConditionScene::OnCreateSceneImpl() {
    SetupBlurAndHeader();
    // Made anew with the scene, which is what brings the defaults back, and before the view model,
    // whose Setup reads it.
    m_Condition = Make<BreedingSearchCondition>();
    m_ViewModel = Manage(Make<BreedingSearchConditionViewModel>());
    m_ViewModel->Setup(m_Condition);
    m_ViewModel->OnClickSubmit = {this, [this] {
                                      // One search at a time: the flag holds from the start of the
                                      // routine until its dialog is closed.
                                      if (!m_IsSearching)
                                          StartRoutine(SearchChild());
                                  }};
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    layout->SetViewModel(m_ViewModel);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
}

Routine BreedingSearchConditionScene::SearchChild() {
    m_IsSearching = true;
    const auto api = Make<BreedingSearchChildApi>();
    api->Param->Grade = m_Condition->Grade();
    // The sets hold each type once and in the order of the enum; with every toggle off the list
    // goes out empty.
    for (const MountType type : m_Condition->MountTypes())
        api->Param->MountTypes.push_back(type);
    for (const ElementalType type : m_Condition->ElementalTypes())
        api->Param->ElementalTypes.push_back(type);
    // Unlike the search for pairs, this one passes true for the UI's lock: its dialog has no
    // button that the lock could block.
    const auto answer = Manage(NetworkManager::I()->Request(api, true, {}, SEARCH_TIME_OUT_SECONDS));
    const Ptr<LockHandle> indicator = Manage(ConnectionIndicator::I()->HandledLock());
    // A handle left from before would let the wait below pass before the new dialog has opened.
    m_WaitingDialog = nullptr;
    CommonDialogParam::NoButton(BreedingSearchText::Search(), BreedingSearchText::SearchTimeAttention())
        ->OnOpen({this, [this](const Ptr<CommonDialogHandle>& handle) { m_WaitingDialog = handle; }})
        ->Show();
    // Both are needed, in whichever order they come: the answer to go on, and the handle because
    // the dialog is closed through it without a further check.
    co_await WaitUntil([this, answer] { return answer->Completed() && m_WaitingDialog; });
    Unmanage(indicator)->Dispose();
    Unmanage(answer);
    // The waiting dialog goes whatever the answer: a failure is told by the network's own handling.
    m_WaitingDialog->ForceComplete();
    m_WaitingDialog = nullptr;
    // Cleared ahead of the check for success, so that the player can submit again after a failure.
    m_IsSearching = false;
    if (!answer->Succeeded())
        co_return;
    // Filled in the order of the answer's ids, which is the order the next screen shows and whose
    // first entry it selects.
    std::vector<Ptr<MountMonsterModel>> children;
    for (const int64_t id : answer->GetValue()->MountMonsterIds)
        // A child that the master data lacks could not be shown: it is left out.
        if (const Ptr<MountMonsterModel> child = Database::I().MountMonsters().FindByKey(id))
            children.push_back(child);
    // Reached both when the server found no child and when none of its ids is in the master data;
    // the player stays here and can change the conditions.
    if (children.empty()) {
        CommonDialogParam::Ok(BreedingSearchText::Search(), BreedingSearchText::SearchNotFound())->Show();
        co_return;
    }
    Push<BreedingSearchChildSelectScene>(Value(children));
}

// Comes from the breeding screen's event, not from a tap on this one.
bool BreedingSearchConditionScene::OnStartBreeding() {
    Complete();
    return false;
}

} // namespace Velk
