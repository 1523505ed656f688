#pragma once

#include "framework/logging/LogContext.h"

namespace Nivora::Diagnostics {

struct TimeInfo {
    int FrameCount = 0;
    /// Seconds of scaled game time.
    float Time = 0;
    float RealtimeSinceStartup = 0;

    static TimeInfo Now();
};

/// Hears the begin, end or single occurrence of named activities.
class IPerfEventHandler {
public:
    virtual ~IPerfEventHandler() = default;
    virtual void Begin(TimeInfo time, std::string_view category, std::string_view identifier) = 0;
    virtual void Attribute(TimeInfo time, std::string_view category, std::string_view identifier, std::string_view key,
                           const Value& value) = 0;
    virtual void End(TimeInfo time, std::string_view category, std::string_view identifier) = 0;
    virtual void Emit(TimeInfo time, std::string_view category, std::string_view identifier) = 0;
};

/// Reports to the handler that a diagnostics tool installed. Without one, nothing happens.
namespace PerfEvent {

extern Ptr<IPerfEventHandler> Handler;

void Begin(std::string_view category, std::string_view identifier);
void Attribute(std::string_view category, std::string_view identifier, std::string_view key, const Value& value);
void End(std::string_view category, std::string_view identifier);
void Emit(std::string_view category, std::string_view identifier);
inline TimeInfo GetTime() {
    return TimeInfo::Now();
}

} // namespace PerfEvent

/// The same events with a log context's tag as the category. They are compiled in only along with all logging.
namespace PerfEventLogExtensions {

void Begin(const Logging::IHasTag& tagged, std::string_view identifier);
void Attribute(const Logging::IHasTag& tagged, std::string_view identifier, std::string_view key, const Value& value);
void End(const Logging::IHasTag& tagged, std::string_view identifier);
void Emit(const Logging::IHasTag& tagged, std::string_view identifier);

} // namespace PerfEventLogExtensions

} // namespace Nivora::Diagnostics
