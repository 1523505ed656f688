/*
 * Holds the one process-wide action for atlas requests and drops its subscribers on a process
 * reset.
 */
#include "engine/render/AtlasRequests.h"

#include "engine/core/ProcessReset.h"

namespace Engine::AtlasRequests {
namespace {

const ProcessReset reset([] { OnRequested() = {}; });

} // namespace

Action<std::string, Action<Ptr<SpriteAtlas>>>& OnRequested() {
    // Made at the first call, so static initializers elsewhere can already subscribe.
    static Action<std::string, Action<Ptr<SpriteAtlas>>> onRequested;
    return onRequested;
}

} // namespace Engine::AtlasRequests
