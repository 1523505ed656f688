#include "engine/render/RenderTexture.h"

#include "engine/core/Clock.h"
#include "engine/core/FrameHook.h"
#include "engine/core/ProcessReset.h"

namespace Engine {
namespace {

/// Enough for a frame's post-processing; beyond it the longest unused targets go, such as those of an old window size.
constexpr std::size_t POOL_CAPACITY = 24;
/// A spare that nobody borrows for a second of frames goes too, such as those of a picture taken once.
constexpr std::int32_t IDLE_FRAMES = 60;

struct Spare {
    Ptr<RenderTexture> texture;
    std::int32_t givenBack = 0;
};

std::vector<Spare> pool;
const ProcessReset reset([] { pool.clear(); });

void FreeIdleSpares() {
    const std::int32_t now = Clock::FrameCount();
    std::erase_if(pool, [now](const Spare& spare) { return now - spare.givenBack > IDLE_FRAMES; });
}
const FrameHook idleHook(FramePhase::End, &FreeIdleSpares);

} // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, TextureFormat format)
    : Texture(width, height, format, WithoutPixels{}), m_HasDepth(depthBits > 0) {}

Ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits, TextureFormat format,
                                               TextureFilter filter) {
    const auto found = std::ranges::find_if(pool, [&](const Spare& spare) {
        const RenderTexture& each = *spare.texture;
        return each.Width() == std::max(width, 1) && each.Height() == std::max(height, 1) &&
               each.HasDepth() == (depthBits > 0) && each.Format() == format;
    });
    Ptr<RenderTexture> texture;
    if (found != pool.end()) {
        texture = found->texture;
        pool.erase(found);
    } else {
        texture = Make<RenderTexture>(width, height, depthBits, format);
    }
    texture->SetFilter(filter);
    texture->SetWrap(TextureWrap::Clamp);
    return texture;
}

void RenderTexture::ReleaseTemporary(const Ptr<RenderTexture>& texture) {
    if (!texture || std::ranges::find(pool, texture, &Spare::texture) != pool.end())
        return;
    if (pool.size() == POOL_CAPACITY)
        pool.erase(pool.begin());
    pool.push_back({texture, Clock::FrameCount()});
}

void RenderTexture::Release() {
    Gpu() = {};
}

} // namespace Engine
