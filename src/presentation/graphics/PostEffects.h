#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/post/PostEffect.h"

namespace Velk {

/// Darkens creases and corners, judged from the scene's depth.
class VelkAO final : public PostEffectSettings {
public:
    PostEffectStage Stage() const override { return PostEffectStage::BeforeTransparent; }
    std::unique_ptr<PostEffectRendererBase> CreateRenderer() const override;

    float power = 1;
    /// In heights of the view.
    float radius = 0.01f;
    /// The share of each channel that full occlusion takes away.
    Color color = Color::White();
    /// The distances between which it fades out.
    float nearRange = 50;
    float farRange = 100;
    /// Smaller steps in depth are ignored.
    float bias = 0;
};

/// A Gaussian blur of the whole picture.
class VelkBlur final : public PostEffectSettings {
public:
    PostEffectStage Stage() const override { return PostEffectStage::AfterStack; }
    std::unique_ptr<PostEffectRendererBase> CreateRenderer() const override;

    int iterationCount = 2;
    float samplingDistance = 1;
    /// The spread of the weights.
    float power = 3;
    /// The size at which it blurs, relative to the picture.
    float textureScale = 0.25f;
};

/// Turns the picture into shades of one colour.
class VelkSepiaFilter final : public PostEffectSettings {
public:
    PostEffectStage Stage() const override { return PostEffectStage::BeforeStack; }
    std::unique_ptr<PostEffectRendererBase> CreateRenderer() const override;

    /// In turns of the colour wheel, from brown.
    float hue = 0;
    float saturation = 0.65f;
    float value = 1;
    /// From the plain picture at 0 to the full filter at 1.
    float progress = 1;
};

/// Streaks the picture towards a point.
class VelkZoomBlur final : public PostEffectSettings {
public:
    PostEffectStage Stage() const override { return PostEffectStage::BeforeStack; }
    std::unique_ptr<PostEffectRendererBase> CreateRenderer() const override;

    float power = 0;
    /// How much stays sharp about the centre; like the centre, in viewport units.
    float blankRadius = 0;
    Vector2 center{0.5f, 0.5f};
};

/// One flash of the zoom blur; the times are seconds.
class ZoomBlurControllData : public Asset {
public:
    float Delay = 0;
    float Power = 0;
    float BlankRadius = 0;
    float StartDulation = 0;
    float KeepDulation = 0;
    float EndDulation = 0;
};

namespace GaussianBlur {

/// The weights of `radius` samples two texels apart, from the centre outwards. They add up to 1 when each but the
/// first is counted once for each of the `directions` that the shader samples in.
std::vector<float> CalcWeight(int radius, float power, int directions = 2);

} // namespace GaussianBlur

} // namespace Velk
