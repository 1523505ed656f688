#include "engine/core/ProcessReset.h"

namespace Engine {
namespace {

std::map<ResetPhase, std::vector<void (*)()>>& Resets() {
    static std::map<ResetPhase, std::vector<void (*)()>> resets;
    return resets;
}

} // namespace

ProcessReset::ProcessReset(void (*reset)(), ResetPhase phase) {
    Resets()[phase].push_back(reset);
}

void ResetProcess() {
    for (const auto& [phase, resets] : Resets()) {
        // By index: a reset may reach a function-local ProcessReset for the first time.
        for (std::size_t index = resets.size(); index-- > 0;) {
            resets[index]();
        }
    }
}

} // namespace Engine
