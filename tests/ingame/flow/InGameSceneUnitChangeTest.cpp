#include "PlayRig.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "app/root/GameCommonScene.h"
#include "app/root/RootScene.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/flow/PushbackEnableArea.h"
#include "ingame/hud/UIQuestGoal.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/Page.h"
#include "support/game/BareInGameScene.h"
#include "support/game/RegisteredCharacters.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

/// The in-game scene on top of the stack, as play enters it, with its party ready to take a unit.
struct InGameSceneUnitChangeTest : PlayScreenTest {
    void SetUp() override {
        PlayScreenTest::SetUp();
        ASSERT_TRUE(CharacterManager::IsValid());
        ASSERT_TRUE(InGameManager::IsValid());
    }
};

// The push-back area is centred on the unit that takes over, on where it stands itself, even while a point without a
// node stands in for it as a target.
TEST_F(InGameSceneUnitChangeTest, TheUnitThatTakesOverCentresThePushBackAreaOnItself) {
    const Handle<Character> player = SceneObject::Create("Player")->AddComponent<Character>();
    player->InitFields();
    StandInWithoutNode(*player);
    const Ptr<PushbackEnableArea>& area = InGameManager::I()->GetPushbackEnableArea();
    area->SetCenter(nullptr);
    CharacterManager::I()->PlayerUnitSet()->onChangeUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr),
                                                         nullptr);
    EXPECT_TRUE(area->HasCenter());
}

/// The HUD's quest goal layout on a page, the in-game manager and a party whose current unit is a player standing at
/// the origin.
struct QuestGoalFollowTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        SceneObject::Create("InGame")->AddComponent<InGameManager>();
        const Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
        player = SceneObject::Create("Player")->AddComponent<Character>();
        player->InitFields();
        characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
        scene = PushScreen<BareInGameScene>();
        const Handle<SceneObject> page = ShowPage(R"("/Slot": {"RectTransform": {"anchor": "Fill"}})");
        layout = Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("UI/New/InGameMain/UIQuestGoal")),
                             page->GetTransform());
        goal = layout->GetComponent<UIQuestGoal>();
    }

    std::string Distance() const {
        return layout->GetTransform()
            ->Find("Panel/Body/Destination/Distance")
            ->GetSceneObject()
            ->GetComponent<Text>()
            ->GetText();
    }

    Handle<Character> player;
    Handle<BareInGameScene> scene;
    Handle<SceneObject> layout;
    Handle<UIQuestGoal> goal;
};

// The goal's distance is measured from where the current player stands itself, not from a point that stands in for
// it as a target, and so for the unit that takes over, whose point has no node.
TEST_F(QuestGoalFollowTest, TheDistanceIsMeasuredFromThePlayerItselfNotFromItsStandIn) {
    ASSERT_TRUE(scene && goal);
    const auto stage = Make<QuestStageModel>();
    stage->ClearAction = QuestClearAction::ReachDestination;
    stage->QuestType = QuestType::RankQuest;
    stage->QuestId = 1;
    stage->ClearCondition = "Reach the gate (SAMPLE)";
    StandIn(*player, {-20, 0, 0});
    scene->SetupQuestGoal(goal);
    goal->Setup(stage, Vector3{12.9f, 0, 0});
    RunFrames(2);
    EXPECT_EQ(Distance(), "12<size=18>m</size>");

    const Handle<Character> next = SceneObject::Create("Next")->AddComponent<Character>();
    next->InitFields();
    next->RootTransform()->SetPosition({-5, 0, 0});
    StandInWithoutNode(*next);
    CharacterManager::I()->PlayerUnitSet()->onChangeUnit(Make<PlayerUnit>(2, nullptr, next, nullptr, nullptr), nullptr);
    RunFrames(2);
    EXPECT_EQ(Distance(), "17<size=18>m</size>") << "the unit that takes over";
}

} // namespace
} // namespace Velk
