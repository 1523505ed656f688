/*
 * Reduces the push, change and exit transitions of the scene stack to two moves on one guided
 * tutorial: the start of a transition may finish the step on show, and its end may start the step
 * that is waiting. The overrides ignore the scenes they are given, act at once and return an empty
 * routine. The tutorial is held weakly, so this component does not keep it alive.
 */
#include "outgame/tutorial/TutorialAutoProceedController.h"

#include "outgame/tutorial/UITutorial.h"

namespace Velk {

using SceneManagement::GameScene;
using SceneManagement::GameSceneList;

// Pinning gives nothing once the tutorial is gone, and the transition then passes without effect.
// The step must be on show, so one still waiting for its screen is not finished unseen.
void TutorialAutoProceedController::OnStartTransition() const {
    if (const Ptr<UITutorial> tutorial = m_Tutorial.Pin();
        tutorial && tutorial->IsShowTutorialStep() && tutorial->CurrentStepIsAutoFinishOnSceneChange())
        tutorial->FinishCurrentStep();
}

// The reverse of the start: a step already on show is left alone and not started a second time.
void TutorialAutoProceedController::OnFinishTransition() const {
    if (const Ptr<UITutorial> tutorial = m_Tutorial.Pin();
        tutorial && !tutorial->IsShowTutorialStep() && tutorial->CurrentStepIsAutoStartOnSceneChange())
        tutorial->StartCurrentStep();
}

Routine TutorialAutoProceedController::OnStartPushTransition(Ptr<GameScene> /*nextScene*/,
                                                             Ptr<GameScene> /*lastScene*/) {
    OnStartTransition();
    return {};
}

Routine TutorialAutoProceedController::OnFinishPushTransition(Ptr<GameScene> /*nextScene*/,
                                                              Ptr<GameScene> /*lastScene*/) {
    OnFinishTransition();
    return {};
}

Routine TutorialAutoProceedController::OnStartChangeTransition(Ptr<GameScene> /*nextScene*/,
                                                               GameSceneList /*lastScenes*/) {
    OnStartTransition();
    return {};
}

Routine TutorialAutoProceedController::OnFinishChangeTransition(Ptr<GameScene> /*nextScene*/,
                                                                GameSceneList /*lastScenes*/) {
    OnFinishTransition();
    return {};
}

Routine TutorialAutoProceedController::OnStartExitTransition(Ptr<GameScene> /*nextScene*/,
                                                             GameSceneList /*lastScenes*/) {
    OnStartTransition();
    return {};
}

Routine TutorialAutoProceedController::OnFinishExitTransition(Ptr<GameScene> /*nextScene*/,
                                                              GameSceneList /*lastScenes*/) {
    OnFinishTransition();
    return {};
}

} // namespace Velk
