/*
 * Both transition hooks end in ResetNPCs, which awaits the home's character refresh if the scene
 * carries the IVisibleHomePartyUnitScene marker.
 */
#include "outgame/home/field/HomePartyUpdateController.h"

#include "framework/scene/GameScene.h"
#include "outgame/home/field/HomeController.h"

namespace Velk {

Routine HomePartyUpdateController::OnStartExitTransition(Ptr<SceneManagement::GameScene> /*nextScene*/,
                                                         SceneManagement::GameSceneList lastScenes) {
    // Fewer than two scenes means no refresh at this stage; otherwise the first marked scene in
    // the list triggers a single one.
    if (lastScenes.size() < 2)
        return {};
    for (const Ptr<SceneManagement::GameScene>& scene : lastScenes) {
        if (dynamic_cast<IVisibleHomePartyUnitScene*>(scene.Get()))
            return ResetNPCs(scene);
    }
    return {};
}

Routine HomePartyUpdateController::OnMiddleOfTransition(Ptr<SceneManagement::GameScene> nextScene) {
    return ResetNPCs(std::move(nextScene));
}

Routine HomePartyUpdateController::ResetNPCs(Ptr<SceneManagement::GameScene> scene) {
    // OnMiddleOfTransition passes its scene on unfiltered, possibly null, so the marker is tested
    // here too.
    if (!scene || !dynamic_cast<IVisibleHomePartyUnitScene*>(scene.Get()) || !m_Home)
        co_return;
    co_await m_Home->RefreshHomeCharacters();
}

} // namespace Velk
