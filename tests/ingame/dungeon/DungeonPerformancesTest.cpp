#include "ingame/dungeon/DungeonPerformances.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterCommands.h"
#include "actors/character/CharacterManager.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerParameter.h"
#include "data/gimmicks/GimmickModel.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ingame/challenge/RoomFloor.h"
#include "ingame/dungeon/DungeonController.h"
#include "ingame/dungeon/DungeonPartArea.h"
#include "ingame/dungeon/DungeonParts.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/gimmicks/GimmickController.h"
#include "ingame/map/MapManager.h"
#include "ingame/quests/QuestManager.h"
#include "support/engine/Frames.h"
#include "support/game/RegisteredCharacters.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

constexpr int32_t POINT_ID = 3;

/// Runs frames until the routine ends; gives the ways of the moves it starts the character on, in order.
std::vector<Vector3> MovesWhile(const Handle<Character>& character, const RoutineHandle& run) {
    std::vector<Vector3> moves;
    EXPECT_TRUE(RunUntil(
        [&] {
            for (const Ptr<CharacterCommand>& command : character->QueuedCommands())
                if (const auto* move = dynamic_cast<const MoveStartCommand*>(command.Get());
                    move && (moves.empty() || moves.back() != move->m_Direction))
                    moves.push_back(move->m_Direction);
            return !run.IsRunning();
        },
        10));
    return moves;
}

/// The party's one character, at the world's origin.
Handle<Character> AddPlayer(CharacterManager& characters) {
    const Handle<Character> player = SceneObject::Create("Player")->AddComponent<Character>();
    player->InitFields();
    player->SetParameter(nullptr, Make<PlayerParameter>(), nullptr);
    characters.Add(player);
    characters.PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
    return player;
}

/// The approach of a temple dungeon quest: its entering-map gimmick placed from the content's template, the entrance
/// of its point with the origin node at (5, 0, 7) facing along x, and the party's character at the world's origin.
struct DungeonEnteringPerformanceTest : testing::Test {
    DungeonEnteringPerformanceTest() {
        quest->InitalizeQuest(Record<QuestStageModel>(R"({"QuestId": 100300009, "StageType": 2, "MapType": 3,
            "EnteringMap": {"MapLocationId": 1, "BuildingType": 1}})"),
                              nullptr, nullptr, nullptr);
        const auto record = Make<GimmickModel>();
        record->GimmickId = 30100000001000001;
        record->GimmickType = GimmickType::EnteringMap;
        record->Param = R"({"PointId": )" + std::to_string(POINT_ID) + "}";
        Handle<GimmickSetting> placed;
        const RoutineHandle placing = map->StartRoutine(map->GetGimmickController()->AddCreateGimmick(
            record, {[&placed](Handle<GimmickSetting> setting) { placed = std::move(setting); }}));
        EXPECT_TRUE(RunUntil([&placing] { return !placing.IsRunning(); }));
        EXPECT_TRUE(placed) << "the entering-map gimmick is placed";

        entrance = SceneObject::Create("Entrance")->AddComponent<DungeonEntrance>();
        entrance->m_PointId = POINT_ID;
        const Handle<SceneObject> origin = SceneObject::Create("Origin");
        origin->GetTransform()->SetParent(entrance->GetTransform());
        origin->GetTransform()->SetPositionAndRotation({5, 0, 7}, Quaternion::Euler(0, 90, 0));
        entrance->m_OriginNode = origin->GetTransform();
    }

    /// Plays the performance to its end; gives the ways of the moves it starts the character on.
    std::vector<Vector3> Run() { return MovesWhile(player, inGame->StartRoutine(DungeonEnteringPerformance::Run())); }

    Handle<ResourceManager> assets = StartAssets();
    Handle<MapManager> map = SceneObject::Create("MapManager")->AddComponent<MapManager>();
    Handle<InGameManager> inGame = SceneObject::Create("InGame")->AddComponent<InGameManager>();
    Handle<QuestManager> quest = SceneObject::Create("Quest")->AddComponent<QuestManager>();
    Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    Handle<Character> player = AddPlayer(*characters);
    Handle<DungeonEntrance> entrance;
};

// While a point of its model stands in for the character elsewhere as a target, the performance puts the character
// itself at the entrance's origin node, facing the node's way, and leaves the point as it was.
TEST_F(DungeonEnteringPerformanceTest, PutsTheCharacterItselfAtTheOriginNodeNotItsStandIn) {
    const Handle<Character> standIn = StandIn(*player, {-8, 1, -8});
    Run();
    EXPECT_EQ(player->RootTransform()->Position(), Vector3(5, 0, 7));
    EXPECT_NEAR(player->RootTransform()->EulerAngles().y, 90, 1e-3);
    EXPECT_EQ(standIn->GetTransform()->Position(), Vector3(-8, 1, -8));
    EXPECT_NEAR(standIn->GetTransform()->EulerAngles().y, 0, 1e-3);
    EXPECT_TRUE(DungeonEnteringPerformance::IsPlayedEnteringPerformance(100300009));
}

// Under the camera's clips the temple's timed events run: the walk in goes the way the character itself faces at the
// origin node, not the way of the point that stands in for it.
TEST_F(DungeonEnteringPerformanceTest, TheWalkInGoesTheWayTheCharacterItselfFaces) {
    Instantiate(Resources::Load<SceneObject>("Prefabs/CameraManager"));
    StandIn(*player, {-8, 1, -8});
    const std::vector<Vector3> moves = Run();
    ASSERT_EQ(moves.size(), 1U) << "one walk in";
    EXPECT_NEAR(moves.front().x, 1, 1e-4);
    EXPECT_NEAR(moves.front().z, 0, 1e-4);
}

// The next floor

/// The room floor, with the party's character in the start room, where the way to the next floor leads to (6, 0, 0).
struct DungeonNextFloorPerformanceTest : testing::Test, RoomTests::RoomFloor {
    DungeonNextFloorPerformanceTest() {
        dungeon->ReadyObservingDungeon();
        dungeon->StartObservingDungeon();
        const Handle<DungeonParts> part = dungeon->FindPartArea(RoomTests::START_AREA)->Part();
        const Handle<SceneObject> way = SceneObject::Create("NextFloorWay");
        way->GetTransform()->SetParent(part->GetTransform());
        way->GetTransform()->SetPosition({6, 0, 0});
        part->GetSceneObject()->AddComponent<DungeonTransroomTransitionSetting>()->m_DestNode = way->GetTransform();
    }

    Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    Handle<Character> player = AddPlayer(*characters);
};

// While a point of its model stands in for the character elsewhere as a target, the walk out of the floor heads from
// where the character itself stands to the way on.
TEST_F(DungeonNextFloorPerformanceTest, TheWalkOutHeadsFromTheCharacterItselfToTheWayOn) {
    StandIn(*player, {-8, 1, -8});
    ASSERT_EQ(dungeon->GetCurrentArea(), dungeon->FindPartArea(RoomTests::START_AREA));
    const auto performance = Make<DungeonProceedNextFloorPerformance>();
    ASSERT_TRUE(performance->CanPerformance());
    const std::vector<Vector3> moves = MovesWhile(player, map->StartRoutine(performance->Run()));
    ASSERT_EQ(moves.size(), 1U) << "one walk out";
    EXPECT_EQ(moves.front(), Vector3(6, 0, 0));
}

} // namespace
} // namespace Velk
