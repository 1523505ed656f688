#include "combat/bullets/BulletRig.h"
#include "episode/EpisodeParameter.h"
#include "episode/commands/SoundCommands.h"
#include "ingame/gimmicks/GimmickController.h"
#include "ingame/map/MapManager.h"
#include "presentation/sound/AudioMixerController.h"
#include "presentation/sound/field/FieldMusicStates.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/Sounds.h"
#include "support/game/EpisodeStage.h"
#include "support/game/SoundStage.h"

namespace Velk {
namespace {

using namespace Testing;
using States = FieldMusicPlayer::States;
using SoundDef::SCENE_TYPE;

/// A field with a bullet manager and the sound manager, where an episode waits on a tap until the test taps.
struct EpisodeFieldFreezeTest : BulletRig {
    SoundStage sound;
    EpisodeStage stage;
    Ptr<ProbeEpisodeCommand> message = WaitingMessage();

    static Ptr<ProbeEpisodeCommand> WaitingMessage() {
        const auto probe = EpisodeStage::Probe("message");
        probe->WaitForTap = true;
        return probe;
    }
    RoutineHandle PlayUntilTheMessage(EpisodeCommands commands) {
        commands.push_back(message);
        const RoutineHandle playing = stage.Play(EpisodeStage::Request(), commands);
        EXPECT_TRUE(RunUntil([&] { return message->IsExecuteAlive(); }));
        return playing;
    }
    void TapThrough(const RoutineHandle& playing) {
        EXPECT_TRUE(EpisodeStage::Dispatch("OnClick"));
        EXPECT_TRUE(RunUntil([&] { return !playing.IsRunning(); }));
    }
    std::vector<SCENE_TYPE> Mixer() const { return sound.Manager->GetAudioMixerController()->GetStackContents(); }
    std::optional<SCENE_TYPE> MixerTop() const {
        const std::vector<SCENE_TYPE> stack = Mixer();
        return stack.empty() ? std::nullopt : std::optional(stack.front());
    }
    std::vector<States> FieldStates() const {
        std::vector<States> states;
        for (const auto& state : sound.Manager->FieldSound()->GetStateStack())
            states.push_back(state->GetState());
        return states;
    }
};

TEST_F(EpisodeFieldFreezeTest, ABulletInFlightStandsWhileTheEpisodePlaysAndFliesOnAfter) {
    const auto bullet = Shoot(Definition<LinearBulletData>(10, 10));
    RunFrames(2);
    const float launched = bullet->GetTransform()->Position().z;
    ASSERT_GT(launched, 0) << "the bullet is in flight before the episode";

    const RoutineHandle playing = PlayUntilTheMessage(EpisodeStage::Script({}));
    const Vector3 held = bullet->GetTransform()->Position();
    const float age = bullet->Timer();
    RunSeconds(1);
    EXPECT_EQ(bullet->GetTransform()->Position(), held);
    EXPECT_EQ(bullet->Timer(), age);
    EXPECT_TRUE(bullet->GetSceneObject()->IsActiveSelf()) << "its life time does not run out behind the episode";

    TapThrough(playing);
    RunSeconds(0.5);
    EXPECT_GT(bullet->GetTransform()->Position().z, held.z + 4) << "it flies on at its speed";
    EXPECT_GT(bullet->Timer(), age);
}

// The map's gimmicks are paused behind the episode and go on after it: its lock is given back once it is over.
TEST_F(EpisodeFieldFreezeTest, TheMapsGimmicksArePausedWhileTheEpisodePlays) {
    const Handle<MapManager> map = SceneObject::Create("Map")->AddComponent<MapManager>();
    const Ptr<GimmickController> gimmicks = map->GetGimmickController();
    ASSERT_TRUE(gimmicks);
    ASSERT_FALSE(gimmicks->IsPaused());
    const RoutineHandle playing = PlayUntilTheMessage(EpisodeStage::Script({}));
    EXPECT_TRUE(gimmicks->IsPaused());
    TapThrough(playing);
    EXPECT_FALSE(gimmicks->IsPaused());
}

// The episode's own music and mixer scene leave with it: the field's music plays again under the field's mixer.
TEST_F(EpisodeFieldFreezeTest, TheFieldsMusicAndMixerAfterAnEpisodeAreThoseBeforeIt) {
    sound.AddMusic(1, 0.5f);
    sound.AddMusic(2, 0.25f);
    SoundManager::PrepareFieldSound(States::Explore, 1);
    SoundManager::ChangeFieldSoundState(States::Explore);
    EXPECT_NEAR(LevelAfter(1), 0.5f, 1e-3f);
    const std::vector<SCENE_TYPE> mixerBefore = Mixer();
    const std::vector<States> fieldBefore = FieldStates();
    ASSERT_EQ(fieldBefore, std::vector{States::Explore});

    const auto eventMusic = Make<StartEventBgmEpisodeCommand>();
    eventMusic->BgmId = 2;
    const auto scene = Make<PushSoundSceneEpisodeCommand>();
    scene->SceneType = Episode::SoundSceneTyoe::Episode;
    EpisodeCommands commands = EpisodeStage::Script({});
    commands.push_back(eventMusic);
    commands.push_back(scene);
    const RoutineHandle playing = PlayUntilTheMessage(commands);
    RunSeconds(1.5);
    EXPECT_EQ(FieldStates(), (std::vector{States::Episode, States::Explore})) << "the field's music waits below";
    EXPECT_EQ(Mixer().front(), SCENE_TYPE::Episode);
    const float during = LevelAfter(0.5);
    EXPECT_TRUE(during > 0.01f && during < 0.25f) << "the episode's music under the episode's mixer: " << during;

    TapThrough(playing);
    RunSeconds(2);
    EXPECT_EQ(FieldStates(), fieldBefore);
    EXPECT_EQ(sound.Manager->FieldSound()->GetCurrentId(), 1);
    EXPECT_EQ(Mixer(), mixerBefore);
    EXPECT_NEAR(LevelAfter(1), 0.5f, 1e-3f) << "the field's music plays again at its level";
}

// What each sound command leaves on the field-music stack and the mixer, played through and skipped: a skip before the
// command runs its completion instead, which only some of them have. Taken as the episode closes, before its end gives
// the field back its music and mixer.
TEST_F(EpisodeFieldFreezeTest, EachSoundCommandLeavesItsFieldStateAndMixerPlayedOrSkipped) {
    using Mode = Episode::BgmMode;
    using Scene = Episode::SoundSceneTyoe;
    struct Case {
        const char* name;
        std::function<Ptr<EpisodeCommandBase>()> command;
        States fieldBefore;
        std::vector<States> played, skipped;
        /// The mixer's top at the close, when the command changes it; with `menuBefore` the menu's is pushed first.
        std::optional<SCENE_TYPE> mixerPlayed, mixerSkipped;
        bool menuBefore = false;
    };
    const auto mode = [](Mode value) {
        return [value]() -> Ptr<EpisodeCommandBase> {
            const auto command = Make<ChangeFieldBgmModeEpisodeCommand>();
            command->Mode = value;
            return command;
        };
    };
    const auto push = [](Scene value) {
        return [value]() -> Ptr<EpisodeCommandBase> {
            const auto command = Make<PushSoundSceneEpisodeCommand>();
            command->SceneType = value;
            return command;
        };
    };
    const auto exit = [](Scene value) {
        return [value]() -> Ptr<EpisodeCommandBase> {
            const auto command = Make<ExitSoundSceneEpisodeCommand>();
            command->SceneType = value;
            return command;
        };
    };
    const auto stopAll = []() -> Ptr<EpisodeCommandBase> { return Make<StopAllBgmEpisodeCommand>(); };
    const auto eventMusic = []() -> Ptr<EpisodeCommandBase> {
        const auto command = Make<StartEventBgmEpisodeCommand>();
        command->BgmId = 2;
        return command;
    };
    const Case cases[] = {
        {"normal mode", mode(Mode::Normal), States::Boss, {States::Explore}, {States::Boss}},
        {"boss battle mode", mode(Mode::BossBattle), States::Explore, {States::Boss}, {States::Boss}},
        {"mute", mode(Mode::Mute), States::Explore, {States::Episode}, {States::Episode}},
        {"battle mode", mode(Mode::Battle), States::Explore, {States::Explore}, {States::Explore}},
        {"stop all", stopAll, States::Explore, {States::Episode}, {States::Episode}},
        {"event music", eventMusic, States::Explore, {States::Episode, States::Explore}, {States::Explore}},
        {"pushed menu mixer",
         push(Scene::Menu),
         States::Explore,
         {States::Explore},
         {States::Explore},
         SCENE_TYPE::Menu,
         std::nullopt},
        {"exited menu mixer",
         exit(Scene::Menu),
         States::Explore,
         {States::Explore},
         {States::Explore},
         std::nullopt,
         std::nullopt,
         true},
    };
    sound.AddMusic(1, 0.5f);
    sound.AddMusic(2, 0.25f);
    sound.AddMusic(3, 0.125f);
    for (const Case& each : cases) {
        for (const bool skip : {false, true}) {
            SCOPED_TRACE(std::string(each.name) + (skip ? ", skipped" : ", played"));
            SoundManager::PrepareFieldSound(States::Explore, 1);
            SoundManager::PrepareFieldSound(States::Boss, 3);
            SoundManager::ChangeFieldSoundState(each.fieldBefore);
            RunSeconds(0.5);
            ASSERT_EQ(FieldStates(), std::vector{each.fieldBefore});
            const std::optional<SCENE_TYPE> mixerBefore = MixerTop();
            if (each.menuBefore) {
                SoundManager::PushSceneType(SCENE_TYPE::Menu, 0);
                RunFrames();
                ASSERT_EQ(MixerTop(), SCENE_TYPE::Menu);
            }

            std::vector<States> fieldAtClose;
            std::optional<SCENE_TYPE> mixerAtClose;
            const auto taken = EpisodeStage::Probe("taken");
            taken->onExit = {stage.holder, [&](const Ptr<ExitParameter>&) {
                                 fieldAtClose = FieldStates();
                                 mixerAtClose = MixerTop();
                             }};
            const Ptr<ProbeEpisodeCommand> first = WaitingMessage();
            EpisodeCommands commands = EpisodeStage::Script({});
            commands.insert(commands.end(), {taken, first, each.command(), message});
            const RoutineHandle playing = stage.Play(EpisodeStage::Request(), commands);
            ASSERT_TRUE(RunUntil([&] { return first->IsExecuteAlive(); }));
            if (skip) {
                EXPECT_TRUE(EpisodeStage::Dispatch(EpisodeParameter::COMPLETE_EPISODE_EVENT));
            } else {
                EXPECT_TRUE(EpisodeStage::Dispatch("OnClick"));
                ASSERT_TRUE(RunUntil([&] { return message->IsExecuteAlive(); }));
                RunSeconds(1.5);
                EXPECT_TRUE(EpisodeStage::Dispatch("OnClick"));
            }
            ASSERT_TRUE(RunUntil([&] { return !playing.IsRunning(); }));
            EXPECT_EQ(fieldAtClose, skip ? each.skipped : each.played);
            const std::optional<SCENE_TYPE> changed = skip ? each.mixerSkipped : each.mixerPlayed;
            EXPECT_EQ(mixerAtClose, changed ? changed : mixerBefore);

            // The next case starts from the field as it was.
            SoundManager::StopFieldSoundAll();
            for (const SCENE_TYPE pushed : Mixer())
                if (pushed != mixerBefore)
                    SoundManager::ExitSceneType(pushed, 0);
            RunSeconds(0.5);
            ASSERT_EQ(MixerTop(), mixerBefore);
        }
    }
}

// What the effect and voice commands play, played through and skipped. A skip before them plays neither, as neither
// has a completion; the voice is loaded with the episode, which pushes the episode's mixer then, and a skipped one's
// load is given back when the episode closes.
TEST_F(EpisodeFieldFreezeTest, TheEffectAndVoiceCommandsSoundOnlyWhenPlayedAndTheVoiceIsGivenBack) {
    struct Case {
        const char* name;
        std::function<Ptr<EpisodeCommandBase>()> command;
        /// The clip's level, heard while the message after the command waits; 0 when nothing plays.
        float heard;
        std::optional<SCENE_TYPE> mixerWhilePlaying;
        /// Logged when the command runs; a voice's at its load, so also when skipped.
        const char* error = nullptr;
        bool errorAlsoSkipped = false;
        /// Loads it leaves open once its sound has ended: a sound effect stays loaded for the next.
        bool keepsItsLoad = false;
    };
    sound.AddEffect(5, 0.25f);
    sound.AddVoice(7, 2, 0.5f);
    const auto effect = [](int32_t id) {
        return [id]() -> Ptr<EpisodeCommandBase> {
            const auto command = Make<PlaySoundEpisodeCommand>();
            command->SoundId = id;
            return command;
        };
    };
    const auto voice = [](int32_t card, int32_t number) {
        return [card, number]() -> Ptr<EpisodeCommandBase> {
            const auto command = Make<PlayVoiceEpisodeCommand>();
            command->CharacterId = card;
            command->VoiceNo = number;
            return command;
        };
    };
    const Case cases[] = {
        {"effect", effect(5), 0.25f, std::nullopt, nullptr, false, true},
        {"unknown effect", effect(6), 0, std::nullopt, "SoundDataが存在しません"},
        {"voice", voice(7, 2), 0.5f, SCENE_TYPE::Episode},
        {"unknown voice", voice(7, 3), 0, SCENE_TYPE::Episode, "KeyNotFoundException: voice/00000007/v0000003", true},
    };
    const std::optional<SCENE_TYPE> mixerBefore = MixerTop();
    for (const Case& each : cases) {
        for (const bool skip : {false, true}) {
            SCOPED_TRACE(std::string(each.name) + (skip ? ", skipped" : ", played"));
            const int openBefore = sound.OpenBundleCount();
            if (each.error && (!skip || each.errorAlsoSkipped))
                ExpectError(each.error);
            const Ptr<ProbeEpisodeCommand> first = WaitingMessage();
            EpisodeCommands commands = EpisodeStage::Script({});
            commands.insert(commands.end(), {first, each.command(), message});
            const RoutineHandle playing = stage.Play(EpisodeStage::Request(), commands);
            ASSERT_TRUE(RunUntil([&] { return first->IsExecuteAlive(); }));
            EXPECT_EQ(MixerTop(), each.mixerWhilePlaying ? each.mixerWhilePlaying : mixerBefore);
            TakeLeftChannel();
            if (skip) {
                EXPECT_TRUE(EpisodeStage::Dispatch(EpisodeParameter::COMPLETE_EPISODE_EVENT));
                ASSERT_TRUE(RunUntil([&] { return !playing.IsRunning(); }));
                EXPECT_EQ(LevelAfter(0.2), 0);
            } else {
                EXPECT_TRUE(EpisodeStage::Dispatch("OnClick"));
                ASSERT_TRUE(RunUntil([&] { return message->IsExecuteAlive(); }));
                const float level = LevelAfter(0.2);
                if (each.heard > 0)
                    EXPECT_GT(level, each.heard / 4) << "it is heard, under the mixer's volumes";
                else
                    EXPECT_EQ(level, 0);
                EXPECT_TRUE(EpisodeStage::Dispatch("OnClick"));
                ASSERT_TRUE(RunUntil([&] { return !playing.IsRunning(); }));
            }
            // The next case starts from the field as it was, the one-second clips ended.
            for (const SCENE_TYPE pushed : Mixer())
                if (pushed != mixerBefore)
                    SoundManager::ExitSceneType(pushed, 0);
            RunSeconds(1.5);
            // The voice's load is given back at the close, played or skipped, once the voice has ended; a sound
            // effect stays loaded for the next.
            if (each.keepsItsLoad && !skip)
                EXPECT_EQ(sound.OpenBundleCount(), openBefore + 1);
            else
                EXPECT_EQ(sound.OpenBundleCount(), openBefore) << "the load is given back at the close";
            ASSERT_EQ(MixerTop(), mixerBefore);
        }
    }
}

} // namespace
} // namespace Velk
