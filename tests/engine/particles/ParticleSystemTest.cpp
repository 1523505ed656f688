/*
 * Checks that particle systems emit, pause, stop and replay on simulated time, and that their
 * renderer builds and draws the right quads. Each test makes a system, runs frames for a stretch
 * of time and compares particle counts, play state or positions. The counts and waits are worked
 * out from the settings given, and from a default lifetime of about one second that two tests rely
 * on. The last test goes the whole way from JSON content to pixels.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/content/Resources.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/engine/OffScreen.h"

namespace Engine {
namespace {

using Testing::IsNear;
using Testing::RunSeconds;

Handle<ParticleSystem> MakeSystem(ParticleSettings settings, const Handle<Transform>& parent = nullptr) {
    const auto system = SceneObject::Create("Effect", parent)->AddComponent<ParticleSystem>();
    // Set before any frame runs, so the first emission already uses these settings; the system
    // then plays without a call to Play.
    system->settings = std::move(settings);
    return system;
}

TEST(ParticleSystemTest, PlaysUntilTheLastParticleDies) {
    const auto system = MakeSystem({.duration = 0.5f, .maxParticles = 7, .bursts = {{0, 5}, {0.25f, 5}}});
    RunSeconds(0.1);
    EXPECT_EQ(system->Particles().size(), 5);
    RunSeconds(0.5);
    // The bursts ask for 10, but the cap of 7 leaves room for 2 of the second.
    EXPECT_EQ(system->Particles().size(), 7);
    EXPECT_FALSE(system->IsEmitting());
    // Now at 1.2 s: the second burst, born at 0.25 s, must outlive this and be gone by 1.3 s.
    RunSeconds(0.6);
    EXPECT_TRUE(system->IsPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(system->IsPlaying());
}

TEST(ParticleSystemTest, PausesAndStopsWithItsChildren) {
    const auto parent = MakeSystem({.loop = true, .rate = 10});
    const auto child = MakeSystem({.loop = true, .rate = 10}, parent->GetTransform());
    RunSeconds(0.55);
    parent->Pause();
    RunSeconds(5);
    EXPECT_TRUE(child->IsPaused());
    // At 10 a second, 0.55 s gives 5, half an interval from the next; the 5 s paused add none.
    EXPECT_EQ(child->Particles().size(), 5);

    parent->Play();
    parent->Stop(ParticleStop::Clear, WithChildren::No);
    EXPECT_FALSE(parent->IsPlaying());
    EXPECT_TRUE(child->IsEmitting());
    // The parent has already stopped, yet this must still reach the child, whose newest particle
    // then has most of its life left.
    parent->Stop();
    RunSeconds(0.5);
    EXPECT_TRUE(child->IsPlaying());
    RunSeconds(0.5);
    EXPECT_FALSE(child->IsPlaying());

    parent->SetEmissionEnabled(false);
    parent->Play();
    RunSeconds(0.5);
    EXPECT_TRUE(parent->IsPlaying() && parent->Particles().empty());
    parent->GetSceneObject()->SetActive(false);
    EXPECT_FALSE(child->IsPlaying());
}

TEST(ParticleSystemTest, SimulatingGivesWhatPlayingGave) {
    const auto system = MakeSystem({.rate = 9, .acceleration = {0, -5, 0}, .drag = 2});
    RunSeconds(0.5);
    // A copy, since Simulate works the system's own particles out again.
    const std::vector played(system->Particles().begin(), system->Particles().end());
    system->Simulate(system->Time());
    // 9 a second for 0.5 s is 4.5, so 4 whole particles.
    ASSERT_EQ(system->Particles().size(), 4);
    for (std::size_t index = 0; index < played.size(); ++index) {
        EXPECT_TRUE(IsNear(system->Particles()[index].position, played[index].position));
    }
    EXPECT_TRUE(system->IsPlaying());
}

TEST(ParticleSystemTest, OnlyLocalParticlesFollowAndTheirQuadsFaceTheViewer) {
    for (const bool worldSpace : {false, true}) {
        const auto system = MakeSystem({.bursts = {{0, 1}}, .speed = {}, .size = {2, 2}, .worldSpace = worldSpace});
        const auto renderer = system->GetSceneObject()->AddComponent<ParticleRenderer>();
        // The particle must be born at the origin before the move, or the world-space one would
        // start at x = 10 too.
        Testing::RunFrames();
        system->GetTransform()->SetPosition({10, 0, 0});

        const Batch batch = renderer->BuildBatch(Quaternion::Euler(0, 90, 0));
        ASSERT_EQ(batch.vertices.size(), 6);
        // Seen along x, the quad of size 2 spans y and z, so its corner lies 1 off the centre in
        // both.
        EXPECT_TRUE(IsNear(batch.vertices[0].position, {worldSpace ? 0.0f : 10.0f, 1, 1}));
        EXPECT_TRUE(renderer->WorldBounds().Contains(batch.vertices[0].position));
    }
}

TEST(ParticleSystemTest, AnEffectFromContentShowsInEveryFacing) {
    Testing::OffScreen screen(600, 240);
    const auto camera = SceneObject::Create()->AddComponent<Camera>();
    camera->clear = CameraClear::Color;
    camera->backgroundColor = Color::Black();
    camera->GetTransform()->SetPosition({0, 4, -6});
    camera->GetTransform()->LookAt({});
    Resources::Add("Sparks.json", R"({"ParticleRenderer": {}, "ParticleSystem": {"settings":
        {"bursts": [[0, 30]], "shape": "Circle", "speed": [2, 4], "size": [0.3, 0.3], "color": "#fa3"}}})");

    for (const ParticleFacing facing : {ParticleFacing::Camera, ParticleFacing::Stretched, ParticleFacing::Flat}) {
        const auto effect = Instantiate(Resources::Load<SceneObject>("Sparks"));
        // Facings numbered 0, 1 and 2 land at x = -5, 0 and 5, one in each third of the picture.
        effect->GetTransform()->SetPosition({static_cast<float>(ToNumber(facing) - 1) * 5, 0, 0});
        effect->GetComponent<ParticleRenderer>()->facing = facing;
    }
    RunSeconds(0.5);
    const Bitmap picture = screen.Screenshot("particles");

    std::array<int, 3> litPixels{};
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 600; ++x) {
            litPixels.at(static_cast<std::size_t>(x / 200)) += picture.At(x, y).r > 100;
        }
    }
    // The darkest third decides, so a single facing that fails to draw fails the test.
    EXPECT_GT(std::ranges::min(litPixels), 100);
}

} // namespace
} // namespace Engine
