#include "engine/core/Clock.h"
#include "engine/core/FlagWait.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Recycled.h"
#include "engine/core/WorkerPool.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"

namespace Engine {
namespace {

using namespace Testing;

struct Script : Object {
    std::string Trace;
    RoutineHost Host;
    RoutineHandle Started;
    std::map<char, RoutineHandle> Ticks;
    Routine Self;
    bool IsOpen = false;

    /// Writes the mark and the frame, before and after the wait.
    Routine Mark(char mark, Wait wait) {
        Note(mark);
        co_await wait;
        Note(mark);
    }

    Routine Chain(Routine first, Routine second) {
        co_await first;
        co_await second;
        Note('!');
    }

    Routine Join(RoutineHandle other) {
        co_await other;
        Note('j');
    }

    Routine Gate() {
        co_await WaitUntil([&] { return IsOpen; });
        Note('g');
    }

    Routine StopSelf() {
        co_await NextFrame();
        Started.Stop();
        Note('s');
        co_await NextFrame();
        Note('x');
    }

    Routine StepSelf() {
        co_await NextFrame();
        Note('s');
        Self.Step();
        Note('x');
    }

    /// Runs a frame from within its own step.
    Routine RunFrameWithin() {
        Note('r');
        co_await NextFrame();
        Note('f');
        RunFrames();
        Note('e');
        co_await NextFrame();
        Note('z');
    }

    /// Its frame is larger than the blocks that are used again.
    Routine KeepLarge() {
        std::array<char, Recycled::LARGEST> large{};
        large.back() = 'l';
        co_await NextFrame();
        Trace += large.back();
    }

    Routine Tick(char mark) {
        for (;;) {
            Trace += mark;
            co_await NextFrame();
        }
    }

    /// Each frame stops the next pair of the ticks so marked, marking its turn with '|'.
    Routine StopPairs(std::string marks) {
        for (std::size_t index = 0; index + 1 < marks.size(); index += 2) {
            co_await NextFrame();
            Trace += '|';
            Ticks.at(marks[index]).Stop();
            Ticks.at(marks[index + 1]).Stop();
        }
    }

    void Note(char mark) { Trace += mark + std::to_string(Clock::FrameCount()) + ' '; }
};

Routine Fail() {
    co_await NextFrame();
    throw InvalidOperationException("boom");
}

TEST(Routine, IsLazyAndNestsWithoutCostingAFrame) {
    const Ptr<Script> script = Make<Script>();
    Routine routine = script->Chain(script->Chain({}, script->Mark('a', NextFrame())), script->Mark('b', NextFrame()));
    EXPECT_EQ(script->Trace, "");
    const RoutineHandle started = script->Host.Start(std::move(routine));
    EXPECT_EQ(script->Trace, "a0 ");
    RunFrames(3);
    EXPECT_EQ(script->Trace, "a0 a1 !1 b1 b2 !2 ");
    EXPECT_FALSE(started.IsRunning());
}

TEST(Routine, EachWaitEndsAtItsOwnPoint) {
    const Ptr<Script> script = Make<Script>();
    Clock::SetTimeScale(0.5f);
    script->Host.Start(script->Mark('e', EndOfFrame()));
    script->Host.Start(script->Mark('n', NextFrame()));
    script->Host.Start(script->Mark('f', NextFixedStep()));
    script->Host.Start(script->Mark('r', WaitRealSeconds(0.1f)));
    script->Host.Start(script->Join(script->Host.Start(script->Mark('s', WaitSeconds(0.1f)))));
    script->Trace.clear();
    RunFrames(20);
    EXPECT_EQ(script->Trace, "n1 e1 f3 r6 s12 j12 ");
}

TEST(Routine, AConditionThatHoldsCostsNoFrame) {
    const Ptr<Script> script = Make<Script>();
    script->Host.Start(script->Gate());
    RunFrames(2);
    script->IsOpen = true;
    script->Host.Start(script->Gate());
    RunFrames();
    EXPECT_EQ(script->Trace, "g2 g3 ");
}

/// Waits for a condition that holds while it is asked, and then answers as its case says: opens, stops its own routine
/// and holds or opens, or throws.
/// What the waits of a test's routines left behind: each mark with the frame it was made in, counted from the start.
struct FrameTrace : Object {
    std::string Trace;
    RoutineHost Host;
    int StartFrame = Clock::FrameCount();

    void Note(char mark) { Trace += mark + std::to_string(Clock::FrameCount() - StartFrame) + ' '; }
};

struct Gatekeeper : FrameTrace {
    enum class Then {
        Open,
        StopAndHold,
        StopAndOpen,
        Throw
    };
    Then Answer = Then::Open;
    int Holding = 0;
    int Asked = 0;
    RoutineHandle Started;

    bool Holds() {
        if (++Asked <= Holding)
            return true;
        switch (Answer) {
        case Then::Open:
            return false;
        case Then::StopAndHold:
            Started.Stop();
            return true;
        case Then::StopAndOpen:
            Started.Stop();
            return false;
        case Then::Throw:
            throw InvalidOperationException("gate");
        }
        return false;
    }
    Routine Gate() {
        co_await WaitWhile([this] { return Holds(); });
        Note('g');
        co_await NextFrame();
        Note('n');
    }
    Routine Outer() {
        co_await Gate();
        Trace += 'o';
    }
};

// Whether the routine waits itself or through the routine it awaits, a condition is asked once as it begins to wait
// and once a frame after, and the frame in which it stops holding runs the routine on; one that stops its own routine
// or throws ends the routine there, and is asked no more.
TEST(Routine, AConditionEndsItsWaitAsItAnswers) {
    using Then = Gatekeeper::Then;
    struct Case {
        Then answer;
        bool nested;
        std::string trace;
        int asked;
    };
    const Case cases[] = {
        {Then::Open, false, "g2 n3 ", 3}, {Then::Open, true, "g2 n3 o", 3},  {Then::StopAndHold, false, "", 3},
        {Then::StopAndHold, true, "", 3}, {Then::StopAndOpen, false, "", 3}, {Then::StopAndOpen, true, "", 3},
        {Then::Throw, false, "", 3},      {Then::Throw, true, "", 3},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(each.answer) << (each.nested ? " nested" : ""));
        if (each.answer == Then::Throw)
            ExpectError("gate");
        const Ptr<Gatekeeper> gate = Make<Gatekeeper>();
        gate->Answer = each.answer;
        gate->Holding = 2;
        gate->Started = gate->Host.Start(each.nested ? gate->Outer() : gate->Gate());
        RunFrames(5);
        EXPECT_EQ(gate->Trace, each.trace);
        EXPECT_EQ(gate->Asked, each.asked);
        EXPECT_FALSE(gate->Started.IsRunning());
    }
}

/// A flag set by one routine and waited for by others, through a condition reading it or through the flag itself.
struct Flagged : FrameTrace {
    Engine::Flag Flag;
    bool InPlace = false;
    RoutineHandle Joined;
    RoutineHandle ToStop;

    Routine SetAfter(int frames) {
        for (int frame = 0; frame < frames; ++frame)
            co_await NextFrame();
        Flag.Set();
        Note('f');
    }
    /// From a sleep, which the frame ends before it resumes those that wait for frames.
    Routine SetAfterSleeping(int frames) {
        co_await WaitSeconds(static_cast<float>(frames) / 60);
        Flag.Set();
        Note('f');
    }
    Routine SetAtTheEndOf(int frames) {
        for (int frame = 0; frame < frames; ++frame)
            co_await NextFrame();
        co_await EndOfFrame();
        Flag.Set();
        Note('f');
    }
    /// Leaves the frames' queue in the frame it sets the flag.
    Routine EndAfter(int frames) {
        for (int frame = 0; frame < frames; ++frame)
            co_await NextFrame();
        Note('e');
    }
    /// Stops `ToStop`, in its own turn of that frame.
    Routine StopAfter(int frames) {
        for (int frame = 0; frame < frames; ++frame)
            co_await NextFrame();
        ToStop.Stop();
        Note('s');
    }
    /// Starts a routine that waits for the flag, in its own turn of that frame.
    Routine StartWaiterAfter(int frames, bool nested) {
        for (int frame = 0; frame < frames; ++frame)
            co_await NextFrame();
        Joined = Host.Start(nested ? Outer() : Await());
    }
    /// The same from a sleep that ends in that frame.
    Routine StartWaiterAfterSleeping(int frames, bool nested) {
        co_await WaitSeconds(static_cast<float>(frames) / 60);
        Joined = Host.Start(nested ? Outer() : Await());
    }
    Routine Await() {
        if (!InPlace) {
            co_await WaitUntil([this] { return Flag.IsSet(); });
        } else if (!Flag.IsSet()) {
            co_await WaitUntilSet(Flag);
        }
        Note('w');
        co_await NextFrame();
        Note('n');
    }
    Routine Outer() {
        co_await Await();
        Trace += 'o';
    }
};

// A flag ends its wait in the frame, and at the place among the others, where a condition reading it would: in the
// frame it is set if the routine that sets it has its turn first, or has it in a sleep that ends in that frame, even
// where one ahead of the waiter leaves meanwhile; the next one otherwise, or when it is set between frames or at the
// end of one, or in the frame that the waiter joins the others, which has no turn of its own until the next; and at
// once if it is set before the wait; through an awaited routine too, and for each of several that wait for it. A
// routine stopped while it waits is not resumed.
TEST(Routine, AFlagEndsItsWaitAsAConditionReadingItWould) {
    enum class Setter {
        Ahead,
        Behind,
        BetweenFrames,
        Already,
        AheadAndStopped,
        AheadPastOneThatLeaves,
        Sleeping,
        AtTheEndOfAFrame,
        AheadOfOneAndBehindAnother,
        BehindOneThatStartsTheWaiterThatFrame,
        BehindASleeperThatStartsTheWaiterThatFrame,
        AsleepBehindASleeperThatStartsTheWaiterThatFrame,
        AheadOfOneThatStopsTheWaiterBeforeItsTurn,
        BehindTheWaiterAndAheadOfOneThatStopsIt,
    };
    struct Case {
        Setter setter;
        bool nested;
        std::string trace;
    };
    const Case cases[] = {
        {Setter::Ahead, false, "f2 w2 n3 "},
        {Setter::Ahead, true, "f2 w2 n3 o"},
        {Setter::Behind, false, "f2 w3 n4 "},
        {Setter::Behind, true, "f2 w3 n4 o"},
        {Setter::BetweenFrames, false, "w3 n4 "},
        {Setter::Already, false, "w0 n1 "},
        {Setter::Already, true, "w0 n1 o"},
        {Setter::AheadAndStopped, false, "f2 "},
        {Setter::AheadPastOneThatLeaves, false, "f2 e2 w2 n3 "},
        {Setter::AheadPastOneThatLeaves, true, "f2 e2 w2 n3 o"},
        {Setter::Sleeping, false, "f2 w2 n3 "},
        {Setter::Sleeping, true, "f2 w2 n3 o"},
        {Setter::AtTheEndOfAFrame, false, "f2 w3 n4 "},
        {Setter::AheadOfOneAndBehindAnother, false, "f2 w2 w3 n3 n4 "},
        {Setter::AheadOfOneAndBehindAnother, true, "f2 w2 w3 n3 on4 o"},
        {Setter::BehindOneThatStartsTheWaiterThatFrame, false, "f2 w3 n4 "},
        {Setter::BehindOneThatStartsTheWaiterThatFrame, true, "f2 w3 n4 o"},
        {Setter::BehindASleeperThatStartsTheWaiterThatFrame, false, "f2 w3 n4 "},
        {Setter::AsleepBehindASleeperThatStartsTheWaiterThatFrame, false, "f2 w3 n4 "},
        {Setter::AsleepBehindASleeperThatStartsTheWaiterThatFrame, true, "f2 w3 n4 o"},
        {Setter::AheadOfOneThatStopsTheWaiterBeforeItsTurn, false, "f2 s2 "},
        {Setter::AheadOfOneThatStopsTheWaiterBeforeItsTurn, true, "f2 s2 "},
        {Setter::BehindTheWaiterAndAheadOfOneThatStopsIt, false, "f2 s2 "},
        {Setter::BehindTheWaiterAndAheadOfOneThatStopsIt, true, "f2 s2 "},
    };
    for (const Case& each : cases) {
        for (const bool inPlace : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "case " << static_cast<int>(each.setter) << (each.nested ? " nested" : "")
                         << (inPlace ? " through the flag" : " as a condition"));
            const Ptr<Flagged> flagged = Make<Flagged>();
            flagged->InPlace = inPlace;
            const auto wait = [&] { return flagged->Host.Start(each.nested ? flagged->Outer() : flagged->Await()); };
            RoutineHandle waiting;
            RoutineHandle waitingToo;
            switch (each.setter) {
            case Setter::Ahead:
            case Setter::AheadAndStopped:
                flagged->Host.Start(flagged->SetAfter(2));
                waiting = wait();
                break;
            case Setter::Behind:
                waiting = wait();
                flagged->Host.Start(flagged->SetAfter(2));
                break;
            case Setter::BetweenFrames:
                waiting = wait();
                break;
            case Setter::Already:
                flagged->Flag.Set();
                waiting = wait();
                break;
            case Setter::AheadPastOneThatLeaves:
                flagged->Host.Start(flagged->SetAfter(2));
                flagged->Host.Start(flagged->EndAfter(2));
                waiting = wait();
                break;
            case Setter::Sleeping:
                waiting = wait();
                flagged->Host.Start(flagged->SetAfterSleeping(2));
                break;
            case Setter::AtTheEndOfAFrame:
                flagged->Host.Start(flagged->SetAtTheEndOf(2));
                waiting = wait();
                break;
            case Setter::AheadOfOneAndBehindAnother:
                waitingToo = wait();
                flagged->Host.Start(flagged->SetAfter(2));
                waiting = wait();
                break;
            case Setter::BehindOneThatStartsTheWaiterThatFrame:
                flagged->Host.Start(flagged->StartWaiterAfter(2, each.nested));
                flagged->Host.Start(flagged->SetAfter(2));
                break;
            case Setter::BehindASleeperThatStartsTheWaiterThatFrame:
                flagged->Host.Start(flagged->StartWaiterAfterSleeping(2, each.nested));
                flagged->Host.Start(flagged->SetAfter(2));
                break;
            case Setter::AsleepBehindASleeperThatStartsTheWaiterThatFrame:
                flagged->Host.Start(flagged->StartWaiterAfterSleeping(2, each.nested));
                flagged->Host.Start(flagged->SetAfterSleeping(2));
                break;
            case Setter::AheadOfOneThatStopsTheWaiterBeforeItsTurn:
                flagged->Host.Start(flagged->SetAfter(2));
                flagged->Host.Start(flagged->StopAfter(2));
                waiting = wait();
                flagged->ToStop = waiting;
                break;
            case Setter::BehindTheWaiterAndAheadOfOneThatStopsIt:
                waiting = wait();
                flagged->Host.Start(flagged->SetAfter(2));
                flagged->Host.Start(flagged->StopAfter(2));
                flagged->ToStop = waiting;
                break;
            }
            if (each.setter == Setter::AheadAndStopped) {
                RunFrames();
                waiting.Stop();
            }
            if (each.setter == Setter::BetweenFrames) {
                RunFrames(2);
                flagged->Flag.Set();
            }
            RunFrames(5);
            EXPECT_EQ(flagged->Trace, each.trace);
            EXPECT_FALSE(waiting.IsRunning());
            EXPECT_FALSE(waitingToo.IsRunning());
            EXPECT_FALSE(flagged->Joined.IsRunning());
        }
    }
}

/// Waits for a flag that it does not keep.
struct Forgotten : Object {
    RoutineHost Host;
    std::unique_ptr<Flag> Kept = std::make_unique<Flag>();
    bool Resumed = false;

    Routine Await() {
        co_await WaitUntilSet(*Kept);
        Resumed = true;
    }
};

// A flag that goes while routines wait for it leaves them waiting, until they are stopped; its waiters that were
// stopped before it went are no longer its.
TEST(Routine, AFlagThatGoesLeavesItsWaitersWaiting) {
    const Ptr<Forgotten> forgotten = Make<Forgotten>();
    const RoutineHandle stopped = forgotten->Host.Start(forgotten->Await());
    const RoutineHandle waiting = forgotten->Host.Start(forgotten->Await());
    RunFrames(2);
    stopped.Stop();
    forgotten->Kept.reset();
    RunFrames(2);
    EXPECT_TRUE(waiting.IsRunning());
    EXPECT_FALSE(stopped.IsRunning());
    waiting.Stop();
    RunFrames();
    EXPECT_FALSE(waiting.IsRunning());
    EXPECT_FALSE(forgotten->Resumed);
}

// A waiter stopped after its flag went is let go of as one stopped while its flag is there: nothing keeps it.
TEST(Routine, AWaiterStoppedAfterItsFlagWentIsLetGoOfAsAnyOther) {
    const auto blocksFreedByStopping = [](bool isFlagGone) {
        const Ptr<Forgotten> forgotten = Make<Forgotten>();
        const RoutineHandle waiting = forgotten->Host.Start(forgotten->Await());
        RunFrames(2);
        if (isFlagGone)
            forgotten->Kept.reset();
        const auto kept = static_cast<std::ptrdiff_t>(Recycled::KeptBlockCount());
        waiting.Stop();
        RunFrames();
        return static_cast<std::ptrdiff_t>(Recycled::KeptBlockCount()) - kept;
    };
    const std::ptrdiff_t whileThere = blocksFreedByStopping(false);
    EXPECT_GT(whileThere, 0);
    EXPECT_EQ(blocksFreedByStopping(true), whileThere);
}

TEST(Routine, StoppedFromWithinItRunsToItsNextWait) {
    const Ptr<Script> script = Make<Script>();
    script->Started = script->Host.Start(script->StopSelf());
    RunFrames(3);
    EXPECT_EQ(script->Trace, "s1 ");
}

// Stopped ones ahead of the stopper have had their turn in that frame, those after it lose theirs; the rest keep their
// order however many leave, and one started afterwards comes last.
TEST(Routine, StoppedDuringAFrameTheOthersKeepTheirOrder) {
    const Ptr<Script> script = Make<Script>();
    const auto tick = [&](char mark) { script->Ticks[mark] = script->Host.Start(script->Tick(mark)); };
    for (const char mark : std::string_view("abc"))
        tick(mark);
    const RoutineHandle stopper = script->Host.Start(script->StopPairs("bdae"));
    for (const char mark : std::string_view("def"))
        tick(mark);
    script->Trace.clear();
    RunFrames(3);
    tick('g');
    RunFrames(2);
    EXPECT_EQ(script->Trace, "abc|ef"
                             "ac|f"
                             "cf"
                             "g"
                             "cfg"
                             "cfg");
    EXPECT_FALSE(stopper.IsRunning());
    EXPECT_TRUE(script->Ticks.at('c').IsRunning());
    EXPECT_FALSE(script->Ticks.at('d').IsRunning());
}

/// Ticks into a log that outlives it, so that one can be destroyed while its routines wait.
struct Ticker : Object {
    explicit Ticker(std::string& log) : Log(log) {}

    Routine Tick(char mark) {
        for (;;) {
            Log += mark;
            co_await NextFrame();
        }
    }

    /// On its first frame stops the victim's routines, which hold it, and lets it go; then starts a tick that it stops
    /// at once, and goes on ticking.
    Routine Destroy() {
        co_await NextFrame();
        Log += '|';
        Victim->Host.StopAll();
        Victim = nullptr;
        Host.Start(Tick('n')).Stop();
        co_await Tick('d');
    }

    std::string& Log;
    RoutineHost Host;
    Ptr<Ticker> Victim;
};

// The victim's routines, both those that had their turn in that frame and those still to come, go with it and free
// their frames at once; the others keep their turns and their order while the gaps close, one started and stopped
// within the frame has had only its first step, and nothing of the destroyed ones is resumed again.
TEST(Routine, AnOwnerDestroyedDuringAFrameTakesItsRoutinesWithIt) {
    std::string log;
    const Ptr<Ticker> keeper = Make<Ticker>(log);
    keeper->Victim = Make<Ticker>(log);
    Ticker& victim = *keeper->Victim;
    const Weak<Ticker> gone = keeper->Victim;
    victim.Host.Start(victim.Tick('a'));
    keeper->Host.Start(keeper->Tick('k'));
    const RoutineHandle destroyer = keeper->Host.Start(keeper->Destroy());
    for (int index = 0; index < 6; ++index)
        victim.Host.Start(victim.Tick('b'));
    keeper->Host.Start(keeper->Tick('l'));
    RunFrames(3);
    EXPECT_FALSE(gone);
    EXPECT_EQ(log, "akbbbbbbl"
                   "ak|ndl"
                   "kdl"
                   "kdl");
    EXPECT_TRUE(destroyer.IsRunning());
}

/// Routines marked by letters, each writing its letter on every step, for following the order in which a frame resumes
/// them while others start, stop, leave for a time and end about them.
struct Troupe : Object {
    std::string Trace;
    RoutineHost Host;
    std::map<char, RoutineHandle> Started;
    Engine::Flag Flag;

    void Start(char mark, Routine routine) { Started[mark] = Host.Start(std::move(routine)); }
    void Stop(std::string_view marks) {
        for (const char mark : marks)
            Started.at(mark).Stop();
    }

    Routine Tick(char mark) {
        for (;;) {
            Trace += mark;
            co_await NextFrame();
        }
    }

    /// Ends in the frame of its last step.
    Routine Steps(char mark, int count) {
        for (int step = 0; step < count; ++step) {
            co_await NextFrame();
            Trace += mark;
        }
    }

    Routine Nested(Routine first, Routine second) {
        co_await first;
        co_await second;
        Trace += '!';
    }

    /// Leaves the frames for two of their seconds' worth, then ticks again.
    Routine Dozes(char mark) {
        co_await NextFrame();
        Trace += mark;
        co_await WaitSeconds(2 / 60.0f);
        co_await Tick(mark);
    }

    /// On its `frame`th frame stops `victims` and starts a tick of its own, marked `started`; then ticks.
    Routine Stops(char mark, int frame, std::string victims, char started) {
        for (int step = 0; step < frame; ++step)
            co_await NextFrame();
        Trace += mark;
        Stop(victims);
        if (started)
            Start(started, Tick(started));
        co_await Tick(mark);
    }

    /// Waits for the flag that another raises, then ticks.
    Routine Awaits(char mark) {
        if (!Flag.IsSet())
            co_await WaitUntilSet(Flag);
        co_await Tick(mark);
    }

    Routine Raises(char mark, int frame) {
        for (int step = 0; step < frame; ++step)
            co_await NextFrame();
        Trace += mark;
        Flag.Set();
    }
};

// Each case starts its routines, then runs frames, doing between them what its later steps say; the trace writes '.'
// at the end of each frame. Whatever leaves the queue, those that stay keep their turns and their order.
TEST(Routine, TheFrameResumesInTheOrderOfStartingWhateverLeaves) {
    using Step = std::function<void(Troupe&)>;
    struct Case {
        std::string_view Name;
        std::vector<Step> Frames; // the first before the first frame
        std::string_view Expected;
    };
    const auto ticks = [](std::string_view marks) {
        return [marks](Troupe& troupe) {
            for (const char mark : marks)
                troupe.Start(mark, troupe.Tick(mark));
        };
    };
    const auto stop = [](std::string_view marks) { return [marks](Troupe& troupe) { troupe.Stop(marks); }; };
    const auto nothing = [](Troupe&) {};
    const std::vector<Case> cases = {
        {"stopped from outside between frames, and started later",
         {ticks("abcdef"), stop("bd"),
          [&](Troupe& troupe) {
              troupe.Stop("a");
              ticks("g")(troupe);
          },
          stop("f"), nothing},
         "abcdefabcdef.acef.gcefg.ceg.ceg."},
        {"stopped from inside, ahead of the stopper and after it, with a start from inside",
         {[&](Troupe& troupe) {
              ticks("ab")(troupe);
              troupe.Start('S', troupe.Stops('S', 1, "ad", 'z'));
              ticks("cde")(troupe);
          },
          nothing, stop("z"), nothing},
         "abcdeabSzSce.bScez.bSce.bSce."},
        {"ending within a frame, alone and nested",
         {[&](Troupe& troupe) {
              troupe.Start('a', troupe.Steps('a', 1));
              troupe.Start('n', troupe.Nested(troupe.Steps('b', 2), troupe.Steps('c', 1)));
              ticks("t")(troupe);
              troupe.Start('d', troupe.Steps('d', 3));
              ticks("u")(troupe);
          },
          nothing, nothing, nothing, nothing},
         "tuabtdu.btdu.c!tdu.tu.tu."},
        {"leaving for a time and coming back, and stopped while away",
         {[&](Troupe& troupe) {
              ticks("a")(troupe);
              troupe.Start('b', troupe.Dozes('b'));
              ticks("c")(troupe);
              troupe.Start('d', troupe.Dozes('d'));
              troupe.Start('e', troupe.Dozes('e'));
              ticks("f")(troupe);
          },
          nothing, stop("e"), stop("c"), nothing, nothing, nothing},
         "acfabcdef.acf.bdacf.afbd.afbd.afbd.afbd."},
        {"waiting for a flag raised ahead of it and after it",
         {[&](Troupe& troupe) {
              troupe.Start('w', troupe.Awaits('w'));
              ticks("a")(troupe);
              troupe.Start('r', troupe.Raises('r', 2));
              troupe.Start('v', troupe.Awaits('v'));
          },
          nothing, nothing, stop("w"), nothing},
         "aa.arv.wav.av.av."},
        {"waiting for a flag raised ahead of it, among others that leave",
         {[&](Troupe& troupe) {
              ticks("a")(troupe);
              troupe.Start('r', troupe.Raises('r', 2));
              troupe.Start('s', troupe.Steps('s', 2));
              troupe.Start('v', troupe.Awaits('v'));
              ticks("b")(troupe);
          },
          nothing, nothing, nothing},
         "abasb.arsvb.avb.avb."},
        {"waiting for a flag raised between frames, with one after it stopped then",
         {[&](Troupe& troupe) {
              ticks("a")(troupe);
              troupe.Start('w', troupe.Awaits('w'));
              ticks("bc")(troupe);
          },
          nothing,
          [&](Troupe& troupe) {
              troupe.Flag.Set();
              troupe.Stop("b");
          },
          nothing},
         "abcabc.abc.awc.awc."},
        {"many stopped at once from inside, with the gaps they leave among the rest",
         {[&](Troupe& troupe) {
              ticks("abcdefgh")(troupe);
              troupe.Start('S', troupe.Stops('S', 1, "bcdefg", 'y'));
              ticks("ijk")(troupe);
          },
          stop("i"), ticks("z"), stop("ah"), nothing, nothing},
         "abcdefghijkabcdefghSySijk.ahSjky.zahSjkyz.Sjkyz.Sjkyz.Sjkyz."},
    };
    for (const Case& each : cases) {
        const Ptr<Troupe> troupe = Make<Troupe>();
        for (const Step& step : each.Frames) {
            step(*troupe);
            RunFrames();
            troupe->Trace += '.';
        }
        EXPECT_EQ(troupe->Trace, each.Expected) << each.Name;
        troupe->Host.StopAll();
    }
}

TEST(Routine, StoppedBeforeItsFirstFrameItDoesNotRun) {
    const Ptr<Script> script = Make<Script>();
    const RoutineHandle started = script->Host.Start(script->Tick('a'));
    script->Host.Start(script->Tick('b'));
    started.Stop();
    RunFrames(2);
    EXPECT_EQ(script->Trace, "abbb");
    EXPECT_FALSE(started.IsRunning());
}

TEST(Routine, ResumedByTheFrameItCannotStepItself) {
    ExpectError("A routine cannot step itself");
    const Ptr<Script> script = Make<Script>();
    script->Self = script->StepSelf();
    const RoutineHandle started = script->Host.Start(script->Self);
    RunFrames(2);
    EXPECT_EQ(script->Trace, "s1 ");
    EXPECT_FALSE(started.IsRunning());
    EXPECT_TRUE(script->Self.IsDone());
}

// A started routine stepped by hand, whose step runs a frame, is not resumed by that frame: it is in its step, and the
// frame ends it as a routine that steps itself. Those that wait for frames or conditions beside it go on.
TEST(Routine, SteppedByHandTheFrameThatItsStepRunsCannotResumeIt) {
    ExpectError("A routine cannot step itself");
    const Ptr<Script> script = Make<Script>();
    const Routine routine = script->RunFrameWithin();
    const RoutineHandle started = script->Host.Start(routine);
    script->Host.Start(script->Mark('a', NextFrame()));
    script->Host.Start(script->Gate());
    EXPECT_TRUE(routine.Step());
    EXPECT_FALSE(started.IsRunning());
    script->IsOpen = true;
    RunFrames(2);
    EXPECT_EQ(script->Trace, "r0 a0 f0 a1 e1 g2 ");
    // By hand it goes on to its end.
    EXPECT_FALSE(routine.Step());
    EXPECT_EQ(script->Trace, "r0 a0 f0 a1 e1 g2 z3 ");
    EXPECT_TRUE(routine.IsDone());
}

TEST(Routine, LargeAndSmallFramesRunAndAreFreed) {
    const Ptr<Script> script = Make<Script>();
    script->Host.Start(script->KeepLarge());
    script->Host.Start(script->Mark('a', NextFrame()));
    RunFrames(2);
    EXPECT_EQ(script->Trace, "a0 la1 ");
}

TEST(Routine, AnExceptionEndsThatRoutineAlone) {
    ExpectError("boom");
    const Ptr<Script> script = Make<Script>();
    script->Host.Start(script->Chain(Fail(), {}));
    script->Host.Start(script->Mark('a', NextFrame()));
    RunFrames(2);
    EXPECT_EQ(script->Trace, "a0 a1 ");
}

TEST(Routine, KeepsItsObjectOnlyWhileItRuns) {
    Ptr<Script> script = Make<Script>();
    const Weak<Script> weak = script;
    script->Host.Start(script->Mark('a', WaitSeconds(100)));
    script->Host.Start(script->Gate());
    script = nullptr;
    RunFrames();
    weak->Host.StopAll();
    EXPECT_FALSE(weak);
}

TEST(Routine, StopAllStopsManyAsWellAsFew) {
    for (const int count : {1, 8, 9, 20}) {
        const Ptr<Script> script = Make<Script>();
        std::vector<RoutineHandle> handles;
        for (int index = 0; index < count; ++index)
            handles.push_back(script->Host.Start(script->Mark('a', WaitSeconds(100))));
        RunFrames();
        script->Host.StopAll();
        RunSeconds(101);
        EXPECT_EQ(std::ranges::count(script->Trace, 'a'), count) << count << " routines: each began, none went on";
        EXPECT_TRUE(std::ranges::none_of(handles, &RoutineHandle::IsRunning)) << count;
    }
}

TEST(Routine, CanBeSteppedByHand) {
    const Ptr<Script> script = Make<Script>();
    const Routine routine = script->Chain(script->Mark('a', WaitSeconds(5)), Fail());
    EXPECT_TRUE(routine.Step());
    EXPECT_TRUE(routine.StepIfReady());
    EXPECT_EQ(script->Trace, "a0 ");
    EXPECT_TRUE(routine.Step());
    EXPECT_THROW(routine.Step(), InvalidOperationException);
    EXPECT_FALSE(routine.Step());
}

TEST(Routine, StartedAndSteppedByHandToItsEndItIsNotResumedAgain) {
    const Ptr<Script> script = Make<Script>();
    const Routine routine = script->Mark('a', NextFrame());
    const RoutineHandle started = script->Host.Start(routine);
    EXPECT_FALSE(routine.Step());
    RunFrames(2);
    EXPECT_EQ(script->Trace, "a0 a0 ");
    EXPECT_FALSE(started.IsRunning());
}

TEST(WorkerPool, ResultsAndExceptionsArriveOnTheMainThread) {
    const auto answer = WorkerPool::Run([] { return IsMainThread(); });
    const auto failure = WorkerPool::Run([] { throw IoException("no disk"); });
    bool doneOnMainThread = false;
    answer->WhenDone([&] { doneOnMainThread = IsMainThread(); });
    WorkerPool::WaitUntilIdle();
    EXPECT_THROW(answer->Result(), InvalidOperationException);

    RunFrames();
    EXPECT_FALSE(answer->Result());
    EXPECT_TRUE(doneOnMainThread);
    EXPECT_THROW(failure->Result(), IoException);
}

// A job whose callback keeps the job itself, pending when the process resets, is freed with what it holds, whether it
// was still queued or had ended without being handed back; one that is done meanwhile is left as it was.
TEST(WorkerPool, JobsPendingWhenTheProcessResetsAreFreedWithTheirCallbacks) {
    const auto done = WorkerPool::Run([] {});
    bool heard = false;
    done->WhenDone([&heard] { heard = true; });
    WorkerPool::WaitUntilIdle();
    RunFrames();
    ASSERT_TRUE(heard);

    Ptr<Object> kept = Make<Object>();
    const Weak<Object> keptWeak = kept;
    std::vector<Weak<JobBase>> pending;
    const auto keepItself = [&](const Ptr<JobBase>& job) {
        job->WhenDone([job, kept] {});
        pending.emplace_back(job);
    };
    for (int job = 0; job < 3; ++job)
        keepItself(WorkerPool::Run([job] { return job; }));
    WorkerPool::WaitUntilIdle();
    keepItself(WorkerPool::Run([] {}));
    kept = nullptr;

    ResetProcess();
    EXPECT_FALSE(keptWeak);
    EXPECT_TRUE(std::ranges::none_of(pending, [](const Weak<JobBase>& job) { return bool(job); }));
    EXPECT_TRUE(done->IsDone());
}

// The main thread makes and frees each job, so that its recycled blocks come back to it: however many jobs have run,
// it keeps no more of them than after the first.
TEST(WorkerPool, JobsLeaveTheMainThreadNoMoreRecycledBlocksThanTheFirstOnes) {
    constexpr int JOBS = 200;
    const auto runJobs = [] {
        for (int job = 0; job < JOBS; ++job)
            WorkerPool::Run([] {});
        WorkerPool::WaitUntilIdle();
        RunFrames();
    };
    runJobs();
    const std::size_t kept = Recycled::KeptBlockCount();
    runJobs();
    runJobs();
    EXPECT_LE(Recycled::KeptBlockCount(), kept + JOBS / 10);
}

} // namespace
} // namespace Engine
