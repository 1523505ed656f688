#include "support/game/EpisodeStage.h"

#include "app/dialogs/CommonDialogScene.h"
#include "app/input/InputManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectCensus.h"
#include "episode/Episode.h"
#include "episode/EpisodeDirector.h"
#include "episode/EpisodeScene.h"
#include "episode/commands/FlowEpisodeCommands.h"
#include "episode/commands/PresentationCommands.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;
using Steps = StepLog;

struct EpisodePlayerTest : testing::Test {
    EpisodeStage stage;
    Steps& log = ProbeEpisodeCommand::Log();

    /// Plays the script to its end.
    void PlayThrough(const EpisodeCommands& commands, const Ptr<EpisodeParameter>& request = EpisodeStage::Request()) {
        const RoutineHandle playing = stage.Play(request, commands);
        ASSERT_TRUE(RunUntil([&] { return !playing.IsRunning(); }, 20));
    }
    static Steps Only(const Steps& steps, std::string_view prefix) {
        Steps found;
        for (const std::string& step : steps)
            if (step.starts_with(prefix))
                found.push_back(step);
        return found;
    }
};

TEST_F(EpisodePlayerTest, EachStepRunsForAllCommandsBeforeTheNextAndExecutesInScriptOrder) {
    const auto slow = EpisodeStage::Probe("B");
    slow->LoadFrames = 5;
    slow->ExecuteFrames = 3;
    PlayThrough(EpisodeStage::Script({EpisodeStage::Probe("A"), slow, EpisodeStage::Probe("C")}));
    EXPECT_EQ(log, (Steps{"load A", "load B", "load C", "enter A", "enter B", "enter C", "execute A", "executed A",
                          "execute B", "executed B", "execute C", "executed C", "exit A", "exit B", "exit C"}));
    EXPECT_EQ(stage.completed, std::vector<std::string>{"1_001_001_001"});
    EXPECT_FALSE(stage.manager->IsPlaying());
    EXPECT_TRUE(TopScreen().Is<AppGameScene>() && !TopScreen().Is<EpisodeScene>()) << "the screen has closed";
}

// A command of a class that the reader did not know is none: every step passes over it, and the script plays on as
// if it were not there, the completions at the close included.
TEST_F(EpisodePlayerTest, ACommandThatIsNoneIsPassedOverByEveryStep) {
    const auto running = EpisodeStage::Probe("A");
    running->Immediate = true;
    running->Forever = true;
    EpisodeCommands commands = EpisodeStage::Script({running});
    commands.push_back(nullptr);
    commands.push_back(EpisodeStage::Probe("B"));
    commands.push_back(nullptr);
    PlayThrough(commands);
    EXPECT_EQ(log, (Steps{"load A", "load B", "enter A", "enter B", "execute A", "execute B", "executed B",
                          "complete A skipping", "exit A", "exit B"}));
    EXPECT_EQ(stage.completed, std::vector<std::string>{"1_001_001_001"});
    EXPECT_FALSE(stage.manager->IsPlaying());
}

TEST_F(EpisodePlayerTest, CommandsThatEndAtTheirFirstStepCostNoFrame) {
    const auto waiting = EpisodeStage::Probe("wait");
    waiting->WaitForTap = true;
    stage.Play(EpisodeStage::Request(), EpisodeStage::Script({EpisodeStage::Probe("A"), EpisodeStage::Probe("B"),
                                                              EpisodeStage::Probe("C"), waiting}));
    ASSERT_TRUE(RunUntil([&] { return std::ranges::count(log, "execute A") == 1; }));
    EXPECT_EQ(Only(log, "execute "), (Steps{"execute A", "execute B", "execute C", "execute wait"}))
        << "all in the frame of the first";
}

TEST_F(EpisodePlayerTest, AnImmediateCommandRunsBesideTheNextAndIsCompletedWhenTheScriptEndsFirst) {
    const auto immediate = EpisodeStage::Probe("I");
    immediate->Immediate = true;
    immediate->ExecuteFrames = 120;
    PlayThrough(EpisodeStage::Script({immediate, EpisodeStage::Probe("N")}));
    EXPECT_EQ(Only(log, "execute"), (Steps{"execute I", "execute N", "executed N"}));
    EXPECT_EQ(Only(log, "complete"), Steps{"complete I skipping"}) << "stopped, then completed as the screen closed";
    EXPECT_FALSE(immediate->IsExecuteAlive());
}

TEST_F(EpisodePlayerTest, ABlockBreakPointStopsAndCompletesTheEarlierCommandsStillRunning) {
    const auto early = EpisodeStage::Probe("early");
    early->Immediate = true;
    early->Forever = true;
    const auto done = EpisodeStage::Probe("done");
    const auto breakPoint = EpisodeStage::Probe("break");
    breakPoint->BlockBreak = true;
    const auto later = EpisodeStage::Probe("later");
    later->Immediate = true;
    later->Forever = true;
    PlayThrough(EpisodeStage::Script({early, done, breakPoint, later, EpisodeStage::Probe("end")}));
    EXPECT_EQ(Only(log, "complete"), (Steps{"complete early playing", "complete later skipping"}))
        << "the break completes what runs before it with the playing parameter; the close the rest";
    EXPECT_FALSE(early->IsExecuteAlive());
    EXPECT_FALSE(later->IsExecuteAlive());
}

// Skipping while a message waits for a tap: the closing completes it and every later command, those that never
// started too, in script order. Its routine, which would wait for a tap for ever, is stopped.
TEST_F(EpisodePlayerTest, ASkipCompletesWhatIsUnfinishedInScriptOrderAndStopsItsRoutines) {
    const auto message = EpisodeStage::Probe("message");
    message->WaitForTap = true;
    const RoutineHandle playing = stage.Play(
        EpisodeStage::Request(),
        EpisodeStage::Script({EpisodeStage::Probe("A"), message, EpisodeStage::Probe("B"), EpisodeStage::Probe("C")}));
    ASSERT_TRUE(RunUntil([&] { return std::ranges::count(log, "execute message") == 1; }));
    RunFrames(3);
    ASSERT_TRUE(message->IsExecuteAlive());
    EXPECT_TRUE(EpisodeStage::Dispatch(EpisodeParameter::COMPLETE_EPISODE_EVENT));
    ASSERT_TRUE(RunUntil([&] { return !playing.IsRunning(); }));
    EXPECT_EQ(Only(log, "complete"),
              (Steps{"complete message skipping", "complete B skipping", "complete C skipping"}));
    EXPECT_EQ(Only(log, "execute "), (Steps{"execute A", "execute message"})) << "nothing after it started";
    EXPECT_EQ(Only(log, "exit"), (Steps{"exit A", "exit message", "exit B", "exit C"}));
    RunFrames(2);
    EXPECT_FALSE(message->IsExecuteAlive()) << "the message's routine was left waiting on the manager";
}

TEST_F(EpisodePlayerTest, TapsOnTheScreenCountAndAdvanceAWaitingMessage) {
    const auto message = EpisodeStage::Probe("message");
    message->WaitForTap = true;
    const RoutineHandle playing =
        stage.Play(EpisodeStage::Request(), EpisodeStage::Script({message, EpisodeStage::Probe("after")}));
    ASSERT_TRUE(RunUntil([&] { return std::ranges::count(log, "execute message") == 1; }));
    RunFrames(2);
    EXPECT_EQ(Only(log, "executed"), Steps{}) << "it waits for a tap";
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(EpisodeStage::Dispatch("OnClick"));
    ASSERT_TRUE(RunUntil([&] { return !playing.IsRunning(); }));
    EXPECT_EQ(Only(log, "executed"), (Steps{"executed message", "executed after"}));
    EXPECT_EQ(Only(log, "complete"), Steps{});
}

TEST_F(EpisodePlayerTest, AWaitHoldsTheScriptForItsSecondsOfRealTimeWhateverTheTimeScale) {
    Clock::SetTimeScale(0.5f);
    const auto wait = Make<WaitEpisodeCommand>();
    wait->Time = 1.5f;
    EpisodeCommands commands = EpisodeStage::Script({});
    commands.push_back(wait);
    commands.push_back(EpisodeStage::Probe("after"));
    stage.Play(EpisodeStage::Request(), commands);
    ASSERT_TRUE(RunUntil([&] { return !stage.manager->IsPlaying() || !Only(log, "enter").empty(); }));
    RunSeconds(1.4);
    EXPECT_EQ(Only(log, "execute "), Steps{});
    RunSeconds(0.2);
    EXPECT_EQ(Only(log, "execute "), Steps{"execute after"});
    Clock::SetTimeScale(1);
}

TEST_F(EpisodePlayerTest, KillingRegisteredRoutinesGoesFromTheNewestAndRunsTheirKillSteps) {
    const Handle<SceneObject> first = SceneObject::Create("First");
    const Handle<SceneObject> second = SceneObject::Create("Second");
    const auto command = EpisodeStage::Probe("owner");
    Steps kills;
    const auto start = [&](const Handle<SceneObject>& target, EpisodeCoroutine::Type type, std::string name) {
        stage.manager->StartCoroutine(Routine(), command, target, type, [&kills, name] { kills.push_back(name); });
    };
    start(first, EpisodeCoroutine::Type::Move, "move 1");
    start(first, EpisodeCoroutine::Type::Rotate, "rotate 1");
    start(second, EpisodeCoroutine::Type::Move, "move 2");
    start(first, EpisodeCoroutine::Type::Move, "move 1 again");
    stage.manager->KillCoroutine(first, EpisodeCoroutine::Type::Move);
    EXPECT_EQ(kills, (Steps{"move 1 again", "move 1"})) << "also of routines that had ended, newest first";
    EXPECT_EQ(stage.manager->CoroutineCount(), 2u) << "other targets and kinds stay";
    kills.clear();
    stage.manager->KillAllCoroutine();
    EXPECT_EQ(kills, (Steps{"move 2", "rotate 1"}));
    EXPECT_EQ(stage.manager->CoroutineCount(), 0u);
}

// A chained episode whose script does not load ends the chain: the request's after step gets what played last.
TEST_F(EpisodePlayerTest, AChainedEpisodeThatCannotBePlayedEndsTheChainAfterWhatPlayed) {
    const auto request = stage.WatchedRequest("1_001_001_001");
    // The chained ones come from their scripts' names, which the probe unpackers stand in for.
    const auto chain = [](const std::string& next) {
        const auto command = Make<GoToNextEpisodeEpisodeCommand>();
        command->EpisodeName = next;
        return command;
    };
    EpisodeCommands first = EpisodeStage::Script({EpisodeStage::Probe("one")});
    first.push_back(chain("1_001_001_002"));
    ExpectError("chains 1_001_001_002, which cannot be played");
    const RoutineHandle playing = stage.Play(request, first);
    ASSERT_TRUE(RunUntil([&] { return !playing.IsRunning(); }));
    EXPECT_EQ(stage.befores, 1);
    ASSERT_EQ(stage.afters.size(), 1u);
    EXPECT_EQ(stage.afters[0]->Commands.size(), 3u) << "the first episode, the last that played";
    EXPECT_EQ(stage.completed, std::vector<std::string>{"1_001_001_001"})
        << "a chained episode whose script does not load ends the chain after what has played";
}

// An episode asked for between loading displays, as a check point asks, shows once its system fade-in has come and
// leaves a clear screen when it ends: the display's black under it goes with it each time, unless it is kept.
TEST_F(EpisodePlayerTest, AnEpisodeBetweenLoadingDisplaysShowsAndEndsOnAClearScreenUnlessTheFadeIsKept) {
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "kept" : "not kept");
        const Handle<UIFade>& fade = UIManager::I()->Fade();
        const auto fadeIn = Make<SceneFadeEpisodeCommand>();
        fadeIn->Type = Episode::SceneFadeType::FadeIn;
        fadeIn->IsSystem = true;
        fadeIn->Time = 0.5f;
        const auto shown = EpisodeStage::Probe("shown");
        shown->ExecuteFrames = 5;
        std::optional<bool> blackWhileShown;
        shown->onExecute = {stage.holder, [&](const Ptr<ExecuteParameter>& parameter) {
                                blackWhileShown = fade->IsFadeOut();
                                parameter->episode->ImmediateKeepFade = kept;
                            }};
        EpisodeCommands commands = EpisodeStage::Script({});
        commands.push_back(fadeIn);
        commands.push_back(shown);
        const Ptr<EpisodeParameter> request = EpisodeStage::Request();
        request->SetTransition(EpisodeTransitionType::Tips);
        PlayThrough(commands, request);
        ASSERT_TRUE(blackWhileShown);
        EXPECT_FALSE(*blackWhileShown) << "the episode shows once its fade-in has come";
        EXPECT_FALSE(UIManager::I()->IsShowLoadingTips());
        EXPECT_EQ(fade->IsFadeOut(), kept) << "the screen after the episode";
        fade->SetIsFadeOutKeep(false);
        if (fade->IsFadeOut()) {
            fade->In({}, 0);
            RunFrames(2);
        }
    }
}

// The stage comes up as a field does in play, and an episode on it fades the client's screen out before its system
// fade-in asks for it to come in again: no fade-in is ever asked for without a fade-out before it.
TEST(EpisodeStageFadeTest, NeitherTheStageNorAFadedEpisodeOnItAsksForAFadeInWithoutAFadeOut) {
    std::vector<std::string> warnings;
    const Subscription listening = EngineLog::OnEntry().Subscribe([&](const EngineLog::Entry& entry) {
        if (entry.Level == EngineLog::Level::Warning)
            warnings.push_back(entry.Text);
    });
    EpisodeStage stage;
    const auto fadeIn = Make<SceneFadeEpisodeCommand>();
    fadeIn->Type = Episode::SceneFadeType::FadeIn;
    fadeIn->IsSystem = true;
    fadeIn->Time = 0.5f;
    EpisodeCommands commands = EpisodeStage::Script({});
    commands.push_back(fadeIn);
    commands.push_back(EpisodeStage::Probe("shown"));
    const RoutineHandle playing = stage.Play(stage.WatchedRequest(), commands);
    ASSERT_TRUE(RunUntil([&] { return !playing.IsRunning(); }));
    EXPECT_EQ(stage.completed.size(), 1u);
    EXPECT_FALSE(UIManager::I()->Fade()->IsFadeOut()) << "the screen after the episode";
    EXPECT_THAT(warnings, ::testing::Not(::testing::Contains(
                              ::testing::HasSubstr("フェードアウトしてないのにフェードインをよんでいます"))));
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

using namespace Testing;

struct UnplayableCase {
    const char* name;
    std::string episode;
    std::function<EpisodeCommands()> script;
    /// None for a script that does not read.
    bool reads = true;
};

EpisodeCommands WithFirst(Ptr<EpisodeCommandBase> first) {
    EpisodeCommands commands = EpisodeStage::Script({EpisodeStage::Probe("A")});
    commands.front() = std::move(first);
    return commands;
}

const UnplayableCase UNPLAYABLE[] = {
    {"a name of three parts", "1_001_001", nullptr},
    {"a name without a numeric attribute", "ep_quest_a_b", nullptr},
    {"a script whose bundle is not there", "1_999_999_999", nullptr},
    {"a script that does not read", "1_001_001_002", [] { return EpisodeCommands{}; }, false},
    {"an empty script", "1_001_001_003", [] { return EpisodeCommands{}; }},
    {"a script without the header first", "1_001_001_004", [] { return WithFirst(EpisodeStage::Probe("B")); }},
    {"a script whose header is of an unknown class", "1_001_001_005", [] { return WithFirst(nullptr); }},
};

struct EpisodeUnplayableTest : testing::TestWithParam<UnplayableCase> {};

// An episode that cannot be played is given up: one error names it, the request's before step runs (callers release
// their locks there), no screen opens, the after step does not run, the field comes back, and onFailEpisode is raised
// in place of onCompleteEpisode.
TEST_P(EpisodeUnplayableTest, IsGivenUpAndReportedAsFailed) {
    const UnplayableCase& each = GetParam();
    SceneObject::Create("Input")->AddComponent<InputManager>();
    EpisodeStage stage;
    const auto request = stage.WatchedRequest(each.episode);
    ExpectError("The episode " + each.episode + " cannot be played: ");
    if (each.script)
        stage.manager->PreLoad(
            each.episode, each.reads ? Make<ProbeUnpacker>(each.script()) : Make<ProbeUnpacker>(std::string("garbled")),
            {}, {});
    const RoutineHandle playing = stage.holder->StartRoutine(stage.manager->Play(request));
    bool pushed = false;
    ASSERT_TRUE(RunUntil([&] {
        pushed = pushed || TopScreen().Is<EpisodeScene>();
        return !playing.IsRunning();
    }));
    EXPECT_EQ(stage.befores, 1);
    EXPECT_TRUE(stage.afters.empty());
    EXPECT_FALSE(pushed) << "no screen opens";
    EXPECT_EQ(stage.failed, std::vector<std::string>{each.episode});
    EXPECT_TRUE(stage.completed.empty());
    EXPECT_FALSE(stage.manager->IsPlaying());
    EXPECT_FALSE(UIManager::I()->Fade()->IsFadeOut()) << "the end transition fades back in";
    EXPECT_FALSE(InputManager::I()->IsInputLocked()) << "the field's input comes back";
}

INSTANTIATE_TEST_SUITE_P(Cases, EpisodeUnplayableTest, testing::ValuesIn(UNPLAYABLE),
                         [](const testing::TestParamInfo<UnplayableCase>& info) {
                             std::string name;
                             for (const char c : std::string_view(info.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

TEST(EpisodeUnplayableCallbackTest, TheCallbackFormStillCallsBack) {
    EpisodeStage stage;
    ExpectError("cannot be played");
    bool called = false;
    stage.manager->PlayEpisode("not_an_episode", false, [&called] { called = true; });
    EXPECT_TRUE(RunUntil([&] { return called; }));
    EXPECT_EQ(stage.failed, std::vector<std::string>{"not_an_episode"});
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

std::size_t LiveObjects() {
    std::size_t count = 0;
    for (const ObjectCensus::Entry& entry : ObjectCensus::Take())
        count += entry.Count;
    return count;
}

// Many episodes in one process, played through and skipped, leave behind no objects, routines or held locks.
TEST(EpisodeFlatnessTest, FiftyEpisodesPlayedAndFiftySkippedLeaveNothingBehind) {
    SceneObject::Create("Input")->AddComponent<InputManager>();
    EpisodeStage stage;
    const auto play = [&stage](bool skip) {
        const auto message = EpisodeStage::Probe("message");
        message->WaitForTap = true;
        const RoutineHandle playing = stage.Play(EpisodeStage::Request(), EpisodeStage::Script({message}));
        EXPECT_TRUE(Testing::RunUntil([&] { return message->IsExecuteAlive(); }));
        Testing::RunFrames(2);
        EXPECT_TRUE(InputManager::I()->IsInputLocked()) << "the field's input waits while the episode plays";
        EpisodeStage::Dispatch(skip ? EpisodeParameter::COMPLETE_EPISODE_EVENT : "OnClick");
        EXPECT_TRUE(Testing::RunUntil([&] { return !playing.IsRunning(); }));
        ProbeEpisodeCommand::Log().clear();
    };
    play(false);
    play(true);
    Testing::RunFrames(5);
    ObjectCensus::Start();
    const std::size_t before = LiveObjects();
    for (int i = 0; i < 50; ++i) {
        play(false);
        play(true);
    }
    Testing::RunFrames(5);
    EXPECT_LE(LiveObjects(), before + 20) << "of " << before;
    EXPECT_EQ(stage.manager->CoroutineCount(), 0u);
    EXPECT_FALSE(stage.manager->IsPlaying());
    EXPECT_EQ(stage.completed.size(), 102u);
    EXPECT_FALSE(Testing::TopScreen().Is<EpisodeScene>());
    EXPECT_FALSE(InputManager::I()->IsInputLocked()) << "every lock that an episode takes is given back";
    EXPECT_FALSE(UIManager::I()->IsLocked());
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

using namespace Testing;

EpisodeCommands Chaining(const std::string& probe, const std::string& next) {
    EpisodeCommands commands = EpisodeStage::Script({EpisodeStage::Probe(probe)});
    if (!next.empty()) {
        const auto chain = Make<GoToNextEpisodeEpisodeCommand>();
        chain->EpisodeName = next;
        commands.push_back(chain);
    }
    return commands;
}

// A chain of three plays three screens in one play routine: the request's before step runs once before the first,
// its after step once after the third, with the third, and the screen fades back in once, at the end.
TEST(EpisodeChainTest, AChainOfThreeRunsTheRequestsStepsOnceAroundTheWhole) {
    EpisodeStage stage;
    stage.manager->SetScriptSource({stage.manager, [](std::string name) -> Ptr<IEpisodeCommandUnpacker> {
                                        return Make<ProbeUnpacker>(name == "1_001_001_002"
                                                                       ? Chaining("two", "1_001_001_003")
                                                                       : Chaining("three", ""));
                                    }});
    int fadeIns = 0;
    const auto request = stage.WatchedRequest("1_001_001_001");
    const RoutineHandle playing = stage.Play(request, Chaining("one", "1_001_001_002"));
    bool wasOut = false;
    ASSERT_TRUE(RunUntil([&] {
        const bool out = UIManager::I()->Fade()->IsFadeOut();
        fadeIns += wasOut && !out;
        wasOut = out;
        return !playing.IsRunning();
    }));
    EXPECT_EQ(ProbeEpisodeCommand::Log(),
              (StepLog{"load one", "enter one", "execute one", "executed one", "exit one", "load two", "enter two",
                       "execute two", "executed two", "exit two", "load three", "enter three", "execute three",
                       "executed three", "exit three"}));
    EXPECT_EQ(stage.befores, 1);
    ASSERT_EQ(stage.afters.size(), 1u);
    EXPECT_EQ(stage.afters[0]->Parameter->AssetName, "1_001_001_001") << "a chained request is named after the first";
    EXPECT_TRUE(stage.afters[0]->Commands[1].As<ProbeEpisodeCommand>() &&
                stage.afters[0]->Commands[1].As<ProbeEpisodeCommand>()->Name == "three");
    EXPECT_EQ(fadeIns, 1);
    EXPECT_EQ(stage.completed, std::vector<std::string>{"1_001_001_001"});
}

// Skipping before the chaining command has executed plays no next episode.
TEST(EpisodeChainTest, ASkipBeforeTheChainingCommandChainsNothing) {
    EpisodeStage stage;
    stage.manager->SetScriptSource({stage.manager, [](std::string) -> Ptr<IEpisodeCommandUnpacker> {
                                        return Make<ProbeUnpacker>(Chaining("two", ""));
                                    }});
    const auto message = EpisodeStage::Probe("message");
    message->WaitForTap = true;
    EpisodeCommands commands = EpisodeStage::Script({message});
    const auto chain = Make<GoToNextEpisodeEpisodeCommand>();
    chain->EpisodeName = "1_001_001_002";
    commands.push_back(chain);
    const RoutineHandle playing = stage.Play(EpisodeStage::Request(), commands);
    ASSERT_TRUE(RunUntil([&] { return message->IsExecuteAlive(); }));
    EpisodeStage::Dispatch(EpisodeParameter::COMPLETE_EPISODE_EVENT);
    ASSERT_TRUE(RunUntil([&] { return !playing.IsRunning(); }));
    EXPECT_EQ(std::ranges::count(ProbeEpisodeCommand::Log(), "load two"), 0);
}

// A kill closes the screen of the episode that plays and keeps what it chains from playing; it calls back once the
// episode has ended, at once when none plays.
TEST(EpisodeKillTest, AKillEndsThePlayingEpisodeAndCallsBack) {
    EpisodeStage stage;
    bool killed = false;
    stage.manager->Kill([&killed] { killed = true; });
    EXPECT_TRUE(killed) << "nothing plays";
    const auto message = EpisodeStage::Probe("message");
    message->WaitForTap = true;
    EpisodeCommands commands = EpisodeStage::Script({message});
    const auto chain = Make<GoToNextEpisodeEpisodeCommand>();
    chain->EpisodeName = "1_001_001_002";
    commands.insert(commands.begin() + 1, chain);
    const RoutineHandle playing = stage.Play(EpisodeStage::Request(), commands);
    killed = false;
    stage.manager->Kill([&killed] { killed = true; });
    EXPECT_FALSE(killed);
    ASSERT_TRUE(RunUntil([&] { return !playing.IsRunning(); }));
    EXPECT_TRUE(killed);
    EXPECT_EQ(std::ranges::count(ProbeEpisodeCommand::Log(), "load two"), 0) << "the chained episode does not play";
    EXPECT_EQ(stage.completed, std::vector<std::string>{"1_001_001_001"});
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

using namespace Testing;

/// An episode whose header forbids skipping or not, held on a message that waits for a tap.
struct EpisodeSkipTest : testing::TestWithParam<bool> {
    EpisodeSkipTest() {
        const auto message = EpisodeStage::Probe("message");
        message->WaitForTap = true;
        EpisodeCommands commands = EpisodeStage::Script({message});
        commands.front().As<EpisodeTypeEpisodeCommand>()->IsDisableSkip = GetParam();
        playing = stage.Play(EpisodeStage::Request(), commands);
    }

    EpisodeStage stage;
    RoutineHandle playing;
};

// The back key may skip only an episode that may be skipped; a skip asks first, and yes ends the episode.
TEST_P(EpisodeSkipTest, TheBackKeyServesOnlyASkippableEpisodeAndASkipAsksFirst) {
    const bool disableSkip = GetParam();
    ASSERT_TRUE(RunUntil([] { return std::ranges::count(ProbeEpisodeCommand::Log(), "execute message") == 1; }));
    RunFrames(5);
    ASSERT_TRUE(TopScreen().Is<EpisodeScene>());
    EXPECT_EQ(TopScreen()->IsEnableEscape(), !disableSkip);
    if (disableSkip)
        return;
    EXPECT_TRUE(EpisodeStage::Dispatch("OnSkip"));
    RunFrames(30);
    ASSERT_TRUE(TopScreen().Is<CommonDialogScene>()) << "the question comes first";
    EXPECT_TRUE(playing.IsRunning());
    Tap(FindUI("Buttons/Submit"));
    ASSERT_TRUE(RunUntil([&] { return !playing.IsRunning(); }));
    EXPECT_EQ(stage.completed, std::vector<std::string>{"1_001_001_001"}) << "yes ends it";
}

INSTANTIATE_TEST_SUITE_P(Headers, EpisodeSkipTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "SkipForbidden" : "SkipAllowed"; });

// A request's own hooks: its first command's, and a skip that asks nothing and is handed the episode's status.
TEST(EpisodeHooksTest, ARequestsSkipActionTakesThePlaceOfTheQuestionAndGetsTheStatus) {
    EpisodeStage stage;
    const auto message = EpisodeStage::Probe("message");
    message->WaitForTap = true;
    int justPlayed = 0;
    std::vector<Ptr<EpisodeStatus>> skipped;
    const Ptr<EpisodeParameter> request = EpisodeStage::Request();
    request->OnJustPlay({stage.holder, [&justPlayed] { ++justPlayed; }})
        .SkipAction({stage.holder, [&skipped](const Ptr<EpisodeStatus>& status) { skipped.push_back(status); }});
    const RoutineHandle playing = stage.Play(request, EpisodeStage::Script({message}));
    ASSERT_TRUE(RunUntil([] { return std::ranges::count(ProbeEpisodeCommand::Log(), "execute message") == 1; }));
    EXPECT_EQ(justPlayed, 1);
    EXPECT_TRUE(EpisodeStage::Dispatch("OnSkip"));
    RunFrames(30);
    EXPECT_FALSE(TopScreen().Is<CommonDialogScene>()) << "no question";
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_TRUE(skipped.front()) << "the playing episode's status";
    EXPECT_TRUE(playing.IsRunning()) << "the action decides what a skip does";
}

// A quest's start holds the UI lock while its talk plays: the back key still asks to skip the talk and the question
// takes taps; once the talk has closed, the lock refuses both again.
TEST(EpisodeBackKeyTest, TheBackKeyReachesATalkOverALockedUIAndTheLockStandsAfterIt) {
    EpisodeStage stage;
    ASSERT_FALSE(UIManager::I()->IsLocked());
    UIManager::I()->Lock();
    UIManager::I()->Lock();
    const auto message = EpisodeStage::Probe("message");
    message->WaitForTap = true;
    const RoutineHandle playing = stage.Play(EpisodeStage::Request(), EpisodeStage::Script({message}));
    ASSERT_TRUE(RunUntil([] { return std::ranges::count(ProbeEpisodeCommand::Log(), "execute message") == 1; }));
    RunFrames(5);
    ASSERT_TRUE(TopScreen().Is<EpisodeScene>());
    EXPECT_FALSE(FindUI("TapGuardian/Image")) << "the talk takes its taps";
    PressKey(Key::Escape);
    RunFrames(30);
    ASSERT_TRUE(TopScreen().Is<CommonDialogScene>()) << "the back key asks to skip";
    Tap(FindUI("Buttons/Submit"));
    ASSERT_TRUE(RunUntil([&] { return !playing.IsRunning(); }));
    EXPECT_TRUE(UIManager::I()->IsLocked());
    EXPECT_TRUE(UIManager::I()->IsEscapeLocked()) << "the suspension ends with the talk";
    EXPECT_TRUE(FindUI("TapGuardian/Image")) << "taps are refused again";
    UIManager::I()->Unlock();
    EXPECT_TRUE(UIManager::I()->IsEscapeLocked()) << "the other lock still holds";
    UIManager::I()->Unlock();
    RunFrames(30);
    EXPECT_FALSE(UIManager::I()->IsLocked());
    EXPECT_FALSE(UIManager::I()->IsEscapeLocked());
}

} // namespace
} // namespace Velk
