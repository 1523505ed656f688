/*
 * Follows a play from the view model through the binders to a clip and back again. The JSON assets
 * connect the parts by property path: the name set by Play travels through m_EntryName to the
 * controller, and a clip event returns through m_OnCompleteEvent to the callback. Nothing plays
 * until the view model is set as the context, so that comes before Play.
 */
#include "app/animation/SimpleAnimationController.h"
#include "app/animation/SimpleAnimationControllerViewModel.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "framework/binding/binders/ContextBinder.h"
#include "support/engine/Frames.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

TEST(AnimationTriggersTest, ABoundNamePlaysAClipWhoseEventReachesTheViewModel) {
    Resources::Add("Open.json", R"({"type": "AnimationClip", "length": 1,
        "events": [{"time": 0.5, "functionName": "InvokeAnimationEvent", "stringParameter": "OPENED"}]})");
    // The event passes "OPENED" while the trigger's key is "opened", so the two are matched
    // regardless of case.
    Resources::Add("Chest.json", R"({"ContextBinder": {}, "/Lid": {
        "SimpleAnimationController": {"entries": [{"name": "open", "clip": "Open"}]},
        "PlaySimpleAnimationControllerBinder": {"path": "m_EntryName"},
        "SimpleAnimationClipEventCommand": {"path": "m_OnCompleteEvent"},
        "SimpleAnimationTrigger": {"triggers": [{"key": "opened", "command": "#."}]}}})");
    const auto viewModel = Make<SimpleAnimationControllerViewModel>();
    Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("Chest")))
        ->GetComponent<ContextBinder>()
        ->SetContext(viewModel);

    int openings = 0;
    viewModel->Play("open", [&] { ++openings; });
    Testing::RunSeconds(0.4);
    EXPECT_EQ(openings, 0);
    // At 0.6 seconds the event at 0.5 has passed but the clip, 1 second long, has not ended, so
    // the callback must come from the event.
    Testing::RunSeconds(0.2);
    EXPECT_EQ(openings, 1);
}

// The view model's stop empties the name: a looping clip comes to rest at its end, where a play of another binder's
// emptied name goes on.
TEST(AnimationTriggersTest, AStoppedViewModelEndsItsLoopingClipAtOnce) {
    Resources::Add("Spin.json", R"({"type": "AnimationClip", "length": 1, "loop": true,
        "nodes": [{"path": "Part", "position": {"times": [0, 1], "values": [0, [10, 0, 0]]}}]})");
    // The two halves differ only in endOnEmpty and share one context, so a single Play starts both
    // and a single Stop empties the name for both.
    Resources::Add("Spinner.json", R"({"ContextBinder": {}, "/Stopping": {"/Part": {},
        "SimpleAnimationController": {"entries": [{"name": "spin", "clip": "Spin"}]},
        "PlaySimpleAnimationControllerBinder": {"path": "m_EntryName", "endOnEmpty": true}},
        "/Going": {"/Part": {},
        "SimpleAnimationController": {"entries": [{"name": "spin", "clip": "Spin"}]},
        "PlaySimpleAnimationControllerBinder": {"path": "m_EntryName"}}})");
    const auto viewModel = Make<SimpleAnimationControllerViewModel>();
    const auto spinner = Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("Spinner")));
    spinner->GetComponent<ContextBinder>()->SetContext(viewModel);
    const auto x = [&](const char* path) { return spinner->Find(path)->GetTransform()->LocalPosition().x; };
    const auto player = [&](const char* name) {
        return spinner->Find(name)->GetComponent<SimpleAnimationController>()->Player();
    };

    viewModel->Play("spin", {});
    // Into the second loop, with the parts at about 3 of 10.
    Testing::RunSeconds(1.3);
    viewModel->Stop();
    // No frame has run since Stop, so the clip must end within the call.
    EXPECT_FALSE(player("Stopping")->IsPlaying());
    EXPECT_TRUE(player("Going")->IsPlaying());
    const float rest = x("Stopping/Part");
    const float going = x("Going/Part");
    // Not a whole loop, after which the part still moving would be back at the same x.
    Testing::RunSeconds(0.3);
    EXPECT_FLOAT_EQ(x("Stopping/Part"), rest);
    EXPECT_NE(x("Going/Part"), going);
}

} // namespace
} // namespace Velk
