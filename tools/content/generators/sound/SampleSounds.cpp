// A sample for every sound effect and piece of music that the code names.

#include "assets/AssetPath.h"
#include "content/SourceFiles.h"
#include "content/generators/sound/Compositions.h"
#include "engine/core/format/Format.h"
#include "engine/core/strings/Strings.h"
#include "presentation/sound/SoundUtils.h"

namespace Velk::SampleSound {
namespace {

using ContentBuilder::SourceFiles;
using SoundDef::TYPE;

constexpr float MUSIC_VOLUME = 0.7f;
constexpr int BEATS_PER_BAR = 4;
constexpr int LAYER_COUNT = 3;

std::string BundlePath(std::string_view headName, int32_t id) {
    return "bundles/" + AssetPath::Sound::NameData(headName, id).AssetBundleName;
}

/// Adds the clip and, beside it, its sound data with the given settings.
void AddSound(SourceFiles& files, const std::string& path, int32_t id, const Waveform& clip, Json settings) {
    settings["type"] = "SoundData";
    settings["ID"] = id;
    settings["Clip"] = "./" + std::filesystem::path(path).filename().string() + ".wav";
    files.AddJson(path + ".json", settings);
    files.Add(path + ".wav", EncodeSoundFile(clip, SoundFileFormat::Wav));
}

void AddEffect(SourceFiles& files, const NamedSoundId& effect) {
    const std::string path = effect.Mark.isInternal ? "resources/" + SoundUtils::AssetPath(TYPE::SE, effect.Id)
                                                    : BundlePath(SoundUtils::AssetHeadName(TYPE::SE), effect.Id);
    AddSound(files, path, effect.Id, ComposeEffect(effect.Name, effect.Id),
             Json::Members{{"LimitNum", 4},
                           {"CullingType", "Overwrite"},
                           {"SimultaneousDelayTime", 0.03},
                           {"SimultaneousVolumeScale", 0.5}});
}

void AddTune(SourceFiles& files, const std::string& path, int32_t id, const Tune& tune) {
    const Json musicData = Json::Members{
        {"HasUniqueData", true},
        {"BeatPerMinute", tune.BeatsPerMinute},
        {"SamplePerBeat", tune.BarEnds.front() / BEATS_PER_BAR},
        {"TransitionPointsCount", tune.BarEnds.size()},
        {"TransitionPointSamples", Json::Elements(tune.BarEnds.begin(), tune.BarEnds.end())},
    };
    AddSound(files, path, id, tune.Sound, Json::Members{{"VolumeScale", MUSIC_VOLUME}, {"MusicData", musicData}});
}

void AddProgressiveTune(SourceFiles& files, const NamedSoundId& music) {
    const auto names = AssetPath::Sound::NameData(SoundDef::PROGRESSIVE_BGM_ASSET_HEAD_NAME, music.Id);
    const std::string folder = "bundles/" + names.AssetBundleName + ".bundle/";
    Json layers;
    for (int layer = 0; layer < LAYER_COUNT; ++layer) {
        const std::string name = Format("layer{0}", layer);
        AddTune(files, folder + name, music.Id, ComposeTune(music.Name, music.Id, layer));
        layers.Append("./" + name + ".json");
    }
    // The level stays below the number of thresholds, so the lowest is there only to be counted.
    files.AddJson(folder + names.AssetName + ".json", Json::Members{{"type", "CompositeSoundData"},
                                                                    {"SoundDataArray", layers},
                                                                    {"ValueArray", Json::Elements{0, 0.3, 0.6}}});
}

const ContentBuilder::ContentGenerator generator([](SourceFiles& files) {
    for (const NamedSoundId& effect : SE_ID::Entries())
        AddEffect(files, effect);
    for (const NamedSoundId& music : BGM_ID::Entries()) {
        AddTune(files, BundlePath(SoundUtils::AssetHeadName(TYPE::BGM), music.Id), music.Id,
                ComposeTune(music.Name, music.Id));
        if (Strings::Contains(music.Name, "BOSS"))
            AddProgressiveTune(files, music);
    }
});

} // namespace
} // namespace Velk::SampleSound
