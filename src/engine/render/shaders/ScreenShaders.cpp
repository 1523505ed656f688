/*
 * Keeps the full-screen effects as text, where lines that begin with @ split a source into named
 * passes and stages, and hands them out in one table. The passes bring no vertex stage, so their
 * vUv comes from the full-screen triangle.
 */
#include "engine/render/shaders/ShaderLibrary.h"

namespace Engine::ShaderLibrary {
namespace {

constexpr std::string_view COPY = R"(
@pass Copy
@fragment
in vec2 vUv;
void main() { outColor = texture(_MainTex, vUv); }
)";

// Contrast below the larger of 0.04 and a tenth of the brightest sample leaves a pixel as it is.
// Otherwise it is blurred along the edge, at right angles to the change in luminance, by up to 3
// texels each way. If the wide blur leaves the local range of luminance, it has reached past the
// edge, and the narrow one is used.
constexpr std::string_view FXAA = R"(
@pass Smooth
@fragment
in vec2 vUv;
vec4 At(vec2 texels) { return texture(_MainTex, vUv + texels * _MainTexelSize.xy); }
void main()
{
    vec4 corners = vec4(Luminance(At(vec2(-0.5, -0.5)).rgb), Luminance(At(vec2(0.5, -0.5)).rgb),
        Luminance(At(vec2(-0.5, 0.5)).rgb), Luminance(At(vec2(0.5, 0.5)).rgb));
    vec4 centre = At(vec2(0.0));
    float darkest = min(Luminance(centre.rgb), min(min(corners.x, corners.y), min(corners.z, corners.w)));
    float brightest = max(Luminance(centre.rgb), max(max(corners.x, corners.y), max(corners.z, corners.w)));
    if (brightest - darkest < max(0.04, brightest * 0.1)) {
        outColor = centre;
        return;
    }
    vec2 along = vec2(dot(corners, vec4(-1, -1, 1, 1)), dot(corners, vec4(1, -1, 1, -1)));
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.02), -6.0, 6.0);
    vec4 narrow = (At(along / 6.0) + At(-along / 6.0)) * 0.5;
    vec4 wide = narrow * 0.5 + (At(along * 0.5) + At(-along * 0.5)) * 0.25;
    float result = Luminance(wide.rgb);
    outColor = result < darkest || result > brightest ? narrow : wide;
}
)";

constexpr std::string_view GLOW = R"(
@shared
#ifdef FRAGMENT
in vec2 vUv;
vec3 Box(sampler2D picture, vec2 reach)
{
    return (texture(picture, vUv + reach) + texture(picture, vUv - reach) + texture(picture, vUv + reach * vec2(1, -1))
        + texture(picture, vUv + reach * vec2(-1, 1))).rgb * 0.25;
}
#endif
@pass Extract
@fragment
uniform float _Threshold;
void main()
{
    vec3 color = Box(_MainTex, _MainTexelSize.xy);
    float brightness = max(color.r, max(color.g, color.b));
    outColor = vec4(color * clamp((brightness - _Threshold) / max(1.0 - _Threshold, 0.01), 0.0, 1.0), 1.0);
}
@pass Shrink
@fragment
void main() { outColor = vec4(Box(_MainTex, _MainTexelSize.xy), 1.0); }
@pass Spread blend=alpha
@fragment
uniform float _Scatter;
void main() { outColor = vec4(Box(_MainTex, _MainTexelSize.xy * 0.75), _Scatter); }
@pass Combine
@fragment
uniform sampler2D _GlowTex;
uniform vec4 _GlowColor;
void main() { outColor = texture(_MainTex, vUv) + vec4(texture(_GlowTex, vUv).rgb * _GlowColor.rgb, 0.0); }
)";

// With focus at 10, a point at 20 gets half of _Focus.y. The square root spreads the taps evenly
// over the disc.
constexpr std::string_view DEPTH_OF_FIELD = R"(
@pass Blur
@fragment
in vec2 vUv;
uniform vec3 _Focus; // distance; blur radius at infinity and its limit, in heights of the view
float BlurAt(vec2 uv) { return min(abs(1.0 - _Focus.x / DistanceAt(uv)) * _Focus.y, _Focus.z); }
void main()
{
    const int Taps = 16;
    const float GoldenAngle = 2.39996;
    float radius = BlurAt(vUv);
    vec2 shape = vec2(_MainTexelSize.w * _MainTexelSize.x, 1.0);
    vec4 sum = texture(_MainTex, vUv);
    float total = 1.0;
    for (int i = 0; i < Taps; ++i) {
        float reach = radius * sqrt((float(i) + 0.5) / float(Taps));
        vec2 uv = vUv + vec2(cos(float(i) * GoldenAngle), sin(float(i) * GoldenAngle)) * reach * shape;
        // What is sharp does not bleed into what is blurred.
        float weight = clamp(BlurAt(uv) / max(reach, 1e-6), 0.0, 1.0);
        sum += texture(_MainTex, uv) * weight;
        total += weight;
    }
    outColor = sum / total;
}
)";

constexpr Source SOURCES[] = {
    {"Screen/Copy", COPY}, {"Screen/Fxaa", FXAA}, {"Screen/Glow", GLOW}, {"Screen/DepthOfField", DEPTH_OF_FIELD}};

} // namespace

std::span<const Source> ScreenShaders() {
    return SOURCES;
}

} // namespace Engine::ShaderLibrary
