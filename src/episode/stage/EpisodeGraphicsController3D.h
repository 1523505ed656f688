#pragma once

namespace Velk {

class Episode;

/// Raises the shadow quality, and at High quality or in the prologue the render scale, while an episode plays, and
/// puts the old values back after it.
class EpisodeGraphicsController3D final : public Object {
public:
    /// By graphics quality, None to High; the fifth entries belong to no quality.
    static constexpr std::array<float, 5> SHADOW_DISTANCES = {60, 60, 60, 60, 200};
    static constexpr std::array<int32_t, 5> SHADOW_MAP_RESOLUTIONS = {1024, 1024, 1024, 1024, 4096};

    void ChangeGraphicsSetting(const Episode& episode);
    /// Only what ChangeGraphicsSetting changed.
    void ResetGraphicsSetting();

private:
    float m_BeforeShadowDistance = 0;
    int32_t m_BeforeShadowMapResolution = 0;
    bool m_IsChangeRenderScale1080p = false;
    float m_BeforeRenderScale = 1;
};

} // namespace Velk
