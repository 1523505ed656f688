/*
 * Stores timestamped messages and drops the oldest beyond Capacity.
 */
#include "app/utility/diagnostics/ObjectLogger.h"

#include "engine/core/Log.h"

namespace Velk {

VELK_REGISTER(ObjectLogger) {
    VELK_FIELDS(IsShowConsole, Capacity);
}

ObjectLog::ObjectLog(std::string message) : Message(std::move(message)), CreatedAt(DateTime::Now()) {}

void ObjectLogger::Add(const std::string& message) {
    if (IsShowConsole)
        EngineLog::Info(message, this);
    LogList.emplace_back(message);
    // A negative Capacity counts as 0. Otherwise the loop would go on to pop an empty list.
    while (std::ssize(LogList) > std::max(Capacity, 0))
        LogList.pop_front();
}

} // namespace Velk
