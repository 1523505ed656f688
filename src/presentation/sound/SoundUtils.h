#pragma once

#include "presentation/sound/SoundDef.h"

namespace Velk::SoundUtils {

inline constexpr std::string_view ASSET_ROOT_PATH = "Sound";
inline constexpr float DecibelMin = -80;
inline constexpr float DecibelMax = 20;
inline constexpr float DecibelRange = DecibelMax - DecibelMin;
inline constexpr float VolumeMin = 0.0001f;
inline constexpr float VolumeMax = 1;

/// "se"; empty for a category that has no assets of its own.
std::string AssetHeadName(SoundDef::TYPE type);
/// "se_01000001".
std::string AssetName(SoundDef::TYPE type, int32_t soundId);
/// In the built-in resources: "Sound/SE/se_90000001".
std::string AssetPath(SoundDef::TYPE type, int32_t soundId);

/// From -80 to 0.
float VolumeToDecibel(float volume);
float DecibelToVolume(float db);

/// The index of the first element that is at least `v`; the size when there is none, and -1 for an empty range.
int GetWhichRange(float v, std::span<const float> range);
/// Picks one at random. With none to pick from, sets 0 and returns false.
bool Choose(std::span<const int32_t> values, int32_t& val);

} // namespace Velk::SoundUtils
