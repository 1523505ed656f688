#pragma once

/// Marks the body of something that is called but not written yet, and logs its name the first time it runs.
#define VELK_PENDING(name) ::Engine::Detail::ReportPending(name)

namespace Engine::Detail {

void ReportPending(const char* name);

} // namespace Engine::Detail
