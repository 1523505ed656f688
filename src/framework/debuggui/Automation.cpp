/*
 * Formats log entries as text, forwards debug messages to the engine's info log and joins names
 * into signatures.
 */
#include "framework/debuggui/Automation.h"

#include "engine/core/Log.h"
#include "engine/core/format/Format.h"

namespace Nivora::Automation {

std::string LogEntry::ToString() const {
    // Nothing is escaped, so a comma inside Text looks like a separator, and an empty Additional
    // leaves a trailing one.
    return Format("{0}, {1}, {2}, {3}, {4}", EnumName(Type), Parent, Context, Text, Additional);
}

void AutomationDebug::Log(std::string_view message) {
    EngineLog::Info(message);
}

std::string MethodSignature::GetSignature(std::string_view typeFullName, std::string_view methodName) {
    return std::string(typeFullName).append(methodName);
}

} // namespace Nivora::Automation
