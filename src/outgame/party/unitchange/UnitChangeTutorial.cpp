/*
 * Lets callers push the guided tutorial forward or ask which step it waits for, through the
 * controller that the game manager holds. Without a game manager or a controller, the two actions
 * do nothing and the question is answered with false.
 */
#include "outgame/party/unitchange/UnitChangeTutorial.h"

#include "app/shell/GameManager.h"
#include "outgame/tutorial/TutorialController.h"
#include "outgame/tutorial/UITutorial.h"

namespace Velk::UnitChangeTutorial {
namespace {

Ptr<TutorialController> Controller() {
    return GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
}

} // namespace

void MoveOnIfRunning() {
    // IsTutorialExecute is asked on the game manager itself, so its validity has to be tested here
    // as well as in Controller.
    if (!GameManager::IsValid() || !GameManager::I()->IsTutorialExecute())
        return;
    const Ptr<TutorialController> tutorial = Controller();
    if (const auto running = tutorial ? tutorial->GetUITutorial() : nullptr) {
        running->FinishCurrentStep();
        running->StartCurrentStep();
    }
}

void ForwardIfCurrentStep(int32_t step) {
    const Ptr<TutorialController> tutorial = Controller();
    if (!tutorial || !tutorial->CurrentStepIs(static_cast<UITutorialStep>(step)))
        return;
    if (const auto running = tutorial->GetUITutorial())
        running->ForwardStep();
}

bool IsWaitingFor(int32_t step) {
    const Ptr<TutorialController> tutorial = Controller();
    return tutorial && tutorial->CurrentWaitStepIs(static_cast<UITutorialStep>(step));
}

} // namespace Velk::UnitChangeTutorial
