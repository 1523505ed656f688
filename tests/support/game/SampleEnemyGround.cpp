/*
 * Sets up the smallest ground on which an enemy can find a player: stored enemy records, a floor,
 * and a registry holding one player. SampleEnemyGround runs the other two helpers first and then
 * builds the player, whereas a test that needs only the records or the floor can call those alone.
 * No enemy is spawned here; the test adds it.
 */
#include "support/game/SampleEnemyGround.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/hate/PlayerHateModule.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerParameter.h"
#include "combat/status/CharacterStatus.h"
#include "data/enemies/EnemyModel.h"
#include "data/registry/Database.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/SceneObject.h"
#include "ingame/LayerDefine.h"
#include "support/services/Records.h"

namespace Testing {

using namespace Velk;

void StoreSampleEnemy(EnemyImpression impression, std::int32_t aiId) {
    // Only AiId varies with the argument; EnemyAiId, the id of the AI record itself, stays 1. With
    // aiId 7 the record reads "EnemyAiId": 1, "AiId": 7.
    const auto records = Record<EnemyDataSetModel>(R"({"Enemies": [{"EnemyId": 101,
        "MonsterId": 1, "EnemyAi": {"EnemyAiId": 1, "AiId": )" +
                                                   std::to_string(aiId) +
                                                   R"(, "BattleRange": 24, "SearchRange": 16,
        "PersonalSpace": 2, "FieldOfView": 160, "SearchOperationType": 1},
        "EnemyActions": [{"EnemyActionId": 10101, "AttackType": 1, "Range": 3, "AttackPower": 100,
                          "AttackId": 1}]}]})");
    // The impression is set on the parsed model, so it must come before the update that hands the
    // records to the database.
    records->Enemies.at(0)->Impression = impression;
    Database::I().UpdateEnemyActionDataSet(records);
}

void LayFloor(float size) {
    const Handle<SceneObject> floor = SceneObject::Create("Floor");
    floor->SetLayer(LayerDefine::Ground);
    // The box is 1 high and centred half a unit down, so it spans y from -1 to 0. A size of 40
    // covers -20 to 20 in x and z.
    floor->GetTransform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({size, 1, size});
}

Handle<Character> SampleEnemyGround(float floorSize) {
    StoreSampleEnemy();
    LayFloor(floorSize);
    const Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    const Handle<Character> player = SceneObject::Create("Player")->AddComponent<Character>();
    player->InitFields();
    player->SetParameter(Make<CharacterStatus>(1000000, 100, 100, 10, ElementalType::None, 100, 10, 0, 0, 0, 0, 0, 0, 0,
                                               0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                         Make<PlayerParameter>(), nullptr);
    player->AttachHate(Make<PlayerHateModule>(nullptr));
    // The collider sits on a child object with the Player layer, and as a child it moves along
    // with the player.
    const auto body = SceneObject::Create("Body", player->GetTransform());
    body->SetLayer(LayerDefine::Player);
    body->AddComponent<SphereCollider>()->SetRadius(0.5f);
    // The character joins the player's unit set first and the registry second.
    characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
    characters->Add(player);
    return player;
}

} // namespace Testing
