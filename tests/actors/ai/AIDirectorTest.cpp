#include "actors/ai/director/AIDirector.h"
#include "actors/ai/AIController.h"
#include "actors/ai/AIData.h"
#include "actors/ai/director/GroupAI.h"
#include "actors/ai/routes/LinkedRouteInfo.h"
#include "actors/ai/routes/WayPoint.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterStateModules.h"
#include "actors/character/OptionalModule.h"
#include "actors/enemies/EnemyController.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/population/EnemyGroupState.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "data/enemies/EnemyUnitModel.h"
#include "engine/scene/SceneObject.h"
#include "support/game/RegisteredCharacters.h"
#include "support/game/SampleEnemyGround.h"

namespace Velk::AI {
namespace {

/// A slot of a spawn point of a group, and slots summoned from it and from each other.
class EnemyGroupsTest : public testing::Test {
protected:
    EnemyGroupsTest() {
        director->Initialize();
        group->GroupAI = Make<GroupAI>(1);
        group->GroupAI->Initialize();
    }

    Ptr<EnemyPopState> Slot(const Ptr<EnemyPopPointState>& spawnPoint, const Ptr<EnemyPopState>& summoner) {
        return Make<EnemyPopState>(Make<EnemyUnitState>(Make<EnemyUnitModel>(), spawnPoint), ++m_Slots, summoner,
                                   false);
    }

    /// The data of an enemy of the slot, of a unique id of its own, with its controller.
    Ptr<AIData> Join(const Ptr<EnemyPopState>& slot) {
        const Handle<Character> chara = SceneObject::Create("Enemy")->AddComponent<Character>();
        chara->InitFields();
        chara->SetParameter(nullptr, Testing::GroupParameter(CharacterGroup::Enemy), nullptr);
        const Ptr<AIData> data = director->CreateEnemyAIData(chara, nullptr, slot, nullptr);
        chara->GetSceneObject()->AddComponent<AIController>()->Initialize(data);
        return data;
    }

    Ptr<AIDirector> director = Make<AIDirector>();
    Ptr<EnemyGroupState> group = Make<EnemyGroupState>(nullptr);
    Ptr<EnemyPopPointState> point = Make<EnemyPopPointState>(nullptr, group);
    int32_t m_Slots = 0;
};

TEST_F(EnemyGroupsTest, ASummonJoinsTheGroupOfTheFirstSummonerUpTheChainWithASpawnPoint) {
    const Ptr<EnemyPopState> master = Slot(point, nullptr);
    master->IsLeader = true;
    const Ptr<EnemyPopState> summoned = Slot(nullptr, master);
    const Ptr<EnemyPopState> summonedBySummoned = Slot(nullptr, summoned);
    const Ptr<AIData> leader = Join(master);
    const Handle<AIController> leading = leader->Chara->GetSceneObject()->GetComponent<AIController>();
    EXPECT_EQ(leader->GetGroup(), group->GroupAI);
    EXPECT_FALSE(leading->HasGroupFollower()) << "alone in its group";
    EXPECT_EQ(Join(summoned)->GetGroup(), group->GroupAI);
    const Ptr<AIData> last = Join(summonedBySummoned);
    EXPECT_EQ(last->GetGroup(), group->GroupAI);
    EXPECT_TRUE(leading->HasGroupFollower());
    EXPECT_EQ(last->Chara->GetSceneObject()->GetComponent<AIController>()->Leader(), leader->Chara);
}

// A summoned enemy has no spawn point of its own: its home is where its group's leader stands when it comes, even while
// a point of the leader's model stands in for the leader as a target.
TEST_F(EnemyGroupsTest, ASummonsHomeIsWhereItsLeaderStandsNotWhereItsStandInIs) {
    SceneObject::Create("Enemies")->AddComponent<EnemyManager>();
    const Ptr<EnemyPopState> master = Slot(point, nullptr);
    master->IsLeader = true;
    const Handle<Character> leader = Join(master)->Chara;
    leader->GetTransform()->SetPosition({4, 0, 6});
    const Handle<Character> standIn = SceneObject::Create("StandIn")->AddComponent<Character>();
    standIn->InitFields();
    standIn->GetTransform()->SetPosition({0, 3, -10});
    const auto setting = Make<TargetableSettingModule>();
    leader->Optional().TargetableSettingModule.Attach(setting);
    setting->SetCamouflageTargetPosition(Handle<ITargetable>(standIn));

    const Handle<Character> summoned = SceneObject::Create("Summoned")->AddComponent<Character>();
    summoned->InitFields();
    summoned->SetParameter(nullptr, Testing::GroupParameter(CharacterGroup::Enemy), nullptr);
    const Handle<EnemyController> controller = summoned->GetSceneObject()->AddComponent<EnemyController>();
    controller->Initialize(summoned, Slot(nullptr, master));
    ASSERT_EQ(controller->Leader(), leader);
    ASSERT_TRUE(controller->InitialWayPoint);
    EXPECT_EQ(controller->InitialWayPoint->GetPosition(), Vector3(4, 0, 6));
}

// Without a spawn point anywhere up the chain the enemy belongs to no group, and group questions answer false.
TEST_F(EnemyGroupsTest, ASummonWithoutASpawnPointUpItsChainBelongsToNoGroup) {
    const Ptr<EnemyPopState> lone = Slot(nullptr, nullptr);
    const Ptr<EnemyPopState> summoned = Slot(nullptr, lone);
    for (const Ptr<EnemyPopState>& slot : {lone, summoned}) {
        const Ptr<AIData> data = Join(slot);
        EXPECT_FALSE(data->GetGroup());
        const Handle<AIController> controller = data->Chara->GetSceneObject()->GetComponent<AIController>();
        EXPECT_FALSE(controller->HasGroupFollower());
        EXPECT_FALSE(controller->HasGroupLeader());
        EXPECT_FALSE(controller->Leader());
    }
}

// The trail follows the player only while it moves: its first point at once, then at most one every six frames of
// movement, and only once the player is more than the square root of 10 from the newest point.
TEST(PursuitTrailTest, TheTrailGrowsWhileThePlayerMovesAtMostEverySixFramesAndOnlyAwayFromItsNewestPoint) {
    const Handle<Character> player = Testing::SampleEnemyGround(10);
    const auto director = Make<AIDirector>();
    director->Initialize();
    const Ptr<LinkedRouteInfo>& trail = director->RouteInfo();
    const struct {
        const char* name;
        MotionKey motion;
        Vector3 position;
        int frames;
        int points;
    } steps[] = {
        {"standing", MotionKey::Idle, {0, 0, 0}, 10, 0},
        {"the first step", MotionKey::WalkForward, {0, 0, 0}, 1, 1},
        {"six frames far away", MotionKey::WalkForward, {0, 0, 4}, 6, 1},
        {"the seventh", MotionKey::WalkForward, {0, 0, 4}, 1, 2},
        {"five more from there", MotionKey::WalkForward, {0, 0, 8}, 5, 2},
        {"the sixth", MotionKey::WalkForward, {0, 0, 8}, 1, 3},
        {"a square of 10 from the newest", MotionKey::WalkForward, {1, 0, 11}, 8, 3},
        {"a square of 11 from it", MotionKey::WalkForward, {1, 0, 11.1623f}, 1, 4},
        {"standing far away", MotionKey::Idle, {0, 0, 30}, 10, 4},
    };
    for (const auto& step : steps) {
        player->SetCurrentSequenceType(step.motion);
        player->GetTransform()->SetPosition(step.position);
        for (int frame = 0; frame < step.frames; ++frame)
            director->LateUpdate();
        EXPECT_EQ(trail->Count(), step.points) << step.name;
    }
    EXPECT_EQ(trail->GetLast()->Position(), Vector3(1, 0, 11.1623f));
    EXPECT_EQ(trail->GetLast()->Cost(), 11) << "the squared distance, truncated";
}

} // namespace
} // namespace Velk::AI
