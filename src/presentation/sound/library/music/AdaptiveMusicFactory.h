#pragma once

#include "presentation/sound/library/music/AdaptiveMusicController.h"
#include "presentation/sound/library/music/MusicUniqueData.h"
#include "presentation/sound/library/riff/WavData.h"

/// For authoring tools: cuts a looped WAV file into segments and builds the objects that play them.
namespace Nivora::Sound::AdaptiveMusicFactory {

Ptr<WavData> LoadWavData(const std::string& path);
/// The file-name part of the path.
std::string GetReplacedFileName(const std::string& path);
/// Saves one segment for each loop and one for the outro: battle.wav gives battle-0.wav, battle-1.wav and so on.
std::vector<Ptr<WavData>> CreateWavSegmentFiles(const std::string& path, const std::string& dstDir);
/// The players come without clips.
Handle<AdaptiveMusicController> CreateController(std::span<const Ptr<WavData>> wavDataArray,
                                                 const std::string& objectName);
/// None, with an error logged, for a file that is no WAV.
std::optional<MusicUniqueData> GetMusicUniqueData(const std::string& path);

} // namespace Nivora::Sound::AdaptiveMusicFactory
