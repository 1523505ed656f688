/*
 * Runs the screen effects of an episode and swaps its environment. Initialize puts a clone of the
 * default profile into the volume, and both effects then look up their setting through that volume
 * on every step. Each effect is a tween that feeds a ratio to its setter, and its stored pointer
 * lets a new run kill the old one. Where a profile, setting or renderer is missing, the calls that
 * need it do nothing.
 */
#include "episode/stage/EpisodeGraphicsController.h"

#include "app/systemui/backgrounds/CameraImages.h"
#include "engine/render/post/PostProcessLayer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/RectTransform.h"
#include "episode/ui/EpisodeModelRenderers.h"
#include "ingame/map/MapSetting.h"
#include "presentation/graphics/PostEffects.h"

namespace Velk {

VELK_REGISTER(EpisodeGraphicsController) {
    VELK_FIELDS(m_ModelRendererController, m_CanvasScaler, m_CurrentVolume, m_DefaultProfile, m_DefaultMapSetting);
}

namespace {

/// The parameters that a step of an effect sets are its own from then on, no longer left to other volumes.
void Override(PostEffectSettings& settings, std::initializer_list<std::string_view> names) {
    // Only the given names leave the inherited list, so other parameters of the setting stay as
    // they were. A name already gone is no error, which lets every tween step call this again.
    std::erase_if(settings.inherited,
                  [&](const std::string& name) { return std::ranges::find(names, name) != names.end(); });
}

} // namespace

void EpisodeGraphicsController::Initialize(const Ptr<EpisodeResource>& resource) {
    // Without a default profile the volume keeps the profile it has, and the effects write to that
    // one.
    if (m_DefaultProfile) {
        m_OriginalProfine = Clone(m_DefaultProfile);
        if (m_CurrentVolume)
            m_CurrentVolume->profile = m_OriginalProfine;
    }
    if (m_ModelRendererController)
        m_ModelRendererController->Initialize(resource);
    if (m_DefaultMapSetting)
        m_DefaultMapSetting->Initialize();
}

void EpisodeGraphicsController::SetCanvasScale() {
    if (!m_CanvasScaler || !m_ModelRendererController)
        return;
    const Handle<RectTransform> rect = m_CanvasScaler->GetSceneObject()->GetComponent<RectTransform>();
    const float height = rect ? rect->GetRect().height : 0;
    // A missing rectangle counts as height 0 and also ends here, which keeps zero out of the
    // division below.
    if (height <= 0)
        return;
    // A reference height of 1080 over a rectangle 1440 high gives a scale of 0.75.
    m_ModelRendererController->SetCanvasScale(m_CanvasScaler->ReferenceResolution().y / height);
}

// A null current setting stands for the default environment, so passing null while the default is
// in place returns at once without initialising it again.
void EpisodeGraphicsController::ApplyMapSetting(const Handle<MapSetting>& mapSetting) {
    if (mapSetting == m_CurrentMapSetting)
        return;
    if (m_CurrentMapSetting)
        m_CurrentMapSetting->GetSceneObject()->SetActive(false);
    if (!mapSetting) {
        if (m_DefaultMapSetting) {
            m_DefaultMapSetting->GetSceneObject()->SetActive(true);
            m_DefaultMapSetting->Initialize();
        }
    } else {
        if (m_DefaultMapSetting)
            m_DefaultMapSetting->GetSceneObject()->SetActive(false);
        // The environment moves under this controller and stays there when another replaces it,
        // since the swap only deactivates the old one.
        mapSetting->GetTransform()->SetParent(GetTransform());
        mapSetting->GetSceneObject()->SetActive(true);
        mapSetting->Initialize();
    }
    m_CurrentMapSetting = mapSetting;
}

void EpisodeGraphicsController::ApplyAllPointLight() {
    if (m_ModelRendererController)
        m_ModelRendererController->ApplyPointLight();
}

Ptr<PostProcessProfile> EpisodeGraphicsController::EffectProfile() const {
    return m_CurrentVolume ? m_CurrentVolume->profile : nullptr;
}

// The zoom blur.

void EpisodeGraphicsController::PlayZoomBlur(float power, float blankRadius, float startDuration, float keepDuration,
                                             float endDuration) {
    // The step callback captures only the controller, so the peak values are kept in members for
    // SetZoomBlur to scale.
    zoomBlurPower = power;
    zoomBlurBlankRadius = blankRadius;
    // The old sequence must stop first, or two of them would write to the same blur setting.
    if (const Ptr<Tween> running = std::exchange(zoomBlurSequence, nullptr))
        running->Kill();
    const auto step = [this](float ratio) { SetZoomBlur(ratio); };
    // With 2 seconds up, 1 held and 2 down, the ratio is 0.25 after 1 second, 1 from second 2 to
    // 3, 0.75 at second 4 and 0 at second 5.
    zoomBlurSequence = Tweens::Sequence()
                           ->Append(Tweens::FromTo(this, 0.0f, 1.0f, startDuration, step)->SetEase(TweenEase::InQuad))
                           ->AppendInterval(keepDuration)
                           ->Append(Tweens::FromTo(this, 1.0f, 0.0f, endDuration, step)->SetEase(TweenEase::InQuad))
                           ->SetTarget(this);
}

void EpisodeGraphicsController::SetZoomBlur(float ratio) {
    const Ptr<PostProcessProfile> profile = EffectProfile();
    const Ptr<VelkZoomBlur> blur = profile ? profile->GetSetting<VelkZoomBlur>() : nullptr;
    if (!blur)
        return;
    const float power = zoomBlurPower * ratio;
    // The last step arrives with ratio 0 and so switches the blur off; a power of zero or less
    // never switches it on.
    blur->active = power > 0;
    if (!blur->active)
        return;
    // Power 0.8 and radius 0.2 at ratio 0.5 become 0.4 and 0.1.
    blur->power = power;
    blur->blankRadius = zoomBlurBlankRadius * ratio;
    Override(*blur, {"power", "blankRadius"});
}

// The sepia filter.

void EpisodeGraphicsController::EnabledSepiaFilter(float duration) {
    PlaySepia(0, 1, duration);
}

void EpisodeGraphicsController::DisabledSepiaFilter(float duration) {
    PlaySepia(1, 0, duration);
}

// A fade starts from the given value, whatever progress a killed one had reached.
void EpisodeGraphicsController::PlaySepia(float from, float to, float duration) {
    // This comes before the duration check, as a fade still running would overwrite a ratio set at
    // once.
    if (const Ptr<Tween> running = std::exchange(sepiaSequecne, nullptr))
        running->Kill();
    // Without a duration the ratio is in place at once, as a skip's completion needs it, not on the next update.
    if (duration <= 0) {
        SetSepia(to);
        return;
    }
    sepiaSequecne = Tweens::FromTo(this, from, to, duration, [this](float progress) { SetSepia(progress); })
                        ->SetEase(TweenEase::InQuad)
                        ->SetTarget(this);
}

void EpisodeGraphicsController::SetSepia(float progress) {
    const Ptr<PostProcessProfile> profile = EffectProfile();
    const Ptr<VelkSepiaFilter> sepia = profile ? profile->GetSetting<VelkSepiaFilter>() : nullptr;
    if (!sepia)
        return;
    sepia->active = true;
    sepia->progress = progress;
    Override(*sepia, {"progress"});
}

// The tween steps hold a bare pointer to this controller, so both must end with it.
void EpisodeGraphicsController::WhenDestroyed() {
    for (Ptr<Tween>* sequence : {&zoomBlurSequence, &sepiaSequecne})
        if (const Ptr<Tween> running = std::exchange(*sequence, nullptr))
            running->Kill();
}

} // namespace Velk
