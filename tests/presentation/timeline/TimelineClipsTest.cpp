/*
 * Checks what single timeline clips do to the scene, with virtual time making the frame steps
 * exact. The fixture wraps a clip's JSON in a timeline, gives the director the objects the clips
 * look up by name, and plays it; the tests then step frames and read the renderer or the effect
 * object. A last test loads the sample timeline and counts its clip kinds.
 */
#include "presentation/timeline/TimelineClips.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/format/Format.h"
#include "engine/render/Shader.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/timeline/TimelineDirector.h"
#include "support/engine/Frames.h"

namespace Velk {
namespace {

using namespace Testing;

/// A director with one clip of one second at the start of its timeline.
class TimelineClipsTest : public testing::Test {
protected:
    // Doubled braces are literal braces to Format; only {0} takes the clip. The timeline lasts 2
    // seconds and the clip 1, so the state after the clip can be seen while the director still
    // runs.
    void Play(std::string_view clip) {
        Resources::Add("Clip.json", Format(R"({{"type": "TimelineAsset", "tracks": [{{"name": "Main",
            "clips": [{{"displayName": "clip", "duration": 1, "asset": {0}}}]}}], "minimumDuration": 2}})",
                                           clip));
        director->SetTimeline(Resources::Load<TimelineAsset>("Clip"));
        director->SetReference("TargetRender", screen);
        director->SetReference("EffectNode", effect);
        director->Play();
    }

    // In _MainTex_ST, x and y hold the scale, z and w the offset.
    Vector4 Offset() const { return renderer->GetPropertyBlock().GetVector("_MainTex_ST"); }

    Handle<TimelineDirector> director = SceneObject::Create("Director")->AddComponent<TimelineDirector>();
    Handle<SceneObject> screen = SceneObject::Create("Screen");
    Handle<MeshRenderer> renderer = screen->AddComponent<MeshRenderer>();
    Handle<SceneObject> effect = SceneObject::Create("Effect");
};

constexpr std::string_view OFFSET_CLIP = R"({"type": "MaterialSetTextureOffsetPlayableAsset", "begin": [0, 0],
    "end": [1, 2], "curve": [[0, 0, 1, 1], [1, 1, 1, 1]]})";

TEST_F(TimelineClipsTest, ATextureOffsetFollowsTheCurveAndSnapsWhereItStops) {
    Clock::UseVirtualTime(0.25);
    renderer->SetSharedMaterial(Make<Material>(Shader::Find("Unlit")));
    renderer->SharedMaterial()->SetTextureScale("_MainTex", {2, 3});
    Play(OFFSET_CLIP);
    EXPECT_EQ(Offset(), Vector4(2, 3, 0, 0));
    RunFrames();
    // One frame of 0.25 seconds on a straight curve gives a quarter of (1, 2). The scale (2, 3)
    // comes from the shared material and must be kept.
    EXPECT_NEAR(Offset().z, 0.25f, 1e-5);
    EXPECT_NEAR(Offset().w, 0.5f, 1e-5);

    struct Stop {
        double at;
        Vector4 shown;
    };
    // Stopping at 0.6 shows the end value and at 0.4 the begin value, not the blend between them.
    for (const auto& [at, shown] : {Stop{0.6, {2, 3, 1, 2}}, Stop{0.4, {2, 3, 0, 0}}}) {
        director->Stop();
        director->SetTime(at);
        director->Play();
        RunFrames();
        // The frame has moved time on by 0.25, so it is set back before the pause: 0.4 would
        // otherwise be 0.65, past the middle.
        director->SetTime(at);
        director->Pause();
        EXPECT_EQ(Offset(), shown) << at;
    }
}

TEST_F(TimelineClipsTest, AnEffectObjectWithoutAControllerShowsOnlyWhileTheClipPlays) {
    Clock::UseVirtualTime(0.5);
    Play(R"({"type": "PlayEffectPlayableAsset"})");
    EXPECT_FALSE(effect->IsActiveInHierarchy());
    RunFrames();
    EXPECT_TRUE(effect->IsActiveInHierarchy());
    // Two more frames reach 1.5 seconds, beyond the clip but within the timeline, so it is the
    // clip's end that hides the effect.
    RunFrames(2);
    EXPECT_FALSE(effect->IsActiveInHierarchy());
}

TEST(SampleTimelineTest, HoldsOneClipOfEachOfTheGamesKinds) {
    const Ptr<TimelineAsset> timeline = Resources::Load<TimelineAsset>("Timelines/SampleClips");
    ASSERT_TRUE(timeline);
    // A set of type names counts kinds, not clips: a second clip of the same kind adds nothing.
    std::set<std::string> kinds;
    for (const TimelineTrack& track : timeline->tracks) {
        for (const TimelineClip& clip : track.clips)
            kinds.insert(clip.asset->GetTypeInfo().Name());
    }
    EXPECT_EQ(kinds.size(), 13u);
    EXPECT_TRUE(kinds.contains("RuntimeAvaterFacialControlPlayableAsset"));
}

} // namespace
} // namespace Velk
