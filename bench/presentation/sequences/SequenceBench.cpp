/*
 * Measures what timed events cost a sequence player: events that are not yet due, events that fire
 * on many characters, and a steady looping motion. MakeActor builds one player with a chosen
 * number of events and a clip length, and the benchmarks advance it through world frames. Enabling
 * or disabling an actor's animation player selects who takes part in a measured run, so idle
 * actors must be disabled before timing starts.
 */
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "presentation/sequences/SequencePlayer.h"
#include "support/Figure.h"

namespace Velk {
namespace {

/// Counts its calls, and does nothing else.
class Counter final : public SequenceEvent {
public:
    using SequenceEvent::SequenceEvent;
    void Begin() override { ++calls; }
    void End() override { ++calls; }

    // Shared by all counters, so one total covers every character. It must be zeroed before a run
    // that is to be counted.
    static inline std::int64_t calls = 0;
};

struct Actor {
    Ptr<SequencePlayer> player;
    Handle<AnimationPlayer> animation;
};

/// A player of one looping action whose events are spread over its clip, or all in its last second.
Actor MakeActor(int eventCount, float clipLength, bool dueLate) {
    const auto clips = Make<AnimationSetList>();
    clips->Add(Make<AnimationSet>("loop", Make<AnimationClip>(ClipData{.loop = true, .length = clipLength})));
    MotionSequence::Events events;
    for (int i = 0; i < eventCount; ++i) {
        // Late events fill half of the last second: 200 events on a 1000 s clip begin at 999,
        // 999.0025 and so on up to 999.4975. Otherwise they divide the clip evenly: 8 events on a
        // 1 s clip begin at 0, 0.111 and so on up to 0.889. With no events the loop never runs, so
        // the division by eventCount is never reached.
        const float begin = dueLate ? clipLength - 1 + i * 0.5f / eventCount : clipLength * i / (eventCount + 1);
        events.push_back(Make<Counter>(begin, begin + 0.05f));
    }
    const Ptr<SequenceSet> action = SequenceSet::CreateAssetRuntime("idle_001", 0);
    action->GetSequence(0)->SetEvents(std::move(events));
    const auto sets = Make<SequenceSetList>();
    sets->AddSequence(action);

    Actor actor{Make<SequencePlayer>(), SceneObject::Create()->AddComponent<AnimationPlayer>()};
    actor.player->Initialize(nullptr);
    actor.player->SetAnimationPlayer(actor.animation, nullptr);
    actor.player->SetSequence(sets, clips, nullptr);
    actor.player->Reset();
    // Empty listeners give both notifications a subscriber, so their dispatch is part of the
    // measured frames.
    actor.player->onForward.Add(actor.player, [](MotionKey, float) {});
    actor.player->onPlay.Add(actor.player, [](MotionKey) {});
    return actor;
}

void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        World::RunFrame();
}

VELK_BENCHMARK(SequenceStepOverEventsNotYetDue) {
    Clock::UseVirtualTime();
    const Actor few = MakeActor(2, 1000, /*dueLate=*/true);
    const Actor many = MakeActor(200, 1000, /*dueLate=*/true);
    const auto step = [](const Actor& actor) {
        // The returned body refers to the actor by reference, so the actor must outlive the
        // timing. It enables its actor only for its own ten frames, which keeps the other actor
        // out of them.
        return [&actor] {
            actor.animation->SetEnabled(true);
            RunFrames(10);
            actor.animation->SetEnabled(false);
        };
    };
    few.animation->SetEnabled(false);
    many.animation->SetEnabled(false);
    const auto [manyTime, fewTime] = Bench::TimeAlternately(step(many), step(few));
    Bench::ReportRatio("a step over 200 events not yet due, against one over 2", manyTime, fewTime, 1.5);
}

VELK_BENCHMARK(SequenceEventsOfManyCharacters) {
    Clock::UseVirtualTime();
    constexpr int CHARACTERS = 120;
    constexpr int EVENTS = 8;
    std::vector<Actor> withEvents;
    std::vector<Actor> without;
    for (int i = 0; i < CHARACTERS; ++i) {
        withEvents.push_back(MakeActor(EVENTS, 1, /*dueLate=*/false));
        without.push_back(MakeActor(0, 1, /*dueLate=*/false));
    }
    const auto enable = [](std::vector<Actor>& actors, bool enabled) {
        for (const Actor& actor : actors)
            actor.animation->SetEnabled(enabled);
    };
    const auto run = [&](std::vector<Actor>& actors) {
        return [&] {
            enable(actors, true);
            RunFrames(60);
            enable(actors, false);
        };
    };
    enable(withEvents, false);
    enable(without, false);

    Counter::calls = 0;
    run(withEvents)();
    // The total of one run of 60 frames. A single pass through the one-second clip would give 120
    // x 8 events x 2 calls = 1920.
    const std::int64_t calls = Counter::calls;
    const Ptr<SequenceEvent> probe = Make<Counter>(0.0f, 0.0f);
    const auto container = Make<SequenceObjectContainer>();
    const double eventCalls = Bench::Time([&] {
        // Each pass makes two calls, a Begin and an End, so the index advances by two: 1920 calls
        // take 960 passes.
        for (std::int64_t i = 0; i < calls; i += 2) {
            probe->Begin(container, nullptr, 0);
            probe->End(container, nullptr);
        }
    });
    const auto [eventful, bare] = Bench::TimeAlternately(run(withEvents), run(without));
    Bench::ReportRatio("120 looping characters with 8 events each, against none and the events' own calls", eventful,
                       bare + eventCalls, 2);
}

VELK_BENCHMARK(SequenceSteadyFrame) {
    Clock::UseVirtualTime();
    const Actor actor = MakeActor(8, 1, /*dueLate=*/false);
    RunFrames(120);
    Bench::ReportNoAllocation("a steady second of a looping motion with its events and notifications",
                              [] { RunFrames(60); });
}

} // namespace
} // namespace Velk
