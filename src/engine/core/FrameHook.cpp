/*
 * Keeps the hooks in one multimap per phase, sorted by order, with ties run in registration order.
 */
#include "engine/core/FrameHook.h"

#include "engine/core/Log.h"

namespace Engine {
namespace {

using Hooks = std::multimap<int, void (*)()>;

Hooks& HooksOf(FramePhase phase) {
    // Built on first use, so hooks that are globals in other files can register during static
    // initialisation.
    static std::array<Hooks, static_cast<std::size_t>(FramePhase::End) + 1> hooks;
    return hooks[static_cast<std::size_t>(phase)];
}

} // namespace

FrameHook::FrameHook(FramePhase phase, void (*run)(), int order) {
    HooksOf(phase).emplace(order, run);
}

void FrameHook::RunAll(FramePhase phase) {
    for (const auto& [order, run] : HooksOf(phase)) {
        RunLogged(nullptr, run);
    }
}

} // namespace Engine
