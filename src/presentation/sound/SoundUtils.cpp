/*
 * Builds asset names and paths for sounds, converts between linear volume and decibels, and offers
 * two small helpers for picking from a list.
 */
#include "presentation/sound/SoundUtils.h"

#include "engine/core/format/Format.h"
#include "engine/core/random/Random.h"
#include "engine/math/Math.h"

namespace Velk {

using SoundDef::TYPE;

std::string SoundUtils::AssetHeadName(TYPE type) {
    switch (type) {
    case TYPE::BGM:
        return "bgm";
    case TYPE::Ambience:
        return "amb";
    case TYPE::SE:
    case TYPE::SystemSE:
        return "se";
    case TYPE::Voice:
        return "acv";
    default:
        return "";
    }
}

std::string SoundUtils::AssetName(TYPE type, int32_t soundId) {
    // The id is padded to eight digits, so SE with id 5 gives "se_00000005".
    return Format("{0}_{1:D8}", AssetHeadName(type), soundId);
}

std::string SoundUtils::AssetPath(TYPE type, int32_t soundId) {
    // System effects lie in the SE folder, so their type is swapped for the path.
    return Format("{0}/{1}/{2}", ASSET_ROOT_PATH, type == TYPE::SystemSE ? TYPE::SE : type, AssetName(type, soundId));
}

float SoundUtils::VolumeToDecibel(float volume) {
    // The lower clamp avoids the logarithm of 0: a volume of 0 becomes 0.0001, which gives 20 * -4
    // = -80.
    return 20 * std::log10(Math::Clamp(volume, VolumeMin, VolumeMax));
}

float SoundUtils::DecibelToVolume(float db) {
    // Not capped at VolumeMax: 20 dB gives 10.
    return std::pow(10.0f, Math::Clamp(db, DecibelMin, DecibelMax) / 20);
}

int SoundUtils::GetWhichRange(float v, std::span<const float> range) {
    if (range.empty())
        return -1;
    // For {1, 5, 10}, 5 gives 1 and 11 gives 3, which is no valid index.
    return static_cast<int>(std::ranges::find_if(range, [v](float bound) { return bound >= v; }) - range.begin());
}

bool SoundUtils::Choose(std::span<const int32_t> values, int32_t& val) {
    val = values.empty() ? 0 : values[Random::Range(0, static_cast<int>(values.size()))];
    return !values.empty();
}

} // namespace Velk
