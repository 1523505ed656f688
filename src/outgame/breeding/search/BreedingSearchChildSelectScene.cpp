/*
 * Shows the found children and, on submit, asks the server for the player's pairs that give the
 * selected one. The scene and its view model share one selectable collection, so a tap in the
 * layout decides which child SearchPair sends. The search runs as a routine beside a waiting
 * dialog and ends either with the answer or with the player giving up. Pairs that the local
 * registry can resolve are passed on to the pair choice, pushed over this scene.
 */
#include "outgame/breeding/search/BreedingSearchChildSelectScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/dialogs/CommonDialogScene.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/systemui/ConnectionIndicator.h"
#include "data/breeding/BreedingRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "net/endpoints/farm/BreedingApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/breeding/search/BreedingSearch.h"
#include "outgame/breeding/search/BreedingSearchPairSelectScene.h"
#include "outgame/breeding/search/BreedingSearchViewModels.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr int LAYOUT_PRIORITY = 50;

/// The pair as the breeding takes it, the male first; none when the registry lacks either monster.
std::optional<BreedingSearchPair> PairOf(const BreedingSearchPairModel& found) {
    // Both ids are read by index below, so a list of any other length is turned away first.
    if (found.UserMountMonsterIds.size() != 2)
        return std::nullopt;
    const auto& monsters = Database::I().UserMountMonsters();
    const Ptr<UserMountMonsterModel> first = monsters.FindByKey(std::string(found.UserMountMonsterIds[0]));
    const Ptr<UserMountMonsterModel> second = monsters.FindByKey(std::string(found.UserMountMonsterIds[1]));
    if (!first || !second)
        return std::nullopt;
    // Only the first monster's gender is looked at: a female first and a male second come back
    // swapped, a male first keeps the order.
    return first->Gender == Gender::Male ? BreedingSearchPair{first, second} : BreedingSearchPair{second, first};
}

} // namespace

VELK_REGISTER(BreedingSearchChildSelectScene) {
    VELK_SCENE_EVENT("ClickBack", OnClickBack);
}

std::string BreedingSearchChildSelectScene::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::SearchChildCandidate);
}

Routine BreedingSearchChildSelectScene::OnCreateSceneImpl() {
    SetupBlurAndHeader();
    m_Monsters->AddRange(Param());
    // Chosen before the view model is set up, which shows the current selection at once; an empty
    // list leaves nothing selected, and submit then does nothing.
    if (m_Monsters->Count() > 0)
        m_Monsters->Select((*m_Monsters)[0]);
    m_ViewModel = Manage(Make<BreedingSearchChildSelectViewModel>());
    m_ViewModel->Setup(m_Monsters);
    m_ViewModel->OnClickSubmit = {this, [this] {
                                      // A second tap while a search is out would start another
                                      // routine on the same dialog handle and flags.
                                      if (!m_IsSearching && m_Monsters->Selected())
                                          StartRoutine(SearchPair());
                                  }};
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    layout->SetViewModel(m_ViewModel);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
}

Routine BreedingSearchChildSelectScene::SearchPair() {
    m_IsSearching = true;
    // An earlier search that was given up leaves this true, which would end the wait below at
    // once.
    m_IsAbandoned = false;
    // Kept for the whole routine, so that the pair choice gets the child that was asked for even
    // if the selection changes meanwhile.
    const Ptr<MountMonsterModel> child = m_Monsters->Selected();
    const auto api = Make<BreedingSearchPairApi>();
    api->Param->MountMonsterId = child->MountMonsterId;
    // Sent without the UI's lock, which would hold the waiting dialog's own button too: the dialog keeps the screen
    // below from taps while the search is out.
    const auto answer = Manage(NetworkManager::I()->Request(api, false, {}, SEARCH_TIME_OUT_SECONDS));
    const Ptr<LockHandle> indicator = Manage(ConnectionIndicator::I()->HandledLock());
    // Cleared so that the wait below sees this search's dialog and not the handle of an earlier
    // one.
    m_WaitingDialog = nullptr;
    // Its one button gives the search up: whatever answers later is not looked at.
    CommonDialogParam::Close(BreedingSearchText::Search(), BreedingSearchText::SearchTimeAttention(), std::string())
        ->OnOpen({this, [this](const Ptr<CommonDialogHandle>& handle) { m_WaitingDialog = handle; }})
        ->OnComplete({this, [this] { m_IsAbandoned = true; }})
        ->Show();
    // An answer alone is not enough: it can come before the dialog has opened, and the handle is
    // needed below to close it. Giving up ends the wait without an answer.
    co_await WaitUntil([this, answer] { return m_IsAbandoned || (answer->Completed() && m_WaitingDialog); });
    // Reset before the early returns, so that submit works again after a search that failed, found
    // nothing or was given up.
    m_IsSearching = false;
    Unmanage(indicator)->Dispose();
    Unmanage(answer);
    if (m_IsAbandoned) {
        // Given up, the search is dropped: its answer, or its failure, is neither waited for nor told.
        answer->Dispose();
        co_return;
    }
    m_WaitingDialog->ForceComplete();
    m_WaitingDialog = nullptr;
    if (!answer->Succeeded())
        co_return;
    std::vector<BreedingSearchPair> pairs;
    // Empty entries and pairs with a monster that the registry lacks are left out: of three pairs
    // with one unresolved, two go on.
    for (const Ptr<BreedingSearchPairModel>& found : answer->GetValue()->Pairs)
        if (const std::optional<BreedingSearchPair> pair = found ? PairOf(*found) : std::nullopt)
            pairs.push_back(*pair);
    if (pairs.empty())
        co_return;
    const auto parameter = Make<BreedingSearchPairSelectScene::Parameter>();
    parameter->Target = child;
    parameter->Pairs = std::move(pairs);
    Push<BreedingSearchPairSelectScene>(Value(parameter));
}

} // namespace Velk
