/*
 * Supplies the tuning of the town performances and the names and sound ids that go with a mount.
 * Both tuning assets come from the resources or, failing that, from the defaults in their members.
 * Names and ids are computed from enum values, so the enums and the asset names have to change
 * together.
 */
#include "ingame/map/town/TownPerformanceSettings.h"

#include "engine/content/Resources.h"
#include "engine/core/format/Format.h"
#include "engine/core/strings/Strings.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(TownArrivalSettingData::CharaVoice) {
    VELK_FIELDS(type, time, voiceId);
}
VELK_REGISTER(TownArrivalSettingData::TownTypeSetting) {
    VELK_FIELDS(townType, m_CameraCutNames, m_SkipFadeTime, m_RideOffFadeOutAt, m_RideOffFadeOutTime, m_CharaVoices);
}
VELK_REGISTER(TownArrivalSettingData) {
    VELK_FIELDS(m_CameraBlendTime, m_CameraBlendCurve, m_HomeSetting, m_FarmSetting);
}
VELK_REGISTER(TownDepartureSettingData) {
    VELK_FIELDS(m_EnableSkipTime, m_FadeStartTime);
}

namespace {

// The two bases differ by one and the step per mount type is two, so the ids interleave: type 1
// gives 9040003 for the arrival and 9040004 for the departure, type 4 gives 9040009 and 9040010.
constexpr int32_t ARRIVAL_SE_BASE = 9040001;
constexpr int32_t DEPARTURE_SE_BASE = 9040002;

template <class T>
Ptr<T> LoadOrDefault(const char* path) {
    // The fallback is a newly made object, so callers need no null test.
    if (const Ptr<T> loaded = Resources::Load<T>(path))
        return loaded;
    return Make<T>();
}

/// Only the mount types from Strike to HeavyMagic have a sound of their own.
std::optional<int32_t> SeIdOf(int32_t base, MountType mountType) {
    // The range test relies on the enumerators between Strike and HeavyMagic being contiguous.
    const int32_t type = static_cast<int32_t>(mountType);
    if (type < static_cast<int32_t>(MountType::Strike) || type > static_cast<int32_t>(MountType::HeavyMagic))
        return std::nullopt;
    return base + 2 * type;
}

} // namespace

Ptr<TownArrivalSettingData> TownArrivalSettingData::Load() {
    return LoadOrDefault<TownArrivalSettingData>(PATH);
}

Ptr<TownDepartureSettingData> TownDepartureSettingData::Load() {
    return LoadOrDefault<TownDepartureSettingData>(PATH);
}

std::string TownPerformanceClips::RiderClipName(Gender gender, MountType mountType, CharacterBodyShape bodyShape) {
    return Format("{0}_{1:D2}_{2:D2}", gender == Gender::Male ? "pm" : "pf", static_cast<int32_t>(mountType),
                  static_cast<int32_t>(bodyShape));
}

std::string TownPerformanceClips::MountClipName(MountType mountType) {
    return Format("mm_{0:D2}", static_cast<int32_t>(mountType));
}

std::string TownPerformanceClips::CameraClipName(MountType mountType, CharacterBodyShape bodyShape) {
    // The enumerator's own name goes into the clip name, so renaming a body shape changes which
    // clip is asked for.
    return Format("cam_{0:D2}_{1}", static_cast<int32_t>(mountType), Strings::ToLower(EnumName(bodyShape)));
}

std::optional<int32_t> TownPerformanceClips::ArrivalSeId(MountType mountType) {
    return SeIdOf(ARRIVAL_SE_BASE, mountType);
}

std::optional<int32_t> TownPerformanceClips::DepartureSeId(MountType mountType) {
    return SeIdOf(DEPARTURE_SE_BASE, mountType);
}

Ptr<Sound::SoundPlayback> TownPerformanceClips::PlaySE(std::optional<int32_t> soundId) {
    if (!soundId)
        return nullptr;
    return SoundManager::PlaySE(*soundId, 1, 1, false, nullptr, SoundDef::TYPE::SE, true);
}

} // namespace Velk
