/*
 * Spawns treasure boxes, eggs and breakable recovery pots through the map manager's gimmick
 * controller, then acts on them and checks what the game does in return. Place turns a JSON
 * parameter string into a live gimmick. A test then calls Action or queues an interact command,
 * steps frames, and reads the announcement queue, the party's HP or the gimmick's own handle. A
 * handle that tests false means its object is gone, which is how disappearance is checked.
 */
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerParameter.h"
#include "combat/damage/Dead.h"
#include "combat/status/CharacterStatus.h"
#include "data/gimmicks/GimmickModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "ingame/dungeon/DungeonController.h"
#include "ingame/dungeon/DungeonGenerateInfoData.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/gimmicks/GimmickController.h"
#include "ingame/gimmicks/ItemGetController.h"
#include "ingame/gimmicks/items/CollectGimmicks.h"
#include "ingame/gimmicks/items/RecoveryGimmick.h"
#include "ingame/gimmicks/items/TreasureBoxGimmick.h"
#include "ingame/map/MapManager.h"
#include "support/engine/Frames.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

using namespace Testing;

// The members are built in this order for each test, so the assets are started before the map
// manager that places gimmicks. Tests add characters, a party or a dungeon on top where they need
// them.
struct TreasureBox : testing::Test {
    // Waits for the creation routine to end before returning, because the callback writes to the
    // local "placed" by reference and must not run after this frame is left. The result is null
    // when the routine delivers no setting. A gimmick that removes itself early may also be gone
    // by the time a caller looks, so callers that need it assert the handle first.
    template <class T = TreasureBoxGimmickObject>
    Handle<T> Place(const std::string& param, GimmickType type = GimmickType::TreasureBox) {
        const auto record = Make<GimmickModel>();
        record->GimmickId = 7;
        record->GimmickType = type;
        record->RelativePosition = {0, 0, 4};
        record->Param = param;
        Handle<GimmickSetting> placed;
        const RoutineHandle placing = manager->StartRoutine(manager->GetGimmickController()->AddCreateGimmick(
            record, {[&](Handle<GimmickSetting> setting) { placed = std::move(setting); }}));
        EXPECT_TRUE(RunUntil([&] { return !placing.IsRunning(); }));
        return placed ? placed->GetComponent<T>() : nullptr;
    }

    Handle<ResourceManager> assets = StartAssets();
    Handle<MapManager> manager = SceneObject::Create("MapManager")->AddComponent<MapManager>();
    Handle<InGameManager> inGame = SceneObject::Create("InGame")->AddComponent<InGameManager>();
    Handle<Camera> camera = SceneObject::Create("Eye")->AddComponent<Camera>();
};

TEST_F(TreasureBox, OpensOnceAnnouncesEachRewardAndFadesOutOverASecond) {
    camera->isMain = true;
    // Both rewards share type and id and differ in count alone, so the queue length of 2 expected
    // below shows that rewards are announced one by one, not merged into a single entry of 305.
    const Handle<TreasureBoxGimmickObject> box =
        Place(R"({"Rewards": [{"Type": 4, "Id": 1, "Count": 300}, {"Type": 4, "Id": 1, "Count": 5}]})");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->ObtainSeId(), TreasureBoxGimmickObject::SE_OPEN_MONEY);
    const Handle<Character> player = SceneObject::Create("Player")->AddComponent<Character>();
    EXPECT_TRUE(box->CanInteractByParam(player));

    box->Action(player);
    EXPECT_TRUE(box->IsOpen());
    EXPECT_FALSE(box->CanInteractByParam(player));
    // The queue is read after two frames here, unlike the egg below, whose announcement is checked
    // straight after Action.
    RunFrames(2);
    EXPECT_EQ(inGame->GetItemGetController()->QueuedCount(), 2u);
    // Sampled two frames after Action, so the 0.05 tolerance has to absorb whatever part of the
    // fade those frames already used up. The end of the fade is the moment the handle becomes
    // empty.
    const double opened = Clock::Time();
    ASSERT_TRUE(RunUntil([&] { return !box; }, 3));
    EXPECT_NEAR(Clock::Time() - opened, TreasureBoxGimmickObject::VANISH_TREASURE_BOX_TIME, 0.05);
}

TEST_F(TreasureBox, WithoutRewardsIsGoneAtOnceOutsideAFreeWalkField) {
    // No map is initialized in this test, which is what its name counts as outside a free walk
    // field. Nobody calls Action either: the empty list alone makes the box go, within one frame.
    const Handle<TreasureBoxGimmickObject> box = Place(R"({"Rewards": []})");
    RunFrames(1);
    EXPECT_FALSE(box);
}

TEST_F(TreasureBox, AnEggAnnouncesWhatItHoldsButItsMountMonster) {
    camera->isMain = true;
    // Two rewards are listed but one announcement is expected. The box test shows that type 4 is
    // announced, so the entry left out is the one of type 6.
    const Handle<EggGimmickObject> egg = Place<EggGimmickObject>(
        R"({"Rewards": [{"Type": 6, "Id": 1, "Count": 1}, {"Type": 4, "Id": 1, "Count": 40}]})", GimmickType::Egg);
    ASSERT_TRUE(egg);
    const Handle<Character> player = SceneObject::Create("Player")->AddComponent<Character>();
    egg->Action(player);
    EXPECT_TRUE(egg->IsOpen());
    EXPECT_EQ(inGame->GetItemGetController()->QueuedCount(), 1u);
    // A second Action on an open egg must change nothing: the count would reach 2 if the rewards
    // were handed out again.
    egg->Action(player);
    EXPECT_EQ(inGame->GetItemGetController()->QueuedCount(), 1u) << "taken once";
    RunFrames(1);
    EXPECT_TRUE(egg) << "the egg stays";
}

TEST_F(TreasureBox, APotBreaksOnlyUnderThePlayersAttackAndIsGoneWithoutAReuseTime) {
    const Handle<BreakableRecoveryGimmickObject> pot = Place<BreakableRecoveryGimmickObject>(
        R"({"AssetName": "RecoveryPot", "ReuseTime": 0})", GimmickType::RecoveryObject);
    ASSERT_TRUE(pot);
    RunFrames(1);
    EXPECT_EQ(pot->RecoveryValue(), 30) << "the template's own without a quest";
    // Kept in one variable so that find and end() work on the same list; iterators from two
    // separate getter calls could belong to different containers. The list holds base class
    // handles, hence the conversion of the pot before the comparison.
    const auto& attackable = manager->GetGimmickController()->AttackInteractableGimmickList();
    EXPECT_NE(std::ranges::find(attackable, Handle<AttackInteractionObject>(pot)), attackable.end());
    // The character is null in both calls, so the group argument alone decides: Enemy is refused
    // and Player is accepted.
    EXPECT_FALSE(pot->CanInteractByParam(nullptr, CharacterGroup::Enemy));
    ASSERT_TRUE(pot->CanInteractByParam(nullptr, CharacterGroup::Player));
    // The interaction is queued, not run on the spot, so frames must pass before its effect can be
    // checked.
    pot->EnqueueCommand(pot->CreateInteractCommand(nullptr));
    RunFrames(2);
    EXPECT_FALSE(pot);
}

TEST_F(TreasureBox, ABrokenPotHealsEveryLivingMemberOfThePartyByItsValue) {
    // The pot is never handed the party. It has to reach the units through this manager, which
    // therefore exists and is filled before the pot is broken.
    const Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    std::vector<Handle<Character>> members;
    for (int32_t unitNo : {1, 2, 3}) {
        const Handle<Character> member = SceneObject::Create("Member")->AddComponent<Character>();
        member->InitFields();
        // Status() is used a few lines below, so the status must be supplied here first.
        member->SetParameter(Make<CharacterStatus>(1000, 100, 10, 10, ElementalType::None, 10, 10, 0, 0, 0, 0, 0, 0, 0,
                                                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                             Make<PlayerParameter>(), nullptr);
        member->AttachDead(Make<Dead>());
        // Gives the heal a known start: 500 plus the pot's 30 is the 530 expected at the end.
        member->Status()->SetHp(500);
        characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(unitNo, nullptr, member, nullptr, nullptr));
        members.push_back(member);
    }
    // Killed before the pot breaks, so its HP is already 0 then. A heal that ignored death would
    // leave 30.
    members[2]->Kill();
    const Handle<BreakableRecoveryGimmickObject> pot = Place<BreakableRecoveryGimmickObject>(
        R"({"AssetName": "RecoveryPot", "ReuseTime": 0})", GimmickType::RecoveryObject);
    ASSERT_TRUE(pot);
    RunFrames(1);
    // The command carries no character, so the heal cannot depend on who struck the pot: it goes
    // to the party's living units.
    pot->EnqueueCommand(pot->CreateInteractCommand(nullptr));
    RunFrames(2);
    EXPECT_EQ(members[0]->Status()->Hp(), 530);
    EXPECT_EQ(members[1]->Status()->Hp(), 530);
    EXPECT_EQ(members[2]->Status()->Hp(), 0) << "the dead are not raised";
}

TEST_F(TreasureBox, APotInADungeonWithoutAQuestStageHealsByTheDungeonsAssignedValue) {
    LoadTexts();
    manager->StartRoutine(
        manager->Initialize(Record<MapGenerateInfoModel>(R"({"Map": {"MapId": 1, "Type": 3}})"), nullptr, false));
    ASSERT_TRUE(RunUntil([this] { return manager->Initialized(); }));
    // The assigned values are JSON inside a JSON string, hence the escaped quotes. The list holds
    // 9 under type 2 and 45 under type 1. Since 45 is expected, the pot must pick its entry by
    // type; taking the first one would give 9.
    const auto stage = Record<QuestStageModel>(
        R"({"QuestId": 3, "StageType": 2, "FloorCount": 1, "ClientAssignedValues": "{\"vs\":[{\"type\":2,\"value\":9},{\"type\":1,\"value\":45}]}"})");
    // The smallest floor that can be built here: a single room that is the entrance and has no
    // gate connections.
    const auto floor = Record<QuestCurrentFloorModel>(R"({"Floor": 1, "Seed": 7, "DungeonPartInstallations": [
        {"AreaId": 1, "Position": {"x": 0, "y": 0, "z": 0}, "DungeonPartId": 303, "DungeonPartName": "DG0001_room03",
         "VisualId": 1, "GateConnections": [], "IsFloorEntrance": true}]})");
    const auto info =
        Make<DungeonGenerateInfoData>(*stage, *floor, *Record<QuestProgressModel>(R"({"IsQuestEnter": true})"));
    // This routine must finish before the dungeon controller is fetched and used below.
    const RoutineHandle ready = manager->StartRoutine(manager->ReadyForBuildingDungeon(info));
    ASSERT_TRUE(RunUntil([&] { return !ready.IsRunning(); }));
    const Handle<DungeonController> dungeon = manager->GetDungeonController();
    ASSERT_TRUE(dungeon);
    // The root is set before Build starts, so the build has a place for its parts.
    dungeon->SetDungeonRoot(SceneObject::Create("Root")->AddComponent<DungeonRoot>());
    // Captured by reference in the callback, so the test must stay in this scope until the build
    // reports back; the RunUntil below does that.
    bool built = false;
    dungeon->StartRoutine(dungeon->Build(info, MapType::Dungeon, {dungeon, [&built](const auto&) { built = true; }}));
    ASSERT_TRUE(RunUntil([&] { return built; }));
    // A precondition for the value check: the pot is placed once the map manager reports a
    // dungeon, so that the dungeon's value can apply.
    ASSERT_TRUE(manager->IsInDungeonOrShrine());

    const Handle<BreakableRecoveryGimmickObject> pot = Place<BreakableRecoveryGimmickObject>(
        R"({"AssetName": "RecoveryPot", "ReuseTime": 0})", GimmickType::RecoveryObject);
    ASSERT_TRUE(pot);
    RunFrames(1);
    EXPECT_EQ(pot->RecoveryValue(), 45) << "the dungeon's pot value, not the template's 30";
}

} // namespace
} // namespace Velk
