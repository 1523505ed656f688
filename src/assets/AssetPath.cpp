/*
 * Builds the bundle path and asset name of sounds and voices: card 12, voice 3 gives
 * "voice/00000012/v0000003" and "v0000003".
 */
#include "assets/AssetPath.h"

#include "engine/core/format/Format.h"

namespace Velk::AssetPath {

AssetPathData Sound::NameData(std::string_view kind, int32_t soundId) {
    return {Format("sound/{0}_{1:D8}", kind, soundId), Format("{0}_{1:D8}", kind, soundId)};
}

AssetPathData Voice::NameData(int32_t cardId, int32_t voiceNo) {
    return {Format("voice/{0:D8}/v{1:D7}", cardId, voiceNo), Format("v{0:D7}", voiceNo)};
}

} // namespace Velk::AssetPath
