/*
 * Keeps the latest link and announces each new one. Activate stores before it raises the event, so
 * a listener that calls Url sees the new link.
 */
#include "engine/window/AppLink.h"

#include "engine/core/ProcessReset.h"

namespace Engine::AppLink {
namespace {

std::string latestUrl;
Action<std::string> onActivated;

const ProcessReset reset([] {
    latestUrl.clear();
    onActivated.Clear();
});

} // namespace

const std::string& Url() {
    return latestUrl;
}

Action<std::string>& OnActivated() {
    return onActivated;
}

void Activate(std::string url) {
    latestUrl = url;
    onActivated(url);
}

} // namespace Engine::AppLink
