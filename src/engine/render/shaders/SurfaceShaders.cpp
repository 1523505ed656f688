/*
 * Holds the shaders for things in the scene, the interface and the sky, and hands them out in one
 * table. Each source states its properties and keywords, then its passes; what stands under
 * @shared is there for both stages and for later passes. The vertex stages place a vertex through
 * ObjectToWorld, so the same text serves plain, skinned and instanced drawing.
 */
#include "engine/render/shaders/ShaderLibrary.h"

namespace Engine::ShaderLibrary {
namespace {

// The position is passed on untransformed because ClipBatch compares it with a rectangle in the
// batch's own space. The texture slot shares that varying and arrives interpolated, so a
// triangle's vertices must agree on it; SampleBatch compares it with halves to absorb rounding.
// Without depth writes, overlapping quads show in the order they are drawn.
constexpr std::string_view UI = R"(
@queue 3000
@texture _MainTex
@property _Color 1 1 1 1
@shared
VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec3 vLocalAndSlot;
@pass Default blend=alpha cull=off depthwrite=off
@vertex
uniform vec4 _Color;
void main()
{
    vUv = aUv;
    vColor = aColor * _Color;
    vLocalAndSlot = vec3(aPosition.xy, aTextureSlot);
    gl_Position = ClipPosition(WorldPosition(ObjectToWorld()));
}
@fragment
void main() { outColor = ClipBatch(SampleBatch(vUv, vLocalAndSlot.z) * vColor, vLocalAndSlot.xy); }
)";

// The alpha test is strict: an alpha equal to _Cutoff is kept. Fog changes only the colour, so
// alpha reaches the target as the texture and tints made it.
constexpr std::string_view UNLIT = R"(
@texture _MainTex
@property _Color 1 1 1 1
@property _Cutoff 0.5
@keywords ALPHA_TEST
@shared
VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec3 vWorld;
@pass Default
@vertex
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
void main()
{
    vUv = Window(aUv, _MainTex_ST);
    vColor = aColor * _Color;
    vWorld = WorldPosition(ObjectToWorld());
    gl_Position = ClipPosition(vWorld);
}
@fragment
uniform float _Cutoff;
void main()
{
    vec4 color = texture(_MainTex, vUv) * vColor;
#ifdef ALPHA_TEST
    if (color.a < _Cutoff) discard;
#endif
    outColor = vec4(ApplyFog(color.rgb, vWorld), color.a);
}
)";

// SOFT_DISC shapes a round spot from the uv alone: full at the centre, half strength midway and
// nothing at the rim, so _MainTex_ST moves and scales the disc too. Fog lowers alpha instead of
// mixing in its colour, which would tint the quad. ClipBatch comes last because its mask test must
// see the final alpha.
constexpr std::string_view PARTICLE = R"(
@queue 3000
@texture _MainTex
@property _Color 1 1 1 1
@keywords SOFT_DISC
@shared
VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec3 vWorld;
VARYING vec2 vLocal;
@pass Default blend=alpha cull=off depthwrite=off
@vertex
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
void main()
{
    vUv = Window(aUv, _MainTex_ST);
    vColor = aColor * _Color;
    vLocal = aPosition.xy;
    vWorld = WorldPosition(ObjectToWorld());
    gl_Position = ClipPosition(vWorld);
}
@fragment
void main()
{
    vec4 color = texture(_MainTex, vUv) * vColor;
#ifdef SOFT_DISC
    float closeness = max(1.0 - length(vUv * 2.0 - 1.0), 0.0);
    color.a *= closeness * closeness * (3.0 - 2.0 * closeness);
#endif
    color.a *= 1.0 - FogAt(vWorld);
    outColor = ClipBatch(color, vLocal);
}
)";

// The normal is turned round on back faces, so both sides of a thin surface are lit. The square
// root softens the falloff of direct light: a cosine of 0.25 gives 0.5. Emission is added after
// the light, so it shows in the dark, yet before fog, which hides it with distance. ShadowCaster
// repeats the alpha test with the same cutoff, so that holes in a surface are holes in its shadow.
constexpr std::string_view LIT = R"(
@texture _MainTex
@property _Color 1 1 1 1
@property _EmissionColor 0 0 0 1
@property _Cutoff 0.5
@keywords ALPHA_TEST
@shared
VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec3 vWorld;
VARYING vec3 vNormal;
uniform float _Cutoff;
@pass Default
@vertex
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
void main()
{
    mat4 toWorld = ObjectToWorld();
    vUv = Window(aUv, _MainTex_ST);
    vColor = aColor * _Color;
    vWorld = WorldPosition(toWorld);
    vNormal = WorldNormal(toWorld);
    gl_Position = ClipPosition(vWorld);
}
@fragment
uniform vec4 _EmissionColor;
void main()
{
    vec4 surface = texture(_MainTex, vUv) * vColor;
#ifdef ALPHA_TEST
    if (surface.a < _Cutoff) discard;
#endif
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float direct = sqrt(max(dot(normal, _MainLightDirection), 0.0)) * MainLightVisibility(vWorld, normal);
    vec3 light = AmbientLight(normal) + _MainLightColor * direct + PointLights(vWorld, normal);
    outColor = vec4(ApplyFog(surface.rgb * light + _EmissionColor.rgb, vWorld), surface.a);
}
@pass ShadowCaster cull=off
@fragment
void main()
{
#ifdef ALPHA_TEST
    if (texture(_MainTex, vUv).a * vColor.a < _Cutoff) discard;
#endif
}
)";

// The passes share Surface, so a pixel dropped by cutoff or fading goes from the colour, shadow
// and outline tests alike. Transparency 1 keeps every pixel, as Dither stays below 1, and 0 drops
// them all. The doubled normal doubles the shadow lookup's offset from the surface. Outline must
// call PlaceVertex first, since it reads gl_Position.w: the view is 2 * w / _Projection[1][1] high
// at that depth, so a width of 0.01 is a hundredth of the view's height at any distance.
constexpr std::string_view TOON = R"(
@texture _MainTex
@property _Color 1 1 1 1
@property _EmissionColor 0 0 0 1
@property _MainMulColor 1 1 1 1
@property _RimLightColor 1 1 1 0.3
@property _Transparency 1
@property _Cutoff 0.5
@keywords ALPHA_TEST TRANSPARENT
@shared
VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec3 vWorld;
VARYING vec3 vNormal;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform float _Transparency;
uniform float _Cutoff;
#ifdef FRAGMENT
// Fading drops pixels, so that a character never shows its own insides.
vec4 Surface()
{
    vec4 surface = texture(_MainTex, vUv) * vColor;
#ifdef ALPHA_TEST
    if (surface.a < _Cutoff) discard;
#endif
#ifdef TRANSPARENT
    if (_Transparency <= Dither()) discard;
#endif
    return surface;
}
#else
void PlaceVertex()
{
    mat4 toWorld = ObjectToWorld();
    vUv = Window(aUv, _MainTex_ST);
    vColor = aColor * _Color;
    vWorld = WorldPosition(toWorld);
    vNormal = WorldNormal(toWorld);
    gl_Position = ClipPosition(vWorld);
}
#endif
@pass Default
@vertex
void main() { PlaceVertex(); }
@fragment
uniform vec4 _EmissionColor;
uniform vec4 _MainMulColor;
uniform vec4 _RimLightColor;
void main()
{
    vec4 surface = Surface();
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float lit = smoothstep(0.05, 0.15, dot(normal, _MainLightDirection));
    lit *= smoothstep(0.3, 0.7, MainLightVisibility(vWorld, normal * 2.0));
    vec3 light = AmbientLight(normal) * 0.75 + 0.25 + _MainLightColor * lit * 0.6 + PointLights(vWorld, normal);
    float rim = smoothstep(0.62, 0.72, 1.0 - dot(normal, normalize(_CameraPosition - vWorld)));
    vec3 color = surface.rgb * light + _RimLightColor.rgb * _MainLightColor * (_RimLightColor.a * rim * lit);
    outColor = vec4(ApplyFog(color * _MainMulColor.rgb + _EmissionColor.rgb, vWorld), surface.a);
}
@pass ShadowCaster cull=off
@fragment
void main() { Surface(); }
@pass Outline cull=front
@vertex
uniform float _OutlineWidth; // in heights of the view
uniform vec2 _OutlineRange;  // the distances between which it thins to nothing; zero for never
void main()
{
    PlaceVertex();
    float width = _OutlineWidth;
    if (_OutlineRange.y > _OutlineRange.x)
        width *= 1.0 - smoothstep(_OutlineRange.x, _OutlineRange.y, distance(vWorld, _CameraPosition));
    gl_Position = ClipPosition(vWorld + vNormal * (2.0 * width * gl_Position.w / _Projection[1][1]));
}
@fragment
uniform vec4 _OutlineColor;
void main() { outColor = vec4(ApplyFog(Surface().rgb * _OutlineColor.rgb, vWorld), 1.0); }
)";

// Two depths on the same pixel are taken back to world space, and their difference is the view
// direction. The noise weights sum to 1, so density stays within 0 to 1; a cover of 0.45 starts
// clouds at 0.55 and makes them full at 0.65. Adding 0.3 to the height keeps the division finite
// at the horizon, where the clouds have faded out. A second sample towards the light gives the
// shading. The final dither of half an 8-bit step either way breaks up banding.
constexpr std::string_view SKY = R"(
@property _ZenithColor 0.2 0.42 0.8 1
@property _HorizonColor 0.75 0.85 0.95 1
@property _CloudColor 1 1 1 0.8
@property _CloudCover 0.45
@pass Default cull=off depthwrite=off
@fragment
in vec2 vUv;
uniform mat4 _ClipToWorld;
uniform vec4 _ZenithColor;
uniform vec4 _HorizonColor;
uniform vec4 _CloudColor;
uniform float _CloudCover;
float Hash(vec2 cell)
{
    uvec2 bits = uvec2(ivec2(cell)) * uvec2(1597334673u, 3812015801u);
    return float((bits.x ^ bits.y) * 1597334673u) / 4294967296.0;
}
float Noise(vec2 place)
{
    vec2 cell = floor(place);
    vec2 blend = smoothstep(0.0, 1.0, place - cell);
    return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), blend.x),
        mix(Hash(cell + vec2(0, 1)), Hash(cell + vec2(1, 1)), blend.x), blend.y);
}
float Clouds(vec2 place)
{
    return Noise(place) * 0.53 + Noise(place * 2.1) * 0.27 + Noise(place.yx * 4.3) * 0.13 + Noise(place * 10.7) * 0.07;
}
void main()
{
    vec4 near = _ClipToWorld * vec4(vUv * 2.0 - 1.0, -1.0, 1.0);
    vec4 beyond = _ClipToWorld * vec4(vUv * 2.0 - 1.0, 0.5, 1.0);
    vec3 direction = normalize(beyond.xyz / beyond.w - near.xyz / near.w);
    float height = max(direction.y, 0.0);
    vec3 color = mix(_ZenithColor.rgb, _HorizonColor.rgb, exp(-height * 5.0));

    float towardsSun = max(dot(direction, _MainLightDirection), 0.0);
    color += _MainLightColor * (pow(towardsSun, 12.0) * 0.25 + smoothstep(0.9988, 0.9994, towardsSun));

    vec2 place = direction.xz / (height + 0.3) * 3.4 + _Time * 0.012;
    float density = Clouds(place);
    float cover = smoothstep(1.0 - _CloudCover, 1.1 - _CloudCover, density) * smoothstep(0.0, 0.14, height);
    float shade = clamp(0.3 + (Clouds(place + _MainLightDirection.xz * 0.15) - density) * 4.0, 0.0, 1.0);
    color = mix(color, mix(_CloudColor.rgb, _ZenithColor.rgb, shade * 0.3), cover * _CloudColor.a);
    outColor = vec4(color + (Dither() - 0.5) / 255.0, 1.0);
}
)";

// A source is handed out only if it is listed here.
constexpr Source SOURCES[] = {{"UI/Default", UI}, {"Unlit", UNLIT}, {"Particle", PARTICLE},
                              {"Lit", LIT},       {"Toon", TOON},   {"Sky", SKY}};

} // namespace

std::span<const Source> SurfaceShaders() {
    return SOURCES;
}

} // namespace Engine::ShaderLibrary
