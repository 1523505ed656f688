/*
 * Builds dungeon floors from installation records and checks their parts, gimmicks, start, boss
 * rounds and saving. Room templates are made in code and handed to the installer in place of
 * loaded ones, with a counter that shows when a part came from the cache. A floor is built by a
 * routine that reports its gimmicks through a callback; before the next build the controller is
 * reset and its parts are stashed for reuse. The first fixture writes its floor records by hand,
 * while the second enters a quest on the test server and also checks what is reported back to it.
 */
#include "ingame/dungeon/DungeonController.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"

#include "data/enemies/EnemyUnitModel.h"
#include "data/gimmicks/GimmickModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/record/RecordWire.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/futures/Future.h"
#include "ingame/dungeon/DungeonGenerateInfoData.h"
#include "ingame/dungeon/DungeonObserver.h"
#include "ingame/dungeon/DungeonPartArea.h"
#include "ingame/dungeon/DungeonPartData.h"
#include "ingame/dungeon/DungeonPartInstallData.h"
#include "ingame/dungeon/DungeonParts.h"
#include "ingame/dungeon/DungeonPartsInstaller.h"
#include "ingame/dungeon/DungeonRunTimeSaveData.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/map/MapStartPoint.h"
#include "ingame/setup/InGameSetupSequence.h"
#include "net/endpoints/quests/QuestApis.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/services/NetworkTest.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

/// The template of a room of half size 10 with a start point 3 ahead of its origin.
Ptr<SceneObject> RoomTemplate(uint64_t id, DungeonPartCategory category) {
    const auto model = Make<DungeonPartModelData>();
    model->m_VisualId = 1;
    model->m_Category = category;
    model->m_Type = DungeonPartType::Room;
    model->m_Bounds = {10, 5, 10};
    // The gates sit on the left and right edges of the room. With rooms placed 20 apart, gate 1 of
    // the first and gate 0 of the second meet at x = 10.
    model->m_Gates = {{{-10, 0, 0}, 270, DungeonGateType::Normal}, {{10, 0, 0}, 90, DungeonGateType::Normal}};
    const auto data = Make<DungeonPartData>();
    data->m_Id = id;
    data->m_ModelData = model;
    // This gimmick is the room's start point, which is why a room installed at the origin starts
    // the party at (0, 0, 3).
    data->m_GimmicksText =
        R"([{"GimmickId": 1, "GimmickType": 7, "RelativePosition": {"x": 0, "y": 0, "z": 3}, "Param": "{}"}])";
    const Handle<SceneObject> live = SceneObject::Create("Room" + std::to_string(id));
    live->AddComponent<DungeonParts>()->SetPartsData(data);
    // The template is copied from a live object that has its part data. The live one is then
    // destroyed at once, so it does not stay in the scene as an extra room.
    Ptr<SceneObject> copy = CopyAsTemplate(*live);
    DestroyImmediately(live);
    return copy;
}

std::string Installation(int area, int x, uint64_t partId, const std::string& extra = "") {
    // The extra text follows the last member directly, so it has to begin with a comma.
    return "{\"AreaId\": " + std::to_string(area) + ", \"Position\": {\"x\": " + std::to_string(x) +
           ", \"y\": 0, \"z\": 0}, \"DungeonPartId\": " + std::to_string(partId) +
           ", \"DungeonPartName\": \"room\", \"VisualId\": 1" + extra + "}";
}

Ptr<DungeonGenerateInfoData> Floor(int stageType, int floor, int floorCount, const std::string& installations) {
    const auto stage = Record<QuestStageModel>("{\"StageType\": " + std::to_string(stageType) +
                                               ", \"FloorCount\": " + std::to_string(floorCount) + "}");
    const auto current = Record<QuestCurrentFloorModel>("{\"Floor\": " + std::to_string(floor) + ", \"Seed\": 7" +
                                                        ", \"DungeonPartInstallations\": [" + installations + "]}");
    // The progress record says the quest is being entered, so the info starts with IsEnter set.
    // The boss round tests check that it is cleared.
    return Make<DungeonGenerateInfoData>(*stage, *current, *Record<QuestProgressModel>(R"({"IsQuestEnter": true})"));
}

/// A dungeon controller on a map object of its own, whose parts come from the templates here.
struct DungeonFloor {
    DungeonFloor() {
        dungeon = SceneObject::Create("DungeonController", holder->GetTransform())->AddComponent<DungeonController>();
        dungeon->SetDungeonRoot(SceneObject::Create("Root")->AddComponent<DungeonRoot>());
        // The general settings must be loaded before a floor is built, so the constructor waits
        // for them.
        dungeon->StartRoutine(dungeon->LoadGeneralSetting());
        EXPECT_TRUE(RunUntil([this] { return dungeon->IsLoaded(); }));
        dungeon->PartsInstaller()->templateSource = [this](const Ptr<DungeonPartInstallData>& record) {
            // Counts requests, including those for parts that are not found. A part taken from the
            // cache does not come through here, so the count stays as it was.
            ++templatesLoaded;
            const auto found = templates.find(record->PartId);
            // An unknown id gives a null template in a completed future, which is how a test makes
            // a part that cannot be loaded.
            return Future<Ptr<SceneObject>>::FromValue(found != templates.end() ? found->second : nullptr);
        };
    }

    /// Builds the floor and returns its gimmick records.
    std::vector<Ptr<GimmickModel>> Build(const Ptr<DungeonGenerateInfoData>& info, MapType type = MapType::Dungeon) {
        // The optional tells a build that has not finished from one that finished with no
        // gimmicks. It is shared with the callback, so it stays alive even if the build ends after
        // this helper has stopped waiting.
        auto gimmicks = std::make_shared<std::optional<std::vector<Ptr<GimmickModel>>>>();
        dungeon->StartRoutine(dungeon->Build(
            info, type, {dungeon, [gimmicks](const std::vector<Ptr<GimmickModel>>& built) { *gimmicks = built; }}));
        EXPECT_TRUE(RunUntil([gimmicks] { return gimmicks->has_value(); }));
        return gimmicks->value_or(std::vector<Ptr<GimmickModel>>());
    }

    // Stashing moves the installed parts to the cache, from which the next Build can take them.
    // Without it there would be nothing to reuse.
    void NextBuild() {
        dungeon->Reset();
        dungeon->StashInstalledParts();
    }

    // The dungeon controller is created under this object, so it has to exist before the
    // constructor's body runs, as the member initialisers ensure.
    Handle<SceneObject> holder = SceneObject::Create("Map");
    Handle<DungeonController> dungeon;
    std::map<uint64_t, Ptr<SceneObject>> templates{{501, RoomTemplate(501, DungeonPartCategory::Start)},
                                                   {502, RoomTemplate(502, DungeonPartCategory::Boss)}};
    int templatesLoaded = 0;
};

// Joins the floor setup to a plain test; the boss round tests below join the same setup to a
// network test.
struct DungeonControllerTest : testing::Test, DungeonFloor {};

TEST_F(DungeonControllerTest, AFixedFloorIsBuiltFromItsInstallationsAndStartsAtItsEntrance) {
    const auto gimmicks =
        Build(Floor(2, 1, 2,
                    Installation(1, 0, 501,
                                 ", \"IsFloorEntrance\": true, \"GateConnections\": "
                                 "[{\"GateNo\": 1, \"PartnerAreaId\": 2, \"PartnerGateNo\": 0}]") +
                        "," +
                        Installation(2, 20, 502,
                                     ", \"GateConnections\": [{\"GateNo\": 0, \"PartnerAreaId\": 1, "
                                     "\"PartnerGateNo\": 1}], \"Gimmicks\": [{\"GimmickId\": 2000007, "
                                     "\"GimmickType\": 8, \"RelativePosition\": {\"x\": 1, \"y\": 0, "
                                     "\"z\": 0}}]")));
    const auto& installed = dungeon->PartsInstaller()->InstalledParts();
    ASSERT_EQ(installed.size(), 2u);
    EXPECT_TRUE(IsNear(installed[1]->GetTransform()->Position(), Vector3(20, 0, 0)));
    EXPECT_EQ(installed[1]->GetTransform()->Parent(), dungeon->GetPlacementRoot());
    // The templates also carry a gimmick text, yet only the one from the installation record comes
    // back.
    ASSERT_EQ(gimmicks.size(), 1u) << "a fixed floor takes the server's gimmicks as they are";
    EXPECT_EQ(gimmicks[0]->AreaId, 2);
    // The gimmick's position is relative to its room: 20 for the room plus 1 gives x = 21.
    EXPECT_TRUE(IsNear(gimmicks[0]->Position(), Vector3(21, 0, 0)));
    EXPECT_EQ(dungeon->GetStartArea()->PartAreaId(), 1);
    EXPECT_TRUE(IsNear(dungeon->GetStartPoint()->Position(), Vector3(0, 0, 3)));
    EXPECT_FALSE(dungeon->IsStartInBossRoom());
    ASSERT_TRUE(dungeon->Observer()->FindGateConnection(10002));
    EXPECT_EQ(dungeon->GetAssignData(DungeonClientAssignedType::Lava), 0);
    EXPECT_EQ(dungeon->CreatePartAreaImages().size(), 2u);
}

TEST_F(DungeonControllerTest, TheBossRoundsOfTheFinalFloorAreBuiltOneAfterAnotherFromTheCache) {
    // Floor 2 of 2, so it is the final one. Both rounds use the same area and the same part, which
    // makes it possible to reuse the room.
    const auto info = Floor(3, 2, 2,
                            Installation(5, 0, 502, ", \"BossBattle\": {\"Round\": 1}") + "," +
                                Installation(5, 0, 502, ", \"BossBattle\": {\"Round\": 2}"));
    Build(info);
    EXPECT_EQ(templatesLoaded, 1);
    EXPECT_TRUE(dungeon->IsStartInBossRoom());
    // Kept to compare identity later: an equal handle proves that the same object is used again,
    // not a new copy of the template.
    const Handle<DungeonParts> firstRound = dungeon->PartsInstaller()->InstalledParts().front();

    dungeon->OnClearCurrentLayout();
    // The layout number may change some frames after the clear, so it is waited for before the
    // next build.
    EXPECT_TRUE(RunUntil([info] { return info->CurrentLayoutNo() == 2; }));
    EXPECT_FALSE(info->IsEnter) << "the next round is no entering";
    EXPECT_FALSE(dungeon->IsClear());

    NextBuild();
    // The same info object is passed again. It now stands at layout 2, and that is what makes this
    // build the second round.
    Build(info);
    EXPECT_EQ(templatesLoaded, 1) << "the next round loads nothing";
    EXPECT_EQ(dungeon->PartsInstaller()->InstalledParts().front(), firstRound) << "it takes the cached part";
    dungeon->OnClearCurrentLayout();
    EXPECT_TRUE(dungeon->IsClear()) << "after the last round of the final floor";
}

TEST_F(DungeonControllerTest, APartWithoutItsTemplateLeavesItsSlotEmptyAndTheBuildGoesOn) {
    const auto gimmicks =
        Build(Floor(2, 1, 1, Installation(1, 0, 501, ", \"IsFloorEntrance\": true") + "," + Installation(2, 20, 999)));
    const auto& installed = dungeon->PartsInstaller()->InstalledParts();
    // The failed part keeps an empty place in the list, so positions still match the
    // installations. Code that walks the list has to expect empty handles.
    ASSERT_EQ(installed.size(), 2u);
    EXPECT_TRUE(installed[0]);
    EXPECT_FALSE(installed[1]);
    // The observer, unlike the list, knows only the part that was really built.
    EXPECT_EQ(dungeon->Observer()->GetPartAreaItr().size(), 1u);
    EXPECT_TRUE(gimmicks.empty());

    NextBuild();
    Build(Floor(2, 1, 1, Installation(3, 0, 502)));
    // Part 501 was stashed from the floor before, and this floor needs only 502. What a build does
    // not take from the cache is removed at its end.
    EXPECT_EQ(dungeon->PartsInstaller()->CachedCount(), 0u) << "cached parts the floor did not use are gone";
}

// Multi play is tried first, since a status saved by single play would still be found afterwards
// and hide the difference.
TEST_F(DungeonControllerTest, LeavingAFloorSavesThePartyInSinglePlayOnly) {
    const Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    characters->PlayerUnitSet()->AddUnit(
        Make<PlayerUnit>(2, nullptr, SceneObject::Create("Unit2")->AddComponent<Character>(), nullptr, nullptr));
    Build(Floor(2, 1, 2, Installation(1, 0, 501, ", \"IsFloorEntrance\": true")));

    const Handle<InGameManager> multiPlay = SceneObject::Create("InGame")->AddComponent<InGameManager>();
    multiPlay->StartRoutine(multiPlay->Setup(Make<InGameSetupSequence>(InGameMode::Multi)));
    RunFrames(2);
    // Makes sure the setup routine has taken effect; otherwise the next check would test the wrong
    // mode.
    ASSERT_EQ(multiPlay->Mode(), InGameMode::Multi);
    dungeon->ProceedNextFloor();
    EXPECT_FALSE(DungeonRunTimeSaveData::Load()->FindStatus(2)) << "multi play saves nothing";

    // Destroyed immediately, so the in-game manager is already gone when the next floor is taken.
    // Without one, play counts as single.
    DestroyImmediately(multiPlay->GetSceneObject());
    dungeon->ProceedNextFloor();
    EXPECT_TRUE(DungeonRunTimeSaveData::Load()->FindStatus(2)) << "single play saves the party's unit";
}

/// The sample keep: an auto-generated dungeon of one floor, whose boss room is held for two rounds.
struct DungeonBossRoundTest : NetworkTest, DungeonFloor {
    static constexpr int32_t KEEP_QUEST = 100400002;
    // The id of the room part. The 701 among the enemy ids further down belongs to an enemy and
    // has nothing to do with it.
    static constexpr uint64_t KEEP_BOSS_ROOM = 701;

    DungeonBossRoundTest() {
        // Adds the keep's room to the templates, so the server's floor can be built without
        // loading a part.
        templates[KEEP_BOSS_ROOM] = RoomTemplate(KEEP_BOSS_ROOM, DungeonPartCategory::Boss);
        Register();
    }

    // Builds the info from the records in the server's answer instead of hand-written ones. Gives
    // null if the request fails, so callers check it first.
    Ptr<DungeonGenerateInfoData> EnterKeep() {
        const auto api = Make<QuestEnterApi>();
        api->Param->QuestId = KEEP_QUEST;
        const auto entered = Await(network->Request(api, true));
        if (!entered)
            return nullptr;
        return Make<DungeonGenerateInfoData>(*entered->QuestStage, *entered->QuestCurrentFloor,
                                             *entered->QuestProgress);
    }

    std::vector<int32_t> RoundsSent() const {
        std::vector<int32_t> rounds;
        for (const DevServer::Request& request : server.Requests("/api/quest/complete-boss-round")) {
            // A view of the request's own bytes, not a copy, so it is used only while that request
            // is in scope.
            const std::span bytes(reinterpret_cast<const std::uint8_t*>(request.body.data()), request.body.size());
            rounds.push_back(UnpackRecord<QuestCompleteBossRoundRequest>(bytes)->CurrentRound);
        }
        return rounds;
    }

    // Flattens groups, pop points and units in their order, so that a whole round can be compared
    // with one list.
    static std::vector<uint64_t> MapEnemyIds(const std::vector<Ptr<MapEnemyGroupModel>>& groups) {
        std::vector<uint64_t> ids;
        for (const Ptr<MapEnemyGroupModel>& group : groups)
            for (const auto& point : group->MapEnemyPopPoints)
                for (const auto& unit : point->EnemyUnits)
                    ids.push_back(unit->MapEnemyId);
        return ids;
    }
};

TEST_F(DungeonBossRoundTest, EachRoundButTheLastIsReportedAndTheNextIsBuiltFromTheCache) {
    const Ptr<DungeonGenerateInfoData> info = EnterKeep();
    ASSERT_TRUE(info);
    ASSERT_TRUE(info->IsUseSingleLayout());
    EXPECT_EQ(info->CurrentLayoutNo(), 1) << "the round the server starts at";
    Build(info);
    EXPECT_EQ(templatesLoaded, 1);
    EXPECT_TRUE(dungeon->IsStartInBossRoom());
    // Only the enemies of the current round are handed out: 701 in the first, 702 after the next
    // build.
    EXPECT_EQ(MapEnemyIds(dungeon->GetEnemyGroupModels()), (std::vector<uint64_t>{701})) << "the first keeper alone";
    const Handle<DungeonParts> room = dungeon->PartsInstaller()->InstalledParts().at(0);

    dungeon->OnClearCurrentLayout();
    // The network has to be served while waiting, because the round is reported to the server
    // before the next one begins.
    ASSERT_TRUE(RunUntilWithNetwork([info] { return info->CurrentLayoutNo() == 2; }));
    EXPECT_EQ(RoundsSent(), (std::vector<int32_t>{1}));
    EXPECT_FALSE(info->IsEnter);
    EXPECT_FALSE(dungeon->IsClear());

    NextBuild();
    Build(info);
    EXPECT_EQ(templatesLoaded, 1) << "the next round loads nothing";
    EXPECT_EQ(dungeon->PartsInstaller()->InstalledParts().at(0), room) << "it takes the cached room";
    EXPECT_EQ(MapEnemyIds(dungeon->GetEnemyGroupModels()), (std::vector<uint64_t>{702}));

    dungeon->OnClearCurrentLayout();
    // Clear at once with no waiting, unlike the round before, which had a successor to move on to.
    EXPECT_TRUE(dungeon->IsClear()) << "after the last round of the final floor";
    // A few frames give an unwanted second report time to show up before the requests are counted
    // again.
    RunFrames(5);
    EXPECT_EQ(RoundsSent(), (std::vector<int32_t>{1})) << "the quest's clear reports the last round";
}

TEST_F(DungeonBossRoundTest, ARoundTheServerRefusesStillMovesOn) {
    const Ptr<DungeonGenerateInfoData> info = EnterKeep();
    ASSERT_TRUE(info);
    Build(info);
    // Set after entering and building, and for this one address only, so just the round's report
    // is refused.
    server->Misbehave("/api/quest/complete-boss-round",
                      Fault::Error(DevServer::ErrorType::Notification, "The keep is closed."));
    dungeon->OnClearCurrentLayout();
    ASSERT_TRUE(RunUntilWithNetwork([this] { return !shell->alerts.empty(); })) << "the notice";
    const NetworkAlert notice = TakeAlert();
    // Answers the notice by its button, or by its cancel action if it has no button handler. The
    // round is expected to move on after that.
    notice.onButton ? notice.onButton() : notice.onCancel();
    EXPECT_TRUE(RunUntilWithNetwork([info] { return info->CurrentLayoutNo() == 2; }));
}

} // namespace
} // namespace Velk
