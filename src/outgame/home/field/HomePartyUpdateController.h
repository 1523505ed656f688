#pragma once

#include "framework/scene/GameSceneManagerComponent.h"

namespace Velk {

class HomeController;

/// Marks the screens over which the home party's characters are shown; uncovering one refreshes them.
class IVisibleHomePartyUnitScene {
public:
    virtual ~IVisibleHomePartyUnitScene() = default;
};

/// Runs the home's requested character refresh inside the scene transition that brings up a screen showing the home
/// party, and the transition waits for it.
class HomePartyUpdateController final : public SceneManagement::GameSceneManagerComponent {
public:
    explicit HomePartyUpdateController(Handle<HomeController> home) : m_Home(std::move(home)) {}

    Routine OnStartExitTransition(Ptr<SceneManagement::GameScene> nextScene,
                                  SceneManagement::GameSceneList lastScenes) override;
    Routine OnMiddleOfTransition(Ptr<SceneManagement::GameScene> nextScene) override;

private:
    Routine ResetNPCs(Ptr<SceneManagement::GameScene> scene);

    Handle<HomeController> m_Home;
};

} // namespace Velk
