/*
 * Builds a small running world for battle tests: a database record for one enemy kind, a player at
 * the origin, and an in-game situation manager whose normal battle is switched on. Tests place
 * characters around the player and step frames, and each step updates the manager after the scene
 * has run. State then tells which battle state came out of it. Characters made here share one
 * registry, and enemies hang on the rig's spawn point as it is when they are made, so a derived
 * rig can put its own group and point in place first.
 */
#pragma once

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/enemies/population/EnemyGroupState.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/movement/Pushback.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerParameter.h"
#include "actors/targeting/Targeting.h"
#include "combat/boss/NormalBattleSituation.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/registry/Database.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "ingame/flow/InGameSituationManager.h"
#include "support/engine/Frames.h"
#include "support/services/Records.h"

namespace Velk::BattleTests {

using namespace Testing;
using Situation = BattleSituation::Situation;

/// The controlled player at the origin, the character registry, and enemies of one group whose AI searches 16 units.
struct MonitorRig {
    // The situation manager exists before this body runs, through its default member initializer,
    // so its battle can be switched on here. The record's id 7 is the one that Enemy() gives its
    // units.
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
    // This member hides the free Make template inside the rig, so the factory has to be written
    // Velk::Make here and in derived rigs. The status passed on is null; a test that needs hit
    // points calls SetParameter again with one.
    Handle<Character> Make(const std::string& name, Vector3 position, const Ptr<CharacterParameter>& parameter) {
        const Handle<SceneObject> object = SceneObject::Create(name);
        object->GetTransform()->SetPosition(position);
        const Handle<Character> character = object->AddComponent<Character>();
        character->InitFields();
        character->SetParameter(nullptr, parameter, nullptr);
        registry->Add(character);
        return character;
    }
    // The enemy stands on the x axis, so the distance is also the one from the player at the
    // origin: Enemy(17, player) lies just outside the 16 unit search range. A null target leaves
    // it aiming at nobody.
    Handle<Character> Enemy(float distance, const Handle<Character>& target) {
        const auto unit = Record<EnemyUnitModel>(R"({"EnemyId": 7, "PopCount": 1, "Hp": 100})");
        const auto parameter = EnemyParameter::CreateFrom(unit);
        parameter->PopState = Velk::Make<EnemyPopState>(Velk::Make<EnemyUnitState>(unit, point), 1, nullptr, false);
        const Handle<Character> enemy = Make("Enemy", {distance, 0, 0}, parameter);
        if (target)
            enemy->GetTargeting()->SetTarget(Handle<ITargetable>(target));
        return enemy;
    }
    /// A boss at the position that the camera sees but cannot make out: drawn and with a body, so that the scan
    /// casts its sight ray at it, behind a wall that the ray meets. Needs `SightBlocked` first.
    Handle<Character> HiddenBoss(Vector3 position) {
        const Handle<Character> boss = Enemy(0, nullptr);
        boss->Component::GetTransform()->SetPosition(position);
        EnemyParameter::Of(*boss)->IsBoss = true;
        const Handle<SceneObject> model = SceneObject::Create("Model", boss->Component::GetTransform());
        model->AddComponent<MeshRenderer>()->mesh = Mesh::Cube();
        boss->GetCharacterRenderer()->SetModel(model, nullptr);
        const Handle<SceneObject> body = SceneObject::Create("Body", boss->Component::GetTransform());
        body->SetLayer(8);
        boss->Physics()->SetPushbackCollider(
            Velk::Make<CharacterPushbackCollider>(body->AddComponent<CapsuleCollider>(), 0, CharacterGroup::Enemy));
        return boss;
    }
    /// The main camera behind the player looking along +z, and a wall across its view at z -3.
    static void SightBlocked() {
        const Handle<SceneObject> eye = SceneObject::Create("Eye");
        eye->GetTransform()->SetPosition({0, 3, -8});
        eye->AddComponent<Camera>()->isMain = true;
        // The wall gets a collider and no mesh, so it is there for rays and is not drawn.
        const Handle<SceneObject> wall = SceneObject::Create("Wall");
        wall->GetTransform()->SetPosition({0, 0, -3});
        wall->AddComponent<BoxCollider>()->SetSize({400, 100, 0.5f});
    }

    /// Steps the manager as the in-game manager does, for that long.
    void Run(double seconds) {
        // Counts 60 steps to the second and cuts off fractions: Run(0.5) makes 30 steps. The frame
        // runs first, so the manager judges positions and targets as they stand after it.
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
