/*
 * Keeps the main volumes in memory and mirrors them to the preferences, under keys made of a
 * prefix and the type's name.
 */
#include "presentation/sound/VolumePrefs.h"

#include "engine/core/storage/Preferences.h"
#include "engine/math/Math.h"

namespace Velk {
namespace {

using SoundDef::PREFS_TYPE;

constexpr PREFS_TYPE Volumes[] = {PREFS_TYPE::BGM, PREFS_TYPE::SE, PREFS_TYPE::Voice, PREFS_TYPE::Cutscene};

std::string KeyOf(PREFS_TYPE prefsType) {
    return std::string(VolumePrefs::VOLUME_KEY_PREFIX) + EnumName(prefsType);
}

} // namespace

void VolumePrefs::LoadMainVolumes() {
    // A volume that was never stored starts at full, 1.
    for (const PREFS_TYPE type : Volumes)
        m_MainVolumes.at(ToNumber(type)) = Preferences::GetFloat(KeyOf(type), 1);
}

void VolumePrefs::SaveMainVolume(PREFS_TYPE prefsType, float volume) {
    m_MainVolumes.at(ToNumber(prefsType)) = Math::Clamp01(volume);
    // Reads the volume back so that the clamped value is stored: 1.5 goes in as 1.
    Preferences::SetFloat(KeyOf(prefsType), GetMainVolume(prefsType));
}

void VolumePrefs::DeadeningSound() {
    for (const PREFS_TYPE type : Volumes)
        SaveMainVolume(type, GetMainVolume(type));
}

} // namespace Velk
