/*
 * Checks that two playback paths stop allocating once warm: an effect played by hash, and an
 * animation player stepping a looping clip. Each benchmark switches to virtual time, builds its
 * component on a fresh object, then hands a fixed number of frames to the allocation report.
 */
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/scene/World.h"
#include "framework/futures/Future.h"
#include "presentation/animation/AnimationPlayer.h"
#include "presentation/effects/EffectManager.h"
#include "support/Figure.h"

namespace Velk {
namespace {

void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        World::RunFrame();
}

VELK_BENCHMARK(PooledEffect) {
    Clock::UseVirtualTime();
    Resources::Add(
        "hit.json",
        R"({"ParticleSystem": {"settings": {"duration": 0.1, "bursts": [[0, 20]], "lifetime": [0.2, 0.2]}}})");
    const auto manager = SceneObject::Create()->AddComponent<EffectManager>();
    manager->TemplateSource = [](const AssetPath::AssetPathData& path) {
        return Future<Ptr<SceneObject>>::FromValue(Resources::Load<SceneObject>(path.AssetName));
    };
    manager->LoadEffect("hit");
    const int hash = EffectManager::NameToHash("hit");
    Bench::ReportNoAllocation("play a pooled effect until it returns", [&] {
        manager->Play(hash, Vector3::Up());
        // Sixty frames cover two loops of the half-second clip below, so a frame is 1/60 s. Twenty
        // frames are about 0.33 s, past the 0.1 s duration plus the 0.2 s lifetime, so each play
        // ends before the next.
        RunFrames(20);
    });
}

VELK_BENCHMARK(AnimationPlayerStep) {
    Clock::UseVirtualTime();
    const auto player = SceneObject::Create()->AddComponent<AnimationPlayer>();
    const ClipData sway{
        .fields = {{.component = "Transform", .field = "angles.y", .curve = Curve::Linear(0, 0, 0.5f, 90)}},
        .loop = true};
    player->PlayImmediate(Make<AnimationSet>("sway", Make<AnimationClip>(sway)));
    player->ChangePlayState(PlayState::Playing);
    Bench::ReportNoAllocation("step the animation player through two loops", [] { RunFrames(60); });
}

} // namespace
} // namespace Velk
