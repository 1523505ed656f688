#include "engine/scene/World.h"
#include "presentation/sound/SoundManager.h"
#include "support/Figure.h"

namespace Velk {

VELK_BENCHMARK(PlayPooledSound) {
    SceneObject::Create("Sound")->AddComponent<SoundManager>();
    const auto playToTheEnd = [] {
        SoundManager::PlaySEforUX(SE_ID::CLICK);
        for (int frame = 0; frame < 4; ++frame)
            World::RunFrame(0.05);
    };
    // Every object of the pool has its turn first.
    for (int i = 0; i < 64; ++i)
        playToTheEnd();
    Bench::ReportNoAllocation("play a pooled sound to its end", playToTheEnd);
}

} // namespace Velk
