#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class PostProcessProfile;
class PostProcessVolume;
class Tween;
} // namespace Engine

namespace Velk {

class CanvasScalerRenderTexture;
class EpisodeModelRendererController;
class EpisodeResource;
class MapSetting;

/// The episode screens' post-processing, environment and character model renderers. The sepia and zoom-blur
/// commands drive its two screen effects, which outlive a command: a sepia that is enabled stays until a disable.
class EpisodeGraphicsController : public Component {
public:
    /// The screen effects act on a copy of the default profile, which stays as the template gave it.
    void Initialize(const Ptr<EpisodeResource>& resource);
    /// Hands the model renderers the canvas's scale to the screen: its reference height over its rectangle's.
    void SetCanvasScale();
    /// Puts the given environment in place of the current one, or the screen's own for none.
    void ApplyMapSetting(const Handle<MapSetting>& mapSetting);
    void ApplyAllPointLight();

    /// Times in seconds: the blur rises, holds and falls, cutting off one that still plays.
    void PlayZoomBlur(float power, float blankRadius, float startDuration, float keepDuration, float endDuration);
    void EnabledSepiaFilter(float duration);
    void DisabledSepiaFilter(float duration);

    /// The profile that carries the screen effects; none before the controller is initialised or without a volume.
    Ptr<PostProcessProfile> EffectProfile() const;
    const Handle<MapSetting>& CurrentMapSetting() const { return m_CurrentMapSetting; }

protected:
    void WhenDestroyed() override;

private:
    VELK_REFLECT(EpisodeGraphicsController);

    void SetZoomBlur(float ratio);
    void PlaySepia(float from, float to, float duration);
    void SetSepia(float progress);

    Handle<EpisodeModelRendererController> m_ModelRendererController;
    Handle<CanvasScalerRenderTexture> m_CanvasScaler;
    Handle<PostProcessVolume> m_CurrentVolume;
    Ptr<PostProcessProfile> m_DefaultProfile;
    Handle<MapSetting> m_DefaultMapSetting;
    Handle<MapSetting> m_CurrentMapSetting;
    Ptr<PostProcessProfile> m_OriginalProfine;
    Ptr<Tween> zoomBlurSequence;
    float zoomBlurPower = 0;
    float zoomBlurBlankRadius = 0;
    Ptr<Tween> sepiaSequecne;
};

} // namespace Velk
