/*
 * Builds a home controller with a stepper beside it on the same object, so that OnLateUpdate runs
 * in each frame step.
 */
#include "support/game/HomeField.h"

#include "engine/scene/SceneObject.h"
#include "outgame/home/field/HomeController.h"

namespace Testing {

using namespace Velk;

namespace {

class HomeFieldStepper final : public Component {
public:
    Handle<HomeController> home;

private:
    int StepOrder() const override { return -1; }
    void AfterFrameStep() override {
        // The handle is empty until StartHomeField sets it, after the component is added.
        if (home)
            home->OnLateUpdate();
    }
};

} // namespace

Handle<HomeController> StartHomeField() {
    const Handle<SceneObject> object = SceneObject::Create("Home");
    const Handle<HomeController> home = object->AddComponent<HomeController>();
    object->AddComponent<HomeFieldStepper>()->home = home;
    return home;
}

} // namespace Testing
