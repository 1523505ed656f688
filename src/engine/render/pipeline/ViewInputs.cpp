/*
 * Writes the values that shaders read about a view into a PropertyBlock: matrices, camera, fog,
 * ambient light and lights. SetCamera and SetPixelSpace both go through SetMatrices, and
 * SetPixelSpace shares the fog range with SetLighting, so for these the last call wins. Lights are
 * picked afresh on each call, by the camera's culling mask and, for point lights, by its view and
 * position.
 */
#include "engine/render/pipeline/ViewInputs.h"

#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/lighting/Environment.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/pipeline/Frustum.h"
#include "engine/render/pipeline/RenderQuality.h"
#include "engine/scene/Transform.h"

namespace Engine::ViewInputs {
namespace {

/// The length of the arrays in the fragment prelude.
constexpr std::size_t MAX_POINT_LIGHTS = 10;

const PropertyId AmbientGroundId = "_AmbientGround";
const PropertyId AmbientSkyId = "_AmbientSky";
const PropertyId CameraPlanesId = "_CameraPlanes";
const PropertyId CameraPositionId = "_CameraPosition";
const PropertyId ClipToWorldId = "_ClipToWorld";
const PropertyId FogColorId = "_FogColor";
const PropertyId FogRangeId = "_FogRange";
const PropertyId MainLightColorId = "_MainLightColor";
const PropertyId MainLightDirectionId = "_MainLightDirection";
const PropertyId PointLightColorsId = "_PointLightColors";
const PropertyId PointLightCountId = "_PointLightCount";
const PropertyId PointLightPlacesId = "_PointLightPlaces";
const PropertyId ProjectionId = "_Projection";
const PropertyId TimeId = "_Time";
const PropertyId ViewId = "_View";
const PropertyId ViewProjectionId = "_ViewProjection";

bool Lights(const Light& light, LightType type, const Camera& camera) {
    // One shared mask bit is enough: masks 6 and 4 go together, 6 and 1 do not.
    return light.type == type && (light.cullingMask & camera.cullingMask) != 0;
}

void SetEnvironment(PropertyBlock& inputs, const Environment& environment) {
    inputs.SetColor(AmbientSkyId, environment.ambientSky);
    inputs.SetColor(AmbientGroundId, environment.ambientGround);
    inputs.SetColor(FogColorId, environment.fogColor);
    // Keeps the division below from meeting zero or a negative length when the fog ends at or
    // before its start. Fog from 10 to 60 gives (10, 0.02); without fog all is zero.
    const float length = std::max(environment.fogEnd - environment.fogStart, 0.001f);
    inputs.SetVector(FogRangeId, environment.fog ? Vector4(environment.fogStart, 1 / length, 0, 0) : Vector4());
}

void SetMainLight(PropertyBlock& inputs, const Light* light) {
    // Points towards the light, against the way it shines. Without a light the direction is still
    // a usable one, and black makes it add nothing.
    inputs.SetVector(MainLightDirectionId, Vector4(light ? -light->GetTransform()->Forward() : Vector3::Up()));
    inputs.SetColor(MainLightColorId, light ? light->color * light->intensity : Color::Black());
}

void SetPointLights(PropertyBlock& inputs, const Camera& camera) {
    const Frustum frustum(camera.ProjectionMatrix() * camera.ViewMatrix());
    std::vector<std::pair<float, const Light*>> byDistance;
    for (const Handle<Light>& light : Light::All()) {
        const Vector3 position = light->GetTransform()->Position();
        // Lights out of view are dropped before the nearest are chosen, so they take no place from
        // those that can be seen.
        if (Lights(*light, LightType::Point, camera) && light->range > 0 &&
            frustum.Sees({position, Vector3::One() * (2 * light->range)}))
            byDistance.emplace_back(Vector3::Distance(position, camera.GetTransform()->Position()), light.Get());
    }
    // Stable, so lights at equal distances keep the order of Light::All and the choice between
    // them does not change by chance.
    std::ranges::stable_sort(byDistance, {}, [](const auto& entry) { return entry.first; });

    const Vector2 fade = RenderQuality::Current().pointLightFade;
    // Of 14 lights in view the 10 nearest are kept. The arrays are handed over whole, and the
    // count says how many entries were filled.
    const std::size_t count = std::min(byDistance.size(), MAX_POINT_LIGHTS);
    std::array<Vector4, MAX_POINT_LIGHTS> places;
    std::array<Vector4, MAX_POINT_LIGHTS> colors;
    for (std::size_t i = 0; i < count; ++i) {
        const auto [distance, light] = byDistance[i];
        places[i] = Vector4(light->GetTransform()->Position(), light->range);
        // Dims a light with distance, so that it need not vanish at once: with a fade from 20 to
        // 30, a light 25 away has half its intensity.
        colors[i] = light->color.ToVector4() * light->intensity * (1 - Math::InverseLerp(fade.x, fade.y, distance));
    }
    inputs.SetInt(PointLightCountId, static_cast<int>(count));
    inputs.SetVectorArray(PointLightPlacesId, places);
    inputs.SetVectorArray(PointLightColorsId, colors);
}

} // namespace

void SetMatrices(PropertyBlock& inputs, const Matrix4& view, const Matrix4& projection) {
    inputs.SetMatrix(ViewId, view);
    inputs.SetMatrix(ProjectionId, projection);
    inputs.SetMatrix(ViewProjectionId, projection * view);
    inputs.SetMatrix(ClipToWorldId, (projection * view).Inverse());
    inputs.SetFloat(TimeId, static_cast<float>(Clock::Time()));
}

void SetPixelSpace(PropertyBlock& inputs, Vector2 size) {
    // Maps pixels to clip space: for a size of 200 by 100, (0, 0) goes to (-1, -1) and (200, 100)
    // to (1, 1). Neither side of the size may be zero.
    SetMatrices(inputs, {}, Matrix4::Compose({-1, -1, 0}, {}, {2 / size.x, 2 / size.y, 0}));
    // The same zeros that SetEnvironment writes when there is no fog.
    inputs.SetVector(FogRangeId, {});
}

void SetCamera(PropertyBlock& inputs, const Camera& camera) {
    SetMatrices(inputs, camera.ViewMatrix(), camera.ProjectionMatrix());
    inputs.SetVector(CameraPositionId, Vector4(camera.GetTransform()->Position()));
    // The last two are flags, 1 or 0: whether the camera is orthographic, and whether it is the
    // main one.
    inputs.SetVector(CameraPlanesId,
                     {camera.nearClip, camera.farClip, camera.orthographic ? 1.0f : 0.0f, camera.isMain ? 1.0f : 0.0f});
}

void SetLighting(PropertyBlock& inputs, const Camera& camera) {
    SetEnvironment(inputs, Environment::Current());
    SetMainLight(inputs, MainLightFor(camera));
    SetPointLights(inputs, camera);
}

// Null when no directional light shares a mask bit with the camera. Among equally bright lights
// the first one listed stays. The shadow map and SetLighting both ask here, so the shadows belong
// to the light that is shaded.
const Light* MainLightFor(const Camera& camera) {
    const Light* brightest = nullptr;
    for (const Handle<Light>& light : Light::All()) {
        if (Lights(*light, LightType::Directional, camera) && (!brightest || light->intensity > brightest->intensity))
            brightest = light.Get();
    }
    return brightest;
}

} // namespace Engine::ViewInputs
