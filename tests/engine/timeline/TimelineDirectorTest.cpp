/*
 * Plays short timelines and compares the order of events with a string of notes. NotingClip
 * creates a NotingBehaviour that writes a sign for each start, stop and end of the run, while the
 * fixture's handlers add the name of a signal and a dot when the director stops. They share the
 * one string, so it shows the order between clips, signals and the director.
 */
#include "engine/timeline/TimelineDirector.h"

#include "engine/scene/Transform.h"
#include "engine/timeline/AnimationClipAsset.h"
#include "support/engine/Frames.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using Testing::RunSeconds;

/// Writes "(" and ")" for start and stop, and "!" at the end of the run.
struct NotingBehaviour : ClipBehaviour {
    explicit NotingBehaviour(std::string& notes) : notes(notes) {}
    void WhenStarted(const ClipFrame&) override { notes += '('; }
    void WhenStopped(const ClipFrame&) override { notes += ')'; }
    void WhenDestroyed() override { notes += '!'; }
    std::string& notes;
};

struct NotingClip : ClipAsset {
    explicit NotingClip(std::string& notes) : notes(notes) {}
    Ptr<ClipBehaviour> CreateBehaviour(TimelineDirector&, const TimelineTrack&) override {
        return Make<NotingBehaviour>(notes);
    }
    std::string& notes;
};

struct MarkerCounter : Component, IMarkerReceiver {
    void WhenMarkerPassed(const Ptr<TimelineMarker>&) override { ++count; }
    int count = 0;
};

struct TimelineDirectorTest : testing::Test {
    TimelineDirectorTest() {
        // The timeline lasts two seconds even where its clips and markers end sooner.
        timeline->minimumDuration = 2;
        director->SetTimeline(timeline);
        director->onStopped.Add([this] { notes += '.'; });
        director->onSignal.Add([this](const std::string& signal) { notes += signal; });
    }

    // The behaviours and handlers write to notes, so the director is stopped while that member
    // still exists: members go after this body has run.
    ~TimelineDirectorTest() override { director->Stop(); }

    void AddClip(double start, double duration) {
        timeline->tracks.push_back({"Notes", {{"", start, duration, Make<NotingClip>(notes)}}});
    }

    void AddSignal(double time, std::string name) {
        const auto marker = Make<SignalMarker>();
        marker->time = time;
        marker->signal = std::move(name);
        timeline->markers.push_back(marker);
    }

    std::string notes;
    Ptr<TimelineAsset> timeline = Make<TimelineAsset>();
    Handle<TimelineDirector> director = SceneObject::Create()->AddComponent<TimelineDirector>();
};

TEST_F(TimelineDirectorTest, PlaysClipsAndMarkersEvenThoseShorterThanAFrame) {
    const auto counter = director->GetSceneObject()->AddComponent<MarkerCounter>();
    AddClip(0.501, 0.001);
    AddClip(1, 1);
    AddSignal(2, "z");
    AddSignal(0, "a");
    director->Play();
    RunSeconds(1.5);
    director->Pause();
    RunSeconds(5);
    // The clip of a millisecond lies within one frame and still gets its start and stop. The
    // second clip, under way since 1, is stopped by the pause.
    EXPECT_EQ(notes, "a()()");
    director->Resume();
    director->SetSpeed(2);
    RunSeconds(0.3);
    // At double speed 0.3 seconds cover 0.6, more than the half second left. The resumed clip
    // starts again, the signal at 2 comes before the stop, then both behaviours end and the
    // director stops.
    EXPECT_EQ(notes, "a()()(z)!!.");
    EXPECT_EQ(counter->count, 2);
    EXPECT_EQ(director->Time(), 0);
}

TEST_F(TimelineDirectorTest, AJumpToTheEndSkipsWhatLiesBetweenAndStillFinishes) {
    AddClip(0.5, 0.5);
    AddSignal(1, "a");
    director->Play();
    director->SetTime(director->Duration());
    Testing::RunFrames();
    // The behaviour was created but never started, so it notes just its end.
    EXPECT_EQ(notes, "!.");
}

TEST_F(TimelineDirectorTest, LoopsAndMayBeStoppedByItsOwnSignal) {
    AddClip(0, 2);
    AddSignal(1, "a");
    AddSignal(1, "b");
    director->wrap = TimelineWrap::Loop;
    director->Play();
    RunSeconds(2.5);
    director->onSignal.Add([this](const std::string&) { director->Stop(); });
    RunSeconds(2);
    // The noting handler was added first and writes the a of the second round before the other one
    // stops the director; the b due at the same time is no longer sent.
    EXPECT_EQ(notes, "(ab)(a)!.");
}

TEST_F(TimelineDirectorTest, ScrubsAnAnimationOnWhicheverObjectIsBound) {
    const auto slide = Make<AnimationClipAsset>();
    slide->clip = Make<AnimationClip>(ClipData{.nodes = {{.position = {{0, 1}, {{}, {4, 0, 0}}}}}});
    timeline->tracks = {{"Actor", {{"Slide", 1, 1, slide}}}};
    for (const double time : {1.25, 2.0}) {
        const auto actor = SceneObject::Create()->GetTransform();
        director->Stop();
        director->SetBinding("Actor", actor);
        director->SetTime(time);
        director->Evaluate();
        RunSeconds(0.5);
        // The slide goes from 0 to 4 within its second, which begins at 1: time 1.25 gives 1, and
        // 2.0, the very end of the clip, still gives 4.
        EXPECT_FLOAT_EQ(actor->Position().x, static_cast<float>(time - 1) * 4);
    }
    EXPECT_EQ(notes, "");
}

TEST_F(TimelineDirectorTest, ResolvesReferencesThroughItsTable) {
    const ExposedReference reference{"Motion", Make<AnimationClip>()};
    director->SetReference("Motion", Make<AnimationClip>());
    EXPECT_TRUE(director->Resolve<AnimationClip>(reference));
    // An entry in the table wins over the reference's own default, which comes back once the entry
    // is cleared. Asking for a type that the entry does not have gives nothing.
    EXPECT_NE(director->Resolve<AnimationClip>(reference).GetObject(), reference.defaultValue.Get());
    EXPECT_FALSE(director->Resolve<SceneObject>(reference));
    director->ClearReference("Motion");
    EXPECT_EQ(director->Resolve<AnimationClip>(reference).GetObject(), reference.defaultValue.Get());
}

} // namespace
} // namespace Engine
