/*
 * Supplies the GLSL for transforms, batching, lighting, shadows and fog that the engine's shaders
 * call. The vertex and fragment texts define VARYING as out and in, so one shared declaration
 * serves both stages. Symbols such as SKINNED, INSTANCED and RECEIVE_SHADOWS choose branches when
 * a shader is compiled, so they must be defined ahead of this text.
 */
#include "engine/render/shaders/ShaderLibrary.h"

namespace Engine::ShaderLibrary {

// Precisions are stated because GLSL ES gives sampler2DShadow no default, nor floats in a fragment
// stage. Window scales before it offsets: 0.5 with scale 2 and offset 0.25 gives 1.25.
std::string_view CommonPrelude() {
    return R"(
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp sampler2DShadow;
uniform mat4 _ObjectToWorld;
uniform mat4 _View;
uniform mat4 _Projection;
uniform mat4 _ViewProjection;
uniform vec3 _CameraPosition;
uniform vec4 _CameraPlanes; // near, far, 1 when orthographic, 1 for the main camera
uniform vec4 _TargetSize;   // width, height and their reciprocals
uniform float _Time;

vec2 Window(vec2 uv, vec4 scaleAndOffset) { return uv * scaleAndOffset.xy + scaleAndOffset.zw; }
float Luminance(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
)";
}

// Skinning does not normalise the weights, so they must sum to 1, or the vertex is pulled towards
// the world's origin; bone indices must stay within 0 to 255. An instance's matrix takes locations
// 8 to 11. WorldNormal divides by the squared scale, so that normals stay upright on unevenly
// scaled surfaces: scale (2, 1, 1) turns (1, 1, 0) into (0.5, 1, 0) before normalising. The floor
// of 1e-12 avoids dividing by zero on a flattened axis.
std::string_view VertexPrelude() {
    return R"(
#define VARYING out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aBones;
layout(location = 5) in vec4 aWeights;
layout(location = 6) in vec2 aUv1;
layout(location = 7) in float aTextureSlot;

#if defined(SKINNED)
layout(std140) uniform Bones { mat4 _Bones[256]; };
mat4 ObjectToWorld()
{
    ivec4 bones = ivec4(aBones);
    return _Bones[bones.x] * aWeights.x + _Bones[bones.y] * aWeights.y + _Bones[bones.z] * aWeights.z
        + _Bones[bones.w] * aWeights.w;
}
#elif defined(INSTANCED)
layout(location = 8) in mat4 aInstance;
mat4 ObjectToWorld() { return aInstance; }
#else
mat4 ObjectToWorld() { return _ObjectToWorld; }
#endif

vec3 WorldPosition(mat4 toWorld) { return (toWorld * vec4(aPosition, 1.0)).xyz; }
vec4 ClipPosition(vec3 world) { return _ViewProjection * vec4(world, 1.0); }
vec3 WorldNormal(mat4 toWorld)
{
    mat3 axes = mat3(toWorld);
    vec3 scaleSquared = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    return normalize(axes * (aNormal / max(scaleSquared, 1e-12)));
}
)";
}

// SampleBatch takes derivatives before it branches, since implicit ones are undefined where
// neighbouring pixels take different branches. DistanceAt undoes the perspective depth: near 1,
// far 100 and depth 0.5 give about 1.98. A point light at half its range keeps a quarter of its
// strength, and _PointLightCount must not pass the arrays' 10. The shadow is the mean of nine
// comparisons; it fades out between 0.42 and 0.5 from the map's centre, and places deeper than the
// map count as lit. Fog starting at 10 with reciprocal length 0.02 is half strength at 35.
std::string_view FragmentPrelude() {
    return R"(
#define VARYING in
out vec4 outColor;

uniform sampler2D _MainTex;
uniform vec4 _MainTexelSize; // reciprocal width and height, then width and height
uniform sampler2D _BatchTex1;
uniform sampler2D _BatchTex2;
uniform sampler2D _BatchTex3;
vec4 SampleBatch(vec2 uv, float slot)
{
#ifdef MULTI_TEXTURE
    vec2 dx = dFdx(uv);
    vec2 dy = dFdy(uv);
    if (slot > 2.5) return textureGrad(_BatchTex3, uv, dx, dy);
    if (slot > 1.5) return textureGrad(_BatchTex2, uv, dx, dy);
    if (slot > 0.5) return textureGrad(_BatchTex1, uv, dx, dy);
    return textureGrad(_MainTex, uv, dx, dy);
#else
    return texture(_MainTex, uv);
#endif
}

// Applies a batch's clip rectangle and mask. `local` is the vertex position as given.
uniform vec4 _ClipRect;
uniform vec2 _ClipSoftness;
vec4 ClipBatch(vec4 color, vec2 local)
{
#ifdef CLIP_RECT
    vec2 inside = min(local - _ClipRect.xy, _ClipRect.zw - local);
    vec2 coverage = clamp(inside / max(_ClipSoftness, 1e-4), 0.0, 1.0);
    color.a *= coverage.x * coverage.y;
#endif
#ifdef MASK_SHAPE
    if (color.a < 0.002) discard;
#endif
    return color;
}

uniform sampler2D _CameraDepthTexture;
float DistanceAt(vec2 uv)
{
    float depth = texture(_CameraDepthTexture, uv).r;
    float near = _CameraPlanes.x;
    float far = _CameraPlanes.y;
    return _CameraPlanes.z > 0.5 ? mix(near, far, depth) : near * far / (far - depth * (far - near));
}

uniform vec3 _MainLightDirection; // towards the light
uniform vec3 _MainLightColor;
uniform vec3 _AmbientSky;
uniform vec3 _AmbientGround;
vec3 AmbientLight(vec3 normal) { return mix(_AmbientGround, _AmbientSky, normal.y * 0.5 + 0.5); }

uniform int _PointLightCount;
uniform vec4 _PointLightPlaces[10]; // position and range
uniform vec4 _PointLightColors[10];
vec3 PointLights(vec3 world, vec3 normal)
{
    vec3 sum = vec3(0.0);
    for (int i = 0; i < _PointLightCount; ++i) {
        vec3 toLight = _PointLightPlaces[i].xyz - world;
        float reach = max(1.0 - length(toLight) / _PointLightPlaces[i].w, 0.0);
        sum += _PointLightColors[i].rgb * reach * reach * max(dot(normal, normalize(toLight)) * 0.8 + 0.2, 0.0);
    }
    return sum;
}

uniform sampler2DShadow _ShadowMap;
uniform mat4 _WorldToShadow;
uniform vec4 _ShadowSettings; // strength, normal offset, depth bias, filter radius
float MainLightVisibility(vec3 world, vec3 normal)
{
#ifdef RECEIVE_SHADOWS
    vec3 place = (_WorldToShadow * vec4(world + normal * _ShadowSettings.y, 1.0)).xyz * 0.5 + 0.5;
    place.z -= _ShadowSettings.z;
    float lit = 0.0;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x)
            lit += texture(_ShadowMap, place + vec3(vec2(x, y) * _ShadowSettings.w, 0.0)) / 9.0;
    float fade = 1.0 - smoothstep(0.42, 0.5, length(place.xy - 0.5));
    return mix(1.0, lit, _ShadowSettings.x * fade * step(place.z, 1.0));
#else
    return 1.0;
#endif
}

uniform vec3 _FogColor;
uniform vec2 _FogRange; // start, reciprocal length; zero without fog
float FogAt(vec3 world) { return clamp((distance(world, _CameraPosition) - _FogRange.x) * _FogRange.y, 0.0, 1.0); }
vec3 ApplyFog(vec3 color, vec3 world) { return mix(color, _FogColor, FogAt(world)); }

// An even pattern of thresholds between 0 and 1.
float Dither() { return fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715)))); }
)";
}

// Needs no vertex buffer: ids 0, 1 and 2 give the corners (-1, -1), (-1, 3) and (3, -1), one
// triangle that covers the target with vUv running from 0 to 1 inside it. Its depth is that of the
// far plane.
std::string_view FullScreenVertex() {
    return R"(
out vec2 vUv;
void main()
{
    vUv = vec2(gl_VertexID & 2, (gl_VertexID << 1) & 2);
    gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
}
)";
}

} // namespace Engine::ShaderLibrary
