/*
 * Holds the program's one RenderQuality and registers a reset that restores its defaults.
 */
#include "engine/render/pipeline/RenderQuality.h"

#include "engine/core/ProcessReset.h"

namespace Engine {
namespace {

RenderQuality quality;
const ProcessReset reset([] { quality = {}; });

} // namespace

RenderQuality& RenderQuality::Current() {
    return quality;
}

} // namespace Engine
