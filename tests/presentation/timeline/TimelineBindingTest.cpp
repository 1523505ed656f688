/*
 * Plays timelines through TimelineBindingPlayer and checks what reaches the bound objects, when
 * completion is told, and which animations a marker starts. The scenes, timelines and clips are
 * JSON resources that refer to one another by name, so the tests depend on those names matching.
 * The fixture builds one stage with a one-second clip and hands its hero object to the player by
 * key; the last test builds its own stand without the fixture.
 */
#include "app/animation/SimpleAnimationController.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "presentation/timeline/TimelineBindingPlayer.h"
#include "support/engine/Frames.h"

namespace Velk {
namespace {

using namespace Testing;

class TimelineBindingTest : public testing::Test {
protected:
    void SetUp() override {
        // The clip lifts its object from height 0 to 4 in one second, so half a second gives 2.
        Resources::Add(
            "Rise.json",
            R"({"type": "AnimationClip", "nodes": [{"path": "", "position": {"times": [0, 1], "values": [0, 4]}}]})");
        Resources::Add("Show.json", R"({"type": "TimelineAsset",
            "tracks": [{"name": "Actor", "clips": [{"displayName": "rise", "duration": 1, "asset": {"type": "AnimationClipAsset", "clip": "Rise"}}]}],
            "markers": [{"type": "SignalMarker", "name": "half", "signal": "flash", "time": 0.5}]})");
        // The key hero leads to the track Actor. The key look leads to the clip rise, where the
        // object given for foe is stored under the prefix plus the property key: "rise." and "at"
        // make "rise.at".
        Resources::Add("Stage.json", R"({"TimelineBindingPlayer": {"asset": "Show"}, "TimelineBindingController": {
            "streamBindingProperties": [{"key": "hero", "streamName": "Actor"}],
            "targetPlayableAssetsProperties": [{"key": "look", "clips": [["rise", [{"key": "at", "defineKey": "foe"}], "rise."]]}]}})");
        player = Instantiate(Resources::Load<SceneObject>("Stage"))->GetComponent<TimelineBindingPlayer>();
        player->SetBinder(player->GetComponent<TimelineBindingController>());
        player->ReplaceStreamBindReplaceObject("hero", hero);
    }

    // Created with the fixture, so it exists before SetUp binds it.
    Handle<SceneObject> hero = SceneObject::Create("Hero");
    Handle<TimelineBindingPlayer> player;
};

TEST_F(TimelineBindingTest, ShowsAFrameOnTheBoundObject) {
    // The time is looked up by the marker's name, half, while the emitter below is found by its
    // signal, flash, and not by the name.
    player->Goto(*player->GetTimelineSignalEmitterTime("half"));
    EXPECT_FLOAT_EQ(hero->GetTransform()->Position().y, 2);
    EXPECT_TRUE(player->GetTimelineSignalEmitter("flash"));
    EXPECT_FALSE(player->GetTimelineSignalEmitter("half"));

    // The stream name is read again on evaluation, so a track that does not exist throws even
    // after a frame was shown.
    player->GetComponent<TimelineBindingController>()->GetStreamBindingProperty("hero")->StreamName = "Nobody";
    EXPECT_THROW(player->Evaluate(0), KeyNotFoundException);
}

TEST_F(TimelineBindingTest, CompletesAfterTheLastDirectorAndClearsTheReferences) {
    const auto main = player->GetComponent<TimelineDirector>();
    const auto longer = SceneObject::Create()->AddComponent<TimelineDirector>();
    longer->SetTimeline(Make<TimelineAsset>());
    // The empty timeline lasts 2 seconds against the 1 second of the main one. At 1.5 seconds only
    // the main one has ended and nothing may be told yet; at 2.5 both have.
    longer->Timeline()->minimumDuration = 2;
    player->SetDirectors({main, longer});
    player->ReplacePlayableExposuredClip("look", "foe", hero);
    std::string order;
    player->OnFinish = [&] { order += "finish "; };
    player->BindAllAndPlay([&] { order += "callback"; });
    RunSeconds(1.5);
    EXPECT_EQ(order, "");
    EXPECT_EQ(main->GetReference("rise.at"), hero);
    RunSeconds(1);
    EXPECT_EQ(order, "finish callback");
    EXPECT_FALSE(main->GetReference("rise.at"));
}

TEST_F(TimelineBindingTest, APlayThatIsBegunOnCompletionRuns) {
    bool isDone = false;
    // ImmediateEnd runs the outer callback, which begins a second play. Ending the first must not
    // end the second too: it still runs at 0.5 seconds and is done by 1.5.
    player->AllPlay([&] { player->AllPlay([&] { isDone = true; }); });
    player->ImmediateEnd();
    RunSeconds(0.5);
    EXPECT_TRUE(player->IsPlayingBreedingDirection());
    EXPECT_FALSE(isDone);
    RunSeconds(1);
    EXPECT_TRUE(isDone);
}

TEST(TimelineSignalsTest, AMarkerPlaysTheActiveControllersOfEveryContainerWithItsKey) {
    Resources::Add("Wave.json", R"({"type": "AnimationClip", "length": 5})");
    Resources::Add("Cue.json", R"({"type": "TimelineAsset",
        "markers": [{"type": "PlaySimpleAnimationMarker", "time": 0.1, "key": "crowd", "animationKey": "wave"}]})");
    Resources::Add("Fan.json", R"({"Animator": {}, "SimpleAnimationPlayer": {},
        "SimpleAnimationController": {"entries": [{"name": "wave", "clip": "Wave"}]}})");
    // Two containers share the key crowd and both must answer, so A and C play while B, under
    // band, stays still. Away is listed but inactive. The clip lasts 5 seconds, so it is still
    // playing when checked at 0.3.
    Resources::Add("Stand.json", R"({"TimelineDirector": {"timeline": "Cue", "playOnStart": true},
        "PlaySimpleAnimationSignalReceiver": {
            "containers": [["crowd", ["#A", "#Away"]], ["band", ["#B"]], ["crowd", ["#C"]]]},
        "/A": "Fan", "/B": "Fan", "/C": "Fan", "/Away": {"template": "Fan", "active": false}})");
    const auto stand = Instantiate(Resources::Load<SceneObject>("Stand"));
    RunSeconds(0.3);
    for (const auto& [name, waves] : {std::pair("A", true), {"B", false}, {"C", true}})
        EXPECT_EQ(stand->Find(name)->GetComponent<SimpleAnimationController>()->IsPlaying("wave"), waves) << name;
}

} // namespace
} // namespace Velk
