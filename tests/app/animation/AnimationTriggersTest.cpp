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
    Testing::RunSeconds(0.2);
    EXPECT_EQ(openings, 1);
}

} // namespace
} // namespace Velk
