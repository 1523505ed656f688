#pragma once

#include "framework/scene/GameSceneManagerComponent.h"

namespace Velk {

class UITutorial;

/// Lets a guided tutorial's steps finish as a scene transition begins and start once it has ended, as the steps say.
/// One takes part in the scene stack's transitions for each running tutorial.
class TutorialAutoProceedController final : public SceneManagement::GameSceneManagerComponent {
public:
    explicit TutorialAutoProceedController(Weak<UITutorial> tutorial) : m_Tutorial(std::move(tutorial)) {}

    Routine OnStartPushTransition(Ptr<SceneManagement::GameScene> nextScene,
                                  Ptr<SceneManagement::GameScene> lastScene) override;
    Routine OnFinishPushTransition(Ptr<SceneManagement::GameScene> nextScene,
                                   Ptr<SceneManagement::GameScene> lastScene) override;
    Routine OnStartChangeTransition(Ptr<SceneManagement::GameScene> nextScene,
                                    SceneManagement::GameSceneList lastScenes) override;
    Routine OnFinishChangeTransition(Ptr<SceneManagement::GameScene> nextScene,
                                     SceneManagement::GameSceneList lastScenes) override;
    Routine OnStartExitTransition(Ptr<SceneManagement::GameScene> nextScene,
                                  SceneManagement::GameSceneList lastScenes) override;
    Routine OnFinishExitTransition(Ptr<SceneManagement::GameScene> nextScene,
                                   SceneManagement::GameSceneList lastScenes) override;

private:
    void OnStartTransition() const;
    void OnFinishTransition() const;

    Weak<UITutorial> m_Tutorial;
};

} // namespace Velk
