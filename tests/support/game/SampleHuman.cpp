/*
 * Builds the sample human through the player build extensions and waits for the load by running
 * frames.
 */
#include "support/game/SampleHuman.h"

#include "actors/assembly/CharacterBuilder.h"
#include "actors/character/Character.h"
#include "actors/players/PlayerParameter.h"
#include "assets/resources/ResourceManager.h"
#include "support/engine/Frames.h"
#include "support/services/Records.h"

namespace Testing {

using namespace Velk;

Handle<Character> BuildSampleHuman(const Handle<ResourceManager>& assets) {
    PlayerBuildParam param(SAMPLE_HUMAN, SAMPLE_MOUNT, SAMPLE_WEAPON, MountType::None, 0, CharacterBodyShape::Middle,
                           MonsterCategory::Normal, nullptr);
    param.PlayerParameter = Make<PlayerParameter>();
    const auto loading = PlayerBuildParamExtensions::Human_NoAttack(param)->Build(assets);
    // The build finishes over several frames, so its result is read only after this wait.
    EXPECT_TRUE(RunUntil([&] { return loading->Completed(); }));
    // A failed expectation does not end the function, hence the second check below. The error
    // message is read only on failure.
    EXPECT_TRUE(loading->Succeeded()) << loading->GetError().Message();
    return loading->Succeeded() ? loading->GetValue() : nullptr;
}

} // namespace Testing
