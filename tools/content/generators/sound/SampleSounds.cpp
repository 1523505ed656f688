// A sample for every sound effect and piece of music that the code names, the commentator's lines and the mount
// monsters' birth cries.

#include "assets/AssetPath.h"
#include "content/SourceFiles.h"
#include "content/generators/sound/Compositions.h"
#include "engine/core/format/Format.h"
#include "engine/core/strings/Strings.h"
#include "outgame/breeding/hatching/HatchingBirth.h"
#include "outgame/breeding/hatching/UnidentifiedCommentVoiceController.h"
#include "outgame/breeding/missions/BreederRankScenes.h"
#include "outgame/quests/freewalk/FreeWalkRandomReleaseVoiceController.h"
#include "outgame/quests/rank/RankQuestStampScene.h"
#include "outgame/shops/CharacterShopCutScene.h"
#include "presentation/sound/MountMonsterVoice.h"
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

/// Adds the clip and, beside it, its sound data of that type with the given settings.
void AddSound(SourceFiles& files, const std::string& path, int32_t id, const Waveform& clip, Json settings,
              const char* type = "SoundData") {
    settings["type"] = type;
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

/// The commentator's lines for newly met monsters, one set for each rarity, and those for a hatched monster met before.
void AddCommentatorVoices(SourceFiles& files) {
    using Voices = UnidentifiedCommentVoiceController;
    std::set<int32_t> lines(HatchingBirth::ALREADY_OUT_VOICE_IDS.begin(), HatchingBirth::ALREADY_OUT_VOICE_IDS.end());
    for (const Rarity rarity : EnumValues<Rarity>()) {
        const std::span<const int32_t> ofRarity = Voices::GetIdArray(rarity);
        lines.insert(ofRarity.begin(), ofRarity.end());
    }
    for (const int32_t line : lines) {
        const auto path = AssetPath::Voice::NameData(Voices::COMMENTATOR_ID, line);
        AddSound(files, "bundles/" + path.AssetBundleName, line, ComposeEffect("COMMENTATOR_LINE", line),
                 Json::Members{}, "VoiceData");
    }
}

/// The guide's lines over free-walk places and quests just opened.
void AddFreeWalkReleaseVoices(SourceFiles& files) {
    using Voices = FreeWalkRandomReleaseVoiceController;
    for (const int32_t line : Voices::FreeWalkRnadomVoice) {
        const auto path = AssetPath::Voice::NameData(Voices::VOICE_CHARACTER_ID, line);
        AddSound(files, "bundles/" + path.AssetBundleName, line, ComposeEffect("FREE_WALK_RELEASE_LINE", line),
                 Json::Members{}, "VoiceData");
    }
}

/// The line that greets a breeder class reached.
void AddBreederRankUpVoice(SourceFiles& files) {
    const auto path = AssetPath::Voice::NameData(BreederRankUpScene::VOICE_CHARACTER_ID, BreederRankUpScene::VOICE_NO);
    AddSound(files, "bundles/" + path.AssetBundleName, BreederRankUpScene::VOICE_NO,
             ComposeEffect("BREEDER_RANK_UP_LINE", BreederRankUpScene::VOICE_NO), Json::Members{}, "VoiceData");
}

/// The guide's lines over the rank quest stamp card: a first stamp, one more, the full card.
void AddRankQuestStampVoices(SourceFiles& files) {
    using Card = RankQuestStampScene;
    for (const int32_t line : {Card::FIRSTSTAMP_VOICE_NO, Card::GATHERING_VOICE_NO, Card::COMPLETESTAMP_VOICE_NO}) {
        const auto path = AssetPath::Voice::NameData(Card::VOICE_CHARACTER_ID, line);
        AddSound(files, "bundles/" + path.AssetBundleName, line, ComposeEffect("RANK_QUEST_STAMP_LINE", line),
                 Json::Members{}, "VoiceData");
    }
}

/// The line that each sample character (content/server/master/characters.json) says as it arrives in the character
/// shop's cut scene.
void AddScoutArrivalVoices(SourceFiles& files) {
    constexpr int32_t CHARACTERS[] = {1001, 1002, 1003, 1004, 1005, 2001, 2002,
                                      2003, 2004, 2005, 3001, 3002, 3003, 3004};
    for (const int32_t character : CHARACTERS) {
        const auto path = AssetPath::Voice::NameData(character, CharacterShopCutScene::VOICE_NUMBER);
        AddSound(files, "bundles/" + path.AssetBundleName, CharacterShopCutScene::VOICE_NUMBER,
                 ComposeEffect("SCOUT_ARRIVAL_LINE", character), Json::Members{}, "VoiceData");
    }
}

/// The cry of a newly born mount monster of each voice family.
void AddBirthCries(SourceFiles& files) {
    for (const MonsterVoiceCategory category : EnumValues<MonsterVoiceCategory>()) {
        const int32_t id = MountMonsterVoiceExtensions::GetVoiceId(MountMonsterVoice::Type::Birth, category);
        if (id != 0)
            AddEffect(files, NamedSoundId{"MONSTER_BIRTH_CRY", id, {}});
    }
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
    AddCommentatorVoices(files);
    AddFreeWalkReleaseVoices(files);
    AddBirthCries(files);
    AddBreederRankUpVoice(files);
    AddRankQuestStampVoices(files);
    AddScoutArrivalVoices(files);
});

} // namespace
} // namespace Velk::SampleSound
