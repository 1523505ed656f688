/*
 * Keeps at most one wait for a new control. Rebind picks the accepted and refused controls by
 * device family, creates the operation and raises OnStart. A chosen path is written to the binding
 * before OnComplete is raised, while a cancelled wait leaves the binding as it was and raises
 * OnCancel. Both endings clear m_RebindingOperation first, and IsRebinding reads just that
 * pointer.
 */
#include "app/input/rebind/ActionRebinder.h"

#include "engine/core/Error.h"

namespace Velk::InputRebind {
namespace {

constexpr float BETTER_MATCH_SECONDS = 0.05f;

} // namespace

const std::vector<std::string> ActionRebinder::ExcludePath_Gamepad{"<Gamepad>/leftStick",
                                                                   "<Gamepad>/rightStick",
                                                                   "<Gamepad>/rightStickPress",
                                                                   "<Gamepad>/start",
                                                                   "<Gamepad>/select",
                                                                   "<Gamepad>/touchpadButton",
                                                                   "<Gamepad>/systemButton",
                                                                   "<Gamepad>/micButton",
                                                                   "<Gamepad>/homeButton",
                                                                   "<Gamepad>/capture",
                                                                   "<Gamepad>/home",
                                                                   "<Gamepad>/rightTriggerButton",
                                                                   "<Gamepad>/leftTriggerButton"};

// Backspace must stay out of this list: Rebind has to receive it to unassign a binding.
const std::vector<std::string> ActionRebinder::ExcludePath_KeyboardMouse{
    "<Keyboard>/anyKey",      "<Keyboard>/escape",     "<Keyboard>/tab",          "<Keyboard>/capsLock",
    "<Keyboard>/leftMeta",    "<Keyboard>/rightMeta",  "<Keyboard>/leftCtrl",     "<Keyboard>/rightCtrl",
    "<Keyboard>/leftAlt",     "<Keyboard>/rightAlt",   "<Keyboard>/leftShift",    "<Keyboard>/rightShift",
    "<Keyboard>/contextMenu", "<Keyboard>/numLock",    "<Keyboard>/numpadDivide", "<Keyboard>/numpadMultiply",
    "<Keyboard>/numpadMinus", "<Keyboard>/numpadPlus", "<Keyboard>/numpadPeriod", "<Keyboard>/numpadEnter",
    "<Keyboard>/numpad0",     "<Keyboard>/numpad1",    "<Keyboard>/numpad2",      "<Keyboard>/numpad3",
    "<Keyboard>/numpad4",     "<Keyboard>/numpad5",    "<Keyboard>/numpad6",      "<Keyboard>/numpad7",
    "<Keyboard>/numpad8",     "<Keyboard>/numpad9",    "<Mouse>/middleButton",    "<Pointer>/delta",
    "<Pointer>/position",     "<Pointer>/press",       "<Mouse>/press",           "<Mouse>/clickCount",
    "<Keyboard>/#(半角/全角)"};

void ActionRebinder::Rebind(const Rebinder& rebinder, bool isGamepad) {
    Dispose();
    // Checked before the wait exists, so a bad binding raises no OnStart and does not fail only
    // once a key is pressed. The previous wait is gone by then all the same.
    if (rebinder.BindingIndex() < 0)
        throw OutOfRangeException("No such binding in the action " + rebinder.InputAction()->Name());

    using Paths = std::vector<std::string>;
    m_RebindingOperation = Make<RebindingOperation>(
        RebindingOptions{.includedPaths = isGamepad ? Paths{"<Gamepad>"} : Paths{"<Keyboard>", "<Mouse>"},
                         .excludedPaths = isGamepad ? ExcludePath_Gamepad : ExcludePath_KeyboardMouse,
                         .cancelPath = "<Keyboard>/escape",
                         .secondsToWaitForBetterMatch = BETTER_MATCH_SECONDS});
    // The rebinder is captured by value, because the caller's reference may have ended when the
    // key arrives. The path "<Keyboard>/backspace" becomes an empty override, and other paths are
    // applied as they come.
    m_RebindingOperation->onComplete.Add(this, [this, rebinder](const std::string& path) {
        rebinder.ApplyBindingOverride(path == "<Keyboard>/backspace" ? std::string() : path);
        // Cleared before the listeners run: they see IsRebinding() as false, and a new Rebind that
        // one of them starts is not dropped here.
        Dispose();
        OnComplete(rebinder);
    });
    m_RebindingOperation->onCancel.Add(this, [this, rebinder] {
        Dispose();
        OnCancel(rebinder);
    });
    // Raised last, when the operation is already stored, so listeners see IsRebinding() as true.
    OnStart(rebinder);
}

void ActionRebinder::Dispose() {
    // The member is emptied before the operation is disposed, so a nested or repeated call finds
    // null and does nothing.
    if (const Ptr<RebindingOperation> operation = std::exchange(m_RebindingOperation, nullptr))
        operation->Dispose();
}

} // namespace Velk::InputRebind
