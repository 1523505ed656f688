/*
 * Warns once per name until the process resets; the set holds views, not copies, so a name's
 * characters must last that long.
 */
#include "engine/core/Pending.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"

namespace Engine::Detail {
namespace {

std::set<std::string_view> reported;
const ProcessReset reset([] { reported.clear(); }, ResetPhase::Services);

} // namespace

void ReportPending(const char* name) {
    if (reported.insert(name).second) {
        EngineLog::Warning(std::string(name) + " is not written yet");
    }
}

} // namespace Engine::Detail
