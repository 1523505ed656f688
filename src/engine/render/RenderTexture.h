#pragma once

#include "engine/render/Texture.h"

namespace Engine {

/// A texture that is drawn into. Its pixels exist only on the GPU and start transparent. Sizes under 1 become 1.
class RenderTexture : public Texture {
public:
    /// Any `depthBits` above 0 give a depth and stencil buffer.
    RenderTexture(int width, int height, int depthBits = 24, TextureFormat format = TextureFormat::Rgba8);

    /// Borrows a target from the pool, with whatever its last user drew. One that is never given back is just freed,
    /// and the pool frees those that nobody borrows again for a second of frames.
    static Ptr<RenderTexture> GetTemporary(int width, int height, int depthBits = 0,
                                           TextureFormat format = TextureFormat::Rgba8,
                                           TextureFilter filter = TextureFilter::Bilinear);
    static void ReleaseTemporary(const Ptr<RenderTexture>& texture);

    bool HasDepth() const { return m_HasDepth; }
    /// Frees the GPU's memory. The texture comes back blank when it is used again.
    void Release();
    bool IsRenderTarget() const override { return true; }

private:
    bool m_HasDepth;
};

/// A target borrowed from the pool for the length of a scope.
class TemporaryTarget {
public:
    TemporaryTarget(int width, int height, int depthBits = 0, TextureFormat format = TextureFormat::Rgba8,
                    TextureFilter filter = TextureFilter::Bilinear)
        : m_Texture(RenderTexture::GetTemporary(width, height, depthBits, format, filter)) {}
    TemporaryTarget(const TemporaryTarget&) = delete;
    TemporaryTarget& operator=(const TemporaryTarget&) = delete;
    ~TemporaryTarget() { RenderTexture::ReleaseTemporary(m_Texture); }

    const RenderTexture& operator*() const { return *m_Texture; }
    const Ptr<RenderTexture>& Get() const { return m_Texture; }

private:
    Ptr<RenderTexture> m_Texture;
};

} // namespace Engine
