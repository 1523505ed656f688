#pragma once

#include "presentation/sound/SoundDef.h"

namespace Velk {

/// The player's volumes, each from 0 to 1, kept in the preferences.
class VolumePrefs {
public:
    static constexpr std::string_view VOLUME_KEY_PREFIX = "Volume";

    void LoadMainVolumes();
    float GetMainVolume(SoundDef::PREFS_TYPE prefsType) const { return m_MainVolumes.at(ToNumber(prefsType)); }
    /// Leaves it to the preferences when they reach the disk.
    void SaveMainVolume(SoundDef::PREFS_TYPE prefsType, float volume);
    /// Stores all the volumes again.
    void DeadeningSound();

private:
    std::array<float, ToNumber(SoundDef::PREFS_TYPE::Num)> m_MainVolumes{1, 1, 1, 1};
};

} // namespace Velk
