/*
 * Drives a sequence player frame by frame under a virtual clock and checks the exact order of what
 * it reports. Events write their begin, end and abort to the list behind `s_Log`, and listeners
 * write the play, cancel and complete notices there too, so one list shows how they interleave. In
 * the fixture, `Start()` registers actions and gets the idle going, a test calls `Play()`, `Run()`
 * advances the frames, and the log is compared. Other tests check the due-time calculation and the
 * end callback registry directly, or compare two complete runs of the same motions. `s_Log` must
 * point to a living list or be null whenever an event or listener can fire.
 */
#include "presentation/sequences/SequencePlayer.h"
#include "engine/core/Clock.h"
#include "engine/core/format/Format.h"
#include "engine/scene/SceneObject.h"
#include "presentation/sequences/events/SequenceEventParameters.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"

namespace Velk {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

/// Exact in binary, so that steps land on event times.
constexpr double FRAME = 1.0 / 16;

// Null while no list is listening. `Write()` then drops its line, so an event that fires during
// teardown cannot reach a list that is gone.
Lines* s_Log = nullptr;

void Write(std::string line) {
    if (s_Log)
        s_Log->push_back(std::move(line));
}

/// Writes what the player does to it: "B:name@forwarded", "E:name", "A:name".
class Mark final : public SequenceEvent {
public:
    // The base is built from the two times, and `name` is moved only into the member, which the
    // log lines use from then on.
    Mark(std::string name, float beginTime, float endTime) : SequenceEvent(beginTime, endTime), name(std::move(name)) {}

    void Begin() override {
        // Rounds to hundredths with halves going up: an event with begin 0.25 that starts at 0.375
        // is 0.125 late, 12.5 rounds to 13, and the log says 0.13. The line is written before
        // `onBegin`, so whatever the callback sets off comes after it.
        Write(Format("B:{0}@{1}", name, std::lround(Forwarded() * 100) / 100.0));
        onBegin();
    }
    void End() override {
        // Written before `onEnd`, because a callback may play another motion: the notices of that
        // play then follow the "E:" line that caused them.
        Write("E:" + name);
        onEnd();
    }
    void Abort() override { Write("A:" + name); }

    std::string name;
    Action<> onBegin;
    Action<> onEnd;
};

Ptr<Mark> Span(std::string name, float begin, float end) {
    return Make<Mark>(std::move(name), begin, end);
}
// An end before the begin marks an event that lasts until its motion ends. The default gives begin
// -1 and end -2; a begin of 0.75 gives end -0.25, an event that starts late and still stays to the
// end.
Ptr<Mark> Whole(std::string name, float begin = -1) {
    return Make<Mark>(std::move(name), begin, begin - 1);
}

// One sequence of an action: a position in the list from `Clips()` and the events to time against
// that clip.
struct Clip {
    int index;
    MotionSequence::Events events;
};

// Builds an action whose sequences play in the order of `clips`. Each index is passed twice, so
// the main player and the rider get the same clip. From here on the plain name `Action` finds this
// function, which is why the listener type further down is written `Engine::Action`.
Ptr<SequenceSet> Action(std::string name, std::vector<Clip> clips) {
    const auto set = Make<SequenceSet>();
    set->SetActionName(std::move(name));
    for (Clip& clip : clips) {
        const Ptr<MotionSequence> sequence = MotionSequence::CreateRuntime(clip.index, clip.index);
        sequence->SetEvents(std::move(clip.events));
        set->AddSequence(sequence);
    }
    return set;
}

/// Clips of one second: idle and run loop.
enum ClipIndex {
    // The values are positions in the list that `Clips()` builds, so the two must keep the same
    // order.
    IDLE,
    ONE,
    TWO,
    THREE,
    RUN
};

Ptr<AnimationSetList> Clips() {
    const auto list = Make<AnimationSetList>();
    // The first entry is spelled out as a `std::pair` because it fixes the element type that the
    // braced entries after it convert to.
    for (const auto& [name, loop] :
         {std::pair("idle", true), {"one", false}, {"two", false}, {"three", false}, {"run", true}}) {
        const auto set = Make<AnimationSet>(name, Make<AnimationClip>(ClipData{.loop = loop, .length = 1}));
        set->SetId();
        list->Add(set);
    }
    return list;
}

// Keeps a complete player setup per test: the action list, one clip list that serves both
// animation players, and the notices wired to the log.
class SequencePlayerTest : public testing::Test {
protected:
    void SetUp() override {
        // Each frame now advances 1/16 s, the step that `Run()` assumes when it turns seconds into
        // a number of frames.
        Clock::UseVirtualTime(FRAME);
        s_Log = &log;
        // The action that the player falls back to, which is why most expected logs finish with
        // "play:Idle".
        sets->AddSequence(Action("idle_001", {{IDLE, {}}}));
        player->Initialize(nullptr);
        player->SetAnimationPlayer(main, sub);
        // Notices share the log with the events and carry the motion's key, as in "cancel:Idle".
        // They are attached before `Start()`, which throws away what the first idle reports.
        for (const auto& [notice, name] :
             {std::pair(&player->onPlay, "play"), {&player->onCancel, "cancel"}, {&player->onComplete, "complete"}}) {
            notice->Add(player, [name](MotionKey key) { Write(Format("{0}:{1}", name, EnumName(key))); });
        }
    }
    // Runs before the members are destroyed, so nothing that they set off on the way out writes to
    // `log`.
    void TearDown() override { s_Log = nullptr; }

    /// Registers the actions, starts the idle and forgets what that reported.
    void Start(std::vector<Ptr<SequenceSet>> actions = {}) {
        for (const Ptr<SequenceSet>& action : actions)
            sets->AddSequence(action);
        // The actions are in `sets` by now. After the reset, one frame lets the idle get under
        // way, so the first `Play()` of a test reports "cancel:Idle" before its own "play:" line.
        player->SetSequence(sets, clips, clips);
        player->Reset();
        RunFrames();
        log.clear();
    }

    /// Frames of clip time.
    static void Run(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / FRAME))); }

    Lines log;
    Ptr<SequenceSetList> sets = Make<SequenceSetList>();
    Ptr<AnimationSetList> clips = Clips();
    Ptr<SequencePlayer> player = Make<SequencePlayer>();
    Handle<AnimationPlayer> main = SceneObject::Create()->AddComponent<AnimationPlayer>();
    Handle<AnimationPlayer> sub = SceneObject::Create()->AddComponent<AnimationPlayer>();
};

// One action with a single clip, started at `startTime`. `expected` holds just the event lines,
// without the notices around them.
struct TimingCase {
    std::string name;
    std::vector<Ptr<Mark>> events;
    float startTime;
    Lines expected;
};

// Each case plays one event list from an offset and compares what began and ended. An event that
// is over before the offset is skipped, one under way begins late by the time already passed, and
// one whose end equals the offset still begins, since an end counts only once the time is past it.
TEST_F(SequencePlayerTest, TimesTheEventsOfASequenceByItsClipTime) {
    // The clip completes at 0.8 s, one blend into the idle short of its end.
    const std::vector<TimingCase> cases = {
        {"a span", {Span("x", 0.25f, 0.5f)}, 0, {"B:x@0", "E:x"}},
        {"a span under way at the start offset", {Span("x", 0.25f, 0.5f)}, 0.375f, {"B:x@0.13", "E:x"}},
        {"a span over before the start offset", {Span("x", 0.25f, 0.5f)}, 0.625f, {}},
        {"a one-shot", {Span("x", 0.25f, 0.25f)}, 0, {"B:x@0", "E:x"}},
        {"a one-shot at 0 begins with the sequence", {Span("x", 0, 0)}, 0, {"B:x@0", "E:x"}},
        {"a one-shot at 0 with a start past 0", {Span("x", 0, 0)}, 0.375f, {}},
        {"a one-shot at the start offset", {Span("x", 0.375f, 0.375f)}, 0.375f, {"B:x@0", "E:x"}},
        {"a one-shot before the start offset", {Span("x", 0.25f, 0.25f)}, 0.375f, {}},
        {"a span ending at the start offset", {Span("x", 0.25f, 0.375f)}, 0.375f, {"B:x@0.13", "E:x"}},
        {"a whole-sequence event, ended by the completion", {Whole("x")}, 0, {"B:x@0", "E:x"}},
        {"a span past the completion", {Span("x", 0.5f, 0.95f)}, 0, {"B:x@0", "E:x"}},
        {"begins come before ends",
         {Span("y", 0.125f, 0.5f), Span("x", 0.25f, 0.25f)},
         0,
         {"B:y@0", "B:x@0", "E:x", "E:y"}},
    };
    // The case's name doubles as the action's name, and `Play()` is given that name to find it.
    for (const TimingCase& timing : cases) {
        SCOPED_TRACE(timing.name);
        Start({Action(timing.name, {{ONE, {timing.events.begin(), timing.events.end()}}})});
        ASSERT_TRUE(player->Play(MotionKey::Attack, 1, timing.name, 0, false, timing.startTime));
        // 24 frames outlast the one-second clip, so the completion and the return to the idle are
        // in the log as well.
        Run(1.5);
        // Cuts off "cancel:Idle" and "play:Attack" in front and "complete:Attack" and "play:Idle"
        // behind. The range is valid only with at least these four lines, which the asserted
        // `Play()` and the full run provide.
        EXPECT_EQ(Lines(log.begin() + 2, log.end() - 2), timing.expected);
        // `Start()` only ever adds actions, so the list is rebuilt here; the next case then has
        // the idle and its own action and nothing else.
        sets->Clear();
        sets->AddSequence(Action("idle_001", {{IDLE, {}}}));
    }
}

// Both spans begin and end inside one long step, and none may be lost. Begins come first in order
// of begin time, then ends in order of end time.
TEST_F(SequencePlayerTest, BeginsAndEndsEveryEventThatOneStepPasses) {
    Start({Action("attack_001", {{ONE, {Span("x", 0.2f, 0.4f), Span("y", 0.3f, 0.6f)}}})});
    player->Play(MotionKey::Attack, 1, 0, 0.19f);
    // One step from 0.19 to 0.61 passes both ends, 0.4 and 0.6. The lateness at the begin is 0.61
    // - 0.2 = 0.41 for x and 0.61 - 0.3 = 0.31 for y.
    Clock::UseVirtualTime(0.42);
    RunFrames();
    EXPECT_THAT(log, ElementsAre("cancel:Idle", "play:Attack", "B:x@0.41", "B:y@0.31", "E:x", "E:y"));
}

// The 0.5 s offset applies to the first sequence alone. Carried into the second, it would skip the
// span from 0.125 to 0.25. The fall that follows the dodge by itself enters at its second
// sequence, so "unplayed" never shows up and "landing" begins on time.
TEST_F(SequencePlayerTest, ATakenOverFollowUpAndTheLaterSequencesCountFromTheirStart) {
    Start({Action("dodge", {{ONE, {}}, {TWO, {Span("second", 0.125f, 0.25f)}}}),
           Action("fall", {{ONE, {Span("unplayed", 0, 0.5f)}}, {THREE, {Span("landing", 0.125f, 0.25f)}}})});
    player->Play(MotionKey::Dodge, 0, 0, 0.5f);
    Run(3);
    EXPECT_THAT(log, ElementsAre("cancel:Idle", "play:Dodge", "B:second@0", "E:second", "complete:Dodge", "play:Fall",
                                 "B:landing@0", "E:landing", "complete:Fall", "play:Idle"));
}

// Three clips in a row give one play and one complete notice; moving from one sequence to the next
// reports nothing.
TEST_F(SequencePlayerTest, ReportsAMotionOnceThroughAllItsSequences) {
    Start({Action("attack_001", {{ONE, {Span("a", 0.5f, 0.75f)}}, {TWO, {}}, {THREE, {Span("c", 0.5f, 0.75f)}}})});
    player->Play(MotionKey::Attack, 1);
    EXPECT_TRUE(player->IsCurrentSequenceAttack());
    Run(4);
    EXPECT_THAT(
        log, ElementsAre("cancel:Idle", "play:Attack", "B:a@0", "E:a", "B:c@0", "E:c", "complete:Attack", "play:Idle"));

    log.clear();
    // Starts at sequence 1, which leaves out the event "a". After 1.5 s that one-second clip is
    // over and sequence 2 is under way.
    player->Play(MotionKey::Attack, 1, 1);
    Run(1.5);
    EXPECT_EQ(player->GetCurrentIndex(), 2);
    Run(2);
    EXPECT_THAT(log, ElementsAre("cancel:Idle", "play:Attack", "B:c@0", "E:c", "complete:Attack", "play:Idle"));
}

// At 0.5 s the window, open until 0.75, and the whole event are both playing. They are aborted in
// the order in which they began, before the old attack's cancel notice, which itself comes before
// the new play notice.
TEST_F(SequencePlayerTest, ANewPlayAbortsTheEventsAndCancelsBeforeItStarts) {
    Start({Action("attack_001", {{ONE, {Span("window", 0.25f, 0.75f), Whole("whole")}}}),
           Action("attack_002", {{TWO, {}}})});
    player->Play(MotionKey::Attack, 1);
    Run(0.5);
    EXPECT_FLOAT_EQ(player->GetCurrentAnimationTime(), 0.5f) << "the main player's clip time";
    player->Play(MotionKey::Attack, 2);
    EXPECT_THAT(log, ElementsAre("cancel:Idle", "play:Attack", "B:whole@0", "B:window@0", "A:whole", "A:window",
                                 "cancel:Attack", "play:Attack"));
    EXPECT_THAT(player->PlayingEvents(), IsEmpty());
}

// 2.5 s make two full passes and half of a third. The span begins in each pass, while the whole
// events begin once, "late" at 0.75 of the first pass. The third pass stops exactly at the span's
// end, 0.5, which is not yet past it, so the span is ended by the loop's end, after the two events
// that began earlier.
TEST_F(SequencePlayerTest, ALoopRetimesItsSpansEachPassAndKeepsItsWholeEventsToTheEnd) {
    Start({Action("run_f", {{RUN, {Whole("whole"), Span("span", 0.25f, 0.5f), Whole("late", 0.75f)}}})});
    player->Play(MotionKey::Run, 0);
    Run(2.5);
    player->LoopEnd();
    RunFrames();
    EXPECT_THAT(log, ElementsAre("cancel:Idle", "play:Run", "B:whole@0", "B:span@0", "E:span", "B:late@0", "B:span@0",
                                 "E:span", "B:span@0", "E:whole", "E:late", "E:span", "complete:Run", "play:Idle"));
}

// The one-shot at the clip's end fires before the one at 0 of the following pass. The run stops at
// 0.5 of the third pass, just where "mid" begins, so "mid" fires three times and "end" only twice.
TEST_F(SequencePlayerTest, ALoopFiresItsOneShotsOnceEachPassFromTheFirst) {
    Start({Action("run_f", {{RUN, {Span("start", 0, 0), Span("mid", 0.5f, 0.5f), Span("end", 1, 1)}}})});
    player->Play(MotionKey::Run, 0);
    Run(2.5);
    player->LoopEnd();
    RunFrames();
    EXPECT_THAT(log, ElementsAre("cancel:Idle", "play:Run",                                      //
                                 "B:start@0", "E:start", "B:mid@0", "E:mid", "B:end@0", "E:end", //
                                 "B:start@0", "E:start", "B:mid@0", "E:mid", "B:end@0", "E:end", //
                                 "B:start@0", "E:start", "B:mid@0", "E:mid", "complete:Run", "play:Idle"));
}

// With the sequence in control, `LoopEnd()` does not stop the motion: two seconds later the run is
// still the current key, and the request waits in the object container under its own name.
TEST_F(SequencePlayerTest, ALoopEndThatTheSequenceControlsOnlyLeavesTheMarker) {
    Start({Action("run_f", {{RUN, {}}})});
    player->Play(MotionKey::Run, 0);
    player->SetLoopEndControlBySequence(true);
    player->LoopEnd();
    Run(2);
    EXPECT_EQ(player->CurrentPlaySequenceKey(), MotionKey::Run);
    bool found = false;
    // Two things are checked: that a value is stored under the name, and that the value, read into
    // `found`, is true.
    EXPECT_TRUE(player->ObjectContainer()->GetReferenceValue(SequenceObjectName::RequestLoopEnd(), found).HasValue());
    EXPECT_TRUE(found);
}

// The callback runs while the attack is still current, so its `Play()` reports "cancel:Attack"
// after "complete:Attack". From then on the notices must carry the dodge's key, and the fall must
// follow the dodge as it would after an ordinary play. A key overwritten once the callback
// returned would show in these later lines.
TEST_F(SequencePlayerTest, AnEndCallbackThatPlaysKeepsTheNewMotionsOwnKey) {
    Start({Action("attack_001", {{ONE, {}}}), Action("dodge", {{TWO, {Span("dodge", 0.125f, 0.25f)}}}),
           Action("fall", {{ONE, {}}, {THREE, {Span("fall", 0.125f, 0.25f)}}})});
    const auto registry = Make<SequenceEndCallbackRegistry>(player);
    registry->Add(MotionKey::Attack, {player, [this] { player->Play(MotionKey::Dodge, 0); }}, nullptr);
    player->Play(MotionKey::Attack, 1);
    Run(3);
    EXPECT_THAT(log, ElementsAre("cancel:Idle", "play:Attack", "complete:Attack", "cancel:Attack", "play:Dodge",
                                 "B:dodge@0", "E:dodge", "complete:Dodge", "play:Fall", "B:fall@0", "E:fall",
                                 "complete:Fall", "play:Idle"));
}

// The attack's cancel notice arrives in the middle of `Play(Attack, 2)`, and its listener plays
// the dodge from there. The inner play wins: the event "two" never begins, yet the outer call
// still returns true.
TEST_F(SequencePlayerTest, APlayFromACancelListenerIsTheOneThatPlays) {
    Start({Action("attack_001", {{ONE, {}}}), Action("attack_002", {{TWO, {Span("two", 0.125f, 0.25f)}}}),
           Action("dodge", {{THREE, {Whole("dodge"), Span("step", 0.125f, 0.25f)}}})});
    const auto registry = Make<SequenceEndCallbackRegistry>(player);
    registry->Add(MotionKey::Attack, nullptr, {player, [this] { player->Play(MotionKey::Dodge, 0); }});
    player->Play(MotionKey::Attack, 1);
    Run(0.25);
    // Drops the lines of the first attack's start, so the log opens with the cancel that the next
    // play causes.
    log.clear();
    EXPECT_TRUE(player->Play(MotionKey::Attack, 2));
    EXPECT_EQ(main->PlayingClip(), clips->Get(THREE)->clip) << "the clip of the motion that the listener played";
    EXPECT_EQ(sub->PlayingClip(), clips->Get(THREE)->clip) << "and the rider's";
    Run(2);
    // The second cancel is that of the attack which was asked for and never began.
    EXPECT_THAT(log, ElementsAre("cancel:Attack", "cancel:Attack", "play:Dodge", "B:dodge@0", "B:step@0", "E:step",
                                 "E:dodge", "complete:Dodge", "play:Idle"));
    // The first cancel used up the only entry, so the second one for the same key finds nothing to
    // call and cannot play the dodge again.
    EXPECT_EQ(registry->Count(), 0u);
}

// The run is asked for, but the attack's cancel listener plays the dodge before the run begins.
// The log therefore has "cancel:Run" with no "play:Run" before it, and the callback registered for
// the run is told as well, so whoever waits for that motion still gets an answer.
TEST_F(SequencePlayerTest, AMotionAskedForAndCancelledBeforeItBeganIsTheOneReportedCancelled) {
    Start({Action("attack_001", {{ONE, {}}}), Action("run_f", {{RUN, {}}}), Action("dodge", {{THREE, {}}})});
    const auto registry = Make<SequenceEndCallbackRegistry>(player);
    bool runCancelled = false;
    registry->Add(MotionKey::Attack, nullptr, {player, [this] { player->Play(MotionKey::Dodge, 0); }});
    registry->Add(MotionKey::Run, nullptr, {player, [&runCancelled] { runCancelled = true; }});
    player->Play(MotionKey::Attack, 1);
    Run(0.25);
    log.clear();
    player->Play(MotionKey::Run, 0);
    EXPECT_THAT(log, ElementsAre("cancel:Attack", "cancel:Run", "play:Dodge"));
    EXPECT_TRUE(runCancelled);
    EXPECT_EQ(registry->Count(), 0u);
}

// The listener plays a new attack from inside a step at 0.375, the very time at which y is due.
// The step must not go on with the old event lists: x is aborted and y never begins.
TEST_F(SequencePlayerTest, APlayFromAForwardStepLeavesTheOldListsAlone) {
    Start({Action("attack_001", {{ONE, {Span("x", 0.25f, 0.5f), Span("y", 0.375f, 0.5f)}}}),
           Action("attack_002", {{TWO, {}}})});
    // Set once the second attack is accepted. Without it the listener would play that attack again
    // each time its own clip reached 0.375.
    bool played = false;
    player->onForward.Add(player, [this, &played](MotionKey, float) {
        if (!played && player->CurrentSequenceTime() >= 0.375f)
            played = player->Play(MotionKey::Attack, 2);
    });
    player->Play(MotionKey::Attack, 1);
    Run(1.5);
    EXPECT_THAT(log, ElementsAre("cancel:Idle", "play:Attack", "B:x@0", "A:x", "cancel:Attack", "play:Attack",
                                 "complete:Attack", "play:Idle"));
    EXPECT_THAT(player->PlayingEvents(), IsEmpty());
}

// Both events reach past the completion at 0.8 s, so the completion ends them as one batch. The
// first one's callback plays a new attack in the middle of that; the second must still be ended,
// exactly once, and before the new attack reports its play.
TEST_F(SequencePlayerTest, AnEventThatPlaysAtItsEndLeavesTheRestOfTheBatch) {
    const Ptr<Mark> first = Span("first", 0.5f, 0.95f);
    Start({Action("attack_001", {{ONE, {first, Span("second", 0.5f, 0.95f)}}}), Action("attack_002", {{TWO, {}}})});
    first->onEnd.Add(player, [this] { player->Play(MotionKey::Attack, 2); });
    player->Play(MotionKey::Attack, 1);
    Run(2);
    EXPECT_THAT(log, ElementsAre("cancel:Idle", "play:Attack", "B:first@0", "B:second@0", "E:first", "cancel:Attack",
                                 "E:second", "play:Attack", "complete:Attack", "play:Idle"));
}

// The window is open when the player is disposed of, and the second call must not abort it again.
// The clip itself runs on, so the completion and the return to the idle are still reported.
TEST_F(SequencePlayerTest, DisposingAbortsWhatPlaysOnce) {
    Start({Action("attack_001", {{ONE, {Span("window", 0.125f, 0.75f)}}})});
    player->Play(MotionKey::Attack, 1);
    Run(0.25);
    player->Dispose();
    player->Dispose();
    Run(1);
    EXPECT_THAT(log,
                ElementsAre("cancel:Idle", "play:Attack", "B:window@0", "A:window", "complete:Attack", "play:Idle"));
    EXPECT_THAT(player->PlayingEvents(), IsEmpty());
}

// The first attack reports its notices but no events; the second, started without setting the flag
// again, times x as usual.
TEST_F(SequencePlayerTest, TheIgnoreFlagTimesNoEventsForOneStart) {
    Start({Action("attack_001", {{ONE, {Span("x", 0.25f, 0.5f)}}})});
    player->SetNextMotionEventIgnoreFlag();
    player->Play(MotionKey::Attack, 1);
    Run(1.5);
    player->Play(MotionKey::Attack, 1);
    Run(1.5);
    EXPECT_THAT(log, ElementsAre("cancel:Idle", "play:Attack", "complete:Attack", "play:Idle", "cancel:Idle",
                                 "play:Attack", "B:x@0", "E:x", "complete:Attack", "play:Idle"));
}

// No action is registered for number 7, so the play is refused before it touches anything: no
// cancel is reported and x still ends on time.
TEST_F(SequencePlayerTest, AnUnregisteredPlayChangesNothing) {
    Start({Action("attack_001", {{ONE, {Span("x", 0.25f, 0.5f)}}})});
    player->Play(MotionKey::Attack, 1);
    Run(0.375);
    EXPECT_FALSE(player->Play(MotionKey::Attack, 7));
    EXPECT_FALSE(player->HasMotionKey(MotionKey::Attack, 7));
    Run(1);
    EXPECT_THAT(log, ElementsAre("cancel:Idle", "play:Attack", "B:x@0", "E:x", "complete:Attack", "play:Idle"));
}

// Sets the player up by hand, since `Start()` would use the idle that `SetUp()` registered.
// Nothing has played before the attack, hence "cancel:None". Afterwards the main player's default
// clip takes the place of the idle action and is reported under the idle's key.
TEST_F(SequencePlayerTest, WithoutAnIdleTheDefaultClipStillReportsIdle) {
    sets->Clear();
    sets->AddSequence(Action("attack_001", {{ONE, {Span("x", 0.25f, 0.5f)}}}));
    player->SetSequence(sets, clips, clips);
    player->SetIdle(MotionKey::Idle, 0);
    EXPECT_FALSE(player->IdleSequenceSet());
    main->SetDefaultAnimation(clips->Get(IDLE));
    player->Play(MotionKey::Attack, 1);
    player->Resume();
    Run(3);
    EXPECT_THAT(log, ElementsAre("cancel:None", "play:Attack", "B:x@0", "E:x", "complete:Attack", "play:Idle"));
}

// A key can have one forced name at a time, and a second must be refused until the first is
// removed. While it is in force, lookups for the key go to "town_idle", whose clip is one of the
// looping ones; after the removal the name is made from key and number again.
TEST_F(SequencePlayerTest, ForcedNamesReplaceAKeysOwn) {
    Start({Action("town_idle", {{IDLE, {}}})});
    player->SetForceChangeKeyName(MotionKey::Idle, "town_idle");
    EXPECT_THROW(player->SetForceChangeKeyName(MotionKey::Idle, "other"), ArgumentException);
    EXPECT_EQ(player->GetActionName(MotionKey::Idle, 0), "town_idle");
    EXPECT_TRUE(player->IsMotionKeyLooping(MotionKey::Idle, 0));
    player->RemoveForceChangeKeyName(MotionKey::Idle);
    EXPECT_FALSE(player->ContaionsForceChangeKeyName(MotionKey::Idle));
    EXPECT_EQ(player->GetActionName(MotionKey::Idle, 1), "idle_normal_001");
}

TEST_F(SequencePlayerTest, AStepBeginsAnEventOnReachingItsTimeAndEndsItOncePastItsEnd) {
    // Times on the frames: the 4th step reaches the span's begin, the 8th its end, which the 9th passes; each pass
    // anew.
    Start({Action("run_f", {{RUN, {Span("x", 0.25f, 0.5f), Span("zero", 0, 0), Span("last", 0.9375f, 1)}}})});
    player->Play(MotionKey::Run, 0);
    // Drops the notices of the play and the begin of "zero", which comes with the play itself, so
    // that frame 1 starts with an empty log.
    log.clear();
    Lines frames;
    // 32 frames are two passes of 16. Each line gets the number of its frame in front, which pins
    // down the step as well as the order: "last" begins at 15/16 and so on frame 15.
    for (int frame = 1; frame <= 32; ++frame) {
        RunFrames();
        for (const std::string& line : log)
            frames.push_back(Format("{0}:{1}", frame, line));
        log.clear();
    }
    // The one-shot at 0 began with the play, and begins again with each loop, after the loop has ended the rest.
    EXPECT_THAT(frames, ElementsAre("1:E:zero", "4:B:x@0", "9:E:x", "15:B:last@0", "16:E:last", "16:B:zero@0",
                                    "17:E:zero", "20:B:x@0", "25:E:x", "31:B:last@0", "32:E:last", "32:B:zero@0"));
}

// The state between two steps: both event lists, the index in each of the next event to begin or
// to end, and the due time expected from them.
struct DueCase {
    std::string name;
    MotionSequence::Events byBegin;
    int beginIndex;
    MotionSequence::Events byEnd;
    int endIndex;
    float due;
};

// The due time is the earlier of the next begin and the next end. A step before it may be skipped,
// so it must never be later than the first time at which the step's own checks would act. An
// absent event makes it minus infinity, so that no step is skipped.
TEST(SequenceDueTimeTest, NoStepBeforeTheDueTimeBeginsOrEndsWhatTheChecksWould) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const float nan = std::nanf("");
    const Ptr<Mark> span = Span("span", 0.25f, 0.5f);
    const Ptr<Mark> shot = Span("shot", 0.5f, 0.5f);
    const Ptr<Mark> whole = Whole("whole");
    const Ptr<Mark> atZero = Span("zero", 0, 0);
    const Ptr<Mark> negativeZero = Span("negative zero", -0.0f, 0.125f);
    const Ptr<Mark> late = Span("late", 0.75f, 0.875f);
    // With no number as its begin, `!(time < begin)` holds at every time, so the event counts as
    // due at once and the result stays NaN. An end that is no number is the opposite case: `time >
    // end` never holds, and it adds nothing to the due time.
    const Ptr<Mark> noBegin = Span("no begin", nan, 0.5f);
    const Ptr<Mark> noEnd = Span("no end", 0.25f, nan);
    const Ptr<Mark> endless = Span("endless", 0.25f, inf);
    const std::vector<DueCase> cases = {
        {"nothing timed", {}, 0, {}, 0, inf},
        {"both lists past their ends", {span}, 1, {span}, 1, inf},
        {"a span's begin", {span}, 0, {span}, 0, 0.25f},
        {"a span under way", {span}, 1, {span}, 0, 0.5f},
        {"a one-shot", {shot}, 0, {shot}, 0, 0.5f},
        {"a whole event, its end first", {whole}, 0, {whole}, 0, -2},
        {"a begin at zero", {atZero}, 0, {atZero}, 0, 0},
        {"a begin at negative zero", {negativeZero}, 0, {negativeZero}, 0, -0.0f},
        {"an end before the next begin", {span, late}, 1, {span, late}, 0, 0.5f},
        {"a begin before the next end", {span, late}, 1, {late}, 0, 0.75f},
        {"an undefined begin", {noBegin}, 0, {noBegin}, 0, nan},
        {"an undefined end", {noEnd}, 1, {noEnd}, 0, inf},
        {"an undefined end and a begin", {noEnd}, 0, {noEnd}, 0, 0.25f},
        {"an end at infinity", {endless}, 1, {endless}, 0, inf},
        {"an absent event to begin", {nullptr}, 0, {}, 0, -inf},
        {"an absent event to end", {}, 0, {nullptr}, 0, -inf},
    };
    // Includes the closest floats on either side of 0.25 and 0.5, where a wrong `<` or `<=` would
    // show.
    const float times[] = {-inf,
                           -2.5f,
                           -2,
                           -1,
                           -0.0f,
                           0,
                           1e-30f,
                           0.125f,
                           std::nextafter(0.25f, 0.0f),
                           0.25f,
                           std::nextafter(0.25f, 1.0f),
                           std::nextafter(0.5f, 0.0f),
                           0.5f,
                           std::nextafter(0.5f, 1.0f),
                           0.75f,
                           0.875f,
                           1,
                           1e30f,
                           inf,
                           nan};
    const auto isDue = [](const MotionSequence::Events& byBegin, int beginIndex, const MotionSequence::Events& byEnd,
                          int endIndex, float time) {
        // The checks of a step, as they read the two places.
        const bool begins = beginIndex < static_cast<int>(byBegin.size()) &&
                            (!byBegin[beginIndex] || !(time < byBegin[beginIndex]->GetBeginTime()));
        // The end comparison is strict where the begin's is not: at exactly 0.5 a one-shot with
        // both times 0.5 begins but does not end.
        const bool ends =
            endIndex < static_cast<int>(byEnd.size()) && (!byEnd[endIndex] || time > byEnd[endIndex]->GetEndTime());
        return begins || ends;
    };
    for (const DueCase& due : cases) {
        SCOPED_TRACE(due.name);
        const float kept = SequencePlayer::NextDueTime(due.byBegin, due.beginIndex, due.byEnd, due.endIndex);
        // Compares bits, because NaN is unequal to itself and -0.0 equals 0.0, and the cases tell
        // these apart.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(kept), std::bit_cast<std::uint32_t>(due.due)) << kept;
        for (const float time : times) {
            // Checks one direction only: a due time that is too early costs an extra check, one
            // that is too late loses an event. Where `kept` is NaN or minus infinity, no time lies
            // before it and nothing is left to check here.
            if (time < kept)
                EXPECT_FALSE(isDue(due.byBegin, due.beginIndex, due.byEnd, due.endIndex, time)) << "at " << time;
        }
    }
}

// An action that must be refused, the sequence index to start it from, and the part of the error
// line that names the reason.
struct BadCase {
    std::string name;
    Ptr<SequenceSet> action;
    int startIndex;
    std::string error;
};

// Hands over the begin and end lists separately, so that a case can give them a wrong order or
// contents that do not match.
Ptr<SequenceSet> WithLists(MotionSequence::Events byBegin, MotionSequence::Events byEnd, int clip = ONE) {
    const Ptr<SequenceSet> set = Action("attack_001", {{clip, {}}});
    set->GetSequence(0)->SetEventLists(std::move(byBegin), std::move(byEnd));
    return set;
}

// A refused play returns false, leaves the idle playing and reports no notices; only the error
// line tells why.
TEST_F(SequencePlayerTest, RefusesDataThatCannotPlayWithOneErrorLine) {
    const Ptr<Mark> early = Span("early", 0.25f, 0.5f);
    const Ptr<Mark> late = Span("late", 0.5f, 0.75f);
    const Ptr<Mark> broken = Span("broken", std::nanf(""), 0.5f);
    const auto alert = Make<AutoGenerate::AttackAlertEventAutoGenerate>();
    // Ties the alert to an event that is not in the alert's own sequence, which holds nothing but
    // the alert.
    alert->SetHitEvent(late);
    const std::vector<BadCase> cases = {
        {"unsorted begin times", WithLists({late, early}, {early, late}), 0, "not in order of begin time: Mark"},
        {"unsorted end times", WithLists({early, late}, {late, early}), 0, "not in order of end time: Mark"},
        {"an event of another list", WithLists({early}, {late}), 0, "the two event lists differ"},
        {"a time that is no number", WithLists({broken}, {broken}), 0, "time is not a number"},
        {"a reference to another sequence", WithLists({alert}, {alert}), 0, "is an event of another sequence"},
        {"a clip outside the list", Action("attack_001", {{9, {}}}), 0, "names clip 9, outside its list"},
        {"a start outside the set", Action("attack_001", {{ONE, {}}}), 3, "no sequence 3 of 1"},
        {"no clip for the rider", SequenceSet::CreateAssetRuntime("attack_001", ONE), 0,
         "names sub clip -1, outside the rider's list"},
    };
    for (const BadCase& bad : cases) {
        SCOPED_TRACE(bad.name);
        // Announced before `Start()`, so that it covers an error from the setup as well as one
        // from the play.
        ExpectError(bad.error);
        Start({bad.action});
        EXPECT_FALSE(player->Play(MotionKey::Attack, 1, bad.startIndex));
        Run(0.5);
        EXPECT_EQ(player->CurrentPlaySequenceKey(), MotionKey::Idle);
        EXPECT_THAT(log, IsEmpty());
        // Closes the watch on this case's errors and opens a new one, so that each case answers
        // for its own error line.
        EndWatchingLog();
        BeginWatchingLog();
        sets->Clear();
        sets->AddSequence(Action("idle_001", {{IDLE, {}}}));
    }
}

/// Passes every notice on to a sequence player as a handler that keeps no clock, so that its animation player tells
/// it every forward: as each was told before the player moved a clock in place.
class TellsEveryForward final : public Object, public IAnimationPlayHandler {
public:
    explicit TellsEveryForward(IAnimationPlayHandler& to) : m_To(to) {}

    void OnPlayStartDefault() override { m_To.OnPlayStartDefault(); }
    void OnPlayStart() override { m_To.OnPlayStart(); }
    void OnPlayCancel() override { m_To.OnPlayCancel(); }
    void OnPlayComplete() override { m_To.OnPlayComplete(); }
    void OnLoop() override { m_To.OnLoop(); }
    void OnAnimationForward(float seconds) override { m_To.OnAnimationForward(seconds); }

private:
    // Only a reference, so the target must outlive this object. `PlayMotions()` creates the player
    // first, which means it is destroyed last.
    IAnimationPlayHandler& m_To;
};

/// What a character's motions do, frame by frame: the sequence time to the bit, and the events, notices and forward
/// listeners' calls in their order.
Lines PlayMotions(bool toldEveryForward) {
    Lines frames;
    Lines log;
    s_Log = &log;
    const auto sets = Make<SequenceSetList>();
    sets->AddSequence(Action("idle_001", {{IDLE, {}}}));
    sets->AddSequence(Action("run_f", {{RUN,
                                        {Whole("whole"), Span("x", 0.25f, 0.5f), Span("zero", 0, 0),
                                         Span("last", 0.9375f, 1), Whole("late", 0.75f)}}}));
    sets->AddSequence(Action("attack_001", {{ONE, {Span("a", 0.3f, 0.6f), Span("b", 0.45f, 0.45f)}}, {TWO, {}}}));
    sets->AddSequence(Action("attack_002", {{THREE, {Span("c", 0.1f, 0.2f)}}}));
    const Ptr<AnimationSetList> clips = Clips();
    const auto player = Make<SequencePlayer>();
    const Handle<AnimationPlayer> main = SceneObject::Create()->AddComponent<AnimationPlayer>();
    const Handle<AnimationPlayer> sub = SceneObject::Create()->AddComponent<AnimationPlayer>();
    player->Initialize(nullptr);
    player->SetAnimationPlayer(main, sub);
    // Kept in a local for the whole run, because the animation player receives only a weak pointer
    // to it. With `toldEveryForward` false it is created but never attached.
    const auto relay = Make<TellsEveryForward>(*player);
    if (toldEveryForward)
        main->SetHandler(Weak<IAnimationPlayHandler>(relay));
    for (const auto& [notice, name] :
         {std::pair(&player->onPlay, "play"), {&player->onCancel, "cancel"}, {&player->onComplete, "complete"}}) {
        notice->Add(player, [name](MotionKey key) { Write(Format("{0}:{1}", name, EnumName(key))); });
    }
    player->SetSequence(sets, clips, clips);
    player->Reset();

    int frame = 0;
    const auto run = [&](int count) {
        for (int each = 0; each < count; ++each) {
            RunFrames();
            // The time goes in as its bits, so that even a difference in the last place shows. The
            // frame's own line comes first, followed by what was logged since the previous frame,
            // including the notices of a `Play()` made between two runs.
            frames.push_back(Format("{0}: {1} {2}", ++frame,
                                    std::bit_cast<std::uint32_t>(player->CurrentSequenceTime()),
                                    player->PlayingEvents().size()));
            for (std::string& line : log)
                frames.push_back(std::move(line));
            log.clear();
        }
    };
    run(3);
    player->Play(MotionKey::Run, 0);
    run(70);
    {
        // The subscription lives as long as the inner block, so the frames after it run without a
        // listener again. The comparison thus covers a listener that comes and goes while a motion
        // plays.
        const Subscription listening = player->onForward.Subscribe(player, [](MotionKey key, float seconds) {
            Write(Format("F:{0}:{1}", EnumName(key), std::bit_cast<std::uint32_t>(seconds)));
        });
        run(10);
    }
    run(10);
    // A listener that plays from a forward, then leaves.
    Engine::Action<MotionKey, float> playsAgain;
    // Assigned after its declaration so that the lambda can refer to the variable and remove
    // itself. It does so before playing, or the second attack would set it off again at 0.4 s.
    playsAgain = Engine::Action<MotionKey, float>(player, [&](MotionKey key, float) {
        if (key == MotionKey::Attack && player->CurrentSequenceTime() >= 0.4f && player->GetCurrentIndex() == 0) {
            player->onForward.Remove(playsAgain);
            player->Play(MotionKey::Attack, 2);
        }
    });
    player->onForward.Add(playsAgain);
    player->Play(MotionKey::Attack, 1);
    run(70);
    player->Play(MotionKey::Attack, 1, 0, 0.2f);
    run(90);
    player->Play(MotionKey::Run, 0, 0, 0.5f);
    run(40);
    player->LoopEnd();
    run(40);
    // From here on clip time runs at another rate than the clock, so both ways of moving the time
    // must apply the speed alike.
    player->SetSpeed(1.5f);
    player->UpdateSpeed(1.5f);
    player->Play(MotionKey::Run, 0);
    run(50);
    // Disposes of the player while the run is playing; the five frames after it must match too.
    player->Dispose();
    run(5);
    // The list is a local, so the pointer is cleared before it goes out of scope.
    s_Log = nullptr;
    return frames;
}

// The animation player moves a sequence player's clock in place on the steps where the sequence player would only
// move it: with a handler that hears every forward instead, every frame must come out the same.
TEST(SequencePlayerForwardTest, AClockMovedInPlaceTimesAsEveryForwardToldWould) {
    // 1/60 is not exact in binary, so a clock that added up its steps differently would end in
    // other bits.
    Clock::UseVirtualTime(1.0 / 60);
    const Lines told = PlayMotions(/*toldEveryForward=*/true);
    const Lines inPlace = PlayMotions(/*toldEveryForward=*/false);
    EXPECT_EQ(inPlace, told);
    // Guards against two runs that are equal because little happened: the runs add up to 388 frame
    // lines, and the rest must come from events, notices and forwards.
    EXPECT_GT(told.size(), 400u);
}

// Raises the player's notices directly, without a motion. Each one settles at most one entry of
// its key: the cancel takes "older", the next attack completion takes "newer", and the last finds
// none.
TEST(SequenceEndCallbackRegistryTest, SettlesOneEntryPerNoticeOldestFirst) {
    const auto player = Make<SequencePlayer>();
    const auto registry = Make<SequenceEndCallbackRegistry>(player);
    Lines heard;
    // The callbacks copy `name`, since they run after the loop variable is gone.
    for (const std::string name : {"older", "newer"}) {
        registry->Add(
            MotionKey::Attack, [&heard, name] { heard.push_back(name + " completed"); },
            [&heard, name] { heard.push_back(name + " cancelled"); });
    }
    registry->Add(MotionKey::Dodge, nullptr, [&heard] { heard.push_back("dodge cancelled"); });
    player->onComplete(MotionKey::Run);
    player->onCancel(MotionKey::Attack);
    // The dodge has no completion callback. Its entry is still removed, without a call, as the
    // count of 0 below shows.
    player->onComplete(MotionKey::Dodge);
    player->onComplete(MotionKey::Attack);
    player->onComplete(MotionKey::Attack);
    EXPECT_THAT(heard, ElementsAre("older cancelled", "newer completed"));
    EXPECT_EQ(registry->Count(), 0u);

    // Removed before its callback runs: one that registers again for the key waits for the next notification.
    registry->Add(MotionKey::Attack, [&] { registry->Add(MotionKey::Attack, [&] { heard.push_back("again"); }, {}); },
                  {});
    player->onComplete(MotionKey::Attack);
    // What is left is the entry added from inside the callback; the next completion runs it and
    // logs "again".
    EXPECT_EQ(registry->Count(), 1u);
    player->onComplete(MotionKey::Attack);
    EXPECT_THAT(heard, ElementsAre("older cancelled", "newer completed", "again"));
}

} // namespace
} // namespace Velk
