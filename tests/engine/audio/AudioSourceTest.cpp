/*
 * Plays clips of a constant level through sources and mixer groups, then checks the recorded
 * samples, the level heard or the playing position. Most tests move the audio clock themselves, by
 * running frames or stepping it, so their results don't depend on real time. The last two open a
 * device instead: one that fails, and one that runs the sources from its own thread.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/Sounds.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using namespace Testing;

constexpr float TOLERANCE = 1e-3f;

Handle<AudioSource> SourceOf(Ptr<AudioClip> clip) {
    const Handle<AudioSource> source = SceneObject::Create()->AddComponent<AudioSource>();
    source->SetClip(std::move(clip));
    return source;
}

TEST(AudioSource, AScheduledStartAndEndFallOnTheirExactSamples) {
    RunFrames(3);
    Audio::StartRecording();
    const Handle<AudioSource> source = SourceOf(SteadyClip(0.5f));
    // Both times are in seconds, so a sample count is divided by the sample rate. The clock does
    // not move between the two calls, which gives both the same origin.
    source->PlayScheduled(Audio::Time() + 1234.0 / Audio::SampleRate());
    source->SetScheduledEnd(Audio::Time() + 5678.0 / Audio::SampleRate());
    EXPECT_TRUE(source->IsPlaying());
    RunFrames(10);

    // Ten frames yield 8000 samples. The start is inclusive and the end exclusive: sample 1234 is
    // the first to sound and 5677 the last.
    std::vector<float> expected(8000);
    std::fill(expected.begin() + 1234, expected.begin() + 5678, 0.5f);
    EXPECT_EQ(TakeLeftChannel(), expected);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioSource, APauseHoldsThePositionAndPutsOffADelayedStart) {
    const Handle<AudioSource> source = SourceOf(SteadyClip(0.5f));
    source->SetSamplePosition(100);
    source->PlayDelayed(0.5f);
    Audio::Step(0.25);
    // Half of the delay has passed here, and the five paused seconds must not use up the rest.
    // After resuming, 0.25 s of the next 0.5 s finish the delay and 0.25 s play, which adds a
    // quarter of the sample rate to position 100.
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    Audio::Step(5);
    source->UnPause();
    Audio::Step(0.5);
    EXPECT_EQ(source->SamplePosition(), 100 + Audio::SampleRate() / 4);

    Audio::Step(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->SamplePosition(), 0);
}

TEST(AudioSource, PlaysOnWhenItsClipIsUnloadedAndStopsWhenItIsDestroyed) {
    const auto clip = Make<AudioClip>(EncodeSoundFile(*SteadyClip(0.5f)->GetWaveform(), SoundFileFormat::Wav), "a.wav");
    const Handle<AudioSource> source = SourceOf(clip);
    source->Play();
    clip->Unload();
    EXPECT_FALSE(clip->IsLoaded());
    EXPECT_EQ(LevelAfter(0.1), 0.5f);

    // Starting again must work as well, although the clip was unloaded in the meantime.
    source->Play();
    EXPECT_EQ(LevelAfter(0.1), 0.5f);
    Destroy(source->GetSceneObject());
    EXPECT_EQ(LevelAfter(0.1), 0);
}

TEST(AudioSource, RollsOffWithDistanceFromTheListener) {
    const auto listener = SceneObject::Create()->AddComponent<AudioListener>()->GetTransform();
    // The turn makes the listener face along +X, so offsets in x lie straight ahead and those in z
    // lie to its sides.
    listener->SetPositionAndRotation({100, 0, 0}, Quaternion::Euler(0, 90, 0));
    const Handle<AudioSource> source = SourceOf(SteadyClip(0.5f, 5));
    source->Play();

    // The gains follow from a rolloff between 5 and 15. Linear at 10 gives (15 - 10) / (15 - 5) =
    // 0.5; logarithmic at 10 gives 5 / 10, and at 90 the distance is held at 15, which gives 5 /
    // 15. A blend of 0.25 at distance 20 keeps the 0.75 that is not spatial.
    const struct {
        AudioRolloff Rolloff;
        Vector3 Offset;
        float Blend;
        float LeftGain;
    } cases[] = {
        {AudioRolloff::Linear, {3, 0, 0}, 1, 1},          {AudioRolloff::Linear, {10, 0, 0}, 1, 0.5f},
        {AudioRolloff::Linear, {20, 0, 0}, 1, 0},         {AudioRolloff::Linear, {20, 0, 0}, 0.25f, 0.75f},
        {AudioRolloff::Logarithmic, {10, 0, 0}, 1, 0.5f}, {AudioRolloff::Logarithmic, {90, 0, 0}, 1, 1 / 3.0f},
        {AudioRolloff::Linear, {0, 0, 3}, 1, 1},     // on the left
        {AudioRolloff::Linear, {0, 0, -3}, 1, 0.2f}, // on the right
    };
    for (const auto& each : cases) {
        source->SetRolloff(each.Rolloff, 5, 15);
        source->SetSpatialBlend(each.Blend);
        source->GetTransform()->SetPosition(listener->Position() + each.Offset);
        EXPECT_NEAR(LevelAfter(0.05), 0.5f * each.LeftGain, TOLERANCE) << &each - cases;
    }
}

TEST(AudioMixer, GroupsPassOnSnapshotBlendsAndExposedParameters) {
    const auto mixer =
        Make<AudioMixer>(std::vector<AudioMixer::GroupSetting>{{"Master", "Volume"}, {"Master/Effects", "", "Pitch"}},
                         std::vector<AudioMixer::Snapshot>{{"Loud"}, {"Quiet", {{"Master/Effects", -40}}}});
    const Handle<AudioSource> source = SourceOf(SteadyClip(0.5f, 10));
    source->SetOutputGroup(mixer->FindGroup("Master/Effects"));
    source->Play();

    EXPECT_FALSE(mixer->TransitionTo("Missing", 1));
    // The blend runs in decibels: halfway to -40 it is at -20 dB, a factor of 0.1, so 0.5 becomes
    // 0.05.
    mixer->TransitionTo("Quiet", 1);
    EXPECT_NEAR(LevelAfter(0.5), 0.05f, TOLERANCE);
    // The blend has ended when this is measured. The parent's +20 dB on the child's -40 dB again
    // makes -20 dB.
    mixer->SetParameter("Volume", 20);
    EXPECT_NEAR(LevelAfter(1), 0.05f, TOLERANCE);

    mixer->SetParameter("Pitch", 2);
    Audio::Step(1);
    // 1.5 s have played at normal speed, then 1 s at double speed: 1.5 + 2 = 3.5.
    EXPECT_NEAR(source->Time(), 3.5f, TOLERANCE);
}

TEST(Audio, WithoutASoundDeviceTheClockStillRuns) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    ExpectWarning("no sound device");
    Audio::OpenDevice();
    // The variable is cleared at once so that a later test does not open its device with this
    // driver.
    unsetenv("SDL_AUDIODRIVER");
    RunSeconds(1);
    EXPECT_NEAR(Audio::Time(), 1, TOLERANCE);
}

TEST(Audio, ADeviceDrivesTheSourcesFromItsOwnThread) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio::OpenDevice();
    unsetenv("SDL_AUDIODRIVER");
    const Handle<AudioSource> source = SourceOf(SteadyClip(0.5f, 0.05));
    source->Play();
    // Nothing steps the clock here, so the wait has to be in real time, until the device has
    // played the short clip out.
    EXPECT_TRUE(RunUntilInRealTime([&] { return !source->IsPlaying(); }));
}

} // namespace
} // namespace Engine
