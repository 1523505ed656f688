/*
 * Builds two button actions in code, each starting with one gamepad binding, then enables,
 * disables and disposes of them as a pair.
 */
#include "app/input/actions/TemporaryGamepadActions.h"

namespace Velk {
namespace {

Ptr<InputAction> MakeButton(std::string name, std::string path) {
    const Ptr<InputAction> action = Make<InputAction>(std::move(name), InputAction::Type::Button);
    action->AddBinding({.id = Uuid::New(), .path = std::move(path)});
    return action;
}

} // namespace

TemporaryGamepadActions::TemporaryGamepadActions()
    : Menu(MakeButton("Temporary/Start", "<Gamepad>/start")),
      ButtonSouth(MakeButton("Temporary/ButtonSouth", "<Gamepad>/buttonSouth")) {}

void TemporaryGamepadActions::Enable() {
    constexpr const char* ESCAPE = "<Keyboard>/escape";
    // A negative result means that no binding has this path yet, so calling Enable again does not
    // add Escape a second time.
    if (Menu->FindBinding({.path = ESCAPE}) < 0)
        Menu->AddBinding({.id = Uuid::New(), .path = ESCAPE});
    Menu->Enable();
    ButtonSouth->Enable();
}

void TemporaryGamepadActions::Disable() {
    Menu->Disable();
    ButtonSouth->Disable();
}

void TemporaryGamepadActions::Dispose() {
    Menu->Dispose();
    ButtonSouth->Dispose();
}

} // namespace Velk
