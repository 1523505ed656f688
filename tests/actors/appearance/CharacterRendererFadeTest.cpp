/*
 * Runs short stretches of frames to check how a character's transparency fades over time and how a
 * receiver reports a renderer entering and leaving the view. The fade tests share a fixture with
 * one renderer and one material slot: they start a fade, advance the clock, then read the value
 * and keyword back from that material while a counter records completions.
 */
#include "actors/appearance/CharacterRendererExtension.h"
#include "actors/appearance/RendererVisibilityEventReceiver.h"
#include "actors/appearance/ShaderProperties.h"
#include "actors/character/CharacterRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenSequence.h"
#include "support/engine/Frames.h"

namespace Velk {
namespace {

using namespace Testing;

struct CharacterRendererFadeTest : testing::Test {
    void SetUp() override {
        // The property ids are empty until OnLoaded has run, so it comes before anything that
        // writes or reads a material by id.
        ShaderProperties::OnLoaded();
        const Handle<SceneObject> model = SceneObject::Create("Model");
        model->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create("Velk/Character/Standard"));
        renderer->SetModel(model, nullptr);
    }

    const Ptr<Material>& Body() const { return renderer->MainSetting()->Materials().at(0).at(0); }
    float Alpha() const { return Body()->GetFloat(ShaderProperties::Transparency()); }
    bool Transparent() const { return Body()->IsKeywordEnabled("TRANSPARENT"); }

    Ptr<CharacterRenderer> renderer = Make<CharacterRenderer>();
    int completions = 0;
    Action<> onComplete = Action<>([this] { ++completions; });
};

TEST_F(CharacterRendererFadeTest, FadesFromTheStartEasingInAndCompletesOnceAtTheEnd) {
    const Ptr<TweenSequence> fade = CharacterRendererExtension::FadeTransparency(renderer, 0, 1, 1, onComplete);
    ASSERT_TRUE(fade);
    EXPECT_EQ(Alpha(), 0) << "the start is set at once";
    EXPECT_TRUE(Transparent());
    RunSeconds(0.5);
    EXPECT_GT(Alpha(), 0);
    // Halfway through, a linear fade from 0 to 1 would stand near 0.5; the bound of 0.4 tells an
    // eased start from a linear one.
    EXPECT_LT(Alpha(), 0.4f) << "eased in: slow at first";
    EXPECT_EQ(completions, 0);
    // 0.5 + 0.6 = 1.1 seconds, past the one-second duration, so the result does not hang on the
    // exact last frame.
    RunSeconds(0.6);
    EXPECT_FALSE(Transparent()) << "the end is full opacity";
    EXPECT_EQ(completions, 1);
}

TEST_F(CharacterRendererFadeTest, StoppingAFadeEarlyLeavesItWhereItWasWithoutCompleting) {
    const Ptr<TweenSequence> fade = CharacterRendererExtension::FadeTransparency(renderer, 1, 0, 1, onComplete);
    RunSeconds(0.5);
    fade->Kill();
    const float stopped = Alpha();
    // One more second outlasts the half second that was left, so a fade still running would show
    // up here.
    RunSeconds(1);
    EXPECT_EQ(Alpha(), stopped);
    EXPECT_EQ(completions, 0);
}

TEST_F(CharacterRendererFadeTest, NoDurationSetsTheEndCompletesAtOnceAndGivesAnEndedFadeSafeToStop) {
    for (const float duration : {0.0f, -1.0f}) {
        // Both durations use the same fixture, so the count from the first pass must be cleared.
        completions = 0;
        const Ptr<TweenSequence> fade =
            CharacterRendererExtension::FadeTransparency(renderer, 1, 0.25f, duration, onComplete);
        EXPECT_EQ(Alpha(), 0.25f) << duration;
        EXPECT_EQ(completions, 1) << duration;
        ASSERT_TRUE(fade) << duration;
        EXPECT_FALSE(fade->IsActive()) << duration << ": no animation runs";
        // Both forms of Kill are tried on the ended fade; neither may raise the count to 2 or move
        // the value.
        fade->Kill();
        fade->Kill(true);
        RunFrames(2);
        EXPECT_EQ(completions, 1) << duration;
        EXPECT_EQ(Alpha(), 0.25f) << duration;
    }
}

/// Counts what it hears.
class VisibilityHandler final : public Object, public IRendererVisibiltyHandler {
public:
    void OnVisible() override { heard.push_back(true); }
    void OnInvisible() override { heard.push_back(false); }
    std::vector<bool> heard;
};

TEST(RendererVisibilityEventReceiverTest, TellsItsHandlerWhenTheRendererComesOnScreenAndLeavesIt) {
    SceneObject::Create("Camera")->AddComponent<Camera>();
    const Handle<MeshRenderer> cube = SceneObject::Create("Cube")->AddComponent<MeshRenderer>();
    cube->mesh = Mesh::Cube();
    cube->GetTransform()->SetPosition({0, 0, -5});
    const auto handler = Make<VisibilityHandler>();
    cube->GetSceneObject()->AddComponent<RendererVisibilityEventReceiver>()->SetHandler(handler);
    RunFrames(2);
    EXPECT_TRUE(handler->heard.empty()) << "behind the camera from the start";
    cube->GetTransform()->SetPosition({0, 0, 5});
    RunFrames(2);
    cube->GetTransform()->SetPosition({0, 0, -5});
    RunFrames(2);
    // One entry for each crossing: the frames spent on either side add nothing.
    EXPECT_EQ(handler->heard, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace Velk
