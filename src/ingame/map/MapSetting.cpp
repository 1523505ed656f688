/*
 * Applies a map's light, fog, wind, projection and post-processing to the shared environment,
 * shader globals and graphics manager. Initialize gathers the scene's lights, surfaces, faders and
 * parameter sets, then applies the default set. Fader and operator callbacks end in ApplyBlend,
 * which records the latest blend so that WhenEnabled can replay it. AfterFrameStep does the
 * recurring work on the gathered lists: culling point lights, finding visible reflecting surfaces
 * and swapping materials on objects between camera and player.
 */
#include "ingame/map/MapSetting.h"

#include "actors/appearance/CharacterLightConfig.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "engine/animation/SpringColliders.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/lighting/Environment.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/World.h"
#include "ingame/dungeon/DungeonController.h"
#include "ingame/map/MapManager.h"
#include "ingame/map/MapSettingFader.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/graphics/VelkLensFlare.h"

namespace Velk {
namespace {

constexpr const char* MAIN_LIGHT_TAG = "MainLight";
constexpr const char* REFLECTION_SURFACE_TAG = "RefrectionSurface";
constexpr const char* PLACEMENT_ROOT_TAG = "PlacementRoot";
constexpr const char* NOISE_CURVE_PATH = "Graphics/NoiseCurve";
// The one map id that keeps the ordinary far clip in SetCameraParamater even at low quality in a
// dungeon or shrine.
constexpr std::uint64_t MAP_WITH_DUNGEON_FAR_CLIP_EXEMPTION = 30010424100;
// The lower half of a 32-bit layer mask, which GatherPlacementRoots moves to the upper half.
constexpr std::uint32_t LOW_RENDERING_LAYERS = 0xFFFF;
// A sphere rather than a bare ray is cast toward the player, so objects that nearly touch the line
// of sight count as well.
constexpr float SEE_THROUGH_RADIUS = 0.2f;
constexpr std::size_t LIST_CAPACITY = 32;

struct Globals {
    PropertyId heightFogParamToTop{"_HeightFogParamToTop"};
    PropertyId heightFogColorToTop{"_HeightFogColorToTop"};
    PropertyId heightFogParamToBottom{"_HeightFogParamToBottom"};
    PropertyId heightFogColorToBottom{"_HeightFogColorToBottom"};
    PropertyId wind{"_Wind"};
    PropertyId windCycle{"_WindCycle"};
    PropertyId windNoise{"_WindNoise"};
    PropertyId projectionDir{"_ProjectionDir"};
    PropertyId projectionTex{"_ProjectionTex"};
    PropertyId projectionScale{"_ProjectionScale"};
    PropertyId projectionSpeed{"_ProjectionSpeed"};
    PropertyId projectionKeyword{"PROJECTION_TEX"};
    PropertyId lightBrightness{"_LightBrightness"};
    PropertyId characterMainLightColor{"_CharacterMainLightColor"};
    PropertyId characterLightColor{"_CharacterLightColor"};
    PropertyId characterShadowColor{"_CharacterShadowColor"};
    PropertyId mapLightingTex{"_MapLightingTex"};
    PropertyId transparentObstacle{"_TransparentObstacle"};
    PropertyId transparentKeyword{"TRANSPARENT"};
    PropertyId transparency{"_Transparency"};
    PropertyId fresnelKeyword{"FRESNEL_RENDER_TEXTURE"};
};

// The ids are made on the first call and shared by the later ones, so none is created during
// static initialization.
const Globals& Names() {
    static const Globals names;
    return names;
}

// Packs the fog for the shader with its divisions already done: height (10, 5) and depth (20, 70)
// give (15, 0.02, -0.2, 0). The 0.01 floor keeps an empty or reversed depth range from dividing by
// zero or turning negative; its factor is then 100.
Vector4 HeightFogToTop(Vector2 height, Vector2 depth) {
    return {height.x + height.y, 1 / std::max(0.01f, depth.y - depth.x), -1 / height.y, 0};
}

// The mirror of the function above: the same inputs give (5, 0.02, 0.2, 0), with the second height
// subtracted and the slope positive.
Vector4 HeightFogToBottom(Vector2 height, Vector2 depth) {
    return {height.x - height.y, 1 / std::max(0.01f, depth.y - depth.x), 1 / height.y, 0};
}

bool IsPointLight(const Handle<Light>& light) {
    return light && light->type == LightType::Point;
}

// The box is twice the range along each axis, so it encloses the light's whole sphere and a light
// just off screen still counts when its reach is in view.
Bounds LightBox(const Light& light) {
    return {light.GetTransform()->Position(), Vector3::One() * (light.range * 2)};
}

} // namespace

VELK_REGISTER(MapSetting) {
    VELK_FIELDS(defaultParam, m_EnvDefaultFadeParamCollection, isRelativeHeightFog, windCycle, windDir, windPower,
                projectionTex, projectionScale, projectionSpeed, mapLightingTex, characterLightConfig, isOutGame,
                enableOutGameWindVolume, useHighQualityRefrection);
    VELK_METHODS(Initialize);
}

VELK_REGISTER(EnvFadeParamCollection) {
    VELK_FIELDS(m_InfoSetList);
}

// The first entry for a state wins. The result is empty both for an unlisted state and for an
// entry without a set, so callers need a single check.
Handle<MapSettingFadeParam> EnvFadeParamCollection::FindFadeParam(DungeonEnvState state) const {
    for (const EnvFadeParamInfoSet& entry : m_InfoSetList) {
        if (entry.EnvState == state)
            return entry.FadeParam;
    }
    return nullptr;
}

Handle<Camera> MapSetting::MainCamera() {
    return FindMainCamera();
}

// Squared distances give the same order as real ones without a square root. Without a camera no
// component sorts before another.
bool MapSetting::ComponentCompare(const Component& a, const Component& b) {
    const Handle<Camera> camera = MainCamera();
    if (!camera)
        return false;
    const Vector3 eye = camera->GetTransform()->Position();
    return (a.GetTransform()->Position() - eye).SqrMagnitude() < (b.GetTransform()->Position() - eye).SqrMagnitude();
}

Handle<MapSettingFadeParam> MapSetting::DefaultParam() const {
    if (!defaultParam)
        EngineLog::Warning("MapSettingにデフォルトのパラメーターが設定されていません", GetSceneObject().Get());
    return defaultParam;
}

// The tagged light is looked up when the cached handle is empty, so a failed search is repeated,
// with its warning, on the next call. Callers must handle an empty result.
Handle<Light> MapSetting::MainLight() {
    if (!m_MainLight) {
        if (const Handle<SceneObject> tagged = World::FindWithTag(MAIN_LIGHT_TAG))
            m_MainLight = tagged->GetComponent<Light>();
        if (!m_MainLight)
            EngineLog::Warning("MainLightが見つかりませんでした。");
    }
    return m_MainLight;
}

void MapSetting::Initialize() {
    const bool hasGraphics = GraphicsManager::IsValid();
    // An out-of-game setting does not register as the current map setting and gathers no point
    // lights.
    if (hasGraphics && !isOutGame)
        GraphicsManager::I()->SetCurrentMapSetting(this);
    Environment::Current().fog = true;
    if (!isOutGame)
        GatherPointLights();
    GatherReflectionSurfaces();

    // A setting without a default set has nothing to apply.
    const Handle<MapSettingFadeParam> initial = DefaultParam();
    if (hasGraphics && initial)
        GraphicsManager::I()->UpdatePostProcessingProfile(initial->Profile());
    // Child parameter sets are initialized in here, which has to happen before the default set's
    // flares and values are used below.
    GatherChildren();
    m_NoiseCurve = Resources::Load<Texture>(NOISE_CURVE_PATH);
    if (m_NoiseCurve)
        Shader::Globals().SetTexture(Names().windNoise, m_NoiseCurve);
    if (initial)
        initial->SetActiveLensFlares(true, nullptr);
    GatherPlacementRoots();
    PrepareTransparentCopies();
    if (initial)
        UpdateParams(initial);
    // This follows UpdateParams because the projection direction and the character light are
    // derived from the main light that the default set has just changed.
    ApplyStaticValues();
    m_IsInitialized = true;
}

void MapSetting::GatherPointLights() {
    m_PointLights.clear();
    std::vector<Handle<Light>> lights;
    // In a dungeon or shrine the search covers just the placement root, unless a full search is
    // forced. With no dungeon controller or root the list stays empty, and CullPointLights then
    // touches no light.
    if (!m_ForceFindAllPointLight && MapManager::IsValid() && MapManager::I()->IsInDungeonOrShrine()) {
        const Handle<DungeonController>& dungeon = MapManager::I()->GetDungeonController();
        if (const Handle<Transform> root = dungeon ? dungeon->GetPlacementRoot() : nullptr)
            lights = root->GetComponentsInChildren<Light>();
    } else {
        lights = World::FindComponents<Light>();
    }
    std::ranges::copy_if(lights, std::back_inserter(m_PointLights), IsPointLight);
    // Room for the whole list is taken now, so the culling in each frame does not have to grow it.
    m_CulledPointLights.reserve(std::max(LIST_CAPACITY, m_PointLights.size()));
}

void MapSetting::GatherReflectionSurfaces() {
    m_ReflectionSurfaces.clear();
    for (const Handle<Renderer>& renderer : World::FindComponents<Renderer>()) {
        if (renderer->GetSceneObject()->Tag() != REFLECTION_SURFACE_TAG)
            continue;
        const auto& materials = renderer->SharedMaterials();
        // The tag alone is not enough: at least one material must also have the fresnel keyword
        // on.
        if (std::ranges::any_of(materials, [](const Ptr<Material>& material) {
                return material && material->IsKeywordEnabled(Names().fresnelKeyword);
            }))
            m_ReflectionSurfaces.push_back(renderer);
    }
    m_CulledReflectionSurfaces.reserve(LIST_CAPACITY);
}

void MapSetting::GatherChildren() {
    // Inactive children are included, so a fader that is switched on later already has its
    // handlers.
    m_Faders = GetComponentsInChildren<MapSettingFader>(Inactive::Include);
    m_FadeParams = GetComponentsInChildren<MapSettingFadeParam>(Inactive::Include);
    m_FadeOperators = GetComponentsInChildren<MapSettingFadeOperator>(Inactive::Include);
    for (const Handle<MapSettingFadeParam>& param : m_FadeParams)
        param->Initialize();
    for (const Handle<MapSettingFader>& fader : m_Faders) {
        fader->Initialize();
        fader->OnCameraEnter.Add(this, &MapSetting::OnCameraEnter);
        fader->OnCameraUpdate.Add(this, &MapSetting::OnCameraUpdate);
        fader->OnCameraExit.Add(this, &MapSetting::OnCameraExit);
    }
    for (const Handle<MapSettingFadeOperator>& fadeOperator : m_FadeOperators) {
        fadeOperator->Initialize();
        fadeOperator->onEnterDelegate.Add(this, &MapSetting::OnCameraEnter);
        fadeOperator->onUpdateDelegate.Add(this, &MapSetting::OnCameraUpdate);
        fadeOperator->onExitDelegate.Add(this, &MapSetting::OnCameraExit);
    }
    m_TransparentObjects.reserve(TRANSPARENT_OBJECT_MAX);
    m_SpareMaterialLists.reserve(TRANSPARENT_OBJECT_MAX);
    m_HitIndices.reserve(TRANSPARENT_OBJECT_MAX);
    // The lists that objects turning see-through take have room from the start, so that the first wall the camera
    // passes allocates nothing either.
    m_MaterialCopies.reserve(SEE_THROUGH_MATERIALS_ROOM);
    // Fills the pool up to its maximum, counting lists already there, so a second run adds none
    // beyond it.
    while (m_SpareMaterialLists.size() < TRANSPARENT_OBJECT_MAX) {
        std::vector<Ptr<Material>> list;
        list.reserve(SEE_THROUGH_MATERIALS_ROOM);
        m_SpareMaterialLists.push_back(std::move(list));
    }
}

void MapSetting::GatherPlacementRoots() {
    m_PlacementRoots.clear();
    const Handle<Scene> scene = GetSceneObject()->GetScene();
    for (const Handle<SceneObject>& root : World::Roots()) {
        // Inactive nodes are searched too, since a placement root may be hidden when the map is
        // set up.
        for (const Handle<Transform>& node :
             root->GetTransform()->GetComponentsInChildren<Transform>(Inactive::Include)) {
            const Handle<SceneObject>& object = node->GetSceneObject();
            // The search starts from the world's roots, so the scene is compared to leave out
            // tagged objects of other scenes.
            if (object->Tag() == PLACEMENT_ROOT_TAG && object->GetScene() == scene)
                m_PlacementRoots.push_back(object);
        }
    }
    for (const Handle<SceneObject>& root : m_PlacementRoots) {
        for (const Handle<MeshRenderer>& renderer : root->GetComponentsInChildren<MeshRenderer>()) {
            // Moves the low layers to the upper half: a mask of 0x1 becomes 0x10000. Afterwards
            // the low half is zero, so a renderer met again, under a nested root or on a second
            // run, is not shifted twice.
            if ((renderer->renderingLayerMask & LOW_RENDERING_LAYERS) != 0)
                renderer->renderingLayerMask <<= 16;
        }
    }
}

// Gives faders that were not found among the children the same setup and handlers as
// GatherChildren does. The handles must not be empty.
void MapSetting::AddFaders(const std::vector<Handle<MapSettingFader>>& faders) {
    for (const Handle<MapSettingFader>& fader : faders) {
        fader->Initialize();
        fader->OnCameraEnter.Add(this, &MapSetting::OnCameraEnter);
        fader->OnCameraUpdate.Add(this, &MapSetting::OnCameraUpdate);
        fader->OnCameraExit.Add(this, &MapSetting::OnCameraExit);
        m_Faders.push_back(fader);
    }
}

// Makes the sets available to FindFadeParam. Unlike those found by GatherChildren, they are not
// initialized here.
void MapSetting::AddFadeParams(const std::vector<Handle<MapSettingFadeParam>>& params) {
    m_FadeParams.insert(m_FadeParams.end(), params.begin(), params.end());
}

// Changes just which set is the default; nothing on screen changes until a set is applied. A state
// without a set keeps the present default.
void MapSetting::ChangeDefaultFadeParam(DungeonEnvState state) {
    if (const Handle<MapSettingFadeParam> param = m_EnvDefaultFadeParamCollection.FindFadeParam(state))
        defaultParam = param;
}

// Sets are matched by the name of their scene object, and the first match wins.
Handle<MapSettingFadeParam> MapSetting::FindFadeParam(const std::string& name) const {
    if (name.empty())
        return nullptr;
    for (const Handle<MapSettingFadeParam>& param : m_FadeParams) {
        if (param && param->GetSceneObject()->Name() == name)
            return param;
    }
    return nullptr;
}

// More than a lookup: the operator is also entered at 0 before it is returned. An index out of
// range gives an empty handle and enters nothing.
Handle<MapSettingFadeOperator> MapSetting::GetFadeOperator(int index) const {
    if (index < 0 || index >= static_cast<int>(m_FadeOperators.size()))
        return nullptr;
    const Handle<MapSettingFadeOperator>& fadeOperator = m_FadeOperators[static_cast<std::size_t>(index)];
    fadeOperator->OnEnter(0);
    return fadeOperator;
}

void MapSetting::ApplyLight(Quaternion rotation, Color color, float intensity, float shadowStrength) {
    const Handle<Light> light = MainLight();
    if (!light)
        return;
    light->GetTransform()->SetLocalRotation(rotation);
    light->color = color;
    light->intensity = intensity;
    light->shadowStrength = shadowStrength;
}

void MapSetting::ApplyFog(Vector2 range, Color color) {
    Environment& environment = Environment::Current();
    environment.fogStart = range.x;
    environment.fogEnd = range.y;
    environment.fogColor = color;
    // The camera's background takes the fog colour, so fully fogged geometry blends into the empty
    // space behind it.
    if (CameraManager::IsValid()) {
        if (const Handle<Camera> camera = CameraManager::I()->MainCamera())
            camera->backgroundColor = color;
    }
}

// Heights are stored as the set gives them, without the player's height. WriteHeightFog can then
// add the latest height on each call without the offsets piling up.
void MapSetting::StoreHeightFog(const MapSettingFadeParam::Values& values) {
    m_CurrentHeightToTop = values.heightRangeToTop;
    m_CurrentDepthToTop = values.heightDepthRangeToTop;
    m_CurrentColorToTop = values.heightFogColorToTop;
    m_CurrentHeightToBottom = values.heightRangeToBottom;
    m_CurrentDepthToBottom = values.heightDepthRangeToBottom;
    m_CurrentColorToBottom = values.heightFogColorToBottom;
    WriteHeightFog();
}

void MapSetting::WriteHeightFog() {
    Vector2 top = m_CurrentHeightToTop;
    Vector2 bottom = m_CurrentHeightToBottom;
    // Just the base height moves with the player: a base of 2 at player height 10 becomes 12,
    // while the extent in y stays the same.
    if (isRelativeHeightFog) {
        top.x += m_LatestPlayerHeight;
        bottom.x += m_LatestPlayerHeight;
    }
    PropertyBlock& globals = Shader::Globals();
    globals.SetVector(Names().heightFogParamToTop, HeightFogToTop(top, m_CurrentDepthToTop));
    globals.SetColor(Names().heightFogColorToTop, m_CurrentColorToTop);
    globals.SetVector(Names().heightFogParamToBottom, HeightFogToBottom(bottom, m_CurrentDepthToBottom));
    globals.SetColor(Names().heightFogColorToBottom, m_CurrentColorToBottom);
}

// Applies one set in full, without a partner. Recording an empty end set makes WhenEnabled come
// back here instead of blending.
void MapSetting::UpdateParams(const Handle<MapSettingFadeParam>& param) {
    if (!param)
        return;
    m_LatestFadeT = 0;
    m_LatestBeginParam = param;
    m_LatestEndParam = nullptr;
    // Blending a set with itself at 0 yields its own values in the form StoreHeightFog takes.
    StoreHeightFog(MapSettingFadeParam::Blend(*param, *param, 0));
    ApplyFog(param->FogRange(), param->FogColor());
    if (GraphicsManager::IsValid())
        GraphicsManager::I()->SetPostProcessingProfile(param->Profile());
    MapSettingFadeParam::LerpLensFlares(0, *param, true, nullptr);
    ApplyLight(param->DirectionalLightRotation(), param->DirectionalLightColor(), param->DirectionalLightIntensity(),
               param->DirectionalLightShadowStrength());
    param->SetActiveFollowEffects(true);
}

// Each side is handled in its own call and is given the other side's flares; the flag is true for
// the beginning set.
void MapSetting::LerpFlares(float t, const MapSettingFadeParam& begin, const MapSettingFadeParam& end) const {
    MapSettingFadeParam::LerpLensFlares(t, begin, true, &end.LensFlares());
    MapSettingFadeParam::LerpLensFlares(t, end, false, &begin.LensFlares());
}

void MapSetting::ApplyBlend(float t, const Handle<MapSettingFadeParam>& begin, const Handle<MapSettingFadeParam>& end) {
    if (!IsEnabled())
        return;
    // The blend is recorded before the sets are checked, so an incomplete pair replaces the
    // earlier record although nothing is applied. A disabled setting has already returned and
    // keeps its old record.
    m_LatestFadeT = t;
    m_LatestBeginParam = begin;
    m_LatestEndParam = end;
    // A fader or operator without both sets passes nothing on.
    if (!begin || !end)
        return;
    const MapSettingFadeParam::Values values = MapSettingFadeParam::Blend(*begin, *end, t);
    ApplyLight(values.lightRotation, values.lightColor, values.lightIntensity, values.lightShadowStrength);
    StoreHeightFog(values);
    ApplyFog(values.fogRange, values.fogColor);
    if (GraphicsManager::IsValid())
        GraphicsManager::I()->FadePostProcess(begin->Profile(), end->Profile(), t);
    LerpFlares(t, *begin, *end);
    // Follow effects cannot be blended, so they change over at the middle: at 0.49 the beginning
    // set's are on, at 0.5 the end set's.
    begin->SetActiveFollowEffects(t < 0.5f);
    end->SetActiveFollowEffects(t >= 0.5f);
}

void MapSetting::OnCameraEnter(float t, const Handle<MapSettingFadeParam>& begin,
                               const Handle<MapSettingFadeParam>& end) {
    if (!begin || !end)
        return;
    // The beginning profile is made current and the flares of both sets are switched on before the
    // first blend, which then weights them.
    if (GraphicsManager::IsValid())
        GraphicsManager::I()->SetPostProcessingProfile(begin->Profile());
    begin->SetActiveLensFlares(true, nullptr);
    end->SetActiveLensFlares(true, nullptr);
    ApplyBlend(t, begin, end);
}

void MapSetting::OnCameraUpdate(float t, const Handle<MapSettingFadeParam>& begin,
                                const Handle<MapSettingFadeParam>& end) {
    ApplyBlend(t, begin, end);
}

void MapSetting::OnCameraExit(float t, const Handle<MapSettingFadeParam>& begin,
                              const Handle<MapSettingFadeParam>& end) {
    if (!begin || !end)
        return;
    // Leaving settles on one side, so a camera that exits at 0.8 gets the end set in full. In the
    // default rounding mode a tie goes to the even number, so exactly 0.5 becomes 0 and keeps the
    // beginning set.
    const float rounded = std::nearbyint(t);
    ApplyBlend(rounded, begin, end);
    const bool toEnd = rounded > 0.5f;
    const Handle<MapSettingFadeParam>& left = toEnd ? begin : end;
    const Handle<MapSettingFadeParam>& kept = toEnd ? end : begin;
    // The set being left switches its flares off and is given those of the set that stays.
    left->SetActiveLensFlares(false, &kept->LensFlares());
    if (GraphicsManager::IsValid())
        GraphicsManager::I()->SetPostProcessingProfile(kept->Profile());
}

// Writes the values that do not take part in fading. Shader globals are shared by everything that
// renders, so WhenEnabled writes them again in case another setting has replaced them.
void MapSetting::ApplyStaticValues() {
    WriteProjection();
    WriteCharacterLight();
    if (mapLightingTex)
        Shader::Globals().SetTexture(Names().mapLightingTex, mapLightingTex);
    SetCameraParamater();
    if (GraphicsManager::IsValid()) {
        if (const Handle<WindVolume>& wind = GraphicsManager::I()->GetWindVolume())
            wind->SetEnabled(enableOutGameWindVolume);
    }
}

void MapSetting::WriteProjection() {
    const Handle<Light> light = MainLight();
    if (!light || !projectionTex) {
        // The keyword is global, so it is turned off explicitly; otherwise a projection switched
        // on by another map would stay on.
        Shader::GlobalKeywords().Set(Names().projectionKeyword, false);
        return;
    }
    PropertyBlock& globals = Shader::Globals();
    // The direction is the light's rotation at this moment. ApplyBlend may turn the light later
    // but does not rewrite this matrix.
    globals.SetMatrix(Names().projectionDir, Matrix4::Rotate(light->GetTransform()->Rotation()));
    globals.SetTexture(Names().projectionTex, projectionTex);
    globals.SetVector(Names().projectionScale, {projectionScale.x, projectionScale.y, 0, 0});
    globals.SetVector(Names().projectionSpeed, {projectionSpeed.x, projectionSpeed.y, 0, 0});
    Shader::GlobalKeywords().Set(Names().projectionKeyword, true);
}

void MapSetting::WriteCharacterLight() {
    const Handle<Light> light = MainLight();
    if (!light || !characterLightConfig)
        return;
    Hsv hsv = light->color.ToHsv();
    // Saturation is scaled in HSV, leaving the hue alone, while brightness multiplies the light's
    // intensity: 1.5 with a brightness of 0.8 scales the colour by 1.2.
    hsv.s *= characterLightConfig->Saturation();
    const Color lit = Color::FromHsv(hsv, light->color.a) * (light->intensity * characterLightConfig->Brightness());
    PropertyBlock& globals = Shader::Globals();
    // The light's own alpha is set again after the scaling, and gamma conversion comes last.
    globals.SetColor(Names().characterMainLightColor, lit.WithAlpha(light->color.a).Gamma());
    globals.SetFloat(Names().lightBrightness, characterLightConfig->Brightness());
    globals.SetColor(Names().characterLightColor, characterLightConfig->LightColor());
    globals.SetColor(Names().characterShadowColor, characterLightConfig->ShadowColor());
}

void MapSetting::SetCameraParamater() {
    const Handle<Camera> camera = MainCamera();
    if (!camera || !GraphicsManager::IsValid())
        return;
    const GlobalGraphicsConfig* config = GraphicsManager::I()->GlobalConfig().Get();
    if (!config)
        return;
    // The shorter dungeon distances need low quality, a dungeon or shrine, and a map other than
    // the exempt one; otherwise the common far clip applies.
    const bool isDungeonLow = GraphicsManager::I()->CurrentQuality() == VelkQuality::Low && MapManager::IsValid() &&
                              MapManager::I()->IsInDungeonOrShrine() &&
                              MapManager::I()->MapId() != MAP_WITH_DUNGEON_FAR_CLIP_EXEMPTION;
    if (!isDungeonLow) {
        camera->farClip = config->farClip;
        return;
    }
    const Handle<DungeonController>& dungeon = MapManager::I()->GetDungeonController();
    // Without a dungeon controller the ordinary dungeon distance is used, not the one for wide
    // rooms.
    camera->farClip = dungeon && dungeon->IsUseWideRoom() ? config->dungeonFarClipWideRoom : config->dungeonFarClip;
}

void MapSetting::WhenEnabled() {
    // A negative fade value means there is nothing to replay, and the static values are then not
    // written either.
    if (m_LatestFadeT < 0)
        return;
    // Both sets recorded means a blend was last applied, a beginning set alone means a single set;
    // each is replayed the way it was first applied.
    if (m_LatestBeginParam && m_LatestEndParam)
        ApplyBlend(m_LatestFadeT, m_LatestBeginParam, m_LatestEndParam);
    else if (m_LatestBeginParam)
        UpdateParams(m_LatestBeginParam);
    ApplyStaticValues();
}

void MapSetting::WhenDestroyed() {
    if (!m_EnvDefaultFadeParamCollection.InfoSetList().empty())
        ChangeDefaultFadeParam(DungeonEnvState::EnvStateA);
}

void MapSetting::WriteWind() const {
    PropertyBlock& globals = Shader::Globals();
    // The wind blows along +Z at an angle of 0 and is turned around the vertical axis by windDir
    // degrees. With direction 0 and power 2 it is (0, 0, 2).
    const Vector3 wind = Quaternion::Euler(0, windDir, 0) * Vector3(0, 0, windPower);
    globals.SetVector(Names().wind, {wind.x, wind.y, wind.z, 0});
    globals.SetFloat(Names().windCycle, windCycle);
}

void MapSetting::CullPointLights() {
    m_CulledPointLights.clear();
    const Handle<Camera> camera = MainCamera();
    const Vector3 eye = camera ? camera->GetTransform()->Position() : Vector3::Zero();
    for (const Handle<Light>& light : m_PointLights) {
        if (!light)
            continue;
        // A light whose box is out of view is switched off at once. Before the first frustum has
        // been stored, this applies to all the gathered lights.
        if (m_Planes && m_Planes->Sees(LightBox(*light)))
            m_CulledPointLights.push_back(
                {(light->GetTransform()->Position() - eye).SqrMagnitude(), m_CulledPointLights.size(), light});
        else
            light->SetEnabled(false);
    }
    SortNearestFirst(m_CulledPointLights);
    // The list is sorted nearest first, so the closest POINT_LIGHT_MAX visible lights are lit and
    // the others go dark. Lights are switched back on here too, once they return to view or move
    // up in the order.
    for (std::size_t index = 0; index < m_CulledPointLights.size(); ++index)
        m_CulledPointLights[index].component->SetEnabled(index < POINT_LIGHT_MAX);
}

void MapSetting::UpdateReflectionSurfaceHeight() {
    const Handle<Camera> camera = MainCamera();
    if (m_ReflectionSurfaces.empty() || !camera)
        return;
    m_CulledReflectionSurfaces.clear();
    const Vector3 eye = camera->GetTransform()->Position();
    const Frustum view(camera->ProjectionMatrix() * camera->ViewMatrix());
    std::optional<Bounds> merged;
    for (const Handle<Renderer>& surface : m_ReflectionSurfaces) {
        // A surface above the eye shows its underside and is skipped: at height 3 with the eye at
        // 2 it is left out, while one level with the eye still counts.
        if (!surface || surface->GetTransform()->Position().y - eye.y > 0)
            continue;
        const Bounds bounds = surface->WorldBounds();
        if (!view.Sees(bounds))
            continue;
        m_CulledReflectionSurfaces.push_back(
            {(surface->GetTransform()->Position() - eye).SqrMagnitude(), m_CulledReflectionSurfaces.size(), surface});
        if (!merged)
            merged = bounds;
        else
            merged->Encapsulate(bounds);
    }
    if (m_CulledReflectionSurfaces.empty())
        return;
    SortNearestFirst(m_CulledReflectionSurfaces);
    // Our pipeline takes no planar reflections: the camera is only told that the view has a reflecting surface.
    camera->requiresReflection = true;
}

// Copies are cached by source material, so renderers that share a material also share its
// see-through copy. An empty slot is returned as it is, which keeps the material list's length and
// order.
Ptr<Material> MapSetting::TransparentCopy(const Ptr<Material>& source) {
    if (!source)
        return source;
    if (const auto found = m_TransparentMaterials.find(source.Get()); found != m_TransparentMaterials.end())
        return found->second;
    // The keyword and transparency are set on a clone, so the source looks the same on objects
    // that are not in the way.
    const Ptr<Material> copy = source->Clone();
    copy->SetName(source->Name() + " [Transparent]");
    copy->EnableKeyword(Names().transparentKeyword);
    copy->SetFloat(Names().transparency, SEE_THROUGH_TRANSPARENCY);
    m_TransparentMaterials.emplace(source.Get(), copy);
    return copy;
}

void MapSetting::PrepareTransparentCopies() {
    for (const Handle<Collider>& collider : World::FindComponents<Collider>()) {
        // The shift binds tighter than the mask, so layer 3 tests bit 8. Copies for objects on
        // these layers are made during loading, which spares UpdateTransparentObjects from cloning
        // them in the middle of play.
        if ((1 << collider->GetSceneObject()->Layer() & THROUGH_CAMERA_LAYER_MASK) == 0)
            continue;
        if (const Handle<Renderer> renderer = collider->GetComponent<Renderer>()) {
            for (const Ptr<Material>& material : renderer->SharedMaterials())
                TransparentCopy(material);
        }
    }
}

// Hands out a pooled list with its reserved room. Once the pool is empty a new list is returned,
// which allocates when it is filled.
std::vector<Ptr<Material>> MapSetting::TakeMaterialList() {
    if (m_SpareMaterialLists.empty())
        return {};
    std::vector<Ptr<Material>> list = std::move(m_SpareMaterialLists.back());
    m_SpareMaterialLists.pop_back();
    return list;
}

void MapSetting::UpdateTransparentObjects() {
    if (!CameraManager::IsValid() || !CameraManager::I()->IsEnableBlockedObjectFade() || !CharacterManager::IsValid())
        return;
    const Handle<Character> player = CharacterManager::I()->CurrentPlayerCharacter();
    const Handle<Camera> camera = CameraManager::I()->MainCamera();
    if (!player || !camera)
        return;
    const Vector3 eye = camera->GetTransform()->Position();
    const Vector3 toPlayer = player->GetTransform()->Position() - eye;
    const float distance = toPlayer.Magnitude();
    // The cast is as long as the distance to the player, so objects farther off behind the player
    // stay opaque.
    const int hitCount = Physics::SphereCast(Ray(eye, toPlayer.Normalized()), SEE_THROUGH_RADIUS, m_RaycastHits,
                                             distance, {.layerMask = THROUGH_CAMERA_LAYER_MASK});
    m_HitIndices.clear();
    for (int hit = 0; hit < hitCount; ++hit) {
        const Handle<Collider>& collider = m_RaycastHits[static_cast<std::size_t>(hit)].collider;
        const auto known = std::ranges::find(m_TransparentObjects, collider, &TransparentObject::collider);
        if (known != m_TransparentObjects.end()) {
            // The object is already see-through, so noting its index is enough to keep it from
            // being restored below.
            m_HitIndices.push_back(static_cast<int>(known - m_TransparentObjects.begin()));
            continue;
        }
        const Handle<Renderer> renderer = collider ? collider->GetComponent<Renderer>() : nullptr;
        if (!renderer)
            continue;
        // A part with a second collider is one object to see through: a second entry would copy the see-through
        // copies, and whichever ended first would leave the other's materials on the renderer for good.
        if (const auto same = std::ranges::find(m_TransparentObjects, renderer, &TransparentObject::renderer);
            same != m_TransparentObjects.end()) {
            m_HitIndices.push_back(static_cast<int>(same - m_TransparentObjects.begin()));
            continue;
        }
        TransparentObject entry{renderer, collider, TakeMaterialList()};
        // The original materials are saved before the renderer gets the copies; in the other order
        // the originals would be lost and could not be put back.
        entry.materials.assign(renderer->SharedMaterials().begin(), renderer->SharedMaterials().end());
        m_MaterialCopies.clear();
        for (const Ptr<Material>& material : entry.materials)
            m_MaterialCopies.push_back(TransparentCopy(material));
        renderer->SetSharedMaterials(m_MaterialCopies);
        m_TransparentObjects.push_back(std::move(entry));
        m_HitIndices.push_back(static_cast<int>(m_TransparentObjects.size()) - 1);
    }
    // Going backwards keeps the noted indices valid, because an erase moves just the entries after
    // it, which are already done. With four entries and hits 0 and 2, entry 3 is restored and
    // erased, 2 stays, 1 is erased and 0 stays.
    for (int index = static_cast<int>(m_TransparentObjects.size()) - 1; index >= 0; --index) {
        if (std::ranges::find(m_HitIndices, index) != m_HitIndices.end())
            continue;
        TransparentObject& entry = m_TransparentObjects[static_cast<std::size_t>(index)];
        if (entry.renderer)
            entry.renderer->SetSharedMaterials(entry.materials);
        // Clearing releases the materials but keeps the list's room, so the pool gets back a list
        // that can be filled again without allocating.
        entry.materials.clear();
        m_SpareMaterialLists.push_back(std::move(entry.materials));
        m_TransparentObjects.erase(m_TransparentObjects.begin() + index);
    }
    const Vector4 fade = CameraManager::I()->GetObstacleFadeParam();
    // The fade range is sent as its start and the inverse of its length: a range from 2 to 6 gives
    // 2 and 0.25.
    Shader::Globals().SetVector(Names().transparentObstacle, {fade.x, 1 / (fade.y - fade.x), fade.z, fade.w});
}

void MapSetting::MatchPlacementRoots() {
    if (!GraphicsManager::IsValid() || m_PlacementRoots.empty() || !m_PlacementRoots.front())
        return;
    const bool shown = GraphicsManager::I()->IsEnablePlacementObject();
    // The first root stands for all of them, so the roots are expected to be switched together.
    // When it already matches, the loop is skipped, which is the usual case in a frame.
    if (m_PlacementRoots.front()->IsActiveSelf() == shown)
        return;
    for (const Handle<SceneObject>& root : m_PlacementRoots) {
        if (root)
            root->SetActive(shown);
    }
}

void MapSetting::AfterFrameStep() {
    const Handle<Camera> camera = MainCamera();
    // The frustum is refreshed before CullPointLights reads it. Without a camera the previous one
    // stays in use.
    if (GraphicsManager::IsValid() && camera)
        m_Planes.emplace(camera->ProjectionMatrix() * camera->ViewMatrix());
    WriteWind();
    if (GraphicsManager::IsValid())
        CullPointLights();
    UpdateReflectionSurfaceHeight();
    UpdateTransparentObjects();
    MatchPlacementRoots();
    // Relative fog follows the player's height and so is written again in each frame; otherwise
    // the values from the last applied set or blend still hold.
    if (isRelativeHeightFog)
        WriteHeightFog();
}

} // namespace Velk
