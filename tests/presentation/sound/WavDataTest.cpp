/*
 * Checks how WavData reads, writes, trims and cuts RIFF sound files, using files built in memory.
 * Small helpers nest bytes into chunks and chunks into a RIFF file, which Parse reads and Written
 * turns back into bytes for comparison. LOOPED_FILE is the shared sample: 5000 frames with two
 * loops and three cue points, from which the expected ranges, transition points and segment files
 * follow.
 */
#include "presentation/sound/library/riff/WavData.h"

#include "engine/audio/Waveform.h"
#include "engine/core/storage/Directories.h"
#include "engine/core/storage/Files.h"
#include "presentation/sound/library/music/AdaptiveMusicFactory.h"
#include "support/engine/ExpectedErrors.h"

namespace Nivora::Sound {
namespace {

using Testing::ExpectError;

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes joined;
    for (const Bytes& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

Bytes Text(std::string_view text) {
    return {text.begin(), text.end()};
}

// The integers are copied as they lie in memory, so the chunks come out little-endian, as RIFF
// needs, on a little-endian machine.
Bytes Words(std::initializer_list<int32_t> words) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(words.begin());
    return {bytes, bytes + words.size() * sizeof(int32_t)};
}

// The size field counts the data alone, without the eight bytes of id and size.
Bytes Chunk(std::string_view id, const Bytes& data) {
    return Join({Text(id), Words({static_cast<int32_t>(data.size())}), data});
}

Bytes Wave(std::initializer_list<Bytes> chunks) {
    return Chunk("RIFF", Join({Text("WAVE"), Join(chunks)}));
}

Ptr<WavData> Parse(const Bytes& file) {
    const auto wav = Make<WavData>();
    wav->Read(file);
    return wav;
}

Bytes Written(const Ptr<WavData>& wav) {
    RiffWriter writer;
    wav->riffChunk->Write(writer);
    return writer.Written();
}

/// 16-bit stereo at 44,100 Hz.
const Bytes FORMAT = Words({0x00020001, 44100, 176400, 0x00100004});
// Nine header words come first, the eighth being the loop count 2. Six words per loop follow,
// whose third and fourth are its start and end: 0 to 1000 and 1000 to 3000.
const Bytes LOOPS = Words({0, 0, 0, 60, 0, 0, 0, 2, 0, /**/ 1, 0, 0, 1000, 0, 0, /**/ 2, 0, 1000, 3000, 0, 0});
// After the count of 3 come six words per cue point: its id, its position in frames and four
// zeros.
const Bytes CUES = Words({3, /**/ 1, 1000, 0, 0, 0, 0, /**/ 2, 3000, 0, 0, 0, 0, /**/ 3, 4000, 0, 0, 0, 0});
const Bytes LOOPED_FILE =
    Wave({Chunk("fmt ", FORMAT), Chunk("cue ", CUES), Chunk("smpl", LOOPS), Chunk("data", Bytes(5000 * 4))});

TEST(WavData, WritesBackWhatItKnowsWithTrueSizes) {
    Bytes markers(650);
    std::iota(markers.begin(), markers.end(), uint8_t{0});
    // An extension of two bytes must survive. In the cases below an extension of size 0 is
    // dropped, a LIST chunk is left out and 650 marker bytes are cut to 640, with the written
    // sizes shrinking to match.
    const Bytes extendedFormat = Chunk("fmt ", Join({FORMAT, {2, 0, 7, 8}}));
    const std::pair<Bytes, Bytes> cases[] = {
        {LOOPED_FILE, LOOPED_FILE},
        {Wave({Chunk("LIST", Text("note")), Chunk("fmt ", Join({FORMAT, {0, 0}}))}), Wave({Chunk("fmt ", FORMAT)})},
        {Wave({extendedFormat}), Wave({extendedFormat})},
        {Wave({Chunk("r64m", markers)}), Wave({Chunk("r64m", {markers.begin(), markers.begin() + 640})})},
    };
    for (const auto& [file, expected] : cases)
        EXPECT_EQ(Written(Parse(file)), expected);
}

TEST(WavData, FindsTheRangesAndTransitionsOfItsLoops) {
    const Ptr<WavData> wav = Parse(LOOPED_FILE);
    // Frames are numbered 0 to 4999, so the tail ends at 4999. The cue at 4000 splits no range,
    // yet it appears among the transition points.
    EXPECT_EQ(wav->GetWaveDataRanges(), (std::vector<WavData::DataRange>{{0, 1000}, {1000, 3000}, {3000, 4999, true}}));
    EXPECT_EQ(MusicUniqueData(wav).TransitionPointSamples, (std::vector<uint32_t>{0, 1000, 3000, 4000, 4999}));
}

TEST(WavData, TrimmingACopyLeavesTheOriginalAlone) {
    const Ptr<WavData> original = Parse(LOOPED_FILE);
    const auto copy = Make<WavData>(*original);
    copy->Trim(1000, 3000);
    // The cues at 1000 and 3000 move back by the trim's start to 0 and 2000; the one at 4000 falls
    // outside and goes.
    EXPECT_EQ(copy->cueChunk->GetMarkerPoints(), (std::vector<uint32_t>{0, 2000}));
    EXPECT_EQ(copy->GetFirstLoop()->End, 2000);
    EXPECT_EQ(copy->dataChunk->Size(), 2000 * 4);
    EXPECT_EQ(Written(original), LOOPED_FILE);

    ExpectError("DataChunkのTrim[0...4294967296]に失敗");
    // 2^30 frames of 4 bytes make 4294967296 bytes, one more than the largest 32-bit number. The
    // trim is refused and the data keeps its size.
    copy->dataChunk->Trim(4, 0, 1u << 30);
    EXPECT_EQ(copy->dataChunk->Size(), 2000 * 4);
}

TEST(WavData, DamagedFilesGiveAnError) {
    constexpr int32_t HUGE_COUNT = std::numeric_limits<int32_t>::max();
    const std::pair<Bytes, std::vector<std::string>> cases[] = {
        {Chunk("RIFF", Text("AVI ")), {"読み込めないファイルタイプAVI ", "riffchunkの"}},
        {{LOOPED_FILE.begin(), LOOPED_FILE.end() - 1}, {"RIFFの読み込みに失敗", "riffchunkの"}},
        {Wave({Chunk("fmt ", FORMAT), Text("data"), Words({-8})}), {"-8 bytes"}},
        {Wave({Chunk("fmt ", FORMAT), Text("data"), Words({HUGE_COUNT})}), {"2147483647 bytes"}},
        {Wave({Chunk("fmt ", Words({1}))}), {"formatの読み込みに失敗"}},
        {Wave({Chunk("cue ", Words({HUGE_COUNT}))}), {"Cueの読み込みに失敗"}},
        {Wave({Chunk("smpl", Words({0, 0, 0, 0, 0, 0, 0, HUGE_COUNT, 0}))}), {"Loopの読み込みに失敗"}},
    };
    for (const auto& [file, errors] : cases) {
        // The errors are announced before Parse runs, since reading the file raises them.
        std::ranges::for_each(errors, ExpectError);
        EXPECT_FALSE(Parse(file)->HasSound());
    }
}

TEST(MarkerEntry, ALabelCanNameTheTempo) {
    // A number is a tempo only next to BPM, on either side; otherwise the result is 0.
    for (const auto& [label, tempo] : {std::pair{"120BPM", 120}, {"BPM90", 90}, {"fast BPM", 0}, {"120", 0}}) {
        const auto chunk = Make<MarkerChunk>();
        chunk->MarkerEntries.emplace_back().LabelText = label;
        chunk->MarkerEntries.front().SetEntryTypes();
        EXPECT_EQ(chunk->BPM(), tempo) << label;
    }
}

TEST(AdaptiveMusicFactory, CutsAFileIntoPlayableSegmentsAndBuildsTheirPlayers) {
    const std::filesystem::path folder = Directories::Data();
    Files::WriteAtomically(folder / "battle.wav", LOOPED_FILE);
    const auto segments = AdaptiveMusicFactory::CreateWavSegmentFiles(folder / "battle.wav", folder / "cut");
    ASSERT_EQ(Files::List(folder / "cut"), (std::vector<std::string>{"battle-0.wav", "battle-1.wav", "battle-2.wav"}));
    // The middle segment spans 1000 to 3000, hence 2000 frames.
    EXPECT_EQ(DecodeSoundFile(Files::ReadBytes(folder / "cut/battle-1.wav"), "").FrameCount(), 2000);

    const Handle<Transform> root = AdaptiveMusicFactory::CreateController(segments, "")->GetTransform();
    // Segment 1 is the second loop and repeats; segment 2 is the tail after it and does not.
    EXPECT_TRUE(root->Find("player-NewMusicObjects_1")->GetComponent<AudioSource>()->IsLooping());
    EXPECT_FALSE(root->Find("player-NewMusicObjects_2")->GetComponent<AudioSource>()->IsLooping());
}

} // namespace
} // namespace Nivora::Sound
