/*
 * Turns the player's stored graphics choices, the shared config and the current map's settings
 * into engine state: render quality, frame rate, display mode, global shader values and post
 * processing volumes. Init loads the choices and then applies them; the calls that change one
 * later also store it. Two volumes cross-fade working copies of the map's profiles, while a third
 * carries effects such as glow and zoom blur. Screens outside the game pause the in-game map
 * setting through a lock and stack settings of their own.
 */
#include "presentation/graphics/GraphicsManager.h"

#include "assets/resources/ResourceManager.h"
#include "engine/animation/SpringColliders.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "engine/render/Graphics.h"
#include "engine/render/pipeline/RenderQuality.h"
#include "engine/render/post/StandardEffects.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "ingame/map/MapGraphicsConfig.h"
#include "ingame/map/MapManager.h"
#include "ingame/map/MapSetting.h"
#include "net/store/SaveData.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/graphics/PostEffects.h"

namespace Velk {

namespace {

// The rate used while the player has stored none.
constexpr int FRAME_RATE = 30;
constexpr SaveData::Key SAVE_KEY = SaveData::Key::GraphicsSetting;
/// So far off that outlines never thin out.
constexpr Vector4 OUT_GAME_OUTLINE_RANGE{10000, 11000, 0, 0};
const PropertyId OUTLINE_OPMON_PHASE = "_OutlineOpmonPhase";

VelkQuality DetectQuality() {
#ifdef __ANDROID__
    return GraphicsUtils::DetectAndroidQuality(Graphics::DeviceName());
#else
    return VelkQuality::High;
#endif
}

/// For the loaded map, or for a field when none is loaded.
MapGraphicsConfig CurrentMapGraphicsConfig() {
    if (MapManager::IsValid() && MapManager::I()->IsExistMapModel())
        return MapGraphicsConfigFactory::Create(MapManager::I()->GetMapType(), MapManager::I()->MapId());
    return MapGraphicsConfigFactory::Create(MapType::Field, 0);
}

// The map gives the shadow distance at each quality, but the shadow map size only at Middle. The
// struct is built anew, so a member not named in a case takes the struct's own default.
RenderQuality RenderQualityOf(VelkQuality quality, const MapGraphicsConfig& map) {
    using enum GraphicsManager::Resolution;
    switch (quality) {
    case VelkQuality::Low:
        return {.softShadows = false,
                .shadowDistance = map.ShadowDistanceLowQuality,
                .shadowMapSize = 1024,
                .renderScale = GraphicsManager::GetRenderScale(_600p)};
    case VelkQuality::Middle:
        return {.shadowDistance = map.ShadowDistanceMiddleQuality,
                .shadowMapSize = map.ShadowmapMiddleResolution,
                .renderScale = GraphicsManager::GetRenderScale(_720p)};
    // High lands here, and so does any value other than Low and Middle.
    default:
        return {.shadowDistance = map.ShadowDistanceHighQuality,
                .shadowMapSize = 2048,
                .renderScale = GraphicsManager::GetRenderScale(_720p)};
    }
}

void SetFxaa(bool enabled) {
    // Reaches only the camera that is the main one at this moment; without a camera or a layer
    // nothing happens.
    const Handle<Camera> camera = FindMainCamera();
    if (const Handle<PostProcessLayer> layer = camera ? camera->GetComponent<PostProcessLayer>() : nullptr)
        layer->fxaa = enabled;
}

template <class T>
Ptr<T> FindSetting(const Ptr<PostProcessProfile>& profile) {
    return profile ? profile->GetSetting<T>() : nullptr;
}

void SwitchMapSetting(const Handle<MapSetting>& setting, bool enabled) {
    if (setting)
        setting->SetEnabled(enabled);
}

Ptr<PostProcessProfile> DefaultProfile(const MapSetting& setting) {
    const Handle<MapSettingFadeParam> param = setting.DefaultParam();
    return param ? param->Profile() : nullptr;
}

} // namespace

// One entry in the stack of map settings outside the game, and also the handle that its pusher
// gets. It remembers the profile last given to it, so that it can show it again when the entries
// above are popped.
class GraphicsManager::OutGameMapSetting final : public Object, public IOutGamePostProcessProfileHandle {
public:
    // The setting must not be null: its default profile is read at once and becomes the entry's
    // first one.
    OutGameMapSetting(Handle<GraphicsManager> owner, const Handle<MapSetting>& setting)
        : m_Owner(std::move(owner)), m_MapSetting(setting), m_CurrentProfile(DefaultProfile(*setting)) {}

    void UpdatePostProcessProfile(const Ptr<PostProcessProfile>& profile) override {
        // Kept even while the entry is disabled, for Apply to show later. Only an enabled setting
        // passes the profile on now.
        m_CurrentProfile = profile;
        if (m_Owner && m_MapSetting && m_MapSetting->IsEnabled())
            m_Owner->SetPostProcessingProfile(profile);
    }

    void Apply() const {
        SwitchMapSetting(m_MapSetting, true);
        m_Owner->SetPostProcessingProfile(m_CurrentProfile);
    }

    void Disable() const { SwitchMapSetting(m_MapSetting, false); }

private:
    Handle<GraphicsManager> m_Owner;
    Handle<MapSetting> m_MapSetting;
    Ptr<PostProcessProfile> m_CurrentProfile;
};

VELK_REGISTER(GraphicsManager) {
    VELK_FIELDS(m_DefaultProfile, m_GlobalProfile, m_CurrentVolume, m_PairVolume, m_GlobalVolume, m_WindVolume);
}

// The order matters: the loaded quality decides the ambient occlusion in the copy of the global
// profile, and the closing call needs both that copy and m_OriginalProfile.
void GraphicsManager::Init() {
    LoadSettings();
    m_OriginalProfile = m_DefaultProfile;
    // A copy, because glow and zoom blur are switched on it and the source profile must not
    // change.
    m_GlobalVolume->profile = CloneProfile(m_GlobalProfile);
    m_InGameSettingLocker = Make<Locker>(this);
    m_SceneLoadTime = Clock::Time();
    Scene::OnLoaded().Add(this, [this](const Handle<Scene>&, LoadSceneMode mode) {
        // A scene loaded additively leaves the phase of the outline flash running.
        if (mode == LoadSceneMode::Single)
            m_SceneLoadTime = Clock::Time();
    });
    ApplyCurrentQualitySetting();
}

void GraphicsManager::AfterFrameStep() {
    if (m_GlobalConfig) {
        // The difference is taken before narrowing to float, so the phase gets the small time
        // since the load and not the whole running time.
        const auto time = static_cast<float>(Clock::Time() - m_SceneLoadTime);
        Shader::Globals().SetFloat(OUTLINE_OPMON_PHASE, m_GlobalConfig->OpmonFlashPhase(time));
    }
}

void GraphicsManager::LoadSettings() {
    m_ScreenBrightness = SaveData::GetFloat(SAVE_KEY, BRIGHTNESS_SETTING);
    m_CurrentQuality = static_cast<VelkQuality>(SaveData::GetInt(SAVE_KEY, QUALITY_SETTING));
    // None asks for detection. The detected quality is stored before Init ends, since applying it
    // goes through SetBrightness, which saves.
    if (m_CurrentQuality == VelkQuality::None) {
        m_CurrentQuality = DetectQuality();
        EngineLog::Info("Auto Detected:" + EnumName(m_CurrentQuality));
    }
    const int frameRate = SaveData::GetInt(SAVE_KEY, FRAME_RATE_SETTING);
    // A 0 in the member means that nothing was chosen. It keeps SaveSettings from storing the
    // default of 30 as if the player had picked it.
    m_TargetFrameRate = frameRate > 0 ? frameRate : 0;
    Clock::SetTargetFrameRate(frameRate > 0 ? frameRate : FRAME_RATE);
    ApplyStoredDisplay();
}

void GraphicsManager::ApplyStoredDisplay() {
    if (SaveData::ContainsDataKey(SAVE_KEY, VSYNC_SETTING)) {
        m_IsVSyncEnable = SaveData::GetInt(SAVE_KEY, VSYNC_SETTING) != 0;
        Screen::SetVSyncEnabled(m_IsVSyncEnable);
    } else {
        // Nothing chosen yet: the setting is what the display does, so that the options show it as it is.
        m_IsVSyncEnable = Screen::IsVSyncEnabled();
    }
    // This key stands for all three display values: ChangeWindowMode and ChangeResolution write it
    // together with the size.
    if (!SaveData::ContainsDataKey(SAVE_KEY, WINDOW_MODE_SETTING))
        return;
    const std::vector<Engine::ScreenResolution> resolutions = GraphicsUtils::GetOptimumResolutionList();
    const Engine::ScreenResolution stored{SaveData::GetInt(SAVE_KEY, RESOLUTION_WIDTH_SETTING),
                                          SaveData::GetInt(SAVE_KEY, RESOLUTION_HEIGHT_SETTING)};
    const auto mode = static_cast<WindowMode>(SaveData::GetInt(SAVE_KEY, WINDOW_MODE_SETTING));
    const bool isKnownMode = IsDefined(mode);
    const bool isListed = std::ranges::find(resolutions, stored) != resolutions.end();
    // An empty list cannot rule a size out. If 1920 x 1080 is stored but missing from a filled
    // list, the list's first entry is used in a window; an unknown mode leads to the same even for
    // a listed size.
    if (!isKnownMode || (!isListed && !resolutions.empty())) {
        m_ScreenResolution = resolutions.empty() ? stored : resolutions.front();
        Screen::SetFullScreen(false);
    } else {
        m_ScreenResolution = stored;
        Screen::SetFullScreen(mode == WindowMode::FullScreen);
    }
    Screen::SetResolution(m_ScreenResolution->width, m_ScreenResolution->height);
}

void GraphicsManager::SaveSettings() const {
    SaveData::SetInt(SAVE_KEY, QUALITY_SETTING, ToNumber(m_CurrentQuality));
    SaveData::SetFloat(SAVE_KEY, BRIGHTNESS_SETTING, m_ScreenBrightness);
    if (m_TargetFrameRate > 0)
        SaveData::SetInt(SAVE_KEY, FRAME_RATE_SETTING, m_TargetFrameRate);
    SaveData::Save();
}

Engine::ScreenResolution GraphicsManager::ScreenResolution() const {
    // Until a resolution has been chosen or restored, the answer follows the screen's present
    // size.
    return m_ScreenResolution.value_or(Engine::ScreenResolution{Screen::Width(), Screen::Height()});
}

void GraphicsManager::ChangeWindowMode(WindowMode mode) {
    Screen::SetFullScreen(mode == WindowMode::FullScreen);
    const Engine::ScreenResolution resolution = ScreenResolution();
    SaveData::SetInt(SAVE_KEY, WINDOW_MODE_SETTING, ToNumber(mode));
    SaveData::SetInt(SAVE_KEY, RESOLUTION_WIDTH_SETTING, resolution.width);
    SaveData::SetInt(SAVE_KEY, RESOLUTION_HEIGHT_SETTING, resolution.height);
    SaveData::Save();
}

void GraphicsManager::ChangeResolution(const Engine::ScreenResolution& resolution) {
    m_ScreenResolution = resolution;
    Screen::SetResolution(resolution.width, resolution.height);
    // The mode goes along although only the size changed, because ApplyStoredDisplay ignores a
    // size stored without it.
    SaveData::SetInt(SAVE_KEY, WINDOW_MODE_SETTING, ToNumber(CurrentWindowMode()));
    SaveData::SetInt(SAVE_KEY, RESOLUTION_WIDTH_SETTING, resolution.width);
    SaveData::SetInt(SAVE_KEY, RESOLUTION_HEIGHT_SETTING, resolution.height);
    SaveData::Save();
}

void GraphicsManager::SetVSyncEnable(bool enable) {
    m_IsVSyncEnable = enable;
    Screen::SetVSyncEnabled(enable);
    SaveData::SetInt(SAVE_KEY, VSYNC_SETTING, enable ? 1 : 0);
    SaveData::Save();
}

// Needs no save of its own: applying goes through SetBrightness, which stores the new quality too.
void GraphicsManager::UpdateSetting(VelkQuality quality) {
    m_CurrentQuality = quality;
    ApplyCurrentQualitySetting();
}

void GraphicsManager::ApplyCurrentQualitySetting() {
    // Loaded first, as the quality step reads the point light fade from it.
    m_GlobalConfig = Resources::Load<GlobalGraphicsConfig>(GlobalGraphicsConfig::PATH);
    m_GlobalConfig->Apply();
    SetupQualitySettings();
    SetupPostProcessing();
}

void GraphicsManager::SetupQualitySettings() {
    const bool isAboveLow = m_CurrentQuality != VelkQuality::Low;
    // None leaves the render quality as it stands, while the steps after this block still run.
    if (m_CurrentQuality != VelkQuality::None) {
        RenderQuality::Current() = RenderQualityOf(m_CurrentQuality, CurrentMapGraphicsConfig());
        SetFxaa(isAboveLow);
        m_IsEnablePlacementObject = isAboveLow;
    }
    // Has to follow the assignment above, which replaces the whole struct and would wipe the fade.
    RenderQuality::Current().pointLightFade = m_GlobalConfig->pointLightFade;
    if (const Ptr<Glow> glow = FindSetting<Glow>(m_GlobalVolume->profile))
        glow->active = isAboveLow;
    // The copies already on the volumes are switched in place, judged by the profiles they were
    // made from.
    SetAOQuality(m_CurrentVolume->profile, m_OriginalProfile);
    SetAOQuality(m_PairVolume->profile, m_OriginalPairProfile);
    SetBrightness(m_ScreenBrightness);
}

void GraphicsManager::SetBrightness(float brightness) {
    m_ScreenBrightness = brightness;
    SaveSettings();
    // The two parts add up to 1: a brightness of 0.8 gives 0.8 and 0.2.
    Shader::Globals().SetVector("_ScreenBrightness", {brightness, 1 - brightness, 0, 0});
}

void GraphicsManager::SetTargetFrameRate(int framesPerSecond) {
    m_TargetFrameRate = framesPerSecond;
    Clock::SetTargetFrameRate(framesPerSecond);
    SaveSettings();
}

GraphicsManager::WindowMode GraphicsManager::CurrentWindowMode() {
    return Screen::IsFullScreen() ? WindowMode::FullScreen : WindowMode::Windowed;
}

float GraphicsManager::GetRenderScale(Resolution resolution) {
    return GetRenderScale(Engine::ScreenResolution{.height = ToNumber(resolution)});
}

float GraphicsManager::GetRenderScale(const Engine::ScreenResolution& resolution) {
    // The cap keeps a small screen from being rendered above its own size: a height of 720 gives
    // 0.5 on a screen 1440 high, and 1 on one 600 high.
    return std::min(1.0f, static_cast<float>(resolution.height) / static_cast<float>(Screen::Height()));
}

void GraphicsManager::SetOutlineWidth(float width) {
    // Lasts until the config is next applied, which sets the same global.
    Shader::Globals().SetFloat("_OutlineWidth", width);
}

// A null source gives a null copy, which SetAOQuality passes over.
Ptr<PostProcessProfile> GraphicsManager::CloneProfile(const Ptr<PostProcessProfile>& source) const {
    const Ptr<PostProcessProfile> copy = source ? Clone(source) : nullptr;
    SetAOQuality(copy, source);
    return copy;
}

void GraphicsManager::SetAOQuality(const Ptr<PostProcessProfile>& working,
                                   const Ptr<PostProcessProfile>& source) const {
    if (const Ptr<VelkAO> occlusion = FindSetting<VelkAO>(working)) {
        const bool isAffordable = m_CurrentQuality != VelkQuality::Low && m_CurrentQuality != VelkQuality::Middle;
        // Read from the source, since the working copy may have been switched off at a lower
        // quality. Going from Low back to High thus turns the effect on again only where the
        // source has it on.
        const Ptr<VelkAO> wanted = FindSetting<VelkAO>(source);
        occlusion->active = isAffordable && wanted && wanted->active;
    }
}

void GraphicsManager::SetupPostProcessing() {
    if (m_OriginalProfile)
        m_CurrentVolume->profile = CloneProfile(m_OriginalProfile);
}

void GraphicsManager::UpdatePostProcessingProfile(const Ptr<PostProcessProfile>& profile) {
    // Copies anew even when the profile is already in use, unlike FadePostProcess.
    if (profile) {
        m_OriginalProfile = profile;
        SetupPostProcessing();
    }
}

void GraphicsManager::SetPostProcessingProfile(const Ptr<PostProcessProfile>& profile) {
    // Weight 0 gives the first volume the whole effect, and the null end leaves the second without
    // a profile.
    FadePostProcess(profile, nullptr, 0);
}

void GraphicsManager::FadePostProcess(const Ptr<PostProcessProfile>& begin, const Ptr<PostProcessProfile>& end,
                                      float weight) {
    // A profile is copied only when it differs from the last one, so a fade can call this
    // repeatedly with just a new weight. A weight of 0.25 leaves 0.75 to the first volume.
    if (begin != m_OriginalProfile) {
        m_OriginalProfile = begin;
        SetupPostProcessing();
    }
    if (end != m_OriginalPairProfile) {
        m_OriginalPairProfile = end;
        m_PairVolume->profile = CloneProfile(end);
    }
    m_PairVolume->weight = weight;
    m_CurrentVolume->weight = 1 - weight;
}

void GraphicsManager::PlayZoomBlur(float power, float blankRadius, float startDuration, float keepDuration,
                                   float endDuration, const Handle<Transform>& tracked) {
    // Two running sequences would both write to the same blur effect.
    if (m_ZoomBlurSequence)
        m_ZoomBlurSequence->Kill();
    // Power and radius rise and fall together. The middle tween holds the ratio at 1 through the
    // same callback, and the last one ends at 0, where SetZoomBlur switches the effect off.
    const auto show = [=, this](float ratio) { SetZoomBlur(power * ratio, blankRadius * ratio, tracked); };
    m_ZoomBlurSequence = Tweens::Sequence()
                             ->Append(Tweens::FromTo(this, 0.0f, 1.0f, startDuration, show)->SetEase(TweenEase::InQuad))
                             ->Append(Tweens::FromTo(this, 1.0f, 1.0f, keepDuration, show))
                             ->Append(Tweens::FromTo(this, 1.0f, 0.0f, endDuration, show)->SetEase(TweenEase::InQuad))
                             ->SetTarget(this);
}

void GraphicsManager::SetZoomBlur(float power, float blankRadius, const Handle<Transform>& tracked) {
    const Ptr<VelkZoomBlur> blur = FindSetting<VelkZoomBlur>(m_GlobalVolume->profile);
    if (!blur)
        return;
    blur->center = {0.5f, 0.5f};
    if (const Handle<Camera> camera = tracked ? FindMainCamera() : nullptr) {
        const Vector3 point = camera->WorldToViewportPoint(tracked->Position());
        // A point outside the view is held at its edge. A depth below 1 weakens the blur, 0.4
        // leaving two fifths, and a depth of 0 or less leaves no power, so the effect goes off.
        blur->center = {Math::Clamp01(point.x), Math::Clamp01(point.y)};
        power *= Math::Clamp01(point.z);
    }
    blur->active = power > 0;
    if (blur->active) {
        blur->power = power;
        blur->blankRadius = blankRadius;
    }
}

void GraphicsManager::OnLocked(Locker&) {
    SwitchMapSetting(m_CurrentMapSetting, false);
    // The first volume takes the whole weight, so that a fade under way in the map does not show
    // outside the game.
    m_CurrentVolume->weight = 1;
    m_PairVolume->weight = 0;
    Shader::Globals().SetVector("_OutlineRange", OUT_GAME_OUTLINE_RANGE);
}

void GraphicsManager::OnUnlocked(Locker&) {
    SwitchMapSetting(m_CurrentMapSetting, true);
    // Brings back the outline range that OnLocked replaced, along with the config's other globals.
    m_GlobalConfig->Apply();
}

int GraphicsManager::InGameSettingPauseCount() const {
    // The locker exists only from Init on; before that nothing counts as paused.
    return m_InGameSettingLocker ? m_InGameSettingLocker->LockCount() : 0;
}

void GraphicsManager::ResumeInGameSetting() {
    m_InGameSettingLocker->Unlock();
    // Pauses can nest, so the entries are dropped only once no lock is left.
    if (!m_InGameSettingLocker->IsLocked())
        m_OutGameMapSettingStack.clear();
}

Ptr<IOutGamePostProcessProfileHandle> GraphicsManager::PushOutGameMapSetting(const Handle<MapSetting>& setting) {
    const auto entry = Make<OutGameMapSetting>(this, setting);
    // Only the first entry takes the lock and popping the last one gives it back, so the stack as
    // a whole holds one.
    if (m_OutGameMapSettingStack.empty())
        PauseInGameSetting();
    else
        m_OutGameMapSettingStack.back()->Disable();
    setting->SetEnabled(true);
    setting->Initialize();
    m_OutGameMapSettingStack.push_back(entry);
    return entry;
}

void GraphicsManager::PopOutGameMapSetting(const Ptr<IOutGamePostProcessProfileHandle>& handle) {
    // ResumeInGameSetting may have cleared the stack already, and a late pop must not unlock a
    // second time.
    if (m_OutGameMapSettingStack.empty())
        return;
    // The handle need not be the top entry. Whichever entry is last afterwards is enabled and
    // shows its remembered profile.
    std::erase(m_OutGameMapSettingStack, handle);
    if (m_OutGameMapSettingStack.empty())
        ResumeInGameSetting();
    else
        m_OutGameMapSettingStack.back()->Apply();
}

// Shows the in-game look for the action alone and leaves the lock count untouched by calling
// OnUnlocked and OnLocked directly. The steps after the action undo the earlier ones in reverse
// order, and both conditions are read again, so a pause or a pop made by the action counts.
void GraphicsManager::TemporaryApplyInGameSetting(const Action<>& action) {
    if (!m_OutGameMapSettingStack.empty())
        m_OutGameMapSettingStack.back()->Disable();
    if (m_InGameSettingLocker->IsLocked())
        OnUnlocked(*m_InGameSettingLocker);
    RunLogged(this, action);
    if (m_InGameSettingLocker->IsLocked())
        OnLocked(*m_InGameSettingLocker);
    if (!m_OutGameMapSettingStack.empty())
        m_OutGameMapSettingStack.back()->Apply();
}

Ptr<IFuture<Ptr<ResourceHolder<Asset>>>> GraphicsManager::LoadCommonBundle() {
    return ResourceManager::I()
        ->LoadHolder<Asset>(AssetPath::GraphicsCommon::NameData(""))
        ->ObserveSuccess(this, [this](const Ptr<ResourceHolder<Asset>>& holder) { m_CommonAssetHolder = holder; });
}

Ptr<IFuture<Ptr<ShaderVariantCollection>>> GraphicsManager::LoadShaderBundle() {
    return ResourceManager::I()
        ->Load<ShaderVariantCollection>(AssetPath::Shader::NameData(ShaderVariantsName), /*isCache=*/true)
        ->ObserveSuccess(this, [this](const Ptr<ShaderVariantCollection>& variants) { m_Variants = variants; });
}

void GraphicsManager::CompileShaders() {
    // Needs the result of LoadShaderBundle; until it arrives there is nothing to warm up.
    if (!m_Variants)
        return;
    const double start = Clock::RealTime();
    // A separate collection, so that the materials in use join this warm-up without being added to
    // the loaded one.
    const auto needed = Make<ShaderVariantCollection>();
    needed->materials = m_Variants->materials;
    needed->AddMaterialsInUse();
    needed->WarmUp();
    // The clock counts in seconds, so 0.25 is logged as 250 ms.
    EngineLog::Info(Format("コンパイルするマテリアル数:{0} コンパイル時間:{1}ms", needed->materials.size(),
                           Math::RoundToInt((Clock::RealTime() - start) * 1000)));
}

} // namespace Velk
