#pragma once

#include "engine/render/post/PostEffect.h"

namespace Engine {

/// Bright things bleed light around them.
class Glow final : public PostEffectSettings {
public:
    PostEffectStage Stage() const override { return PostEffectStage::Glow; }
    std::unique_ptr<PostEffectRendererBase> CreateRenderer() const override;
    bool IsNoticeable() const override { return intensity > 0; }

    float intensity = 0;
    /// The brightness, up to 1, from which a pixel glows.
    float threshold = 0.8f;
    /// From 0, a tight halo, to 1, a wide one.
    float scatter = 0.65f;
    Color color = Color::White();
};

/// Blurs what is out of focus as a lens would.
class DepthOfField final : public PostEffectSettings {
public:
    PostEffectStage Stage() const override { return PostEffectStage::DepthOfField; }
    std::unique_ptr<PostEffectRendererBase> CreateRenderer() const override;

    float focusDistance = 10;
    /// The f-number.
    float aperture = 5.6f;
    /// In millimetres, on a film 24 high.
    float focalLength = 50;
};

/// Smooths jagged edges. `PostProcessLayer::fxaa` turns it on.
class Fxaa final : public PostEffectSettings {
public:
    PostEffectStage Stage() const override { return PostEffectStage::Antialiasing; }
    std::unique_ptr<PostEffectRendererBase> CreateRenderer() const override;
};

} // namespace Engine
