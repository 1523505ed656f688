/*
 * Keeps the enabled scene environments in the order they were enabled and gives the last one as
 * current, or a shared fallback when there is none.
 */
#include "engine/render/lighting/Environment.h"

#include "engine/core/ProcessReset.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {
namespace {

Environment fallback;
std::vector<Handle<SceneEnvironment>> enabled;
const ProcessReset reset([] {
    fallback = {};
    enabled.clear();
});

} // namespace

VELK_REGISTER(Environment) {
    VELK_FIELDS(ambientSky, ambientGround, fog, fogColor, fogStart, fogEnd, sky);
}

VELK_REGISTER(SceneEnvironment) {
    VELK_FIELDS(environment);
}

Environment& Environment::Current() {
    return enabled.empty() ? fallback : enabled.back()->environment;
}

void SceneEnvironment::WhenEnabled() {
    enabled.emplace_back(this);
}

// Erases by value, since environments may be disabled in any order.
void SceneEnvironment::WhenDisabled() {
    std::erase(enabled, this);
}

} // namespace Engine
