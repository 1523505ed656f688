/*
 * Holds one set of fog, main light, lens flare and following effect settings, and mixes two such
 * sets into in-between values. Flares fade through their own brightness, so the authored
 * brightnesses have to be saved before the first fade writes to them; the fades then scale from
 * that saved copy. Numeric values are blended without touching either set, and the result can be
 * handed back as plain values or placed in a newly created component.
 */
#include "ingame/map/MapSettingFadeParam.h"

#include "engine/scene/Transform.h"
#include "ingame/map/MapFollowingEffectController.h"
#include "presentation/graphics/VelkLensFlare.h"

namespace Velk {

// The saved brightnesses and the active state of the follow effects are left out, since both are
// filled in at run time.
VELK_REGISTER(MapSettingFadeParam) {
    VELK_FIELDS(m_profile, m_heightRangeToTop, m_heightDepthRangeToTop, m_heightFogColorToTop, m_heightRangeToBottom,
                m_heightDepthRangeToBottom, m_heightFogColorToBottom, m_fogColor, m_fogRange, m_lensFlares,
                m_DirectionalLightRotation, m_IsLightFollowTransformRotation, m_DirectionalLightColor,
                m_DirectionalLightIntensity, m_DirectionalLightShadowStrength, m_FollowEffects);
}

// With the follow flag set, the stored rotation is an offset applied on top of the object's own
// rotation, so turning the object turns the light. Otherwise the stored rotation is used as it is.
Quaternion MapSettingFadeParam::DirectionalLightRotation() const {
    return m_IsLightFollowTransformRotation ? GetTransform()->Rotation() * m_DirectionalLightRotation
                                            : m_DirectionalLightRotation;
}

// Calling this again in the middle of a fade would save the faded brightnesses as the full ones.
void MapSettingFadeParam::Initialize() {
    SaveBrightnesses();
    SetActiveLensFlares(false, nullptr);
}

void MapSettingFadeParam::SaveBrightnesses() {
    // Keeps one entry for each flare slot, so that both lists share an index; an empty slot stays
    // at 0.
    m_LensFlareBrightnesses.assign(m_lensFlares.size(), 0);
    for (std::size_t index = 0; index < m_lensFlares.size(); ++index) {
        if (m_lensFlares[index])
            m_LensFlareBrightnesses[index] = m_lensFlares[index]->brightness;
    }
}

// Flares that are also in keepFlares are left as they are, so a flare shared by two sets need not
// be switched off and on between them. A null list keeps none back.
void MapSettingFadeParam::SetActiveLensFlares(bool isEnable, const std::vector<Handle<VelkLensFlare>>* keepFlares) {
    for (const Handle<VelkLensFlare>& flare : m_lensFlares) {
        if (flare && !HasSameFlare(flare, keepFlares))
            flare->SetEnabled(isEnable);
    }
}

void MapSettingFadeParam::SetActiveFollowEffects(bool isActive) {
    m_IsActiveFollowEffects = isActive;
    for (const Handle<MapFollowingEffectController>& effect : m_FollowEffects) {
        if (effect)
            effect->SetActive(isActive);
    }
}

// The follow flag, the follow effects and the saved brightnesses are not part of the values and
// stay unchanged.
void MapSettingFadeParam::SetValues(const Values& values) {
    m_profile = values.profile;
    m_heightRangeToTop = values.heightRangeToTop;
    m_heightDepthRangeToTop = values.heightDepthRangeToTop;
    m_heightFogColorToTop = values.heightFogColorToTop;
    m_heightRangeToBottom = values.heightRangeToBottom;
    m_heightDepthRangeToBottom = values.heightDepthRangeToBottom;
    m_heightFogColorToBottom = values.heightFogColorToBottom;
    m_fogColor = values.fogColor;
    m_fogRange = values.fogRange;
    m_lensFlares = values.lensFlares;
    m_DirectionalLightRotation = values.lightRotation;
    m_DirectionalLightColor = values.lightColor;
    m_DirectionalLightIntensity = values.lightIntensity;
    m_DirectionalLightShadowStrength = values.lightShadowStrength;
}

// The light rotation is taken with the other object's own rotation already worked in, because the
// follow flag is not copied along with it.
void MapSettingFadeParam::SetValues(const MapSettingFadeParam& other) {
    SetValues(Values{other.m_profile, other.m_heightRangeToTop, other.m_heightDepthRangeToTop,
                     other.m_heightFogColorToTop, other.m_heightRangeToBottom, other.m_heightDepthRangeToBottom,
                     other.m_heightFogColorToBottom, other.m_fogColor, other.m_fogRange, other.m_lensFlares,
                     other.DirectionalLightRotation(), other.m_DirectionalLightColor, other.m_DirectionalLightIntensity,
                     other.m_DirectionalLightShadowStrength});
}

bool MapSettingFadeParam::HasSameFlare(const Handle<VelkLensFlare>& flare,
                                       const std::vector<Handle<VelkLensFlare>>* flares) {
    return flares && std::ranges::find(*flares, flare) != flares->end();
}

// Works on the flares of param. Each result comes from the saved brightness, not the current one,
// so repeated calls during a fade do not add up. With a saved brightness of 2 and t at 0.25,
// fading out gives 1.5 and fading in gives 0.5.
void MapSettingFadeParam::LerpLensFlares(float t, const MapSettingFadeParam& param, bool isFadeOut,
                                         const std::vector<Handle<VelkLensFlare>>* keepFlares) {
    const float clamped = Math::Clamp01(t);
    for (std::size_t index = 0; index < param.m_lensFlares.size(); ++index) {
        const Handle<VelkLensFlare>& flare = param.m_lensFlares[index];
        // A flare without a saved brightness has nothing to scale from, so it keeps its current
        // one.
        if (!flare || HasSameFlare(flare, keepFlares) || index >= param.m_LensFlareBrightnesses.size())
            continue;
        const float saved = param.m_LensFlareBrightnesses[index];
        flare->brightness = isFadeOut ? Math::Lerp(saved, 0.0f, clamped) : Math::Lerp(0.0f, saved, clamped);
    }
}

// The profile and the flare list cannot be interpolated and are left at their defaults for the
// caller to fill in. Fog ranges of 10 to 50 and 30 to 150 meet at 20 to 100 when t is 0.5.
MapSettingFadeParam::Values MapSettingFadeParam::Blend(const MapSettingFadeParam& begin, const MapSettingFadeParam& end,
                                                       float t) {
    Values values;
    values.heightRangeToTop = Vector2::Lerp(begin.m_heightRangeToTop, end.m_heightRangeToTop, t);
    values.heightDepthRangeToTop = Vector2::Lerp(begin.m_heightDepthRangeToTop, end.m_heightDepthRangeToTop, t);
    values.heightFogColorToTop = Color::Lerp(begin.m_heightFogColorToTop, end.m_heightFogColorToTop, t);
    values.heightRangeToBottom = Vector2::Lerp(begin.m_heightRangeToBottom, end.m_heightRangeToBottom, t);
    values.heightDepthRangeToBottom =
        Vector2::Lerp(begin.m_heightDepthRangeToBottom, end.m_heightDepthRangeToBottom, t);
    values.heightFogColorToBottom = Color::Lerp(begin.m_heightFogColorToBottom, end.m_heightFogColorToBottom, t);
    values.fogColor = Color::Lerp(begin.m_fogColor, end.m_fogColor, t);
    values.fogRange = Vector2::Lerp(begin.m_fogRange, end.m_fogRange, t);
    // Both rotations are resolved first, so a set that follows its object blends correctly with
    // one that does not.
    values.lightRotation = Quaternion::Slerp(begin.DirectionalLightRotation(), end.DirectionalLightRotation(), t);
    values.lightColor = Color::Lerp(begin.m_DirectionalLightColor, end.m_DirectionalLightColor, t);
    values.lightIntensity = Math::Lerp(begin.m_DirectionalLightIntensity, end.m_DirectionalLightIntensity, t);
    values.lightShadowStrength =
        Math::Lerp(begin.m_DirectionalLightShadowStrength, end.m_DirectionalLightShadowStrength, t);
    return values;
}

// Changes the brightness of the flares in both sets as well as building the mixed one. Every call
// creates another scene object, which is not destroyed here.
Handle<MapSettingFadeParam> MapSettingFadeParam::Lerp(MapSettingFadeParam& begin, MapSettingFadeParam& end, float t) {
    LerpLensFlares(t, begin, true, nullptr);
    LerpLensFlares(t, end, false, nullptr);
    Values values = Blend(begin, end, t);
    // The two parts that Blend leaves out: the profile stays with the set being left, while the
    // flares are those of the set being entered.
    values.profile = begin.m_profile;
    values.lensFlares = end.m_lensFlares;
    const Handle<MapSettingFadeParam> middle =
        SceneObject::Create("MiddleFadeParam")->AddComponent<MapSettingFadeParam>();
    middle->SetValues(values);
    return middle;
}

} // namespace Velk
