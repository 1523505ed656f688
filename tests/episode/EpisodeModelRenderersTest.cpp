#include "episode/ui/EpisodeModelRenderers.h"
#include "engine/animation/AnimationClip.h"
#include "engine/render/Camera.h"
#include "engine/render/lighting/Light.h"
#include "engine/scene/SceneObject.h"
#include "episode/Episode.h"
#include "episode/stage/EpisodeStageSets.h"
#include "support/engine/Frames.h"
#include "support/game/ShowWidget.h"

namespace Velk {
namespace {

using Renderer = EpisodeCharacterModelRenderer;
using Testing::RunSeconds;

std::string Rig(int index) {
    const std::string rig = "#Rig" + std::to_string(index);
    return R"("/Rig)" + std::to_string(index) + R"(": {
        "EpisodeModelRenderProperty": {"camera": ")" +
           rig + R"(/Camera", "pivotNode": ")" + rig + R"(/Tween/Pivot", "tweenNode": ")" + rig + R"(/Tween"},
        "/Camera": {"position": [0, 5, 0], "Camera": {"orthographic": true}},
        "/Tween": {"/Pivot": {}},
        "/Light": {"Light": {"type": "Point"}, "EpisodePointLight": {"light": ")" +
           rig + R"(/Light"}}})";
}

/// The talk stage's lender with three rigs, and a place to lend them to.
class EpisodeModelRenderersTest : public testing::Test {
protected:
    void SetUp() override {
        const Handle<SceneObject> stage = Testing::ShowWidget(
            R"("EpisodeModelRendererController": {"modelRenderers": ["#Rig0", "#Rig1", "#Rig2"]}, "/Place": {},)" +
            Rig(0) + "," + Rig(1) + "," + Rig(2));
        controller = stage->GetComponent<EpisodeModelRendererController>();
        place = stage->GetTransform()->Find("Place");
        controller->Initialize(nullptr);
    }

    static Ptr<EpisodeTalkCharacterInfo> Info(int32_t charaId) {
        const auto info = Make<EpisodeTalkCharacterInfo>();
        info->SetCharacterInfo(Episode::Attribute::Human, Episode::TalkPosition::One, charaId, 0, 0, false,
                               Episode::BodyShape::Middle);
        return info;
    }

    Handle<EpisodeModelRendererController> controller;
    Handle<Transform> place;
};

TEST_F(EpisodeModelRenderersTest, EachRigsCameraStandsAStepFurtherAndStartsDark) {
    const std::vector<Ptr<Renderer>>& renderers = controller->Renderers();
    ASSERT_EQ(renderers.size(), 3u);
    for (std::size_t index = 0; index < renderers.size(); ++index) {
        const Handle<Camera>& camera = renderers[index]->RendererProp()->GetCamera();
        EXPECT_EQ(camera->GetTransform()->LocalPosition(), Vector3(100.f * static_cast<float>(index), 5, 0)) << index;
        EXPECT_FALSE(camera->IsEnabled());
        EXPECT_FALSE(renderers[index]->IsHolding);
    }
}

TEST_F(EpisodeModelRenderersTest, RigsAreLentInOrderUntilNoneIsLeftAndComeHomeWhenReleased) {
    std::vector<Ptr<IEpisodeRendererHandler>> lent;
    for (int charaId = 1; charaId <= 3; ++charaId)
        lent.push_back(controller->GetModelRendererController(Info(charaId), place, Episode::TalkLayoutType::Two));
    for (std::size_t index = 0; index < lent.size(); ++index) {
        EXPECT_EQ(lent[index], controller->Renderers()[index]) << index;
        EXPECT_TRUE(controller->Renderers()[index]->IsHolding);
        EXPECT_EQ(controller->Renderers()[index]->RendererProp()->GetTransform()->Parent(), place);
    }
    EXPECT_FALSE(controller->GetModelRendererController(Info(4), place, Episode::TalkLayoutType::Two))
        << "every rig is lent";

    const Ptr<Renderer> second = controller->Renderers()[1];
    second->RendererProp()->TweenNode()->SetLocalPosition({3, 3, 3});
    second->Release();
    EXPECT_FALSE(second->IsHolding);
    EXPECT_EQ(second->RendererProp()->GetTransform()->Parent(), controller->GetTransform());
    EXPECT_EQ(second->RendererProp()->TweenNode()->LocalPosition(), Vector3(0, 0, 0));
    EXPECT_FALSE(second->RendererProp()->GetCamera()->IsEnabled());
    EXPECT_FALSE(second->RendererProp()
                     ->GetSceneObject()
                     ->GetComponentInChildren<Light>(Inactive::Include)
                     ->GetSceneObject()
                     ->IsActiveSelf())
        << "its light goes dark";
    EXPECT_EQ(controller->GetModelRendererController(Info(4), place, Episode::TalkLayoutType::Two), second);
}

TEST_F(EpisodeModelRenderersTest, ARigsMovesTweenItsNodeAndAPunchIsAHundredthAsStrong) {
    const Ptr<Renderer> renderer = controller->Renderers()[0];
    int moved = 0;
    EXPECT_TRUE(renderer->DoLocalMove(0.5f, {0, 2, 0}, TweenEase::Linear, [&] { ++moved; }));
    RunSeconds(0.7f);
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(renderer->RendererProp()->TweenNode()->LocalPosition(), Vector3(0, 2, 0));
    int faded = 0;
    renderer->DoFade(true, 0, TweenEase::Linear, [&] { ++faded; });
    RunSeconds(0.1f);
    EXPECT_EQ(faded, 1);
    EXPECT_TRUE(renderer->RendererProp()->GetCamera()->IsEnabled()) << "a fade-in switches the camera on";
    renderer->DoFade(false, 0.2f, TweenEase::Linear, [&] { ++faded; });
    RunSeconds(0.4f);
    EXPECT_EQ(faded, 2);
    EXPECT_FALSE(renderer->RendererProp()->GetCamera()->IsEnabled()) << "and a fade-out off at its end";
}

TEST(EpisodeModelRendererOffsetsTest, TheCanvasScaleWidensTheCameraAndLowersTheModel) {
    const auto type = Make<EpisodeCharacterTypeConfig>();
    type->Position = {1, 2};
    type->Rotation = Quaternion::Identity();
    type->OrthoSize = 2;
    const auto model = Make<EpisodeCharacterModelConfig>();
    model->Position = {0.5f, 0};
    model->OrthoSizeRate = 2;
    const Renderer::Offsets half =
        Renderer::CalculateOffsets({100, 10, 0}, Quaternion::Identity(), type.Get(), model.Get(), 0.5f);
    EXPECT_FLOAT_EQ(half.OrthoSize, 8);
    EXPECT_EQ(half.Position, Vector3(101.5f, 12 - 2, -50)) << "lowered by half of the rate times the size";
    const Renderer::Offsets whole = Renderer::CalculateOffsets({0, 0, 0}, Quaternion::Identity(), nullptr, nullptr, 1);
    EXPECT_FLOAT_EQ(whole.OrthoSize, 1);
    EXPECT_EQ(whole.Position, Vector3(0, 0, -50));
}

TEST(EpisodeCharacterFaderTest, ANewFadeEndsTheRunningOneAndEachCallsBackOnce) {
    const auto fader = Make<EpisodeCharacterFader>();
    std::vector<bool> switches;
    int first = 0;
    int second = 0;
    const Action<bool> record = [&](bool enabled) { switches.push_back(enabled); };
    fader->Fade(EpisodeCharacterFader::FadeParamTransparency{false, 1, record}, nullptr, [&] { ++first; });
    RunSeconds(0.3f);
    EXPECT_TRUE(fader->IsFading());
    fader->Fade(EpisodeCharacterFader::FadeParamTransparency{true, 0.2f, record}, nullptr, [&] { ++second; });
    EXPECT_EQ(first, 1) << "aborting completes the running fade at once";
    EXPECT_EQ(switches, (std::vector<bool>{false, true})) << "its fade-out ended off, the new fade-in starts on";
    RunSeconds(0.4f);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(fader->IsFading());
    EXPECT_EQ(first, 1);

    fader->Fade(EpisodeCharacterFader::FadeParamSetEnabled{false, record}, nullptr);
    EXPECT_EQ(switches.back(), false);
    EXPECT_FALSE(fader->IsFading());
}

TEST(EpisodePointLightTest, AConfigurationLightsAtItsOffsetAndNoneGoesDarkWithTheDefaults) {
    const auto config = Make<EpisodePointLightConfig>();
    config->Position = {0, 1, -2};
    config->Range = 4;
    config->Intensity = 3;
    config->LightColor = Color(1, 0.5f, 0, 1);
    const Handle<SceneObject> rig =
        Testing::ShowWidget(R"("EpisodePointLight": {"light": "#Lamp"}, "/Lamp": {"Light": {"type": "Point"}})");
    const Handle<EpisodePointLight> lamp = rig->GetComponent<EpisodePointLight>();
    config->CurrentClip = Make<AnimationClip>();
    lamp->SetPointLightConfig(config, {10, 0, 0});
    std::vector<Ptr<AnimationClip>> clips;
    lamp->GetAnimationClips(clips);
    EXPECT_EQ(clips, std::vector<Ptr<AnimationClip>>{config->CurrentClip}) << "its clip, for the animation tools";
    const Handle<Light>& lit = lamp->GetLight();
    EXPECT_TRUE(lit->GetSceneObject()->IsActiveSelf());
    EXPECT_EQ(lit->GetTransform()->Position(), Vector3(10, 1, -2));
    EXPECT_FLOAT_EQ(lit->range, 4);
    EXPECT_FLOAT_EQ(lit->intensity, 3);
    EXPECT_EQ(lit->color, Color(1, 0.5f, 0, 1));
    lamp->SetPointLightConfig(nullptr, {5, 0, 0});
    EXPECT_FALSE(lit->GetSceneObject()->IsActiveSelf());
    EXPECT_EQ(lit->GetTransform()->LocalPosition(), Vector3(5, 0, 0));
    EXPECT_FLOAT_EQ(lit->range, 10);
    EXPECT_FLOAT_EQ(lit->intensity, 1);
}

} // namespace
} // namespace Velk
