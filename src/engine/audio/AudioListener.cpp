/*
 * Keeps the enabled listeners in the order they were enabled, so that when the newest is disabled
 * the one before it takes over.
 */
#include "engine/audio/AudioListener.h"

#include "engine/core/ProcessReset.h"

namespace Engine {
namespace {

std::vector<Handle<AudioListener>> enabledListeners;
const ProcessReset reset([] { enabledListeners.clear(); });

} // namespace

VELK_REGISTER(AudioListener) {}

Handle<AudioListener> AudioListener::Current() {
    return enabledListeners.empty() ? nullptr : enabledListeners.back();
}

void AudioListener::WhenEnabled() {
    enabledListeners.push_back(this);
}

void AudioListener::WhenDisabled() {
    // The listener may be anywhere in the list, not just last.
    std::erase(enabledListeners, this);
}

} // namespace Engine
