/*
 * Asks the sound manager for effects, jingles and voices and checks the recorded level, the
 * playbacks handed back and what is left behind afterwards. A request returns its playback at
 * once, while the data loads over the next frames; an accepted one holds a SoundObject lent from a
 * pool until the sound ends or is stopped. The tests therefore also count the lent objects, the
 * references to the data and the open bundles. The hum has half the level of the hit, so a sum
 * tells which of them sound.
 */
#include "engine/audio/Audio.h"
#include "engine/core/random/Random.h"
#include "presentation/sound/library/objects/SoundObjectPool.h"
#include "presentation/sound/library/objects/SoundPlayback.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/Sounds.h"
#include "support/game/SoundStage.h"

namespace Velk {
namespace {

using namespace Sound;
using namespace Testing;

constexpr int32_t HIT = 500;
constexpr int32_t HUM = 501;
constexpr float LEVEL = 0.25f;
constexpr float TOLERANCE = 1e-3f;

class SoundEffectsTest : public testing::Test, protected SoundStage {
protected:
    static Ptr<SoundPlayback> Play(int32_t id, float volume = 1, const Handle<Transform>& target = nullptr) {
        return SoundManager::PlaySE(id, volume, 1, false, target, SoundDef::TYPE::SE, true);
    }

    size_t LentCount() const { return Manager->GetComponentsInChildren<SoundObject>().size(); }

    // Both clips last two seconds, on which the times in the tests rest.
    const Ptr<SoundData> hit = AddEffect(HIT, LEVEL, 2);
    const Ptr<SoundData> hum = AddEffect(HUM, LEVEL / 2, 2);
};

TEST_F(SoundEffectsTest, ASoundWhosePlaybackIsDroppedPlaysToItsEndAndReportsIt) {
    int stops = 0;
    // The returned playback is dropped at the end of this statement, yet the sound and its
    // listener must live on.
    Play(HIT)->OnStop.Add([&](const Ptr<SoundPlayback>&) { ++stops; });
    EXPECT_EQ(LevelAfter(1.9), LEVEL);
    EXPECT_EQ(hit->RefCount(), 1);
    EXPECT_EQ(LevelAfter(0.2), 0);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(LentCount(), 0u);
    EXPECT_EQ(hit->RefCount(), 0);
}

TEST_F(SoundEffectsTest, StartsOfOneFrameAreStaggeredAndEachQuieter) {
    hit->SimultaneousDelayTime = 0.05f;
    hit->SimultaneousVolumeScale = 0.5f;
    for (int i = 0; i < 3; ++i)
        Play(HIT);
    RunFrames();
    Audio::StartRecording();
    RunSeconds(0.2);

    const std::vector<float> heard = TakeLeftChannel();
    // A delay of 0.05 s is 2400 samples, so this is the last one with a single start. Later starts
    // are divided by 1 + 0.5 for each one before them: the second adds 0.25 / 1.5 = 0.167, the
    // third 0.25 / 2 = 0.125.
    EXPECT_NEAR(heard.at(2399), LEVEL, TOLERANCE);
    EXPECT_NEAR(heard.at(2400), LEVEL * (1 + 1 / 1.5f), TOLERANCE);
    EXPECT_NEAR(heard.at(4800), LEVEL * (1 + 1 / 1.5f + 1 / 2.0f), TOLERANCE);
    EXPECT_EQ(OpenBundleCount(), 1);
}

TEST_F(SoundEffectsTest, TheClipAndThePitchAreDrawnOverTheirWholeRanges) {
    hit->SubClips = {hum->Clip};
    hit->PitchOffset = 0.5f;
    hit->RandomPitchWidth = 0.2f;
    // The width lies around the offset: 1 + 0.5 - 0.1 = 1.4 at the lowest draw and 1.6 at the
    // highest. The lowest draw picks the sub clip, the highest the sound's own clip.
    for (const auto& [draw, clip, pitch] : {std::tuple{0.0, hum->Clip, 1.4f}, {0.9999, hit->Clip, 1.6f}}) {
        Random::SetSource([draw] { return draw; });
        const Handle<AudioSource> source = Play(HIT)->Object()->GetComponent<AudioSource>();
        RunFrames();
        EXPECT_EQ(source->Clip(), clip);
        EXPECT_NEAR(source->Pitch(), pitch, TOLERANCE);
    }
}

TEST_F(SoundEffectsTest, RejectAndTheIntervalRefuseOnlyWhileSomethingPlays) {
    hit->CullingType = SoundData::CullingTypes::Reject;
    hit->LimitNum = 2;
    hit->IntervalLimit = 0.5f;
    Play(HIT);
    RunSeconds(0.2);
    EXPECT_FALSE(Play(HIT)->Object());
    RunSeconds(0.5);
    const Ptr<SoundPlayback> second = Play(HIT);
    EXPECT_TRUE(second->Object());
    RunSeconds(0.6);
    // At 1.3 s the interval since the last start has passed, but two hits still sound, so now the
    // limit refuses. Stopping one frees its place at once.
    EXPECT_FALSE(Play(HIT)->Object());
    Manager->StopPlayback(second);
    EXPECT_TRUE(Play(HIT)->Object());
}

TEST_F(SoundEffectsTest, OverwriteCutsTheOldestEvenIfItsListenerPlaysAgain) {
    hit->CullingType = SoundData::CullingTypes::Overwrite;
    hit->LimitNum = 2;
    // Older than both hits but another sound: if this were cut instead, the hit at full volume
    // would remain in the sum.
    Play(HUM, 0);
    Play(HIT, 1)->OnStop.Add([](const Ptr<SoundPlayback>&) { Play(HUM); });
    Play(HIT, 0.5f);
    RunFrames(3);
    // Cuts the hit at full volume, whose listener then starts a hum. The level is 0.25 * 0.75 +
    // 0.125 = 0.3125.
    Play(HIT, 0.25f);
    EXPECT_NEAR(LevelAfter(0.1), LEVEL * (0.5f + 0.25f) + LEVEL / 2, TOLERANCE);
}

TEST_F(SoundEffectsTest, AStopFadesOverTheReleaseRateButNoFasterThanTheMinimum) {
    // The rate is in milliseconds: 1500 gives 1.5 s, while 100 is raised to 0.6 s. The stop is
    // reported when the fade begins, and just once.
    for (const auto [releaseRate, seconds] : {std::pair{1500.0f, 1.5}, {100.0f, 0.6}}) {
        hit->ReleaseRate = releaseRate;
        const Ptr<SoundPlayback> playback = Play(HIT);
        int stops = 0;
        playback->OnStop.Add([&](const Ptr<SoundPlayback>&) { ++stops; });
        RunFrames(3);
        playback->Stop();
        EXPECT_EQ(stops, 1);
        EXPECT_NEAR(LevelAfter(seconds / 2), LEVEL / 2, 0.01f);
        EXPECT_EQ(LevelAfter(seconds / 2 + 0.1), 0);
        playback->Stop();
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(LentCount(), 0u);
    }
}

TEST_F(SoundEffectsTest, APausedSoundIsNotTakenForEndedAndAMuteDoesNotOutliveItsSound) {
    const Ptr<SoundPlayback> playback = Play(HIT);
    RunFrames(3);
    playback->Pause();
    // Longer than the clip, so only the pause keeps the sound from counting as over.
    EXPECT_EQ(LevelAfter(3), 0);
    playback->UnPause();
    EXPECT_EQ(LevelAfter(0.1), LEVEL);
    playback->SetMute(true);
    EXPECT_EQ(LevelAfter(0.1), 0);
    RunSeconds(2);

    // Lends as many objects as the default capacity, so that the one muted before is used again;
    // were it still muted, its share of the level would be missing. The Stop of the old playback
    // must not touch the sound that now has its object.
    for (int i = 0; i < SoundObjectPool::DEFAULT_CAPACITY; ++i)
        Play(HIT, 1.0f / SoundObjectPool::DEFAULT_CAPACITY);
    playback->Stop();
    EXPECT_NEAR(LevelAfter(1), LEVEL, TOLERANCE);
}

TEST_F(SoundEffectsTest, ASoundStoppedWhileLoadingNeverPlays) {
    // No frame has run, so the data is still loading; its arrival must neither start the sound nor
    // keep a reference.
    Play(HIT)->Stop();
    const Handle<SoundObject> returned = Play(HUM)->Object();
    returned->StopImmediately();
    Audio::StartRecording();
    RunSeconds(0.2);
    EXPECT_EQ(std::ranges::max(TakeLeftChannel()), 0);
    EXPECT_FALSE(returned->HasData());
    EXPECT_EQ(LentCount(), 0u);
    EXPECT_EQ(hit->RefCount() + hum->RefCount(), 0);
}

TEST_F(SoundEffectsTest, BadRequestsAreLoggedAndKeepNoObject) {
    ExpectError("typeが不正です。type:Voice, soundId:500");
    EXPECT_FALSE(SoundManager::PlaySE(HIT, 1, 1, false, nullptr, SoundDef::TYPE::Voice, true)->Object());
    ExpectError("type:SE, soundId:-1");
    Play(-1);
    ExpectError("SoundDataが存在しません。type:SE, soundId:999");
    Play(999);
    RunFrames(2);
    EXPECT_EQ(LentCount(), 0u);
}

TEST_F(SoundEffectsTest, ASoundFollowsItsTargetAndStaysWhenThatGoes) {
    hit->SpatialTypeIndex = ToNumber(SpatialDatabase::Types::LongRange);
    const Handle<SceneObject> target = SceneObject::Create();
    Play(HIT, 1, target->GetTransform());
    EXPECT_EQ(LevelAfter(0.1), LEVEL);
    target->GetTransform()->SetPosition({0, 0, 10});
    // No frame runs between the move and this, so the sound has to take over the last position of
    // its target: 10 units away, the level is halved.
    Destroy(target);
    EXPECT_NEAR(LevelAfter(0.1), LEVEL / 2, TOLERANCE);
}

TEST_F(SoundEffectsTest, StopAllFadesWhatPlaysAndDropsTheFramesRequests) {
    Play(HIT);
    RunFrames(3);
    const Ptr<SoundPlayback> requested = SoundManager::PlayJingle(HIT, 1, 1, false, nullptr, true);
    Manager->StopAllSE();
    // Asked for in the frame of the stop, it loses its object at once, while the hit that already
    // plays fades over 0.6 s.
    EXPECT_FALSE(requested->Object());
    EXPECT_NEAR(LevelAfter(0.3), LEVEL / 2, 0.01f);
    EXPECT_EQ(LevelAfter(0.4), 0);
}

TEST_F(SoundEffectsTest, OnlyEffectsFollowTheTimeScale) {
    SoundManager::SetTimeScale(5);
    Play(HIT);
    SoundManager::PlaySEforUX(HUM);
    // The 2 s hit still sounds at 0.6 s and has ended by 0.75 s, so it runs about three times as
    // fast, not five. The hum keeps its speed.
    EXPECT_EQ(LevelAfter(0.6), LEVEL + LEVEL / 2);
    EXPECT_EQ(LevelAfter(0.15), LEVEL / 2);
}

TEST_F(SoundEffectsTest, ThePoolNeverLendsADestroyedObjectOrOneObjectTwice) {
    const Handle<Transform> parent = SceneObject::Create()->GetTransform();
    const auto pool = Make<SoundObjectPool>();
    pool->Initialize(3, parent);
    DestroyImmediately(pool->Rend()->GetSceneObject());
    DestroyImmediately(parent->Find("SO1")->GetSceneObject());
    EXPECT_EQ(pool->Count(), 1);

    const Handle<SoundObject> object = pool->Rend();
    const SoundLease lease(object);
    object->StopImmediately();
    // A second return must not put the object into the pool twice. The lease belonged to the first
    // loan and does not hold for the next, though the object is the same.
    pool->Return(object);
    EXPECT_EQ(pool->Count(), 1);
    EXPECT_EQ(pool->Rend(), object);
    EXPECT_FALSE(lease);
}

TEST_F(SoundEffectsTest, AVoiceCutsOffItsChannelPlaysAtItsSquaredScaleAndCanThenBeUnloaded) {
    const Ptr<SoundData> first = AddVoice(7, 1, LEVEL);
    AddVoice(7, 2, LEVEL)->VolumeScale = 0.5f;
    SoundManager::PlayVoice(7, 1, 2);
    SoundManager::PlayVoice(7, 2, 8);
    EXPECT_EQ(LevelAfter(0.1), LEVEL);
    SoundManager::UnLoadVoice(7, 1);
    EXPECT_EQ(OpenBundleCount(), 2);

    // Unloaded while it played, the first goes once the second has cut it off.
    SoundManager::PlayVoice(7, 2, 2);
    // A scale of 0.5 counts as 0.25, and 0.25 * 0.25 = 0.0625 is all that sounds once the first
    // voice is cut off.
    EXPECT_EQ(LevelAfter(0.1), LEVEL / 4);
    EXPECT_EQ(first->RefCount(), 0);
    EXPECT_EQ(OpenBundleCount(), 1);
    SoundManager::StopVoiceAll();
    SoundManager::UnLoadVoiceAll();
    EXPECT_EQ(OpenBundleCount(), 0);
}

// A voice loaded first plays from that load, so its one unload gives the bundle back, also when it is unloaded while
// it plays; a voice loaded twice stays until its second unload.
TEST_F(SoundEffectsTest, APreloadedVoiceIsGivenBackByItsUnloadOnceItHasPlayed) {
    AddVoice(7, 1, LEVEL);
    SoundManager::PreloadVoice(7, 1);
    EXPECT_EQ(LevelAfter(0.1), 0) << "loaded, not played";
    SoundManager::PlayVoice(7, 1);
    EXPECT_EQ(LevelAfter(0.1), LEVEL);
    SoundManager::UnLoadVoice(7, 1);
    EXPECT_EQ(OpenBundleCount(), 1) << "it plays on";
    EXPECT_EQ(LevelAfter(0.1), LEVEL);
    SoundManager::StopVoiceAll();
    // Called for the time it lets pass, in which the stopped voice gives its data back.
    LevelAfter(0.1);
    EXPECT_EQ(OpenBundleCount(), 0);

    SoundManager::PreloadVoice(7, 1);
    SoundManager::PreloadVoice(7, 1);
    LevelAfter(0.1);
    SoundManager::PlayVoice(7, 1);
    SoundManager::UnLoadVoice(7, 1);
    SoundManager::StopVoiceAll();
    LevelAfter(0.1);
    EXPECT_EQ(OpenBundleCount(), 1) << "one load is left";
    SoundManager::UnLoadVoice(7, 1);
    EXPECT_EQ(OpenBundleCount(), 0);
}

} // namespace
} // namespace Velk
