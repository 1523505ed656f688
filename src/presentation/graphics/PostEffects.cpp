/*
 * Draws four full-screen effects: ambient occlusion, Gaussian blur, a sepia filter and zoom blur.
 * Each settings type creates its own renderer, which finds its shader in Init and, in Render,
 * copies the current settings into a material and blits from the context's source to its
 * destination. Occlusion and Gaussian blur go through temporary targets on the way, while the
 * other two draw in a single blit. CalcWeight supplies the Gaussian blur's kernel.
 */
#include "presentation/graphics/PostEffects.h"

#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace Velk {

namespace {

/// Draws with one shader, which it keeps from Init to Release.
template <class TSettings>
class ShaderEffectRenderer : public PostEffectRenderer<TSettings> {
public:
    // Only the pointer is kept, so the name must outlive the renderer; the renderers here pass
    // string literals.
    explicit ShaderEffectRenderer(const char* shaderName) : m_ShaderName(shaderName) {}
    void Init() override { m_Shader = Shader::Find(m_ShaderName); }
    void Release() override { m_Shader = nullptr; }

protected:
    // Needs the shader that Init finds, so it is of use only between Init and Release.
    Material& Properties() { return this->PropertySet(m_Shader); }

private:
    const char* m_ShaderName;
    Ptr<Shader> m_Shader;
};

const PropertyId BLUR_SIZE = "_BlurSize";

class VelkAORenderer final : public ShaderEffectRenderer<VelkAO> {
public:
    VelkAORenderer() : ShaderEffectRenderer("Hidden/Nivora/SSAO") {}

    // The base must run first, because Properties needs the shader. The noise texture and blur
    // size are set only here, and Render relies on the material still holding them.
    void Init() override {
        ShaderEffectRenderer::Init();
        Properties().SetTexture("_NoiseTex", Resources::Load<Texture>("Graphics/PostProcessNoise"));
        Properties().SetFloat(BLUR_SIZE, 3);
    }

    void Render(const PostEffectContext& context) override {
        Material& material = Properties();
        material.SetFloat(POWER, Settings().power);
        material.SetFloat(RADIUS, Settings().radius);
        material.SetColor(COLOR, Settings().color);
        material.SetVector(RANGE, {Settings().nearRange, Settings().farRange, 0, 0});
        // Turns the bias into a share of the camera's far distance: a bias of 0.5 with a far clip
        // of 1000 is passed as 0.0005.
        material.SetFloat(BIAS, Settings().bias / context.camera.farClip);

        // Two single-channel targets, since a pass can't read the texture it is writing. The blur
        // goes from the first to the second and back, which leaves the result in the first.
        const TemporaryTarget occlusion(context.Width(), context.Height(), 0, TextureFormat::Red8,
                                        TextureFilter::Point);
        const TemporaryTarget blurred(context.Width(), context.Height(), 0, TextureFormat::Red8, TextureFilter::Point);
        Graphics::Blit(context.source, *occlusion, material, Occlude);
        Graphics::Blit(*occlusion, *blurred, material, BlurAcross);
        Graphics::Blit(*blurred, *occlusion, material, BlurUp);
        // The composite pass already has the picture as its source, so the occlusion reaches it as
        // a material texture, bound after the last pass that writes to it.
        material.SetTexture(OCCLUSION, occlusion.Get());
        Graphics::Blit(context.source, context.destination, material, Composite);
    }

private:
    // The values are handed to Blit as pass numbers, so their order must be that of the shader's
    // passes.
    enum Pass {
        Occlude,
        BlurAcross,
        BlurUp,
        Composite
    };

    static inline const PropertyId POWER = "_SSAOPower";
    static inline const PropertyId RADIUS = "_SSAORadius";
    static inline const PropertyId COLOR = "_SSAOColor";
    static inline const PropertyId RANGE = "_SSAORange";
    static inline const PropertyId BIAS = "_SSAOBias";
    static inline const PropertyId OCCLUSION = "_SSAOTex";
};

class VelkBlurRenderer final : public ShaderEffectRenderer<VelkBlur> {
public:
    VelkBlurRenderer() : ShaderEffectRenderer("Hidden/Velk/GaussianBlur") {}

    void Render(const PostEffectContext& context) override {
        Material& material = Properties();
        // The weights are computed and uploaded only when the power changes. The remembered power
        // starts empty, which differs from every number, so the first frame always uploads them.
        if (m_WeightedPower != Settings().power) {
            m_WeightedPower = Settings().power;
            material.SetFloatArray("_GaussianFilter", GaussianBlur::CalcWeight(WEIGHT_COUNT, Settings().power));
        }
        material.SetFloat(BLUR_SIZE, Settings().samplingDistance);

        // Blurring a smaller picture costs less and spreads wider: a scale of 0.5 turns 1920x1080
        // into 960x540. Fractions are cut off.
        const int width = Math::TruncateToInt(Settings().textureScale * static_cast<float>(context.Width()));
        const int height = Math::TruncateToInt(Settings().textureScale * static_cast<float>(context.Height()));
        const TemporaryTarget picture(width, height);
        const TemporaryTarget work(width, height, 0, TextureFormat::Rgba8, TextureFilter::Point);
        Graphics::Blit(context.source, *picture, material, Shrink);
        // Each round ends back in the first target, so the final blit reads the right one for any
        // count. With a count of 0 the picture is only resized.
        for (int iteration = 0; iteration < Settings().iterationCount; ++iteration) {
            Graphics::Blit(*picture, *work, material, BlurAcross);
            Graphics::Blit(*work, *picture, material, BlurUp);
        }
        Graphics::Blit(*picture, context.destination);
    }

private:
    enum Pass {
        Shrink,
        BlurAcross,
        BlurUp
    };

    // The centre and three steps outward, which CalcWeight puts at 0, 2, 4 and 6 texels. It is
    // also the length of the uploaded array.
    static constexpr int WEIGHT_COUNT = 4;

    std::optional<float> m_WeightedPower;
};

class VelkSepiaFilterRenderer final : public ShaderEffectRenderer<VelkSepiaFilter> {
public:
    VelkSepiaFilterRenderer() : ShaderEffectRenderer("Velk/ScreenPostEffect-Uber") {}

    void Render(const PostEffectContext& context) override {
        Material& material = Properties();
        // Selects the shader's sepia variant; the setting called value goes to the intensity
        // property.
        material.EnableKeyword(SEPIA);
        material.SetFloat(HUE, Settings().hue);
        material.SetFloat(SATURATION, Settings().saturation);
        material.SetFloat(INTENSITY, Settings().value);
        material.SetFloat(PROGRESS, Settings().progress);
        Graphics::Blit(context.source, context.destination, material);
    }

private:
    static inline const PropertyId SEPIA = "SEPIA";
    static inline const PropertyId HUE = "_HueValue";
    static inline const PropertyId SATURATION = "_SaturationValue";
    static inline const PropertyId INTENSITY = "_IntensityValue";
    static inline const PropertyId PROGRESS = "_Progress";
};

class VelkZoomBlurRenderer final : public ShaderEffectRenderer<VelkZoomBlur> {
public:
    VelkZoomBlurRenderer() : ShaderEffectRenderer("Hidden/Nivora/ZoomBlur") {}

    void Render(const PostEffectContext& context) override {
        Material& material = Properties();
        material.SetFloat(POWER, Settings().power);
        // The shader takes the centre as a four-part vector, of which only the first two parts
        // carry data.
        material.SetVector(CENTER, {Settings().center.x, Settings().center.y, 0, 0});
        material.SetFloat(BLANK_RADIUS, Settings().blankRadius);
        Graphics::Blit(context.source, context.destination, material);
    }

private:
    static inline const PropertyId POWER = "_ZMBlurPower";
    static inline const PropertyId CENTER = "_ZMBlurCenter";
    // Names are matched with the shader's letter for letter, so respelling one on this side alone
    // would cut the link.
    static inline const PropertyId BLANK_RADIUS = "_ZMBlankRaidus";
};

} // namespace

VELK_REGISTER(VelkAO) {
    VELK_FIELDS(power, radius, color, nearRange, farRange, bias);
}

VELK_REGISTER(VelkBlur) {
    VELK_FIELDS(iterationCount, samplingDistance, power, textureScale);
}

VELK_REGISTER(VelkSepiaFilter) {
    VELK_FIELDS(hue, saturation, value, progress);
}

VELK_REGISTER(VelkZoomBlur) {
    VELK_FIELDS(power, blankRadius, center);
}

VELK_REGISTER(ZoomBlurControllData) {
    VELK_FIELDS(Delay, Power, BlankRadius, StartDulation, KeepDulation, EndDulation);
}

std::unique_ptr<PostEffectRendererBase> VelkAO::CreateRenderer() const {
    return std::make_unique<VelkAORenderer>();
}

std::unique_ptr<PostEffectRendererBase> VelkBlur::CreateRenderer() const {
    return std::make_unique<VelkBlurRenderer>();
}

std::unique_ptr<PostEffectRendererBase> VelkSepiaFilter::CreateRenderer() const {
    return std::make_unique<VelkSepiaFilterRenderer>();
}

std::unique_ptr<PostEffectRendererBase> VelkZoomBlur::CreateRenderer() const {
    return std::make_unique<VelkZoomBlurRenderer>();
}

std::vector<float> GaussianBlur::CalcWeight(int radius, float power, int directions) {
    if (radius <= 0)
        return {};
    std::vector<float> weights{1};
    float sum = 1;
    for (int index = 1; index < radius; ++index) {
        // Samples lie two texels apart, so the distance, and with it the falloff, grows twice as
        // fast as the index.
        const auto texels = static_cast<float>(2 * index);
        // An outer weight is stored once but counted once per direction, as it is used on every
        // side of the centre.
        sum += static_cast<float>(directions) * weights.emplace_back(std::exp(-texels * texels / (2 * power * power)));
    }
    for (float& weight : weights)
        weight /= sum;
    return weights;
}

} // namespace Velk
