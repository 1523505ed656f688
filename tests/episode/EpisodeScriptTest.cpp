#include "engine/content/JsonSerializer.h"
#include "engine/core/Error.h"
#include "engine/core/storage/Files.h"
#include "episode/EpisodeAssetName.h"
#include "episode/EpisodeCommandBase.h"
#include "episode/commands/CastEntryCommands.h"
#include "episode/commands/CastExitCommands.h"
#include "episode/commands/FlowEpisodeCommands.h"
#include "episode/commands/MessageCommands.h"
#include "episode/commands/PresentationCommands.h"
#include "episode/script/EpisodeScriptSource.h"
#include "episode/script/EpisodeScriptUnpacker.h"
#include "framework/scenario/Packer.h"
#include "net/store/SaveData.h"

#include <set>

namespace Velk {
namespace {

std::vector<std::filesystem::path> Sources() {
    std::vector<std::filesystem::path> found;
    for (const std::string& file : Files::List("content/episodes"))
        found.push_back(std::filesystem::path("content/episodes") / file);
    return found;
}

Json AsJson(const EpisodeCommands& commands) {
    Json all = Json::Elements{};
    for (const Ptr<EpisodeCommandBase>& command : commands)
        all.Append(command ? ToJson(*command) : Json());
    return all;
}

// Each sample as the content builder packs it: read back, it is the same commands, and packed again, the same bytes.
TEST(EpisodeScriptTest, EverySampleSourcePacksAndReadsBackToTheSameCommandsAndBytes) {
    const std::vector<std::filesystem::path> sources = Sources();
    ASSERT_GE(sources.size(), 5u);
    for (const std::filesystem::path& path : sources) {
        const std::string source = Files::ReadText(path);
        for (const char* language : {"en", "ja"}) {
            const EpisodeCommands written = EpisodeScriptSource::Read(source, language);
            const Bytes script = EpisodeScriptSource::Pack(written);
            const EpisodeCommands read = EpisodeScriptUnpacker::Read(script);
            EXPECT_EQ(AsJson(read).ToString(), AsJson(written).ToString()) << path << " " << language;
            EXPECT_EQ(EpisodeScriptSource::Pack(read), script) << path << " " << language;
            ASSERT_FALSE(read.empty()) << path;
            EXPECT_TRUE(read.front().As<EpisodeTypeEpisodeCommand>()) << path << " begins with the header";
        }
    }
}

// The episodes that play on a quest's field or in town have no one of their own to speak: their speakers are stood
// there before the stage fades in, and each balloon's tail finds the one who speaks it.
void ExpectSpeakersStandBeforeTheFadeIn(const char* path, int balloonCount, std::size_t castCount) {
    SCOPED_TRACE(path);
    const EpisodeCommands commands = EpisodeScriptSource::Read(Files::ReadText(path), "en");
    std::set<std::pair<int32_t, int32_t>> cast;
    bool fadedIn = false;
    int balloons = 0;
    for (const Ptr<EpisodeCommandBase>& command : commands) {
        if (const auto entry = command.As<EnterAvaterPresetEpisodeCommand>()) {
            EXPECT_FALSE(fadedIn) << "character " << entry->CharaId << " walks on after the fade-in";
            cast.emplace(entry->CharaId, entry->UniqueCharacterId);
        } else if (const auto fade = command.As<SceneFadeEpisodeCommand>()) {
            fadedIn = fadedIn || fade->Type == Episode::SceneFadeType::FadeIn;
        } else if (const auto balloon = command.As<Message3dEpisodeCommand>()) {
            ++balloons;
            EXPECT_TRUE(balloon->IsAutoBalloonPointType && balloon->VoiceCharaId >= 1) << balloon->Message;
            EXPECT_TRUE(cast.contains({balloon->BalloonPointCharaId, balloon->UniqueId}))
                << balloon->Message << " points at character " << balloon->BalloonPointCharaId << ", not on stage";
        }
    }
    EXPECT_TRUE(fadedIn);
    EXPECT_EQ(balloons, balloonCount);
    EXPECT_EQ(cast.size(), castCount);
}

TEST(EpisodeScriptTest, TheFieldsEpisodesStandTheirSpeakersBeforeTheFadeIn) {
    ExpectSpeakersStandBeforeTheFadeIn("content/episodes/1_001_001_001.json", 2, 2);
    ExpectSpeakersStandBeforeTheFadeIn("content/episodes/1_001_001_003.json", 1, 1);
    ExpectSpeakersStandBeforeTheFadeIn("content/episodes/1_001_002_001.json", 1, 1);
    ExpectSpeakersStandBeforeTheFadeIn("content/episodes/1_001_003_001.json", 1, 2);
    ExpectSpeakersStandBeforeTheFadeIn("content/episodes/4_000_001_007.json", 2, 2);
    ExpectSpeakersStandBeforeTheFadeIn("content/episodes/4_000_001_008.json", 1, 1);
    ExpectSpeakersStandBeforeTheFadeIn("content/episodes/4_900_001_006.json", 2, 1);
}

// Speakers that the sample has no figure for yet: their balloons are spoken from beside the frame, with a fixed tail,
// until a model stands them on stage. Each is named by episode and by the speaker's name.
const std::set<std::pair<std::string, std::string>> SPEAKERS_WITHOUT_A_FIGURE{};

// In every sample, a balloon is spoken by someone on stage: a tail that finds its speaker finds one who has walked on
// and not yet left, and a fixed tail points at a stage that someone stands on. A speaker with no figure yet is named
// above, so that a new episode speaking to an empty stage fails here rather than showing a tail that points at the
// field.
TEST(EpisodeScriptTest, EverySamplesBalloonsAreSpokenBySomeoneOnStage) {
    std::set<std::pair<std::string, std::string>> unfigured;
    for (const std::filesystem::path& path : Sources()) {
        SCOPED_TRACE(path.string());
        const std::string episode = path.stem().string();
        const EpisodeCommands commands = EpisodeScriptSource::Read(Files::ReadText(path), "en");
        std::set<std::pair<int32_t, int32_t>> cast;
        for (const Ptr<EpisodeCommandBase>& command : commands) {
            if (const auto entry = command.As<EnterAvaterPresetEpisodeCommand>()) {
                cast.emplace(entry->CharaId, entry->UniqueCharacterId);
            } else if (const auto exit = command.As<ExitAvaterEpisodeCommand>()) {
                cast.erase({exit->CharaId, exit->UniqueCharacterId});
            } else if (const auto balloon = command.As<Message3dEpisodeCommand>()) {
                if (SPEAKERS_WITHOUT_A_FIGURE.contains({episode, balloon->Name})) {
                    EXPECT_FALSE(balloon->IsAutoBalloonPointType) << balloon->Name << " has a figure now";
                    unfigured.emplace(episode, balloon->Name);
                } else if (balloon->IsAutoBalloonPointType) {
                    EXPECT_TRUE(cast.contains({balloon->BalloonPointCharaId, balloon->UniqueId}))
                        << balloon->Message << " points at character " << balloon->BalloonPointCharaId
                        << ", not on stage";
                } else {
                    EXPECT_FALSE(cast.empty())
                        << balloon->Name << " speaks \"" << balloon->Message << "\" to an empty stage";
                }
            }
        }
    }
    // A speaker named above whose episode no longer has it is taken off the list.
    EXPECT_EQ(unfigured, SPEAKERS_WITHOUT_A_FIGURE);
}

TEST(EpisodeScriptTest, ASourceTakesTheTextsOfTheLanguagePacked) {
    const std::string source = R"({"commands": [{"type": "SummaryEpisodeCommand",
        "Message": {"en": "The road north", "ja": "北への道"}}]})";
    EXPECT_EQ(EpisodeScriptSource::Read(source, "en").front().As<SummaryEpisodeCommand>()->Message, "The road north");
    EXPECT_EQ(EpisodeScriptSource::Read(source, "ja").front().As<SummaryEpisodeCommand>()->Message, "北への道");
    EXPECT_THROW(EpisodeScriptSource::Read(R"({"steps": []})", "en"), FormatException);
}

TEST(EpisodeScriptTest, TheSchemaListsEveryRegisteredCommandWithItsFields) {
    const Scenario::Schema schema = EpisodeScriptSource::Schema();
    const Scenario::TypeDef* wait = schema.TryGetTypeFromFullName("Velk.WaitEpisodeCommand");
    ASSERT_TRUE(wait);
    ASSERT_EQ(wait->Fields.size(), 1u);
    EXPECT_EQ(wait->Fields[0].FullName, "Time");
    const Scenario::TypeDef* header = schema.TryGetTypeFromFullName("Velk.EpisodeTypeEpisodeCommand");
    ASSERT_TRUE(header);
    EXPECT_EQ(header->Fields.size(), 7u);
}

// A script holds what the reader's registry does not know as none, where the player skips it.
TEST(EpisodeScriptTest, ACommandOfAnUnknownClassReadsAsNone) {
    EpisodeCommands commands = EpisodeScriptSource::Read(
        R"({"commands": [{"type": "EpisodeTypeEpisodeCommand"}, {"type": "WaitEpisodeCommand", "Time": 2}]})", "en");
    Bytes script = EpisodeScriptSource::Pack(commands);
    // Renames the wait's class in the string table, which holds it once, to one that no class has.
    const std::string from = "Velk.WaitEpisodeCommand";
    const std::string to = "Velk.WaitEpisodeCommane";
    const auto at = std::search(script.begin(), script.end(), from.begin(), from.end());
    ASSERT_NE(at, script.end());
    std::copy(to.begin(), to.end(), at);
    const EpisodeCommands read = EpisodeScriptUnpacker::Read(script);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_TRUE(read[0]);
    EXPECT_FALSE(read[1]);
}

TEST(EpisodeScriptTest, AnEpisodesNameSplitsIntoItsFourParts) {
    const EpisodeAssetName name("1_2_3_4");
    EXPECT_EQ(name.AttributeType(), EpisodeAttributeType::Main);
    EXPECT_EQ(name.Attribute(), "1");
    EXPECT_EQ(name.Part(), "2");
    EXPECT_EQ(name.Chapter(), "3");
    EXPECT_EQ(name.Story(), "4");
    EXPECT_EQ(name.FullName(), "1_2_3_4");
    EXPECT_EQ(EpisodeAssetName(EpisodeAttributeType::Main, 2, 3, 4).FullName(), "1_2_3_4");
    for (const char* broken : {"1_2_3", "1_2_3_4_5", "a_2_3_4", "_2_3_4", "ep_boss"})
        EXPECT_THROW(EpisodeAssetName{broken}, FormatException) << broken;
}

// The English script lies under "-en" names, except a field view's and a boss cut-in's, which serve every language.
TEST(EpisodeScriptTest, TheScriptsBundleFollowsTheSavedLanguageUnlessTheEpisodeServesAll) {
    struct Case {
        const char* name;
        int language;
        const char* bundle;
        const char* asset;
    };
    const Case cases[] = {
        {"1_001_002_003", 1, "episode/scenario/1_001_002_003-en", "1_001_002_003-en"},
        {"1_001_002_003", 0, "episode/scenario/1_001_002_003", "1_001_002_003"},
        {"9_001_002_003", 1, "episode/scenario/9_001_002_003", "9_001_002_003"},
        {"6_001_002_003", 1, "episode/scenario/6_001_002_003", "6_001_002_003"},
    };
    for (const Case& each : cases) {
        SaveData::SetInt(SaveData::Key::Language, {}, each.language);
        const EpisodeScriptUnpacker unpacker{EpisodeAssetName(each.name)};
        EXPECT_EQ(unpacker.PathData().AssetBundleName, each.bundle) << each.name << " " << each.language;
        EXPECT_EQ(unpacker.PathData().AssetName, each.asset) << each.name << " " << each.language;
    }
}

} // namespace
} // namespace Velk
