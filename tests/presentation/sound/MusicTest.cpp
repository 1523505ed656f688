/*
 * Plays music through the sound manager and its players and checks what the recording holds, in
 * places to the exact sample. The fixture registers three pieces of music; a test asks for them by
 * id, lets frames or seconds run and reads back one level with LevelAfter or the whole course with
 * HeardStretches. Requests made with no run between them fall into the same moment, and several
 * tests depend on that. The last two tests leave out the fixture and wire their players by hand.
 */
#include "engine/audio/Audio.h"
#include "presentation/sound/library/music/AdaptiveMusicController.h"
#include "presentation/sound/library/music/MusicSlicePlayer.h"
#include "presentation/sound/library/music/ProgressiveMusicPlayer.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/Sounds.h"
#include "support/game/SoundStage.h"

namespace Velk {
namespace {

using namespace Sound;
using namespace Testing;
using States = FieldMusicPlayer::States;

constexpr int32_t QUIET = 1;
constexpr int32_t LOUD = 2;
constexpr int32_t LAYERED = 3;
// These levels and their sums are exact in binary, such as 0.5 + 0.125 = 0.625, so the tests can
// compare them with EXPECT_EQ.
constexpr float QUIET_LEVEL = 0.125f;
constexpr float LOUD_LEVEL = 0.5f;

/// A level and for how many samples it is held.
using Stretch = std::pair<float, int>;

/// The recording so far, from its first sound.
std::vector<Stretch> HeardStretches() {
    std::vector<Stretch> stretches;
    for (const float sample : TakeLeftChannel()) {
        // Silence before the first sound is skipped, later silence is a stretch of level 0:
        // samples 0, 0, 0.5, 0.5, 0 give {0.5, 2}, {0, 1}.
        if (!stretches.empty() && stretches.back().first == sample)
            ++stretches.back().second;
        else if (!stretches.empty() || sample != 0)
            stretches.emplace_back(sample, 1);
    }
    return stretches;
}

class MusicTest : public testing::Test, protected SoundStage {
protected:
    MusicTest() { AddProgressiveMusic(LAYERED, {0.125f, 0.25f, 0.5f}, {0.6f, 0.3f}); }

    std::vector<Handle<MusicPlayer>> Players() const { return Manager->GetComponentsInChildren<MusicPlayer>(); }

    Handle<MusicPlayer> Prepared(int32_t id) const {
        const Handle<MusicPlayer> player = Manager->GenerateMusicPlayer(id);
        player->Prepare();
        RunFrames();
        return player;
    }

    static void Enter(States state, int32_t id) {
        SoundManager::PrepareFieldSound(state, id);
        SoundManager::PushFieldSoundState(state);
    }

    const Ptr<SoundData> quiet = AddMusic(QUIET, QUIET_LEVEL);
    const Ptr<SoundData> loud = AddMusic(LOUD, LOUD_LEVEL);
};

TEST_F(MusicTest, LoopsWithoutAGapUnlessItIsAOneShot) {
    // At 48000 samples a second the loud clip has 5904 samples and passes its seam eight times in
    // the recorded second, where a gap would split the stretch. The quiet one sounds once, for
    // 0.25 s or 12000 samples.
    loud->Clip = SteadyClip(LOUD_LEVEL, 0.123);
    quiet->Clip = SteadyClip(QUIET_LEVEL, 0.25);
    quiet->MusicData->ForceOneshot = true;
    // Both players are prepared before the first Play, so no loading frames come between the two
    // starts.
    for (const Handle<MusicPlayer>& player : {Prepared(LOUD), Prepared(QUIET)})
        player->Play(0, true);
    Audio::StartRecording();
    RunSeconds(1);
    EXPECT_EQ(HeardStretches(), (std::vector<Stretch>{{LOUD_LEVEL + QUIET_LEVEL, 12000}, {LOUD_LEVEL, 36000}}));
}

TEST_F(MusicTest, FadesTakeTheLongCurvesBeyondTheThreshold) {
    const Handle<MusicPlayer> player = Prepared(LOUD);
    const auto shareAfter = [](double seconds) { return LevelAfter(seconds) / LOUD_LEVEL; };
    // Halfway through, the 2 s fade stands at 0.75 but the 5 s one at 0.5, which also shows that
    // it rose again from silence.
    player->Play(2, false);
    EXPECT_NEAR(shareAfter(1), 0.75f, 0.02f);
    player->Play(5, false);
    EXPECT_NEAR(shareAfter(2.5), 0.5f, 0.02f);
    EXPECT_EQ(shareAfter(2.6), 1);
    player->Stop(4, false, false);
    EXPECT_NEAR(shareAfter(2), 0.25f, 0.02f);
    player->Play(0, true);
    player->Stop(0.01f, false, true);
    EXPECT_NEAR(shareAfter(0.4), 0.5f, 0.03f);
    EXPECT_EQ(shareAfter(0.5), 0);
    EXPECT_FALSE(player);
    EXPECT_EQ(OpenBundleCount(), 0);
}

TEST_F(MusicTest, ImmediateCallsCancelARunningFade) {
    const Handle<MusicPlayer> player = Prepared(LOUD);
    player->Play(0, true);
    player->Stop(false, false);
    player->Play(0, true);
    EXPECT_EQ(LevelAfter(2), LOUD_LEVEL);

    player->Suspend(false);
    player->Resume(true);
    EXPECT_NEAR(LevelAfter(2), LOUD_LEVEL, 0.02f);

    player->Stop(false, true);
    // Takes the place of the stop while that is still fading, so the player falls silent but is
    // not removed.
    player->Suspend(true);
    EXPECT_EQ(LevelAfter(2), 0);
    EXPECT_TRUE(player);
}

TEST_F(MusicTest, TheMenuStackResumesWhatWasBelowAndKeepsOnlyTheLatestRequest) {
    SoundManager::PlayMusic(LOUD);
    SoundManager::PlayMusic(QUIET);
    EXPECT_EQ(LevelAfter(1), QUIET_LEVEL);
    ASSERT_EQ(Players().size(), 1u);
    const Handle<MusicPlayer> below = Players().front();

    SoundManager::PushMusic(LOUD);
    EXPECT_EQ(LevelAfter(3), LOUD_LEVEL);
    SoundManager::ExitMusic();
    EXPECT_EQ(LevelAfter(1), QUIET_LEVEL);
    // Made up of 1 s before the push, about 0.8 s while it faded out and 1 s after the exit; had
    // it played on unheard, it would be near 5.
    EXPECT_NEAR(below->GetTime(), 2.8f, 0.1f);

    ExpectError("bgm_00000099");
    SoundManager::ChangeMusic(99);
    EXPECT_EQ(LevelAfter(1), 0);
    EXPECT_TRUE(Players().empty());
}

TEST_F(MusicTest, AnEpisodePausesTheFieldMusicAndAnEventStopsIt) {
    Enter(States::Explore, LOUD);
    EXPECT_EQ(LevelAfter(1), LOUD_LEVEL);
    const Handle<MusicPlayer> theme = Players().front();
    SoundManager::ChangeFieldSoundState(States::Explore);

    // Paused by the episode, the theme resumes and gets to 1 + 0.8 + 1 = 2.8 s; stopped by the
    // event, it begins again and stands at 1 s.
    for (const auto [state, expectedTime] : {std::pair{States::Episode, 2.8f}, {States::SequentialEvent, 1.0f}}) {
        SoundManager::PushFieldSoundState(state);
        SoundManager::ExitFieldSoundState(States::Boss);
        EXPECT_EQ(LevelAfter(2), 0);
        SoundManager::ExitFieldSoundState(state);
        EXPECT_EQ(LevelAfter(1), LOUD_LEVEL);
        EXPECT_NEAR(theme->GetTime(), expectedTime, 0.1f);
    }

    Manager->FieldSound()->PushPadding(2);
    EXPECT_EQ(LevelAfter(1.9), 0);
    EXPECT_EQ(LevelAfter(0.2), LOUD_LEVEL);
}

TEST_F(MusicTest, PreparingAgainLeavesNoPlayerBehindLoadedOrNot) {
    Enter(States::Explore, LOUD);
    SoundManager::PrepareFieldSound(States::Explore, QUIET);
    SoundManager::ChangeFieldSoundState(States::Explore);
    SoundManager::PrepareFieldSound(States::Boss, LAYERED);
    SoundManager::PrepareFieldSound(States::Boss, -1);
    EXPECT_EQ(LevelAfter(1), QUIET_LEVEL);
    EXPECT_EQ(Players().size(), 1u);
    EXPECT_EQ(Manager->FieldSound()->GetCurrentId(), QUIET);
}

TEST_F(MusicTest, ThePreludeHandsOverAtItsNextTransitionPoint) {
    Enter(States::Explore, LOUD);
    Enter(States::Prelude, QUIET);
    Audio::StartRecording();
    RunSeconds(1.4);
    SoundManager::ExitFieldSoundState();
    RunSeconds(2);

    const std::vector<Stretch> heard = HeardStretches();
    // The exit came at 1.4 s, yet the prelude holds to 2 s; then both sound together before the
    // loud music is left alone.
    EXPECT_EQ(heard.front(), Stretch(QUIET_LEVEL, 2 * Audio::SampleRate()));
    EXPECT_GT(heard.at(1).first, LOUD_LEVEL);
    EXPECT_EQ(heard.back().first, LOUD_LEVEL);
}

TEST_F(MusicTest, BossMusicRisesOneLayerOnTheExactSampleAndNoFurtherThanItsThresholds) {
    Enter(States::Boss, LAYERED);
    SoundManager::UpdateFieldMusicProgress(0);
    RunSeconds(0.5);
    SoundManager::UpdateFieldMusicProgress(1);
    EXPECT_EQ(LevelAfter(1), 0.125f);

    const int position = Players().front()->GetSample();
    // Below both thresholds, 0.6 and 0.3, yet the music rises by one layer only; the 0.1 and the 0
    // that follow do not bring the 0.5 layer.
    SoundManager::UpdateFieldMusicProgress(0.2f);
    RunSeconds(0.1);
    Manager->DispatchEvent("progress", 0.1f);
    RunSeconds(1);
    SoundManager::UpdateFieldMusicProgress(0);
    RunSeconds(2);
    const std::vector<Stretch> heard = HeardStretches();
    ASSERT_EQ(heard.size(), 2u);
    // The transition lies 2 s into the music: from position 60000, say, the first layer would have
    // 36000 samples left.
    EXPECT_EQ(heard[0], Stretch(0.125f, 2 * Audio::SampleRate() - position));
    EXPECT_EQ(heard[1].first, 0.25f);

    SoundManager::PrepareFieldSound(States::Boss, -1);
    EXPECT_GT(LevelAfter(0.4), 0);
    EXPECT_EQ(LevelAfter(1), 0);
    EXPECT_FALSE(Manager->GetComponentInChildren<ProgressiveMusicPlayer>());
    EXPECT_EQ(OpenBundleCount(), 0);
}

TEST_F(MusicTest, StoppedBossMusicIgnoresProgress) {
    Enter(States::Boss, LAYERED);
    RunSeconds(0.5);
    SoundManager::StopFIeldSoundCurrent();
    RunSeconds(1);
    SoundManager::UpdateFieldMusicProgress(0);
    EXPECT_EQ(LevelAfter(2), 0);
}

TEST(MusicSlicePlayer, SlicesFollowOneAnotherWithoutAGap) {
    const auto makeSlice = [](float level, bool loops, Handle<MusicSlicePlayer> next) {
        const Handle<AudioSource> source = SceneObject::Create()->AddComponent<AudioSource>();
        source->SetClip(SteadyClip(level));
        source->SetLoop(loops);
        const auto slice = source->GetSceneObject()->AddComponent<MusicSlicePlayer>();
        // A slice hands over at sample 12345, or falls silent there without a next one, so the
        // chain is built from its end.
        slice->switchMarkers = {{12345, next}};
        return slice;
    };
    const auto outro = makeSlice(0.125f, false, nullptr);
    const auto body = makeSlice(0.25f, true, outro);
    const auto intro = makeSlice(0.5f, false, body);

    Audio::StartRecording();
    intro->Play(Audio::Time() + 0.5);
    RunSeconds(1.85);
    // The body plays by now, so the call on the intro has to reach it. The body passed its marker
    // at about 1.01 s and looped on; now it hands over on the next pass, 48000 samples later.
    intro->TakeOver();
    RunSeconds(1);
    std::vector<Stretch> heard = HeardStretches();
    EXPECT_EQ(heard.back().first, 0);
    heard.pop_back();
    EXPECT_EQ(heard, (std::vector<Stretch>{{0.5f, 12345}, {0.25f, 48000 + 12345}, {0.125f, 12345}}));
}

TEST(AdaptiveMusicController, ARedirectedSwitchKeepsItsTimeAndALevelPastTheEndEndsTheMusic) {
    const auto controller = SceneObject::Create()->AddComponent<AdaptiveMusicController>();
    for (const float level : {0.125f, 0.25f, 0.5f}) {
        const auto player = SceneObject::Create()->AddComponent<AdaptiveMusicPlayer>();
        player->SetParameter({"", {30000}});
        player->SetupAudioSource(true);
        player->SetAudioClip(SteadyClip(level));
        controller->AddPlayer(player);
    }
    controller->SetDefaultProgress();
    EXPECT_EQ(controller->GetNextLevel(80), 0);

    Audio::StartRecording();
    controller->Play();
    RunSeconds(0.2);
    controller->ChangeLevel(1);
    // Replaces the target before the switch at sample 30000, which keeps its time; the 0.25 of
    // level 1 is never heard.
    controller->ChangeLevel(2);
    RunSeconds(0.6);
    // Leads past the last player, so the music ends at the next transition, 60000 samples in. The
    // remaining 26400 fill up the 1.8 s recorded.
    controller->OnProgressChanged(60);
    RunSeconds(1);
    EXPECT_EQ(HeardStretches(), (std::vector<Stretch>{{0.125f, 30000}, {0.5f, 30000}, {0, 26400}}));
}

} // namespace
} // namespace Velk
