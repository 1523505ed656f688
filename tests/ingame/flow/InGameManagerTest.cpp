#include "ingame/flow/InGameManager.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/physics/Physics.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ingame/LayerDefine.h"
#include "ingame/flow/InGameSituationManager.h"
#include "ingame/map/MapManager.h"
#include "ingame/popups/UICutInMessage.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestManager.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/game/RegisteredCharacters.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// A slab of ground one unit thick whose top is at `height`, on the given layer.
void Ground(float height, int layer) {
    const auto object = SceneObject::Create("Ground");
    object->SetLayer(layer);
    object->GetTransform()->SetPosition({0, height - 0.5f, 0});
    object->GetTransform()->SetLocalScale({40, 1, 40});
    object->AddComponent<BoxCollider>();
}

TEST(InGameGround, FindsTheGroundBelowOrFromHighAboveAndOnlyOnItsLayer) {
    Ground(2, LayerDefine::Ground);
    Ground(8, LayerDefine::Default);
    RunFrames(1);
    EXPECT_FLOAT_EQ(InGameManager::GetGroundHeight({3, 10, 3}), 2);
    // A point sunk under the ground is found from high above.
    EXPECT_FLOAT_EQ(InGameManager::GetGroundHeight({3, -3, 3}), 2);
    EXPECT_FLOAT_EQ(InGameManager::GetGroundHeight({3, 10, 3}, 0.5f), 2);
    EXPECT_NEAR(InGameManager::GetGroundNormal({3, 10, 3}).y, 1, 1e-5f);
    // Outside the slab there is nothing: 0, the zero vector, and no hit.
    EXPECT_FLOAT_EQ(InGameManager::GetGroundHeight({300, 10, 3}), 0);
    EXPECT_EQ(InGameManager::GetGroundNormal({300, 10, 3}), Vector3());
    Engine::RaycastHit hit;
    EXPECT_FALSE(InGameManager::GroundCheck({300, 10, 3}, hit));
    EXPECT_TRUE(InGameManager::GroundCheck({3, 10, 3}, hit));
}

TEST(InGameManagerMissionKinds, AreKeptOnceEachInValueOrderUntilTheMapEnds) {
    const Handle<InGameManager> manager = SceneObject::Create("InGame")->AddComponent<InGameManager>();
    EXPECT_TRUE(manager->ExistDungeonMissionType().empty());
    for (const int32_t kind : {2, 0, 2})
        manager->RegisterDungeonMissionType(kind);
    EXPECT_EQ(manager->ExistDungeonMissionType(), (std::set<int32_t>{0, 2}));
    // Initialize takes no End, yet the map's kinds are forgotten all the same.
    manager->End(Make<MapTransitionInfo>());
    EXPECT_TRUE(manager->ExistDungeonMissionType().empty());
}

/// A free-walk quest entered on a loaded map, under the in-game manager, with no party on the map.
struct FreeWalkWipeOut : testing::Test {
    void SetUp() override {
        const Handle<MapManager> map = SceneObject::Create("Map")->AddComponent<MapManager>();
        map->StartRoutine(map->Initialize(Record<MapGenerateInfoModel>(R"({"Map": {"MapId": 1, "Type": 2},
            "Gimmicks": [{"GimmickId": 1, "GimmickType": 7, "RelativePosition": {"x": 6, "y": 0, "z": -4},
                          "RelativeRotation": {"x": 0, "y": 90, "z": 0}, "Param": "{}"}]})"),
                                          nullptr, false));
        ASSERT_TRUE(RunUntil([map] { return map->Initialized(); }));
        SceneObject::Create("QuestEvents")->AddComponent<QuestEventManager>();
        quest = SceneObject::Create("Quest")->AddComponent<QuestManager>();
        manager = SceneObject::Create("InGame")->AddComponent<InGameManager>();
    }

    void Enter(const std::string& stage) {
        quest->StartQuest(Record<QuestStageModel>(stage), Record<QuestCurrentFloorModel>(R"({"Floor": 1})"), nullptr,
                          nullptr, false);
    }

    bool Down() const { return manager->Situation()->IsActive(InGameSituation::AnnihilationPlayer); }

    Handle<QuestManager> quest;
    Handle<InGameManager> manager;
};

// A dungeon floor has no starting point to go back to: the quest ends, as a completion, with no question.
TEST_F(FreeWalkWipeOut, InADungeonCompletesTheQuest) {
    Enter(R"({"QuestId": 7, "QuestType": 3, "StageType": 2})");
    manager->OnAnnihilate();
    RunFrames(2);
    EXPECT_TRUE(quest->IsSetCompleteQuestStatus());
    EXPECT_TRUE(Down());
}

// While the tutorial that ends a free walk is due, the party stands up again at once and the fight goes on.
TEST_F(FreeWalkWipeOut, InAFieldDuringItsEndingTutorialContinuesAtOnce) {
    Enter(R"({"QuestId": 8, "QuestType": 3, "StageType": 1, "TutorialTypes": [58]})");
    manager->OnAnnihilate();
    RunSeconds(1);
    EXPECT_FALSE(quest->IsSetCompleteQuestStatus());
    EXPECT_FALSE(Down()) << "the continue has run to its end";
}

// The party stands up again at the quest's start point: the player itself goes there, turned as the point is, while a
// point that stands in for it as a target elsewhere stays where it was.
TEST_F(FreeWalkWipeOut, TheContinuePutsThePlayerItselfOnTheStartPointNotItsStandIn) {
    const Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    const Handle<Character> player =
        RegisteredCharacter(*characters, "Player", {20, 0, 20}, GroupParameter(CharacterGroup::Player));
    characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
    const Handle<Character> standIn = StandIn(*player, {-9, 0, 9});
    Enter(R"({"QuestId": 8, "QuestType": 3, "StageType": 1, "TutorialTypes": [58]})");
    manager->OnAnnihilate();
    RunSeconds(1);
    ASSERT_FALSE(Down());
    EXPECT_TRUE(IsNear(player->RootTransform()->Position(), {6, 0, -4}));
    EXPECT_TRUE(IsNear(player->RootTransform()->Forward(), Vector3::Right()));
    EXPECT_EQ(standIn->GetTransform()->Position(), Vector3(-9, 0, 9));
}

TEST(CutInTimeLimit, ShowsMinutesWithinTheHourAndTwoDigitSeconds) {
    const std::pair<int, std::pair<std::string, std::string>> cases[] = {
        {90, {"1", "30"}}, {65, {"1", "05"}}, {0, {"0", "00"}}, {3725, {"2", "05"}}};
    for (const auto& [seconds, expected] : cases)
        EXPECT_EQ(UICutInMessage::TimeLimitTexts(seconds), expected) << seconds;
}

} // namespace
} // namespace Velk
