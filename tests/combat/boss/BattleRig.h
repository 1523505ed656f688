#pragma once

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/enemies/population/EnemyGroupState.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerParameter.h"
#include "actors/targeting/Targeting.h"
#include "combat/boss/NormalBattleSituation.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/registry/Database.h"
#include "ingame/flow/InGameSituationManager.h"
#include "support/engine/Frames.h"
#include "support/game/Records.h"

namespace Velk::BattleTests {

using namespace Testing;
using Situation = BattleSituation::Situation;

/// The controlled player at the origin, the character registry, and enemies of one group whose AI searches 16 units.
struct MonitorRig {
    MonitorRig() {
        Database::I().UpdateEnemyActionDataSet(Record<EnemyDataSetModel>(R"({"Enemies": [{"EnemyId": 7,
            "EnemyAi": {"EnemyAiId": 1, "AiId": 1, "BattleRange": 24, "SearchRange": 16}}]})"));
        registry = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
        player = Make("Player", Vector3::Zero(), Velk::Make<PlayerParameter>());
        registry->PlayerUnitSet()->AddUnit(Velk::Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
        group = Velk::Make<EnemyGroupState>(Record<MapEnemyGroupModel>(R"({"No": 1})"));
        point = Velk::Make<EnemyPopPointState>(Record<MapEnemyPopPointModel>("{}"), group);
        situation->Battle()->SetActive(true);
    }
    Handle<Character> Make(const std::string& name, Vector3 position, const Ptr<CharacterParameter>& parameter) {
        const Handle<SceneObject> object = SceneObject::Create(name);
        object->GetTransform()->SetPosition(position);
        const Handle<Character> character = object->AddComponent<Character>();
        character->InitFields();
        character->SetParameter(nullptr, parameter, nullptr);
        registry->Add(character);
        return character;
    }
    Handle<Character> Enemy(float distance, const Handle<Character>& target) {
        const auto unit = Record<EnemyUnitModel>(R"({"EnemyId": 7, "PopCount": 1, "Hp": 100})");
        const auto parameter = EnemyParameter::CreateFrom(unit);
        parameter->PopState = Velk::Make<EnemyPopState>(Velk::Make<EnemyUnitState>(unit, point), 1, nullptr, false);
        const Handle<Character> enemy = Make("Enemy", {distance, 0, 0}, parameter);
        if (target)
            enemy->GetTargeting()->SetTarget(Handle<ITargetable>(target));
        return enemy;
    }
    /// Steps the manager as the in-game manager does, for that long.
    void Run(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            RunFrames();
            situation->Update();
        }
    }
    Situation State() const { return situation->Battle()->CurrentSituation(); }

    Ptr<InGameSituationManager> situation = Velk::Make<InGameSituationManager>();
    Handle<CharacterManager> registry;
    Handle<Character> player;
    Ptr<EnemyGroupState> group;
    Ptr<EnemyPopPointState> point;
};

} // namespace Velk::BattleTests
