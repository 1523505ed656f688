/*
 * Keeps a list of the enabled lights, in the order they were enabled.
 */
#include "engine/render/lighting/Light.h"

#include "engine/core/ProcessReset.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {
namespace {

std::vector<Handle<Light>> lights;
const ProcessReset reset([] { lights.clear(); });

} // namespace

VELK_REGISTER(Light) {
    VELK_FIELDS(type, color, intensity, range, shadowStrength, cullingMask);
}

// This is the live list, so enabling or disabling a light during a loop over it changes it.
const std::vector<Handle<Light>>& Light::All() {
    return lights;
}

void Light::WhenEnabled() {
    lights.emplace_back(this);
}

void Light::WhenDisabled() {
    std::erase(lights, this);
}

} // namespace Engine
