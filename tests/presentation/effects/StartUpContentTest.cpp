/*
 * Loads the game's own effects, tap effect and graphics bundles through the asset service, and
 * checks that they emit, show on screen and compile. Loading spans several frames, so each test
 * runs frames until its loads are done before it uses the result.
 */
#include "engine/content/Resources.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/InGameEffectDefine.h"
#include "presentation/graphics/GraphicsManager.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"

namespace Velk {
namespace {

using namespace Testing;

class StartUpContentTest : public testing::Test {
protected:
    void SetUp() override { StartAssets(); }

    // Returns void because an ASSERT_ macro returns from the function it stands in.
    void Load(const std::vector<std::string>& names) {
        const RoutineHandle load = effects->LoadEffect(names);
        ASSERT_TRUE(RunUntil([&] { return !load.IsRunning(); }));
    }

    // Created with the fixture, hence before SetUp starts the assets.
    Handle<EffectManager> effects = SceneObject::Create("Effects")->AddComponent<EffectManager>();
};

TEST_F(StartUpContentTest, EveryInGameEffectLoadsAndEmits) {
    Load(InGameEffectDefine::UseInGameEffectNameList());
    std::map<std::string, EffectLease> playing;
    for (const std::string& name : InGameEffectDefine::UseInGameEffectNameList())
        playing[name] = effects->Play(EffectManager::NameToHash(name), {});
    // All effects play at once, so each must have emitted within the same 0.15 s and still have
    // live particles.
    RunSeconds(0.15);
    for (const auto& [name, effect] : playing)
        EXPECT_FALSE(effect->GetComponent<ParticleSystem>()->Particles().empty()) << name;
}

TEST_F(StartUpContentTest, TheTapEffectShowsThroughTheUICamera) {
    OffScreen screen;
    StartScreens();
    Load(EffectNameDefine::UseCommonEffectNameList());
    // Taken after the load but before the play, so that the rise in red comes from the effect.
    const Color32 before = screen.Capture().At(640, 360);
    effects->Play(EffectNameDefine::TAP_HASH, UIManager::I()->GetCamera()->ScreenToWorldPoint({640, 360, 10}));
    EXPECT_GT(screen.Screenshot("tap").At(640, 360).r, before.r + 50);
}

TEST_F(StartUpContentTest, TheGraphicsBundlesLoadAndTheirShadersCompile) {
    OffScreen screen;
    const auto graphics =
        Instantiate(Resources::Load<SceneObject>("Graphics/GraphicsManager"))->GetComponent<GraphicsManager>();
    const auto common = graphics->LoadCommonBundle();
    const auto shaders = graphics->LoadShaderBundle();
    // A bundle that fails never makes this true, so the failure shows up here, before anything is
    // read from it.
    ASSERT_TRUE(RunUntil([&] { return common->Succeeded() && shaders->Succeeded(); }));
    EXPECT_TRUE(graphics->LoadCommonAsset<Material>("CharacterFreeze"));
    graphics->CompileShaders();
}

} // namespace
} // namespace Velk
