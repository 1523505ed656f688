/*
 * Cuts a WAV file into segment files and builds a controller with one player for each segment.
 * CreateWavSegmentFiles loads, trims and saves the pieces; its result is meant to go on to
 * CreateController, which reads the save path, switch points and loop flag from each piece.
 * GetMusicUniqueData stands apart and only extracts the music data of a single file.
 */
#include "presentation/sound/library/music/AdaptiveMusicFactory.h"

#include "engine/core/Log.h"

#include <filesystem>

namespace Nivora::Sound::AdaptiveMusicFactory {
namespace {

std::vector<Ptr<WavData>> CreateWavSegments(const WavData& wavData) {
    std::vector<Ptr<WavData>> segments;
    // A file without sound gives an empty list, so nothing is saved for it.
    if (!wavData.HasSound())
        return segments;
    for (const WavData::DataRange& range : wavData.GetWaveDataRanges()) {
        // Each segment begins as a full copy of the source and is then trimmed, so the source
        // keeps its data for the next range.
        segments.push_back(Make<WavData>(wavData));
        segments.back()->Trim(range.Start, range.End);
    }
    return segments;
}

void SaveWavSegments(std::span<const Ptr<WavData>> wavDataList, const std::filesystem::path& dstDir,
                     const std::filesystem::path& srcFileName) {
    for (size_t i = 0; i < wavDataList.size(); ++i) {
        const std::string name = srcFileName.stem().string() + "-" + std::to_string(i);
        // The new path must be set before saving. It also stays with the segment, where
        // CreateSegmentPlayer picks it up.
        wavDataList[i]->SetSavePath(dstDir / (name + srcFileName.extension().string()));
        wavDataList[i]->Save();
    }
}

Handle<AdaptiveMusicController> CreateRootController(const std::string& objectName) {
    return SceneObject::Create(objectName)->AddComponent<AdaptiveMusicController>();
}

Handle<AdaptiveMusicPlayer> CreateSegmentPlayer(const WavData& wavData, const std::string& objectName) {
    const auto player = SceneObject::Create("player-" + objectName)->AddComponent<AdaptiveMusicPlayer>();
    // The player gets the path of the segment file, not its samples, so the segments should have
    // been given their save paths before this.
    player->SetParameter({wavData.SaveFilePath(), wavData.GetTransitionSample()});
    // Only a segment that has a loop of its own repeats; one without plays through once.
    player->SetupAudioSource(wavData.HasLoop());
    return player;
}

} // namespace

Ptr<WavData> LoadWavData(const std::string& path) {
    const Ptr<WavData> wavData = Make<WavData>();
    wavData->Load(path);
    return wavData;
}

std::string GetReplacedFileName(const std::string& path) {
    return std::filesystem::path(path).filename();
}

std::vector<Ptr<WavData>> CreateWavSegmentFiles(const std::string& path, const std::string& dstDir) {
    const std::vector<Ptr<WavData>> segments = CreateWavSegments(*LoadWavData(path));
    SaveWavSegments(segments, dstDir, GetReplacedFileName(path));
    return segments;
}

Handle<AdaptiveMusicController> CreateController(std::span<const Ptr<WavData>> wavDataArray,
                                                 const std::string& objectName) {
    // Only the file-name part goes into the names of the players: "music/battle.wav" gives
    // "player-battle.wav_0" for the first.
    const std::string name = GetReplacedFileName(objectName.empty() ? "NewMusicObjects" : objectName);
    const Handle<AdaptiveMusicController> controller = CreateRootController(objectName);
    for (size_t i = 0; i < wavDataArray.size(); ++i) {
        const Handle<AdaptiveMusicPlayer> player =
            CreateSegmentPlayer(*wavDataArray[i], name + "_" + std::to_string(i));
        player->GetTransform()->SetParent(controller->GetTransform());
        // The order of adding is the order of the levels: the controller finds a segment by its
        // index.
        controller->AddPlayer(player);
    }
    // Has to follow the loop, because the number of thresholds depends on the number of players
    // added.
    controller->SetDefaultProgress();
    return controller;
}

std::optional<MusicUniqueData> GetMusicUniqueData(const std::string& path) {
    const Ptr<WavData> wavData = LoadWavData(path);
    // Whether the file could be used shows only after loading, by whether it holds sound.
    if (wavData->HasSound())
        return MusicUniqueData(wavData);
    EngineLog::Error(path + "のClip読み込みに失敗しました.(Wavですか)");
    return std::nullopt;
}

} // namespace Nivora::Sound::AdaptiveMusicFactory
