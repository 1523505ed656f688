/*
 * Covers how a door's prefab name is formed and how a placed door opens, closes and locks.
 * DoorTest instantiates a small template and records each status the door reports. Its tests call
 * Place first, which gives the setting its record and runs frames until the door is initialised.
 * They then open and close the door directly or through BeginInteraction and EndInteraction.
 */
#include "ingame/gimmicks/doors/DoorGimmick.h"

#include "actors/character/Character.h"
#include "data/gimmicks/GimmickModel.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "support/engine/Frames.h"
#include "support/game/RegisteredCharacters.h"

namespace Velk {
namespace {

using namespace Testing;
using enum DungeonDoorType;

TEST(DoorName, FollowsTheFormatWithTheReservedVisualAndTheRedWall) {
    struct Case {
        int32_t visual, form;
        DungeonDoorType type;
        int32_t typeVal, variation;
        DungeonPartCategory category;
        const char* name;
    };
    // A name holds the visual in four digits, then form, type letter with value, and variation in
    // two digits each, so 1234, 12, Normal, 3, 4 gives DG1234_door12_N03_04. Visuals 12 and 32 are
    // written as 0000. The Reward category turns a Normal door into the red wall, while a Boss
    // door in that category keeps its usual name.
    const Case cases[] = {
        {1, 1, Normal, 1, 0, DungeonPartCategory::Normal, "DG0001_door01_N01_00"},
        {12, 3, Boss, 1, 0, DungeonPartCategory::Boss, "DG0000_door03_B01_00"},
        {32, 1, ChallengeMissionReward, 2, 1, DungeonPartCategory::Normal, "DG0000_door01_C02_01"},
        {1, 1, Boss, 1, 0, DungeonPartCategory::Reward, "DG0001_door01_B01_00"},
        {1, 1, Normal, 1, 0, DungeonPartCategory::Reward, "DG0000_redwall01_B01_00"},
        {1234, 12, Normal, 3, 4, DungeonPartCategory::Trans, "DG1234_door12_N03_04"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(DoorGimmickSetting::CreatePrefabName(test.visual, test.form, test.type, test.typeVal, test.variation,
                                                       test.category),
                  test.name);
    GimmickModel model;
    // A record that carries an AssetName gives the prefab name as it stands, without going through
    // the format above.
    model.Param = R"({"AssetName": "DG0001_door01_N01_00", "IsDefaultOpen": true})";
    EXPECT_EQ(DoorGimmickSetting::GetPrefabName(model), "DG0001_door01_N01_00");
}

/// A door with its clips' controller and no clips, facing +z at the origin, and a player on either side.
struct DoorTest : testing::Test {
    DoorTest() {
        Resources::Add("Door.json", R"({"DoorGimmickSetting": {}, "DoorGimmickObject": {
            "m_AnimationController": "#Clips"}, "/Clips": {"SimpleAnimationController": {}}})");
        const Handle<SceneObject> instance = Instantiate(Resources::Load<SceneObject>("Door"));
        setting = instance->GetComponent<DoorGimmickSetting>();
        door = instance->GetComponent<DoorGimmickObject>();
        // The listener is added before the record is set, so it also catches the status that a
        // default-open door reports while it initialises.
        door->onUpdateStatus.Add([this](DoorStatus status) { statuses.push_back(status); });
        front->GetTransform()->SetPosition({0, 0, 2});
        behind->GetTransform()->SetPosition({0, 0, -2});
    }

    void Place(const std::string& param) {
        const auto model = Make<GimmickModel>();
        model->Param = param;
        setting->SetGimmickModel(model);
        RunFrames(2);
        ASSERT_TRUE(door->IsInitialized());
    }

    Handle<DoorGimmickSetting> setting;
    Handle<DoorGimmickObject> door;
    Handle<Character> front = SceneObject::Create("Front")->AddComponent<Character>();
    Handle<Character> behind = SceneObject::Create("Behind")->AddComponent<Character>();
    std::vector<DoorStatus> statuses;
};

TEST_F(DoorTest, OpensOnceAndTellsEveryRequestToClose) {
    Place("{}");
    EXPECT_FALSE(door->IsOpen());
    door->CloseBySelf();
    EXPECT_EQ(statuses, std::vector<DoorStatus>{DoorStatus::Close}) << "closing a closed door still tells it";
    door->Open();
    // The second call changes nothing and reports nothing: the list at the end holds a single
    // Open.
    door->Open();
    EXPECT_TRUE(door->IsOpen());
    door->Close();
    EXPECT_FALSE(door->IsOpen());
    // Disabling comes after the door has closed, so the last Open is refused and leaves no entry
    // behind.
    door->SetEnableOpen(false);
    door->Open();
    EXPECT_FALSE(door->IsOpen());
    EXPECT_EQ(statuses, (std::vector<DoorStatus>{DoorStatus::Close, DoorStatus::Open, DoorStatus::Close}));
}

TEST_F(DoorTest, CountsThoseInsideAndShutsForGoodOnceAOneWayDoorIsPassed) {
    Place(R"({"IsNotOpenPassed": true})");
    door->BeginInteraction(front, false);
    // Entries are counted and not kept as a set, so the same character entering twice needs two
    // exits before the door closes.
    door->BeginInteraction(front, false);
    door->EndInteraction(front, false);
    EXPECT_TRUE(door->IsOpen()) << "one of two left";
    door->EndInteraction(front, false);
    EXPECT_FALSE(door->IsOpen());
    EXPECT_TRUE(door->CanOpen()) << "left on the side it was entered from";

    // Two characters play one walk from z = 2 to z = -2. The door compares the side of the entry
    // with the side of the exit, and does not ask whether both were the same character.
    door->BeginInteraction(front, false);
    door->EndInteraction(behind, false);
    EXPECT_FALSE(door->CanOpen()) << "walked through a one-way door";
    door->BeginInteraction(behind, false);
    EXPECT_FALSE(door->IsOpen());
}

// While a point of its model stands in for the player elsewhere as a target, the side of the door is the side the
// player itself stands on.
TEST_F(DoorTest, APlayerWalksThroughByWhereItStandsNotByItsStandIn) {
    Place(R"({"IsNotOpenPassed": true})");
    const Handle<Character> player = SceneObject::Create("Player")->AddComponent<Character>();
    player->InitFields();
    player->RootTransform()->SetPosition({0, 0, 2});
    StandIn(*player, {0, 0, -5});
    door->BeginInteraction(player, false);
    player->RootTransform()->SetPosition({0, 0, -2});
    door->EndInteraction(player, false);
    EXPECT_FALSE(door->CanOpen()) << "walked through from the front, though its stand-in stayed behind";
}

TEST_F(DoorTest, ADefaultOpenDoorStartsOpen) {
    Place(R"({"IsDefaultOpen": true})");
    EXPECT_TRUE(door->IsOpen());
    EXPECT_EQ(statuses, std::vector<DoorStatus>{DoorStatus::Open});
}

} // namespace
} // namespace Velk
