/*
 * Plays a movie made on the spot and checks picture, sound and notices against each other. The
 * encoder draws the frame number into the picture as a shade of grey, so reading one texel tells
 * which frame is shown, and the constant tone tells whether sound is running. Preparing takes some
 * frames, so tests wait for a state or a notice before they measure time. At 20 frames a second,
 * 0.05 s is one frame.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/storage/Directories.h"
#include "engine/core/storage/Files.h"
#include "engine/render/Texture.h"
#include "engine/video/MovieEncoder.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/Sounds.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using namespace Testing;

constexpr int FRAME_COUNT = 40;
// The last frame's grey is 39 * 6 = 234, which fits a byte. Steps of 6 leave room for lossy
// encoding, as an error below 3 still rounds to the right frame.
constexpr int GREY_PER_FRAME = 6;

/// Two seconds with a tone. The top half's grey tells the frame, and the bottom half is red.
Bytes TestMovie() {
    MovieScript script{.Width = 34, .Height = 32, .FrameRate = 20, .FrameCount = FRAME_COUNT};
    script.Draw = [](int frame, std::span<uint8_t> pixels) {
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = i < pixels.size() / 2 ? frame * GREY_PER_FRAME : i % 4 == 0 ? 255 : 0;
    };
    for (int i = 0; i < 2 * script.Sound.SampleRate; ++i)
        script.Sound.Samples.push_back(Waveform::ToSample(0.5f * std::sin(static_cast<float>(i) * 0.05f)));
    return EncodeMovie(script);
}

// Whatever was recorded so far is thrown away first, so the peak covers just the given time. The
// tone's amplitude is 0.5; silence gives 0.
float PeakOver(double seconds) {
    RunFrames(2);
    Audio::StartRecording();
    Audio::TakeRecording();
    RunSeconds(seconds);
    return std::ranges::max(TakeLeftChannel());
}

class VideoPlayerTest : public testing::Test {
protected:
    // A failed assertion here leaves this helper, not the test that called it.
    void Start() {
        player->SetClip(Make<VideoClip>(TestMovie(), "test.mp4"));
        player->Play();
        ASSERT_TRUE(RunUntil([&] { return player->IsPlaying(); }));
    }

    // Row 28 of 32 is counted from the bottom and so lies in the grey top half. A grey of 60 reads
    // as 60 / 6 = frame 10.
    int FrameInTexture() const {
        return static_cast<int>(std::lround(player->GetTexture()->GetPixel(8, 28).g * 255 / GREY_PER_FRAME));
    }

    Handle<VideoPlayer> player = SceneObject::Create()->AddComponent<VideoPlayer>();
};

TEST_F(VideoPlayerTest, ShowsEveryFrameUprightWithSoundAndMayBeDestroyedByItsEndNotice) {
    // Game time stands still, yet the movie must play on at its own pace.
    Clock::SetTimeScale(0);
    std::string notices;
    int64_t framesShown = 0;
    player->onPrepared.Add([&] { notices += "prepared "; });
    player->onStarted.Add([&] { notices += "started "; });
    player->onFrameReady.Add([&](int64_t frame) {
        // The first notice is for frame 1, as frame 0 is already there when playback starts. Forty
        // frames therefore give 39 notices.
        EXPECT_EQ(frame, ++framesShown);
        EXPECT_EQ(FrameInTexture(), frame);
    });
    player->onEnded.Add([&] {
        notices += "ended";
        DestroyImmediately(player->GetSceneObject());
    });

    Start();
    const double startTime = Audio::Time();
    EXPECT_GT(player->GetTexture()->GetPixel(33, 2).r, 0.9f);
    EXPECT_GT(PeakOver(0.2), 0.25f);
    // The handle turns empty once the end listener has destroyed the player's object, from inside
    // the player's own notice.
    ASSERT_TRUE(RunUntil([&] { return !player; }));
    EXPECT_NEAR(Audio::Time() - startTime, 2, 0.05);
    EXPECT_EQ(framesShown, FRAME_COUNT - 1);
    EXPECT_EQ(notices, "prepared started ended");
}

TEST_F(VideoPlayerTest, APauseHoldsThePictureAndSilencesTheSound) {
    Start();
    RunSeconds(0.5);
    player->Pause();
    EXPECT_EQ(PeakOver(1), 0);
    EXPECT_EQ(player->Frame(), 10);
    player->Play();
    EXPECT_GT(PeakOver(0.2), 0.25f);
    // Playback goes on from frame 10, and 0.2 s adds four frames.
    EXPECT_EQ(FrameInTexture(), 14);
}

TEST_F(VideoPlayerTest, ListenersCanLoopAStretchBySeeking) {
    std::vector<int> seeks;
    player->onFrameReady.Add([&](int64_t frame) {
        // Compares with "at least", as playback may step over frame 30 itself.
        if (frame >= 30) {
            player->Pause();
            player->Seek(23);
        }
    });
    player->onSeekCompleted.Add([&] {
        // The notice must come after the target frame has reached the texture. A lap from 23 to 30
        // takes 0.35 s, so two laps after the first seek fit into 0.9 s.
        seeks.push_back(FrameInTexture());
        player->Play();
    });
    player->onEnded.Add([] { FAIL(); });
    Start();
    Audio::Step(60);
    RunSeconds(0.9);
    EXPECT_EQ(seeks, (std::vector{23, 23, 23}));
}

TEST_F(VideoPlayerTest, LoopsAMovieFromAPath) {
    const std::filesystem::path path = Directories::Data() / "movie.mp4";
    Files::WriteAtomically(path, TestMovie());
    int ends = 0;
    player->onEnded.Add([&] { ++ends; });
    player->SetPath(path);
    player->SetLoop(true);
    player->Play();
    // Each pass of a looping movie reports its end, and by then the texture already shows the
    // first frame again.
    ASSERT_TRUE(RunUntil([&] { return ends == 2; }));
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(FrameInTexture(), 0);
}

TEST_F(VideoPlayerTest, ADamagedMovieIsAnErrorThatNamesIt) {
    Bytes cut = TestMovie();
    cut.resize(cut.size() / 2);
    // Damaged data is refused when the clip is made, whereas a missing path is reported later,
    // through the failure notice and the log.
    EXPECT_THAT([&] { Make<VideoClip>(cut, "cut.mp4"); },
                testing::ThrowsMessage<FormatException>(testing::HasSubstr("cut.mp4")));

    bool hasFailed = false;
    player->onFailed.Add([&](const Error&) { hasFailed = true; });
    player->SetPath("/no/such.mp4");
    ExpectError("/no/such.mp4");
    player->Play();
    EXPECT_TRUE(RunUntil([&] { return hasFailed; }));
    EXPECT_FALSE(player->IsPlaying());
}

} // namespace
} // namespace Engine
