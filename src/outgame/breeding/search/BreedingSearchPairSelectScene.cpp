/*
 * Shows the player's pairs for the wanted child and sends the chosen one to the breeding screen.
 * The view model keeps the rows and the choice; the scene reads that choice only when forward is
 * clicked. The pair travels as the value of a scene event, so this scene needs no pointer to the
 * breeding screen.
 */
#include "outgame/breeding/search/BreedingSearchPairSelectScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "outgame/breeding/top/BreedingScene.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr int LAYOUT_PRIORITY = 50;

} // namespace

VELK_REGISTER(BreedingSearchPairSelectScene) {
    VELK_SCENE_EVENT("ClickBack", OnClickBack);
}
VELK_REGISTER(BreedingSearchPairSelectSceneParameter) {}

std::string BreedingSearchPairSelectScene::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::SearchParentCandidate);
}

Routine BreedingSearchPairSelectScene::OnCreateSceneImpl() {
    SetupBlurAndHeader();
    m_ViewModel = Manage(Make<BreedingSearchPairSelectViewModel>());
    // Without a parameter the view model stays empty: no pair can be selected, and a click on
    // forward ends at its first check.
    if (const Ptr<Parameter> param = Param())
        m_ViewModel->Setup(param->Target, param->Pairs);
    m_ViewModel->OnClickForward = {this, &BreedingSearchPairSelectScene::OnClickForward};
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    layout->SetViewModel(m_ViewModel);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
}

void BreedingSearchPairSelectScene::OnClickForward() {
    const std::optional<BreedingSearchPair> pair = m_ViewModel->Selected();
    // The choice is checked again here, whatever the button's state, and a click that arrives
    // while this scene is not the active one is dropped.
    if (!pair || !IsActive())
        return;
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(BreedingScene::Events::SetPair, Value(*pair));
}

} // namespace Velk
