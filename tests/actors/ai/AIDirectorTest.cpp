#include "actors/ai/director/AIDirector.h"
#include "actors/ai/AIController.h"
#include "actors/ai/AIData.h"
#include "actors/ai/director/GroupAI.h"
#include "actors/character/Character.h"
#include "actors/enemies/population/EnemyGroupState.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "data/enemies/EnemyUnitModel.h"
#include "engine/scene/SceneObject.h"
#include "support/game/RegisteredCharacters.h"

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

} // namespace
} // namespace Velk::AI
