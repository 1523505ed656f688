/*
 * Registers each universal action's parameter class with its menu entry, and emits the event of
 * the event action.
 */
#include "framework/visualscripting/universal/UniversalActions.h"

namespace Nivora::VisualScripting::UniversalActions {

// clang-format off
VELK_REGISTER(WaitActionParam) { RegisterUniversal(type, {"基本/待機", "指定秒数待機します。"}); }
VELK_REGISTER(EventActionParam) { RegisterUniversal(type, {"基本/イベント発行", "イベントを発行します"}); }
// In these five, the first argument ends the menu path, as in "WriteBool", and the second goes
// into the description only.
VELK_REGISTER(WriteBoolActionParam) { RegisterUniversal(type, WriteMenuEntry("Bool", "Bool")); }
VELK_REGISTER(WriteIntActionParam) { RegisterUniversal(type, WriteMenuEntry("Int", "Int")); }
VELK_REGISTER(WriteFloatActionParam) { RegisterUniversal(type, WriteMenuEntry("Float", "Float")); }
VELK_REGISTER(WriteStringActionParam) { RegisterUniversal(type, WriteMenuEntry("String", "string")); }
VELK_REGISTER(WriteEngineObjectActionParam) { RegisterUniversal(type, WriteMenuEntry("EngineObject", "Engine.Object")); }
// clang-format on

void EventAction::OnUpdate() {
    // The name is resolved at the moment of emitting, so a bound key gives its value of that
    // update.
    Context::Current()->Events->Emit(m_Event.Resolve(*this));
    Terminate();
}

} // namespace Nivora::VisualScripting::UniversalActions
