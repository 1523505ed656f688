#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/render/post/PostEffect.h"
#include "engine/scene/Component.h"

namespace Velk {

class VelkLensFlare;
class MapFollowingEffectController;

/// One complete look of a map: post-processing, two layers of height fog, distance fog, lens flares, the main
/// light and the effects that follow the player while it is in force.
class MapSettingFadeParam : public Component {
public:
    const Ptr<PostProcessProfile>& Profile() const { return m_profile; }
    Vector2 HeightRangeToTop() const { return m_heightRangeToTop; }
    Vector2 HeightDepthRangeToTop() const { return m_heightDepthRangeToTop; }
    Color HeightFogColorToTop() const { return m_heightFogColorToTop; }
    Vector2 HeightRangeToBottom() const { return m_heightRangeToBottom; }
    Vector2 HeightDepthRangeToBottom() const { return m_heightDepthRangeToBottom; }
    Color HeightFogColorToBottom() const { return m_heightFogColorToBottom; }
    Color FogColor() const { return m_fogColor; }
    /// Start and end of the distance fog.
    Vector2 FogRange() const { return m_fogRange; }
    const std::vector<Handle<VelkLensFlare>>& LensFlares() const { return m_lensFlares; }
    /// Relative to this object's world rotation when the set follows its transform.
    Quaternion DirectionalLightRotation() const;
    Color DirectionalLightColor() const { return m_DirectionalLightColor; }
    float DirectionalLightIntensity() const { return m_DirectionalLightIntensity; }
    float DirectionalLightShadowStrength() const { return m_DirectionalLightShadowStrength; }
    const std::vector<Handle<MapFollowingEffectController>>& FollowEffects() const { return m_FollowEffects; }

    /// The brightness of each flare when they were saved; empty until then.
    const std::vector<float>& LensFlareBrightnesses() const { return m_LensFlareBrightnesses; }
    void SetLensFlareBrightnesses(std::vector<float> brightnesses) {
        m_LensFlareBrightnesses = std::move(brightnesses);
    }

    /// Saves the flares' brightnesses and switches them off.
    void Initialize();
    void SaveBrightnesses();
    /// Every flare of this set but those of `keepFlares`.
    void SetActiveLensFlares(bool isEnable, const std::vector<Handle<VelkLensFlare>>* keepFlares);
    void SetActiveFollowEffects(bool isActive);
    bool IsActiveFollowEffects() const { return m_IsActiveFollowEffects; }

    struct Values {
        Ptr<PostProcessProfile> profile;
        Vector2 heightRangeToTop, heightDepthRangeToTop;
        Color heightFogColorToTop;
        Vector2 heightRangeToBottom, heightDepthRangeToBottom;
        Color heightFogColorToBottom;
        Color fogColor;
        Vector2 fogRange;
        std::vector<Handle<VelkLensFlare>> lensFlares;
        Quaternion lightRotation;
        Color lightColor;
        float lightIntensity = 0;
        float lightShadowStrength = 0;
    };
    /// Neither form changes the follow effects, the follow-rotation flag or the saved brightnesses.
    void SetValues(const Values& values);
    void SetValues(const MapSettingFadeParam& other);
    void OverrideProfile(Ptr<PostProcessProfile> profile) { m_profile = std::move(profile); }

    static bool HasSameFlare(const Handle<VelkLensFlare>& flare, const std::vector<Handle<VelkLensFlare>>* flares);
    /// Fades the set's flares between their saved brightness and 0.
    static void LerpLensFlares(float t, const MapSettingFadeParam& param, bool isFadeOut,
                               const std::vector<Handle<VelkLensFlare>>* keepFlares);
    /// A new set on a new object "MiddleFadeParam", which its caller destroys.
    static Handle<MapSettingFadeParam> Lerp(MapSettingFadeParam& begin, MapSettingFadeParam& end, float t);
    /// The values of a blend at `t`, clamped to 0..1, without the profile and the flares.
    static Values Blend(const MapSettingFadeParam& begin, const MapSettingFadeParam& end, float t);

private:
    VELK_REFLECT(MapSettingFadeParam);

    Ptr<PostProcessProfile> m_profile;
    Vector2 m_heightRangeToTop{1, 230};
    Vector2 m_heightDepthRangeToTop{0.3f, 1800};
    Color m_heightFogColorToTop{0.78039217f, 0.9843137f, 0.99215686f, 1};
    Vector2 m_heightRangeToBottom{1, 230};
    Vector2 m_heightDepthRangeToBottom{0.3f, 1800};
    Color m_heightFogColorToBottom{0.78039217f, 0.9843137f, 0.99215686f, 1};
    Color m_fogColor{0.78039217f, 0.9843137f, 0.99215686f, 1};
    Vector2 m_fogRange{0, 350};
    std::vector<Handle<VelkLensFlare>> m_lensFlares;
    Quaternion m_DirectionalLightRotation = Quaternion::Euler(61.70049f, 73.93921f, 0.0003637825f);
    bool m_IsLightFollowTransformRotation = false;
    Color m_DirectionalLightColor{1, 0.9411765f, 0.8529412f, 1};
    float m_DirectionalLightIntensity = 1.3f;
    float m_DirectionalLightShadowStrength = 1;
    std::vector<Handle<MapFollowingEffectController>> m_FollowEffects;

    std::vector<float> m_LensFlareBrightnesses;
    bool m_IsActiveFollowEffects = false;
};

} // namespace Velk
