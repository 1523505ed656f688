/*
 * Draws glow, depth of field and antialiasing by blits from an effect's source to its destination.
 * The glow and depth of field renderers write the blended settings into their material at each
 * `Render`. Only the glow goes through smaller temporary targets first.
 */
#include "engine/render/post/StandardEffects.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Graphics.h"

namespace Engine {
namespace {

class GlowRenderer final : public PostEffectRenderer<Glow> {
public:
    void Render(const PostEffectContext& context) override {
        Material& material = PropertySet(Shader::Find("Screen/Glow"));
        material.SetFloat("_Threshold", Settings().threshold);
        material.SetFloat("_Scatter", Settings().scatter);
        material.SetColor("_GlowColor", Settings().color * Settings().intensity);

        // All levels live until `Render` ends, since the way back up writes into them and the last
        // blit reads the first.
        std::array<std::optional<TemporaryTarget>, LEVELS> levels;
        const RenderTexture* larger = &context.source;
        for (std::optional<TemporaryTarget>& level : levels) {
            // A source of 1920 by 1080 gives 960 by 540, 480 by 270, 240 by 135, 120 by 67 and 60
            // by 33.
            level.emplace(larger->Width() / 2, larger->Height() / 2);
            Graphics::Blit(*larger, **level, material, larger == &context.source ? Extract : Shrink);
            larger = &**level;
        }
        // Starts at the smallest, 4 into 3, and ends with 1 into 0, which leaves the result in
        // level 0.
        for (std::size_t i = LEVELS - 1; i > 0; --i)
            Graphics::Blit(**levels[i], **levels[i - 1], material, Spread);

        material.SetTexture("_GlowTex", levels.front()->Get());
        Graphics::Blit(context.source, context.destination, material, Combine);
    }

private:
    enum Pass {
        Extract,
        Shrink,
        Spread,
        Combine
    };
    static constexpr std::size_t LEVELS = 5;
};

class DepthOfFieldRenderer final : public PostEffectRenderer<DepthOfField> {
public:
    void Render(const PostEffectContext& context) override {
        const float focalLength = Settings().focalLength / 1000;
        // Stays 1% beyond a positive focal length, so that the divisor below is above zero.
        const float focus = std::max(Settings().focusDistance, focalLength * 1.01f);
        // The blur circle's diameter on the film, in metres, for a point infinitely far away. The
        // defaults give 0.0025 / (5.6 * 9.95), about 0.000045.
        const float circleAtInfinity =
            focalLength * focalLength / (std::max(Settings().aperture, 0.01f) * (focus - focalLength));
        Material& material = PropertySet(Shader::Find("Screen/DepthOfField"));
        // The diameter becomes a radius in heights of the view, about 0.00093 with the defaults.
        material.SetVector("_Focus", {focus, circleAtInfinity / FILM_HEIGHT / 2, LARGEST_BLUR, 0});
        Graphics::Blit(context.source, context.destination, material);
    }

private:
    static constexpr float FILM_HEIGHT = 0.024f;
    /// In heights of the view; beyond it the shader's samples would show.
    static constexpr float LARGEST_BLUR = 0.012f;
};

class FxaaRenderer final : public PostEffectRenderer<Fxaa> {
public:
    void Render(const PostEffectContext& context) override {
        Graphics::Blit(context.source, context.destination, PropertySet(Shader::Find("Screen/Fxaa")));
    }
};

} // namespace

VELK_REGISTER(Glow) {
    VELK_FIELDS(intensity, threshold, scatter, color);
}

VELK_REGISTER(DepthOfField) {
    VELK_FIELDS(focusDistance, aperture, focalLength);
}

// Without fields of its own, it gives `BlendTowards` nothing to blend.
VELK_REGISTER(Fxaa) {}

std::unique_ptr<PostEffectRendererBase> Glow::CreateRenderer() const {
    return std::make_unique<GlowRenderer>();
}

std::unique_ptr<PostEffectRendererBase> DepthOfField::CreateRenderer() const {
    return std::make_unique<DepthOfFieldRenderer>();
}

std::unique_ptr<PostEffectRendererBase> Fxaa::CreateRenderer() const {
    return std::make_unique<FxaaRenderer>();
}

} // namespace Engine
