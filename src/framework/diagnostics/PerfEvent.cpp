/*
 * Forwards performance events to one replaceable global handler, stamping each with the current
 * frame and times. The log context variants take the category from the context's tag and end in
 * the same functions, so both routes share the handler and its null check. Begin and End are
 * passed on as they come; nothing here pairs them or remembers open events.
 */
#include "framework/diagnostics/PerfEvent.h"

#include "engine/core/Clock.h"
#include "engine/core/ProcessReset.h"

namespace Nivora::Diagnostics {

TimeInfo TimeInfo::Now() {
    return {Clock::FrameCount(), static_cast<float>(Clock::Time()), static_cast<float>(Clock::RealTime())};
}

namespace PerfEvent {

// Null means that events are dropped, and the clock is not read for them.
Ptr<IPerfEventHandler> Handler;
// Releases the handler on a process reset, so that it does not carry over.
const ProcessReset reset([] { Handler = nullptr; });

void Begin(std::string_view category, std::string_view identifier) {
    if (Handler)
        Handler->Begin(GetTime(), category, identifier);
}

void Attribute(std::string_view category, std::string_view identifier, std::string_view key, const Value& value) {
    if (Handler)
        Handler->Attribute(GetTime(), category, identifier, key, value);
}

void End(std::string_view category, std::string_view identifier) {
    if (Handler)
        Handler->End(GetTime(), category, identifier);
}

void Emit(std::string_view category, std::string_view identifier) {
    if (Handler)
        Handler->Emit(GetTime(), category, identifier);
}

} // namespace PerfEvent

namespace PerfEventLogExtensions {

void Begin(const Logging::IHasTag& tagged, std::string_view identifier) {
    // When the flag is false, the tag is not even asked for.
    if (Logging::EVERYTHING_COMPILED_IN)
        PerfEvent::Begin(tagged.Tag(), identifier);
}

void Attribute(const Logging::IHasTag& tagged, std::string_view identifier, std::string_view key, const Value& value) {
    if (Logging::EVERYTHING_COMPILED_IN)
        PerfEvent::Attribute(tagged.Tag(), identifier, key, value);
}

void End(const Logging::IHasTag& tagged, std::string_view identifier) {
    if (Logging::EVERYTHING_COMPILED_IN)
        PerfEvent::End(tagged.Tag(), identifier);
}

void Emit(const Logging::IHasTag& tagged, std::string_view identifier) {
    if (Logging::EVERYTHING_COMPILED_IN)
        PerfEvent::Emit(tagged.Tag(), identifier);
}

} // namespace PerfEventLogExtensions

} // namespace Nivora::Diagnostics
