/*
 * Builds the fighters and runs the frames that the combat benchmarks share. A benchmark creates
 * its fighters first, lets WarmUp run the world, and then times Frame.
 */
#include "Fighters.h"

#include "actors/character/Character.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/players/PlayerParameter.h"
#include "combat/status/CharacterStatus.h"
#include "data/enemies/EnemyUnitModel.h"
#include "engine/core/Clock.h"
#include "engine/scene/World.h"

namespace Velk::CombatBench {

void Frame() {
    // The clock is shared by the whole program, so the step is set again before each frame in case
    // other code has changed it.
    Clock::SetFixedDeltaTime(FRAME);
    World::RunFrame(FRAME);
}

// 60 frames of 1/30 s make two seconds of game time.
void WarmUp() {
    for (int i = 0; i < WARM_UP_FRAMES; ++i)
        Frame();
}

Handle<Character> Fighter(bool player, Vector3 position, int hp) {
    const auto object = SceneObject::Create(player ? "Player" : "Enemy");
    object->GetTransform()->SetPosition(position);
    const auto character = object->AddComponent<Character>();
    character->InitFields();
    // Only the enemy's parameter carries HP, as JSON such as {"EnemyId":1,"Hp":500}; the status
    // below takes hp for both sides.
    Ptr<CharacterParameter> parameter;
    if (player)
        parameter = Make<PlayerParameter>();
    else
        parameter = EnemyParameter::CreateFrom(
            Model::Deserialize<EnemyUnitModel>(R"({"EnemyId":1,"Hp":)" + std::to_string(hp) + "}"));
    character->SetParameter(Make<CharacterStatus>(hp, 100, 100, 10, ElementalType::None, 100, 10, 0, 0, 0, 0, 0, 0, 0,
                                                  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                            parameter, nullptr);
    character->SetGroupType(player ? CharacterGroup::Player : CharacterGroup::Enemy);
    return character;
}

} // namespace Velk::CombatBench
