#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/enemies/EnemyInstancePool.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/enemies/population/EnemyGroupState.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/DamageValue.h"
#include "combat/attack/HitProcessInfo.h"
#include "combat/damage/BreakModule.h"
#include "combat/damage/Dead.h"
#include "combat/status/CharacterStatus.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "framework/futures/Future.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/map/MapManager.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestManager.h"
#include "net/endpoints/quests/QuestApis.h"
#include "support/game/SampleMap.h"
#include "support/services/NetworkTest.h"
#include "support/services/Records.h"

#include "EnemyLifeRecorder.h"

namespace Velk {
namespace {

using namespace Testing;

/// The development server's thornback den: group 1 is three breakable thornbacks (money 100 a defeat, two river
/// stones a broken one), group 2 a strider, a mount monster that pairs, group 3 a thornback that can run, group 4 a
/// chief whose body stays, group 5 two thornbacks that come 5 s after group 1 is gone, group 6 one that waits for a
/// quest event.
constexpr int DEN_QUEST = 100300002;

/// The den as the server enters it, on virtual time, with bodies that carry their unit's status and a break gauge.
/// Every event of the manager is written down in the order it is raised.
class EnemyLifeServerTest : public NetworkTest, public EnemyLifeRecorder {
public:
    void SetUp() override {
        Register();
        EnemyInstancePool::BuildSource = [](const Ptr<EnemyUnitModel>& unit) {
            return Future<Handle<Character>>::FromValue(BreakableBody(unit));
        };
        const auto enter = Make<QuestEnterApi>();
        enter->Param->QuestId = DEN_QUEST;
        const Ptr<QuestEnterResponse> entered = Await(network->Request(enter, true));
        ASSERT_TRUE(entered);

        const Handle<SceneObject> root = SceneObject::Create("Play");
        // Its drop controller shows the drops and enters them into the quest.
        root->AddComponent<InGameManager>();
        ASSERT_TRUE(StartSampleMap(MapType::Field, root)->Initialized());
        root->AddComponent<QuestManager>()->InitalizeQuest(entered->QuestStage, entered->QuestCurrentFloor,
                                                           entered->QuestProgress, entered->QuestOtherData);
        root->AddComponent<QuestEventManager>()->SetupQuestEvent(entered->QuestStage, entered->QuestCurrentFloor);
        manager = root->AddComponent<EnemyManager>();
        Listen();
        const auto& groups = entered->QuestCurrentFloor->MapEnemyGroups;
        manager->StartRoutine(manager->Initialize({groups.begin(), groups.end()}, {}, true, isNoDrop));
        manager->StartRoutine(manager->InitialPop());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitalized && manager->LiveEnemyCount() == 6; }));
        events.clear();
    }

    Ptr<EnemyGroupState> Group(int32_t no) const {
        for (const Ptr<EnemyGroupState>& group : manager->EnemyGroupStateList())
            if (group->EnemyGroupModel->No == no)
                return group;
        return nullptr;
    }

    /// HP gone, then the death motion ends.
    void Kill(const Ptr<EnemyPopState>& slot, std::vector<std::string> untilTheMotionEnds) {
        const Handle<Character> body = slot->Enemy;
        body->onDied();
        EXPECT_EQ(events, untilTheMotionEnds) << "as the HP runs out";
        events.clear();
        body->GetDead()->InvokeOnEndMotion(body);
    }

    /// What the clear credits, as (type, count) in the order the server lists it.
    std::vector<std::pair<GeneralItemType, int32_t>> Clear() {
        const auto api = Make<QuestClearApi>();
        api->Param->Interactions = QuestManager::I()->GetItemInteractions();
        const Ptr<QuestClearResponse> cleared = Await(network->Request(api, true));
        std::vector<std::pair<GeneralItemType, int32_t>> items;
        if (cleared && cleared->QuestReward)
            for (const Ptr<GeneralItemModel>& item : cleared->QuestReward->OtherRewards)
                items.emplace_back(item->Type, item->Count);
        return items;
    }

    bool isNoDrop = false;
};

/// The same den, populated by a caller that turns drops off.
class EnemyLifeServerNoDropTest : public EnemyLifeServerTest {
public:
    EnemyLifeServerNoDropTest() { isNoDrop = true; }
};

using Events = std::vector<std::string>;

TEST_F(EnemyLifeServerTest, EachEndOfALifeRaisesItsEventsInOrderAndTheClearCreditsWhatFell) {
    // A plain death, then one while broken: the first normal entry, then the first break entry.
    Kill(Slot(4010), {"hp empty 4010", "drop 100"});
    EXPECT_EQ(events, (Events{"defeat 401", "release 4010"}));
    events.clear();
    Break(Slot(4011));
    Kill(Slot(4011), {"hp empty 4011", "drop 2"});
    EXPECT_EQ(events, (Events{"defeat 401", "release 4011"}));
    events.clear();
    Kill(Slot(4012), {"hp empty 4012", "drop 100", "group gone 1"});
    const double firstGroupGone = Clock::Time();
    EXPECT_EQ(events, (Events{"defeat 401", "release 4012"}));
    const Ptr<EnemyUnitState> thornbacks = Slot(4010)->EnemyUnitState;
    EXPECT_EQ(thornbacks->NormalDefeatCount, 2);
    EXPECT_EQ(thornbacks->BreakDefeatCount, 1);

    // The strider pairs: its pairing drop is kept for the merge as it dies, and no money-like event tells of it.
    const Ptr<EnemyPopState> strider = Slot(4020);
    ASSERT_EQ(strider->MergeState, MergeStateType::Success);
    events.clear();
    Kill(strider, {"hp empty 4020", "drop 50", "group gone 2"});
    ASSERT_TRUE(strider->MergeDropItem);
    EXPECT_EQ(strider->MergeDropItem->MapEnemyId, 402);
    EXPECT_EQ(events, (Events{"defeat 402", "release 4020"}));

    // The runner leaves with its effect and drops nothing.
    events.clear();
    Slot(4030)->OnEscapeEnemy(false);
    EXPECT_EQ(events, (Events{"escape 4030", "group gone 3"}));
    RunSeconds(EnemyManager::VANISH_EFFECT_TIME + 0.1);
    EXPECT_EQ(events, (Events{"escape 4030", "group gone 3", "release 4030"}));

    // The chief's body stays where it fell.
    const Ptr<EnemyPopState> chief = Slot(4040);
    ASSERT_TRUE(chief->IsBoss);
    const Handle<Character> chiefBody = chief->Enemy;
    events.clear();
    Kill(chief, {"hp empty 4040", "drop 500", "group gone 4"});
    EXPECT_EQ(events, (Events{"defeat 404", "boss release", "release 4040"}));
    ASSERT_TRUE(chiefBody);
    EXPECT_TRUE(chiefBody->GetSceneObject()->IsActiveSelf());

    // Group 5 comes its pop time after group 1 went; the event group waits for its event.
    ASSERT_TRUE(RunUntil([&] { return Slot(4050)->Enemy && Slot(4051)->Enemy; }, 10));
    EXPECT_GE(Clock::Time() - firstGroupGone, 5 - 0.05);
    EXPECT_FALSE(Group(6)->IsPop);
    EXPECT_FALSE(Slot(4060)->Enemy);

    // The server pays the defeats and the break as it placed them, the escape and the unmerged pairing not at all.
    using Item = std::pair<GeneralItemType, int32_t>;
    EXPECT_EQ(Clear(), (std::vector<Item>{{GeneralItemType::Money, 100},
                                          {GeneralItemType::Material, 2},
                                          {GeneralItemType::Money, 100},
                                          {GeneralItemType::Money, 50},
                                          {GeneralItemType::Money, 500}}));
}

TEST_F(EnemyLifeServerNoDropTest, DeathsDropNothingAndTheClearPaysNothingYetTheDefeatCountersAdvance) {
    Kill(Slot(4010), {"hp empty 4010"});
    EXPECT_EQ(events, (Events{"defeat 401", "release 4010"}));
    events.clear();
    Break(Slot(4011));
    Kill(Slot(4011), {"hp empty 4011"});
    EXPECT_EQ(events, (Events{"defeat 401", "release 4011"}));
    events.clear();
    Kill(Slot(4040), {"hp empty 4040", "group gone 4"});
    const Ptr<EnemyUnitState> thornbacks = Slot(4010)->EnemyUnitState;
    EXPECT_EQ(thornbacks->NormalDefeatCount, 1);
    EXPECT_EQ(thornbacks->BreakDefeatCount, 1);
    EXPECT_EQ(Slot(4040)->EnemyUnitState->NormalDefeatCount, 1);

    // With drops back on, the next death drops again, and the clear pays that alone.
    manager->IsNoDrop = false;
    events.clear();
    Kill(Slot(4012), {"hp empty 4012", "drop 100", "group gone 1"});
    EXPECT_EQ(Clear(), (std::vector<std::pair<GeneralItemType, int32_t>>{{GeneralItemType::Money, 100}}))
        << "only what fell after drops came back";
}

} // namespace
} // namespace Velk
