/*
 * Loads and releases maps frame by frame through their manager and checks which start point it
 * picks, where the player lands and what a release leaves behind. The fixture starts the assets
 * before it makes the manager; LoadFloor builds the stage and floor models and hands the loading
 * routine to Run, which steps frames until it ends. Tests that place the player first register a
 * character and add it to the player units, because the setup and arrival calls are handed neither
 * player nor manager. Loaded scenes are shared state, so a new floor has to release the one before
 * it.
 */
#include "ingame/map/MapManager.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerParameter.h"
#include "data/gimmicks/GimmickModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/maps/MapModel.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "ingame/dungeon/DungeonTeleportCoordinate.h"
#include "ingame/gimmicks/GimmickController.h"
#include "ingame/gimmicks/GimmickSetting.h"
#include "ingame/map/MapSetting.h"
#include "ingame/map/MapStartPoint.h"
#include "ingame/map/arrival/FloorArrivalPerformance.h"
#include "ingame/setup/InGameSetupPostProcesses.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/game/RegisteredCharacters.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

constexpr std::uint64_t HOME_TOWN = 10100000001;
// Serves as both map id and scene id of the floor; the loaded scene is named by its decimal
// digits, so the field test's "20100000001" must change along with it.
constexpr std::uint64_t FIELD = 20100000001;

// The id doubles as the x coordinate, so a position tells which point was used: StartPoint(3, 1)
// stands at (3, 0, 0) and faces 30 degrees. The fade name is pasted into the JSON unescaped and
// must hold no quotes.
Ptr<GimmickModel> StartPoint(std::uint64_t id, int32_t warpId, const std::string& fadeParamName = "") {
    const auto gimmick = Make<GimmickModel>();
    gimmick->GimmickId = id;
    gimmick->GimmickType = GimmickType::StartPoint;
    gimmick->RelativePosition = {static_cast<float>(id), 0, 0};
    gimmick->RelativeRotation = {0, 30, 0};
    gimmick->Param = R"({"WarpId": )" + std::to_string(warpId) + R"(, "FadeParamName": ")" + fadeParamName + R"("})";
    return gimmick;
}

struct MapManagerTest : testing::Test {
    // The ASSERT leaves only this helper when the routine does not end in time; the calling test
    // goes on to its own checks.
    void Run(Routine routine) {
        const RoutineHandle running = manager->StartRoutine(std::move(routine));
        ASSERT_TRUE(RunUntil([&] { return !running.IsRunning(); }));
    }

    /// A field floor of a quest whose default start warp is 2.
    void LoadFloor(std::vector<Ptr<GimmickModel>> gimmicks) {
        const auto stage = Make<QuestStageModel>();
        stage->MapType = MapType::Field;
        stage->MapName = "Greenway";
        // Decides the pick only where a floor has exactly two start points; see the cases of the
        // first test.
        stage->DefaultStartWarpId = 2;
        const auto floor = Make<QuestCurrentFloorModel>();
        floor->MapId = FIELD;
        floor->SceneId = FIELD;
        floor->Floor = 1;
        floor->Gimmicks = WireArray<Ptr<GimmickModel>>(std::move(gimmicks));
        Run(manager->Initialize(stage, floor, Make<QuestProgressModel>(), nullptr));
    }

    // Members are initialised in the order they are declared, so the assets are running before the
    // manager exists.
    Handle<ResourceManager> assets = StartAssets();
    Handle<MapManager> manager = SceneObject::Create("MapManager")->AddComponent<MapManager>();
};

TEST_F(MapManagerTest, AQuestFloorEntersAtTheDefaultWarpOfTwoStartPointsAndElseAtTheFirst) {
    struct Case {
        std::vector<int32_t> warpIds;
        std::optional<std::uint64_t> quest;
        std::optional<std::uint64_t> map;
    };
    // The expected numbers are gimmick ids, which count from 1 in list order, not warp ids. With
    // warps {2, 1} the default warp 2 belongs to gimmick 1 and warp 1 to gimmick 2. With {1, 3}
    // nothing has warp 2, so the quest falls back to the first. With {1, 2, 3} warp 2 exists, but
    // three points are not two, so the first is taken again.
    const Case cases[] = {
        {{1, 2}, 2, 1}, {{2, 1}, 1, 2}, {{1, 3}, 1, 1}, {{1, 2, 3}, 1, 1}, {{}, std::nullopt, std::nullopt},
    };
    for (const Case& test : cases) {
        std::vector<Ptr<GimmickModel>> gimmicks;
        for (std::size_t index = 0; index < test.warpIds.size(); ++index)
            gimmicks.push_back(StartPoint(index + 1, test.warpIds[index]));
        LoadFloor(gimmicks);
        // Turns a missing point into an empty optional, so the case without gimmicks compares like
        // the others instead of reading through null.
        const auto idOf = [](const Ptr<MapStartPoint>& point) {
            return point ? std::optional(point->GimmickId()) : std::nullopt;
        };
        EXPECT_EQ(idOf(manager->QuestStartPoint()), test.quest) << test.warpIds.size();
        EXPECT_EQ(idOf(manager->MapStartPoint()), test.map) << test.warpIds.size();
    }
    EXPECT_EQ(Scene::Loaded().size(), 2u) << "each load released the floor before";
}

TEST_F(MapManagerTest, ATeleportPointTakesTheWarpIdAfterTheListAndIsFoundByIt) {
    // The teleport's id depends on how many points are listed already: after 3 start points the
    // first teleport gets 3 + 10001 = 10004 and the second 10005. An empty list gives 10001 and
    // 10002.
    for (const std::size_t startPoints : {0u, 1u, 3u}) {
        std::vector<Ptr<GimmickModel>> gimmicks;
        for (std::size_t index = 0; index < startPoints; ++index)
            gimmicks.push_back(StartPoint(index + 1, static_cast<int32_t>(index + 1)));
        // Has to drop the two teleports of the round before as well, or they would count towards
        // this round's ids.
        manager->ResetStartPoints(&gimmicks);
        const auto first = Make<DungeonTeleportCoordinate>(Vector3(5, 0, 5), 90.0f);
        const auto second = Make<DungeonTeleportCoordinate>(Vector3(9, 0, 9), 0.0f);
        const int32_t firstId = manager->AddTeleportStartPoint(*first);
        const int32_t secondId = manager->AddTeleportStartPoint(*second);
        EXPECT_EQ(firstId, static_cast<int32_t>(startPoints) + 10001) << startPoints;
        EXPECT_EQ(secondId, firstId + 1);
        EXPECT_EQ(manager->GetStartPoint(firstId), first->StartPoint());
        EXPECT_EQ(manager->GetStartPoint(secondId), second->StartPoint());
        // The new id is also written into the coordinate's own start point, so a holder of the
        // coordinate can read which warp leads to it.
        EXPECT_EQ(first->StartPoint()->Param()->WarpId, firstId);
    }
}

TEST_F(MapManagerTest, ThePlayerStartsOnTheMapStartPointFacingItsYAngleAndElseAtTheOriginFacingBack) {
    const Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    // The player begins at (40, 0, 40), away from both expected places, so a setup that moved
    // nothing would fail.
    const Handle<Character> player = RegisteredCharacter(*characters, "Player", {40, 0, 40}, Make<PlayerParameter>());
    characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
    const struct {
        std::vector<Ptr<GimmickModel>> gimmicks;
        Vector3 position;
        float yaw;
    } cases[]{{{StartPoint(3, 1)}, {3, 0, 0}, 30}, {{}, {0, 0, 0}, 180}};
    // The case without start points runs second, when the player still stands at (3, 0, 0) facing
    // 30, so the origin and the 180 degrees must really be set and cannot be left over.
    for (const auto& each : cases) {
        LoadFloor(each.gimmicks);
        InGameSetupPostProcessBase::SetupStartPoint(false);
        EXPECT_TRUE(IsNear(player->GetTransform()->Position(), each.position, 1e-4f)) << each.gimmicks.size();
        EXPECT_NEAR(player->GetTransform()->EulerAngles().y, each.yaw, 1e-3) << each.gimmicks.size();
    }
}

// While a point of its model stands in for it elsewhere as a target, the player itself is put on the start point and
// turned, and the point stays where it was.
TEST_F(MapManagerTest, ThePlayerItselfStartsOnTheStartPointWhileItsStandInStays) {
    const Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    const Handle<Character> player = RegisteredCharacter(*characters, "Player", {40, 0, 40}, Make<PlayerParameter>());
    characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
    // Made before the setup and left unturned, so being moved to the start point would show in its
    // position and in its yaw, which would be 30 instead of 0.
    const Handle<Character> standIn = StandIn(*player, {-7, 1, 9});
    LoadFloor({StartPoint(3, 1)});
    InGameSetupPostProcessBase::SetupStartPoint(false);
    EXPECT_TRUE(IsNear(player->RootTransform()->Position(), {3, 0, 0}, 1e-4f));
    EXPECT_NEAR(player->RootTransform()->EulerAngles().y, 30, 1e-3);
    EXPECT_TRUE(IsNear(standIn->GetTransform()->Position(), {-7, 1, 9}));
    EXPECT_NEAR(standIn->GetTransform()->EulerAngles().y, 0, 1e-3);
}

// The floor's arrival puts the player itself a little behind the start point in its own frame, not the point that
// stands in for it as a target, which stays where it was.
TEST_F(MapManagerTest, TheArrivalPutsThePlayerItselfBehindTheStartPointWhileItsStandInStays) {
    const Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    const Handle<Character> player = RegisteredCharacter(*characters, "Player", {40, 0, 40}, Make<PlayerParameter>());
    characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
    LoadFloor({StartPoint(3, 1)});
    InGameSetupPostProcessBase::SetupStartPoint(false);
    const Handle<Character> standIn = StandIn(*player, {-7, 1, 9});
    standIn->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
    // Started directly and not through Run, which would wait for the arrival's end, while the
    // place to check is the one it begins from.
    const RoutineHandle arriving = manager->StartRoutine(FloorArrivalPerformance::Run());
    RunFrames(2);
    // The sample setting starts the player 4 behind the start point, which faces 30 degrees.
    const Vector3 behind = Vector3(3, 0, 0) + Quaternion::Euler(0, 30, 0) * Vector3(0, 0, -4);
    // Four back at 30 degrees is about (-2, 0, -3.46), so the player is expected near (1, 0,
    // -3.46). The tolerance is wide because the arrival has already run for two frames.
    EXPECT_TRUE(IsNear(player->RootTransform()->Position(), behind, 0.1f));
    EXPECT_TRUE(IsNear(standIn->GetTransform()->Position(), {-7, 1, 9}));
    // Ends the routine here, since the test does not play the arrival through.
    arriving.Stop();
}

TEST_F(MapManagerTest, AFieldFloorLoadsItsSceneAndEnvironmentAndReleasesThemAgain) {
    LoadFloor({StartPoint(1, 1, "Meadow")});
    EXPECT_TRUE(manager->Initialized());
    EXPECT_EQ(manager->MapSceneName(), "20100000001");
    EXPECT_EQ(Scene::Active()->Name(), "20100000001");
    EXPECT_EQ(manager->MapName(), "Greenway");
    ASSERT_TRUE(manager->MapSetting());
    EXPECT_TRUE(manager->MapSetting()->IsInitialized());
    EXPECT_EQ(manager->MapStartPoint()->Rotation(), Vector3(0, 30, 0));

    Run(manager->ReleaseMapResources(false));
    EXPECT_FALSE(manager->Initialized());
    EXPECT_FALSE(manager->IsExistMapModel());
    EXPECT_EQ(manager->MapId(), 0u);
    EXPECT_FALSE(Scene::Find("20100000001"));
    // A second release, with nothing loaded any more, must still come to an end; Run fails if it
    // does not.
    Run(manager->ReleaseMapResources(false));
}

TEST_F(MapManagerTest, TheHomeTownPlacesItsNodeAndMakesTheHomeController) {
    const auto map = Make<MapModel>();
    map->MapId = HOME_TOWN;
    map->Type = MapType::Town;
    const auto node = Make<GimmickModel>();
    node->GimmickId = GimmickSetting::GetGimmickID(HOME_TOWN, 2);
    node->GimmickType = GimmickType::PositionNode;
    node->RelativePosition = {5, 0, -8};
    // The numbers in this text are what the lookup below goes by: group 200 is found as
    // PositionNodeGroup::HomeNpc, and No is its second argument.
    node->Param = R"({"GroupType": 200, "No": 1})";
    const auto info = Make<MapGenerateInfoModel>();
    info->Map = map;
    info->Gimmicks = {StartPoint(1, 1, "Plaza"), node};
    Run(manager->Initialize(info, nullptr, true));
    EXPECT_TRUE(manager->IsHome());
    EXPECT_FALSE(manager->IsFarm());
    const Handle<PositionNodeGimmickSetting> placed =
        manager->GetGimmickController()->GetPositionNode(PositionNodeGroup::HomeNpc, 1);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->GetTransform()->Position(), Vector3(5, 0, -8));
    EXPECT_EQ(placed->GetTransform()->Parent(), manager->GetGimmickController()->GimmickRoot());

    // Loads the same town again without a release between. The node is missing from the new list,
    // so finding it afterwards would mean the old gimmicks had survived; the last argument alone
    // turns home into farm.
    info->Gimmicks = {StartPoint(1, 1)};
    Run(manager->Initialize(info, nullptr, false));
    EXPECT_FALSE(manager->IsHome());
    EXPECT_TRUE(manager->IsFarm()) << "a town loaded away from home is the farm";
    EXPECT_FALSE(manager->GetGimmickController()->GetPositionNode(PositionNodeGroup::HomeNpc, 1));
}

// The floor count comes before the current floor, so (5, 3) reads "3/5". A count of 0 or a floor
// of 0 leaves the bare name.
TEST(MapNames, ShowTheFloorOfAFloorCountAfterTheName) {
    EXPECT_EQ(MapManager::DungeonMapNameText("Cave", 5, 3), "Cave 3/5");
    EXPECT_EQ(MapManager::DungeonMapNameText("Cave", 0, -1), "Cave");
    EXPECT_EQ(MapManager::DungeonMapNameText("Cave", 5, 0), "Cave");
}

} // namespace
} // namespace Velk
