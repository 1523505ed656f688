/*
 * Drives the mixer sample by sample, playing both of its sides: the one that starts, sets and
 * stops voices, and the one that mixes. Changes cross over with `Commit`, are heard in `Mix`, and
 * the resulting positions and finished voices come back with `Poll`. Most tests do this in a fixed
 * order on one thread; the later ones vary the order, and the last mixes on a real second thread.
 */
#include "engine/audio/VoiceMixer.h"

#include <gtest/gtest.h>
#include <thread>

namespace Engine {
namespace {

// The default rate is the mixer's own, so one sample lasts exactly one frame unless a test asks
// for resampling.
std::shared_ptr<const Waveform> Mono(std::vector<int16_t> samples, int sampleRate = VoiceMixer::SAMPLE_RATE) {
    return std::make_shared<Waveform>(Waveform{.Samples = std::move(samples), .SampleRate = sampleRate});
}

class VoiceMixerTest : public testing::Test {
protected:
    /// The left channel of the next frames, on the scale of the samples.
    std::vector<int> Hear(int frames) {
        mixer.Commit();
        return Listen(frames);
    }

    /// As `Hear`, without committing first.
    std::vector<int> Listen(int frames) {
        std::vector<float> output(frames * VoiceMixer::CHANNELS);
        mixer.Mix(output);
        mixer.Poll();
        std::vector<int> left;
        // Samples of the channels alternate in the output, so this step picks out the left one.
        for (size_t i = 0; i < output.size(); i += VoiceMixer::CHANNELS)
            left.push_back(static_cast<int>(std::lround(output[i] * Waveform::FULL_SCALE)));
        return left;
    }

    VoiceMixer mixer;
};

TEST_F(VoiceMixerTest, OneVoiceEndsAndAnotherStartsOnTheScheduledSample) {
    const int first = *mixer.Start(Mono({1, 2, 3}), 0);
    mixer.Settings(first) = {.Loop = true, .StartTime = 1, .EndTime = 6};
    // The second argument of `Start` is the sample to begin at, so this voice opens with 20. The
    // first loops through frames 1 to 5 as 1, 2, 3, 1, 2 and is silent from its end time, 6, the
    // very frame on which this one begins.
    mixer.Settings(*mixer.Start(Mono({10, 20, 30}), 1)).StartTime = 6;

    EXPECT_EQ(Hear(4), (std::vector{0, 1, 2, 3}));
    EXPECT_FALSE(mixer.HasFinished(first));
    EXPECT_EQ(Hear(5), (std::vector{1, 2, 20, 30, 0}));
    EXPECT_TRUE(mixer.HasFinished(first));
}

TEST_F(VoiceMixerTest, ResamplesAcrossTheLoopSeam) {
    // At half the mixer's rate each sample spans two frames, with the midpoint between. The fourth
    // frame, 50, lies between the last sample and the first, so interpolation has to wrap around
    // the loop.
    mixer.Settings(*mixer.Start(Mono({0, 100}, VoiceMixer::SAMPLE_RATE / 2), 0)).Loop = true;
    EXPECT_EQ(Hear(6), (std::vector{0, 50, 100, 50, 0, 50}));
}

TEST_F(VoiceMixerTest, RampsAChangeOfGainAndClipsTheSum) {
    const int voice = *mixer.Start(Mono({20000}), 0);
    mixer.Settings(voice) = {.LeftGain = 2, .Loop = true};
    // 20000 * 2 is 40000, which is clipped to full scale. A new voice begins at its set gain,
    // without a ramp.
    EXPECT_EQ(Hear(1), (std::vector{32768}));
    mixer.Settings(voice).LeftGain = 0;
    // The ramp spans the mixed block: over four frames the gain goes 1.5, 1, 0.5, 0.
    EXPECT_EQ(Hear(4), (std::vector{30000, 20000, 10000, 0}));
}

TEST_F(VoiceMixerTest, SkippingMovesAVoiceAsMixingDoes) {
    VoiceMixer silent;
    for (VoiceMixer* each : {&mixer, &silent})
        each->Settings(*each->Start(Mono(std::vector<int16_t>(777), 44100), 5)) = {.Pitch = 1.3f, .Loop = true};
    Hear(1000);
    Hear(4000);
    silent.Commit();
    silent.Skip(5000);
    silent.Poll();
    EXPECT_EQ(silent.Position(0), mixer.Position(0));
    EXPECT_EQ(silent.Clock(), mixer.Clock());
}

TEST_F(VoiceMixerTest, KeepsAStoppedSoundUntilTheAudioThreadHasLetGo) {
    // The sound is moved into the mixer below, so that the weak pointer watches the mixer's own
    // references alone.
    auto sound = Mono({1, 2, 3, 4});
    const std::weak_ptr<const Waveform> watched = sound;
    const int voice = *mixer.Start(std::move(sound), 0);
    Hear(1);
    mixer.Stop(voice);
    mixer.Commit();
    mixer.Poll();
    // No mix has run since the stop was committed, so the audio thread could still be reading the
    // samples. One more mix and poll let them go.
    EXPECT_FALSE(watched.expired());
    Hear(1);
    EXPECT_TRUE(watched.expired());
}

// Each hand-over fills a buffer that missed the changes since it was last filled: what lies between two mixes or
// two polls must neither lose a change nor bring an old one back.
TEST_F(VoiceMixerTest, HearsTheLastCommitHoweverCommitsAndMixesInterleave) {
    const int low = *mixer.Start(Mono({100}), 0);
    const int high = *mixer.Start(Mono({1000}), 0);
    mixer.Settings(low).Loop = true;
    mixer.Settings(high).Loop = true;
    // Listens without a commit and takes the second frame, where the gain ramp of the block has
    // ended. The levels 100 and 1000 keep both gains readable in the sum: 2 * 100 + 3 * 1000 =
    // 3200.
    const auto level = [this] { return Listen(2).back(); };

    mixer.Settings(low).LeftGain = 2;
    mixer.Commit();
    mixer.Settings(high).LeftGain = 3;
    mixer.Commit();
    EXPECT_EQ(level(), 3200);

    // A change waits for its commit, however many commits and mixes come after it.
    float lowGain = 2;
    float heardGain = 2;
    for (int round = 0; round < 12; ++round) {
        if (round % 4 == 1)
            mixer.Settings(low).LeftGain = lowGain = static_cast<float>(round);
        // Rounds run through zero, one and two commits. In round 9 the gain is set to 9 without a
        // commit, so 3500 is still heard; round 10 commits once and 3900 follows.
        const int commits = round % 3;
        for (int commit = 0; commit < commits; ++commit)
            mixer.Commit();
        if (commits > 0)
            heardGain = lowGain;
        EXPECT_EQ(level(), std::lround(100 * heardGain) + 3000) << "round " << round;
    }
}

TEST_F(VoiceMixerTest, PollsTheLastBlockHoweverMixesAndPollsInterleave) {
    constexpr int BLOCK_FRAMES = 10;
    const int voice = *mixer.Start(Mono(std::vector<int16_t>(10000)), 0);
    mixer.Commit();
    int64_t position = 0;
    int64_t clock = 0;
    for (int round = 0; round < 12; ++round) {
        // Round 4 seeks and then mixes one block, giving position 110 while the clock, which a
        // seek leaves alone, reads 40. Round 9 seeks without mixing, and the poll must already
        // report 100.
        if (round % 5 == 4) {
            mixer.Seek(voice, 100);
            mixer.Commit();
            position = 100;
        }
        for (int block = 0; block < round % 3; ++block) {
            std::array<float, BLOCK_FRAMES * VoiceMixer::CHANNELS> output;
            mixer.Mix(output);
            position += BLOCK_FRAMES;
            clock += BLOCK_FRAMES;
        }
        mixer.Poll();
        EXPECT_EQ(mixer.Position(voice), position) << "round " << round;
        EXPECT_EQ(mixer.Clock(), clock) << "round " << round;
    }
}

TEST_F(VoiceMixerTest, SoundsComeAndGoUnderARunningAudioThread) {
    // The thread is local to the test, so it is stopped and joined before the fixture's mixer is
    // destroyed.
    const std::jthread audioThread([this](std::stop_token stop) {
        for (std::array<float, 64> block; !stop.stop_requested();)
            mixer.Mix(block);
    });
    for (int round = 0; round < 3000; ++round) {
        const std::optional<int> voice = mixer.Start(Mono(std::vector<int16_t>(50 + round % 9)), 0);
        ASSERT_TRUE(voice);
        mixer.Settings(*voice).Loop = true;
        mixer.Commit();
        mixer.Poll();
        // Lengths vary from 50 to 58, so a position left over from a longer, earlier sound could
        // show up as one beyond this sound's end.
        EXPECT_LT(mixer.Position(*voice), 50 + round % 9);
        mixer.Stop(*voice);
    }
}

} // namespace
} // namespace Engine
