#include "engine/render/RenderTexture.h"

#include "engine/core/ProcessReset.h"

namespace Engine {
namespace {

/// Enough for a frame's post-processing; beyond it the longest unused targets go, such as those of an old window size.
constexpr std::size_t POOL_CAPACITY = 24;

std::vector<Ptr<RenderTexture>> pool;
const ProcessReset reset([] { pool.clear(); });

} // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, TextureFormat format)
    : Texture(width, height, format, WithoutPixels{}), m_HasDepth(depthBits > 0) {}

Ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits, TextureFormat format,
                                               TextureFilter filter) {
    const auto found = std::ranges::find_if(pool, [&](const Ptr<RenderTexture>& spare) {
        return spare->Width() == std::max(width, 1) && spare->Height() == std::max(height, 1) &&
               spare->HasDepth() == (depthBits > 0) && spare->Format() == format;
    });
    Ptr<RenderTexture> texture = found != pool.end() ? *found : Make<RenderTexture>(width, height, depthBits, format);
    std::erase(pool, texture);
    texture->SetFilter(filter);
    texture->SetWrap(TextureWrap::Clamp);
    return texture;
}

void RenderTexture::ReleaseTemporary(const Ptr<RenderTexture>& texture) {
    if (!texture || std::ranges::find(pool, texture) != pool.end())
        return;
    if (pool.size() == POOL_CAPACITY)
        pool.erase(pool.begin());
    pool.push_back(texture);
}

void RenderTexture::Release() {
    Gpu() = {};
}

} // namespace Engine
