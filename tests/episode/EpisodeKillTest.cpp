#include "support/game/EpisodeStage.h"

#include "app/input/InputManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "episode/EpisodeScene.h"
#include "episode/commands/FlowEpisodeCommands.h"
#include "episode/commands/SoundCommands.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"
#include "support/game/SoundStage.h"

namespace Velk {
namespace {

using namespace Testing;

/// Where in an episode's life the kill is asked for.
enum class KillAt {
    Loading,      // its commands still load; the start fade is over
    StartFade,    // loaded, the screen still fading out
    OnScreen,     // a message waits for a tap
    ChainLoading, // the first screen has closed and the chained episode still loads
    AfterHook,    // every screen has closed and the request's after step runs
};

struct KillCase {
    const char* name;
    KillAt at;
    /// Whether the callback runs at once, as the kill is asked for.
    bool callsBackAtOnce;
};

const KillCase KILLS[] = {
    {"WhileItLoads", KillAt::Loading, false},    {"InTheStartFade", KillAt::StartFade, false},
    {"OnTheScreen", KillAt::OnScreen, false},    {"WhileTheChainedEpisodeLoads", KillAt::ChainLoading, false},
    {"InTheAfterStep", KillAt::AfterHook, true},
};

/// Holds the request's after step until it is let go.
class AfterGate final : public Object {
public:
    bool running = false;
    bool open = false;
};

/// The chaining command goes first, so that the next episode is due from the first frame on.
EpisodeCommands ChainedTo(EpisodeCommands commands, const std::string& next) {
    const auto chain = Make<GoToNextEpisodeEpisodeCommand>();
    chain->EpisodeName = next;
    commands.insert(commands.begin() + 1, chain);
    return commands;
}

struct EpisodeKillTest : testing::TestWithParam<KillCase> {
    EpisodeKillTest() { SceneObject::Create("Input")->AddComponent<InputManager>(); }

    EpisodeStage stage;
    StepLog& log = ProbeEpisodeCommand::Log();
};

// Whenever it is asked for, a kill ends the episode: no message is left waiting, no screen of the episode or of what
// it chains opens after the kill, the field and its locks come back, the screen fades back in, and the callback runs
// once, when all is over (at once when only the after step was left).
TEST_P(EpisodeKillTest, EndsTheEpisodeAndCallsBackOnceItIsOver) {
    const KillCase& each = GetParam();
    const auto message = EpisodeStage::Probe("message");
    message->WaitForTap = true;
    message->LoadFrames = each.at == KillAt::Loading ? 60 : 0;
    const auto chained = EpisodeStage::Probe("chained");
    chained->LoadFrames = 60;
    chained->WaitForTap = true;
    stage.manager->SetScriptSource({stage.manager, [chained](std::string) -> Ptr<IEpisodeCommandUnpacker> {
                                        return Make<ProbeUnpacker>(EpisodeStage::Script({chained}));
                                    }});
    const auto gate = Make<AfterGate>();
    const auto request = stage.WatchedRequest();
    request->OnAfterEpisode({stage.holder, [gate](Ptr<EpisodeAfterParam>) -> Routine {
                                 return [](Ptr<AfterGate> gate) -> Routine {
                                     gate->running = true;
                                     co_await WaitUntil([gate] { return gate->open; });
                                 }(gate);
                             }});
    const RoutineHandle playing = stage.Play(request, ChainedTo(EpisodeStage::Script({message}), "1_001_001_002"));

    switch (each.at) {
    case KillAt::Loading:
        ASSERT_TRUE(RunUntil([] { return UIManager::I()->Fade()->IsCompletedFadeOut(); }));
        ASSERT_TRUE(std::ranges::count(log, "enter message") == 0) << "it still loads";
        break;
    case KillAt::StartFade:
        RunFrames(6);
        ASSERT_TRUE(UIManager::I()->Fade()->IsFadeOut() && !UIManager::I()->Fade()->IsCompletedFadeOut());
        break;
    case KillAt::OnScreen:
        ASSERT_TRUE(RunUntil([&] { return message->IsExecuteAlive(); }));
        RunFrames(3);
        break;
    case KillAt::ChainLoading:
        ASSERT_TRUE(RunUntil([&] { return message->IsExecuteAlive(); }));
        RunFrames(3);
        EpisodeStage::Dispatch("OnClick");
        ASSERT_TRUE(RunUntil([&] { return std::ranges::count(log, "load chained") == 1; }));
        RunFrames(3);
        break;
    case KillAt::AfterHook:
        ASSERT_TRUE(RunUntil([&] { return message->IsExecuteAlive(); }));
        RunFrames(3);
        EpisodeStage::Dispatch("OnClick");
        ASSERT_TRUE(RunUntil([&] { return std::ranges::count(log, "load chained") == 1; }));
        ASSERT_TRUE(RunUntil([&] { return chained->IsExecuteAlive(); }));
        RunFrames(3);
        EpisodeStage::Dispatch("OnClick");
        ASSERT_TRUE(RunUntil([&] { return gate->running; }));
        break;
    }

    int killed = 0;
    stage.manager->Kill([&killed] { ++killed; });
    EXPECT_EQ(killed, each.callsBackAtOnce ? 1 : 0);
    int again = 0;
    stage.manager->Kill([&again] { ++again; });
    EXPECT_EQ(again, 1) << "a second kill calls back at once";
    bool chainedShown = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            chainedShown = chainedShown || std::ranges::count(log, "enter chained") > (each.at == KillAt::AfterHook);
            gate->open = gate->running;
            return !playing.IsRunning();
        },
        20))
        << "a kill must not leave the episode waiting for a tap";
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(chainedShown) << "the chained episode plays no screen after the kill";
    if (each.at == KillAt::Loading || each.at == KillAt::StartFade || each.at == KillAt::OnScreen) {
        EXPECT_EQ(std::ranges::count(log, "executed message"), 0) << "no tap ended the message";
        EXPECT_EQ(std::ranges::count(log, "load chained"), 0) << "nothing of the chained episode loads";
    }
    EXPECT_FALSE(message->IsExecuteAlive());
    EXPECT_FALSE(chained->IsExecuteAlive());
    EXPECT_EQ(stage.befores, 1);
    EXPECT_EQ(stage.afters.size(), 0u) << "the after step here keeps nothing";
    EXPECT_TRUE(gate->running) << "the after step still runs";
    EXPECT_EQ(stage.completed, std::vector<std::string>{"1_001_001_001"});
    EXPECT_FALSE(stage.manager->IsPlaying());
    EXPECT_FALSE(TopScreen().Is<EpisodeScene>());
    EXPECT_FALSE(UIManager::I()->Fade()->IsFadeOut()) << "the end transition fades back in";
    EXPECT_FALSE(InputManager::I()->IsInputLocked());
    EXPECT_EQ(stage.manager->CoroutineCount(), 0u);
}

// A chained episode that has loaded when the kill comes opens no screen, yet what its commands took as they loaded is
// given back: the music that it would have played is held no longer.
TEST(EpisodeKillChainTest, AChainedEpisodeKilledOnceLoadedGivesBackWhatItsCommandsHold) {
    SceneObject::Create("Input")->AddComponent<InputManager>();
    SoundStage sound;
    EpisodeStage stage;
    const Ptr<Sound::SoundData> music = sound.AddMusic(2, 0.5f);
    const int32_t heldBefore = music->RefCount();
    const auto message = EpisodeStage::Probe("message");
    message->WaitForTap = true;
    const auto slow = EpisodeStage::Probe("chained");
    slow->LoadFrames = 60;
    const auto eventMusic = Make<StartEventBgmEpisodeCommand>();
    eventMusic->BgmId = 2;
    stage.manager->SetScriptSource({stage.manager, [slow, eventMusic](std::string) -> Ptr<IEpisodeCommandUnpacker> {
                                        EpisodeCommands commands = EpisodeStage::Script({slow});
                                        commands.push_back(eventMusic);
                                        return Make<ProbeUnpacker>(std::move(commands));
                                    }});
    const RoutineHandle playing =
        stage.Play(stage.WatchedRequest(), ChainedTo(EpisodeStage::Script({message}), "1_001_001_002"));
    ASSERT_TRUE(RunUntil([&] { return message->IsExecuteAlive(); }));
    RunFrames(3);
    EpisodeStage::Dispatch("OnClick");
    ASSERT_TRUE(RunUntil([&] { return eventMusic->IsLoaded(); }));
    EXPECT_GT(music->RefCount(), heldBefore) << "the chained episode's music is held once loaded";

    int killed = 0;
    stage.manager->Kill([&killed] { ++killed; });
    ASSERT_TRUE(RunUntil([&] { return !playing.IsRunning(); }, 20));
    EXPECT_EQ(killed, 1);
    const StepLog& log = ProbeEpisodeCommand::Log();
    EXPECT_EQ(std::ranges::count(log, "enter chained"), 0) << "it opens no screen";
    EXPECT_EQ(std::ranges::count(log, "execute chained"), 0);
    EXPECT_EQ(std::ranges::count(log, "exit chained"), 1) << "its commands exit once";
    EXPECT_EQ(music->RefCount(), heldBefore) << "the killed episode holds its music no longer";
    EXPECT_EQ(stage.manager->CoroutineCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(States, EpisodeKillTest, testing::ValuesIn(KILLS),
                         [](const testing::TestParamInfo<KillCase>& info) { return info.param.name; });

} // namespace
} // namespace Velk
