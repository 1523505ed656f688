#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "data/gimmicks/GimmickModel.h"
#include "engine/scene/SceneObject.h"
#include "ingame/dungeon/DungeonGeneralSetting.h"
#include "ingame/dungeon/DungeonPartData.h"
#include "ingame/dungeon/DungeonPartInstallData.h"
#include "ingame/dungeon/DungeonParts.h"
#include "ingame/merge/DeadMountMonsterGimmickObject.h"
#include "ingame/merge/DeadMountMonsterGimmickObjectSet.h"
#include "support/engine/NearVectors.h"
#include "support/game/RegisteredCharacters.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

/// A part installed at (100, 0, 50) turned by 90 degrees, whose gimmicks are given as text, with a merge point of a
/// monster somewhere else and the player standing at height 2.
struct MergePlacementTest : testing::Test {
    MergePlacementTest() {
        const Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
        player = SceneObject::Create("Player")->AddComponent<Character>();
        player->InitFields();
        player->GetTransform()->SetPosition({0, 2, 0});
        characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
        const Handle<SceneObject> object = SceneObject::Create("MergeGimmick_1");
        object->GetTransform()->SetPosition({-30, 0, -30});
        monster = SceneObject::Create("Monster", object->GetTransform())->AddComponent<Character>();
        point = object->AddComponent<DeadMountMonsterGimmickObject>();
        point->SetTargetMonster(monster);
    }

    Handle<DungeonParts> Part(const std::string& gimmicks) {
        const auto data = Make<DungeonPartData>();
        data->m_GimmicksText = gimmicks;
        const auto install = Make<DungeonPartInstallData>();
        install->Position = {100, 0, 50};
        install->AngleY = 90;
        const Handle<SceneObject> object = SceneObject::Create("Room");
        object->GetTransform()->SetPosition(install->Position);
        object->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
        const Handle<DungeonParts> part = object->AddComponent<DungeonParts>();
        part->SetPartsData(data);
        part->SetInstallData(install);
        return part;
    }

    float Yaw(const Handle<Character>& character) const {
        return character->GetTransform()->Rotation().EulerAngles().y;
    }

    Handle<Character> player;
    Handle<Character> monster;
    Handle<DeadMountMonsterGimmickObject> point;
};

// The last start point of a room counts: the player stands on it in the world and faces as it does there, and the
// monster at the room's middle looks back at the room's heading.
TEST_F(MergePlacementTest, InARoomThePlayerStandsOnItsLastStartPointAndTheMonsterFacesBack) {
    const Handle<DungeonParts> part =
        Part(R"([{"GimmickType": 7, "RelativePosition": {"x": 0, "y": 0, "z": 9}, "RelativeRotation": {"y": 0}},
                 {"GimmickType": 8, "RelativePosition": {"x": 1, "y": 0, "z": 1}},
                 {"GimmickType": 7, "RelativePosition": {"x": 0, "y": 0, "z": 4}, "RelativeRotation": {"y": 180}}])");
    DeadMountMonsterGimmickObjectSet::PlaceInPart(point, *part, DungeonPartCategory::Normal,
                                                  Make<DungeonGeneralSetting>());
    EXPECT_TRUE(IsNear(point->GetTransform()->Position(), Vector3(100, 0, 50)));
    EXPECT_NEAR(Yaw(monster), 270, 0.01) << "the heading of 90, turned round";
    EXPECT_TRUE(IsNear(player->GetTransform()->Position(), Vector3(104, 0, 50), 0.01f))
        << "(0, 0, 4) of the room turned by 90 degrees";
    EXPECT_NEAR(Yaw(player), 270, 0.01) << "the start point's 180 degrees in the room's space";
}

// A reward room, and a room without a start point, put the player before the monster where the dungeon's setting
// says, at its own height, facing the room's middle; the monster faces the room's heading.
TEST_F(MergePlacementTest, InARewardRoomThePlayerStandsBeforeTheMonsterAndFacesTheMiddle) {
    const std::string startPoint = R"([{"GimmickType": 7, "RelativePosition": {"x": 0, "y": 0, "z": 9}}])";
    for (const auto& [gimmicks, category] : {std::pair{startPoint, DungeonPartCategory::Reward},
                                             std::pair{std::string("[]"), DungeonPartCategory::Normal}}) {
        SCOPED_TRACE(gimmicks);
        DeadMountMonsterGimmickObjectSet::PlaceInPart(point, *Part(gimmicks), category, Make<DungeonGeneralSetting>());
        EXPECT_NEAR(Yaw(monster), 90, 0.01);
        EXPECT_TRUE(IsNear(player->GetTransform()->Position(), Vector3(106, 2, 50), 0.01f))
            << "(0, 0, 6) of the room turned by 90 degrees";
        EXPECT_TRUE(IsNear(player->GetTransform()->Forward(), Vector3(-1, 0, 0), 0.01f)) << "towards the middle";
        player->GetTransform()->SetPosition({0, 2, 0});
    }
}

// While points of their models stand in for them elsewhere as targets, the player and the monster themselves are
// placed and turned, in a room with a start point and in a reward room alike.
TEST_F(MergePlacementTest, ThePlayerAndTheMonsterThemselvesArePlacedAndTurnedNotTheirStandIns) {
    monster->InitFields();
    const Handle<Character> playerStandIn = StandIn(*player, {-50, 7, 50});
    const Handle<Character> monsterStandIn = StandIn(*monster, {50, 7, -50});
    const auto rootYaw = [](const Handle<Character>& character) {
        return character->RootTransform()->Rotation().EulerAngles().y;
    };
    DeadMountMonsterGimmickObjectSet::PlaceInPart(
        point,
        *Part(R"([{"GimmickType": 7, "RelativePosition": {"x": 0, "y": 0, "z": 4}, "RelativeRotation": {"y": 180}}])"),
        DungeonPartCategory::Normal, Make<DungeonGeneralSetting>());
    EXPECT_NEAR(rootYaw(monster), 270, 0.01);
    EXPECT_TRUE(IsNear(player->RootTransform()->Position(), Vector3(104, 0, 50), 0.01f));
    EXPECT_NEAR(rootYaw(player), 270, 0.01);

    player->RootTransform()->SetPosition({0, 2, 0});
    DeadMountMonsterGimmickObjectSet::PlaceInPart(point, *Part("[]"), DungeonPartCategory::Reward,
                                                  Make<DungeonGeneralSetting>());
    EXPECT_NEAR(rootYaw(monster), 90, 0.01);
    EXPECT_TRUE(IsNear(player->RootTransform()->Position(), Vector3(106, 2, 50), 0.01f)) << "at its own height";
    EXPECT_TRUE(IsNear(player->RootTransform()->Forward(), Vector3(-1, 0, 0), 0.01f));
    for (const auto& [standIn, at] : {std::pair{playerStandIn, Vector3(-50, 7, 50)}, {monsterStandIn, {50, 7, -50}}}) {
        EXPECT_TRUE(IsNear(standIn->GetTransform()->Position(), at));
        EXPECT_NEAR(standIn->GetTransform()->Rotation().EulerAngles().y, 0, 0.01);
    }
}

} // namespace
} // namespace Velk
