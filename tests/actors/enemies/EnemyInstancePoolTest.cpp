/*
 * Checks when the pool hands out a returned body again and when it has a new one built. The tests
 * get a body, return it and ask again with other unique ids, telling reuse from a build by
 * comparing handles and by the build counter. What counts as a match depends on the monster type
 * in the action data.
 */
#include "actors/enemies/EnemyInstancePool.h"
#include "actors/character/Character.h"
#include "actors/enemies/EnemyParameter.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/registry/Database.h"
#include "engine/scene/SceneObject.h"
#include "framework/futures/Future.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

/// Enemy 7 is a field monster, enemy 8 a mount monster; every build is counted and answered at once.
class EnemyInstancePoolTest : public testing::Test {
protected:
    void SetUp() override {
        Database::I().UpdateEnemyActionDataSet(Record<EnemyDataSetModel>(
            R"({"Enemies": [{"EnemyId": 7, "MonsterType": 0}, {"EnemyId": 8, "MonsterType": 1}]})"));
        EnemyInstancePool::BuildSource = [this](const Ptr<EnemyUnitModel>& unit) {
            ++builds;
            const Handle<Character> character = SceneObject::Create("Enemy")->AddComponent<Character>();
            character->InitFields();
            character->SetParameter(nullptr, EnemyParameter::CreateFrom(unit), nullptr);
            return Future<Handle<Character>>::FromValue(character);
        };
    }

    static Ptr<EnemyUnitModel> Unit(int64_t enemyId, int32_t firstUniqueId) {
        return Record<EnemyUnitModel>(R"({"EnemyId": )" + std::to_string(enemyId) + R"(, "PopCount": 1,
            "EnemyUniqueIds": [)" + std::to_string(firstUniqueId) +
                                      "]}");
    }

    EnemyInstancePool pool;
    int builds = 0;
};

// The first request builds and its body is returned. The next takes that body although its unique
// id is 2 and not 1, which empties the cache, so the third request brings the builds to 2.
TEST_F(EnemyInstancePoolTest, OneCachedActorServesTheFirstOfTwoAndTheSecondIsBuilt) {
    const auto loading = pool.Get(Unit(7, 1));
    ASSERT_TRUE(loading->Completed());
    pool.Return(loading->GetValue());
    ASSERT_EQ(builds, 1);
    const auto first = pool.Get(Unit(7, 2));
    EXPECT_TRUE(first->Completed());
    EXPECT_EQ(first->GetValue(), loading->GetValue()) << "the cached actor, for any unique id of a field monster";
    EXPECT_EQ(builds, 1);
    const auto second = pool.Get(Unit(7, 3));
    EXPECT_NE(second->GetValue(), loading->GetValue());
    EXPECT_EQ(builds, 2);
}

// The body returned for id 81 stays cached while id 82 gets a build of its own. Asking for 81
// again then takes it out, leaving the builds at 2 and the cache empty.
TEST_F(EnemyInstancePoolTest, AMountMonsterComesBackOnlyForTheSameFirstUniqueId) {
    const Handle<Character> monster = pool.Get(Unit(8, 81))->GetValue();
    pool.Return(monster);
    EXPECT_EQ(pool.CacheCount(), 1u);
    EXPECT_NE(pool.Get(Unit(8, 82))->GetValue(), monster) << "another mount monster of the same kind";
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(pool.Get(Unit(8, 81))->GetValue(), monster);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(pool.CacheCount(), 0u);
}

} // namespace
} // namespace Velk
