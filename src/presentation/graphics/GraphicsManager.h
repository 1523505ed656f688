#pragma once

#include "assets/resources/ResourceHolder.h"
#include "engine/render/post/PostProcessLayer.h"
#include "framework/core/Locker.h"
#include "framework/core/Singleton.h"
#include "framework/futures/IFuture.h"
#include "presentation/graphics/GlobalGraphicsConfig.h"
#include "presentation/graphics/GraphicsUtils.h"
#include "presentation/graphics/ShaderVariantCollection.h"

namespace Engine {
class Tween;
class WindVolume;
} // namespace Engine

namespace Velk {

class MapSetting;

/// An out-game 3D set's place on the graphics manager's stack.
class IOutGamePostProcessProfileHandle {
public:
    virtual ~IOutGamePostProcessProfileHandle() = default;
    virtual void UpdatePostProcessProfile(const Ptr<PostProcessProfile>& profile) = 0;
};

/// Owns the player's graphics settings, the global shader values and the post-processing volumes. Profiles that are
/// handed in are never changed: the volumes get copies. The template "Graphics/GraphicsManager" has one set up.
class GraphicsManager : public Singleton<GraphicsManager>, public ILockerHandler {
public:
    using VelkQuality = Velk::VelkQuality;
    /// The height at which cameras draw.
    VELK_MEMBER_ENUM(Resolution, _600p = 600, _720p = 720, _1080p = 1080, _Native = 2147483647);
    VELK_MEMBER_ENUM(WindowMode, FullScreen = 0, Windowed = 1);

    static constexpr const char* QUALITY_SETTING = "QUALITY_SETTING";
    static constexpr const char* BRIGHTNESS_SETTING = "BRIGHTNESS_SETTING";
    static constexpr const char* FRAME_RATE_SETTING = "FRAME_RATE_SETTING";
    static constexpr const char* WINDOW_MODE_SETTING = "WINDOW_MODE_SETTING";
    static constexpr const char* RESOLUTION_WIDTH_SETTING = "RESOLUTION_WIDTH_SETTING";
    static constexpr const char* RESOLUTION_HEIGHT_SETTING = "RESOLUTION_HEIGHT_SETTING";
    static constexpr const char* VSYNC_SETTING = "VSYNC_SETTING";
    static constexpr const char* ShaderVariantsName = "Variants";

    VelkQuality CurrentQuality() const { return m_CurrentQuality; }
    /// Applies and saves.
    void UpdateSetting(VelkQuality quality);
    /// For each new map, whose kind decides how far shadows reach.
    void ApplyCurrentQualitySetting();
    bool IsEnablePlacementObject() const { return m_IsEnablePlacementObject; }
    float ScreenBrightness() const { return m_ScreenBrightness; }
    void SetBrightness(float brightness);
    int TargetFrameRate() const { return m_TargetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond);
    static WindowMode CurrentWindowMode();
    static float GetRenderScale(Resolution resolution);
    static float GetRenderScale(const Engine::ScreenResolution& resolution);
    static void SetOutlineWidth(float width);

    // The desktop's display: each applies at once, is kept with the settings and is applied again at the next start.
    // Until one is chosen the window stays as it opened.
    bool VsyncEnable() const { return m_IsVSyncEnable; }
    /// The size chosen last; the window's own until one is.
    Engine::ScreenResolution ScreenResolution() const;
    void ChangeWindowMode(WindowMode mode);
    void ChangeResolution(const Engine::ScreenResolution& resolution);
    void SetVSyncEnable(bool enable);

    const Ptr<GlobalGraphicsConfig>& GlobalConfig() const { return m_GlobalConfig; }
    const Handle<WindVolume>& GetWindVolume() const { return m_WindVolume; }
    const Handle<MapSetting>& CurrentMapSetting() const { return m_CurrentMapSetting; }
    void SetCurrentMapSetting(const Handle<MapSetting>& setting) { m_CurrentMapSetting = setting; }

    /// Shows this profile alone.
    void SetPostProcessingProfile(const Ptr<PostProcessProfile>& profile);
    /// Copies the profile anew, even if it is the present one. None is ignored.
    void UpdatePostProcessingProfile(const Ptr<PostProcessProfile>& profile);
    void FadePostProcess(const Ptr<PostProcessProfile>& begin, const Ptr<PostProcessProfile>& end, float weight);
    /// Centred on `tracked`, else on the screen. It replaces a blur that is playing.
    void PlayZoomBlur(float power, float blankRadius, float startDuration, float keepDuration, float endDuration,
                      const Handle<Transform>& tracked = nullptr);

    /// Switches the map's environment off, for a screen that shows its own. The calls are counted.
    void PauseInGameSetting() { m_InGameSettingLocker->Lock(); }
    void ResumeInGameSetting();
    /// Only the top of the stack is enabled, and the map's environment is paused while there is one.
    Ptr<IOutGamePostProcessProfileHandle> PushOutGameMapSetting(const Handle<MapSetting>& setting);
    void PopOutGameMapSetting(const Ptr<IOutGamePostProcessProfileHandle>& handle);
    /// How many out-game settings are pushed, and how many times the map's environment is paused.
    std::size_t OutGameMapSettingCount() const { return m_OutGameMapSettingStack.size(); }
    int InGameSettingPauseCount() const;
    /// Runs `action` with the map's environment on, whatever is paused or pushed.
    void TemporaryApplyInGameSetting(const Action<>& action);

    Ptr<IFuture<Ptr<ResourceHolder<Asset>>>> LoadCommonBundle();
    /// The common bundle must be loaded.
    template <class T>
    Ptr<T> LoadCommonAsset(const std::string& name) const {
        return m_CommonAssetHolder->template Load<T>(name);
    }
    Ptr<IFuture<Ptr<ShaderVariantCollection>>> LoadShaderBundle();
    /// Compiles what the loaded scenes will draw with. Does nothing before the shader bundle is loaded.
    void CompileShaders();

protected:
    void Init() override;

private:
    VELK_REFLECT(GraphicsManager);
    class OutGameMapSetting;

    void AfterFrameStep() override;
    void OnLocked(Locker& locker) override;
    void OnUnlocked(Locker& locker) override;

    void LoadSettings();
    /// The desktop's display as it was chosen last; a mode or size out of range is windowed at the first size.
    void ApplyStoredDisplay();
    void SaveSettings() const;
    void SetupQualitySettings();
    void SetupPostProcessing();
    Ptr<PostProcessProfile> CloneProfile(const Ptr<PostProcessProfile>& source) const;
    void SetAOQuality(const Ptr<PostProcessProfile>& working, const Ptr<PostProcessProfile>& source) const;
    void SetZoomBlur(float power, float blankRadius, const Handle<Transform>& tracked);

    Ptr<PostProcessProfile> m_DefaultProfile;
    Ptr<PostProcessProfile> m_GlobalProfile;
    /// The map's profile, the one that it fades to, and the effects that belong to no map.
    Handle<PostProcessVolume> m_CurrentVolume;
    Handle<PostProcessVolume> m_PairVolume;
    Handle<PostProcessVolume> m_GlobalVolume;
    Handle<WindVolume> m_WindVolume;

    VelkQuality m_CurrentQuality = VelkQuality::High;
    float m_ScreenBrightness = 0;
    int m_TargetFrameRate = 0;
    bool m_IsVSyncEnable = false;
    std::optional<Engine::ScreenResolution> m_ScreenResolution;
    bool m_IsEnablePlacementObject = false;
    Ptr<GlobalGraphicsConfig> m_GlobalConfig;
    double m_SceneLoadTime = 0;

    Ptr<PostProcessProfile> m_OriginalProfile;
    Ptr<PostProcessProfile> m_OriginalPairProfile;
    Ptr<Tween> m_ZoomBlurSequence;

    Handle<MapSetting> m_CurrentMapSetting;
    Ptr<Locker> m_InGameSettingLocker;
    std::vector<Ptr<OutGameMapSetting>> m_OutGameMapSettingStack;

    Ptr<ResourceHolder<Asset>> m_CommonAssetHolder;
    Ptr<ShaderVariantCollection> m_Variants;
};

} // namespace Velk
