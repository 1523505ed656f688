#include "actors/assembly/CharacterSetups.h"
#include "actors/character/Character.h"
#include "actors/character/DummyDead.h"
#include "actors/character/OptionalModule.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/enemies/death/EnemyDead.h"
#include "actors/enemies/forms/EnemyFormChange.h"
#include "actors/movement/CharacterPhysics.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/registry/Database.h"
#include "engine/scene/SceneObject.h"
#include "support/services/Records.h"

#include <typeindex>

namespace Velk {
namespace {

using namespace Testing;

// Which optional modules an enemy gets follows its unit record: blows only with a blow rate, knock-backs only when
// it can be pushed, a weak-point module for any weak-point list given (an empty one too), and a battle log with
// either weak points or a break.
TEST(EnemyModuleSetupTest, TheUnitRecordDecidesBlowsKnockBacksWeakPointsBreaksAndTheBattleLog) {
    struct Case {
        const char* name;
        const char* members;
        bool blow;
        bool knockBack;
        bool weakPoint;
        bool breaks;
        bool battleLog;
    };
    const Case cases[] = {
        {"plain", "", false, true, false, false, false},
        {"blown", R"(, "BlowRate": 150)", true, true, false, false, false},
        {"not pushed", R"(, "PushBackType": 1)", false, false, false, false, false},
        {"empty weak points", R"(, "WeakPoints": [])", false, true, true, false, true},
        {"breakable", R"(, "Breakable": true)", false, true, false, true, true},
    };
    Database::I().UpdateEnemyActionDataSet(Record<EnemyDataSetModel>(R"({"Enemies": [{"EnemyId": 101,
        "MonsterId": 1}]})"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto unit = Record<EnemyUnitModel>(
            std::string(R"({"MapEnemyId": 101, "EnemyId": 101, "Hp": 100, "Forms": [])") + c.members + "}");
        const Handle<Character> enemy = SceneObject::Create("Enemy")->AddComponent<Character>();
        enemy->InitFields();
        const Ptr<EnemyParameter> parameter = EnemyParameter::CreateFrom(unit);
        Make<CharacterParameterSetup>(parameter)->Process(enemy);
        Make<EnemyModuleSetup>(parameter)->Process(enemy);
        const CharacterOptionalModule& slots = enemy->Optional();
        EXPECT_EQ(slots.Blow.IsAttached(), c.blow);
        EXPECT_EQ(slots.KnockBack.IsAttached(), c.knockBack);
        EXPECT_EQ(enemy->Physics()->enableReceivePushback, c.knockBack);
        EXPECT_EQ(slots.WeakPoint.IsAttached(), c.weakPoint);
        EXPECT_EQ(slots.Break.IsAttached(), c.breaks);
        EXPECT_EQ(slots.EnemyBattleLog.IsAttached(), c.battleLog);
        EXPECT_FALSE(enemy->GetModule<EnemyFormChange>()) << "an empty form list";
        DestroyImmediately(enemy->GetSceneObject());
    }
}

// The enemy's death module is the first it attaches, so an enemy built without the placeholder death module ends with
// the very modules, in the very order, of one whose placeholder it replaced.
TEST(EnemyModuleSetupTest, ItsDeathModuleReplacesThePlaceholderWithoutATrace) {
    Database::I().UpdateEnemyActionDataSet(Record<EnemyDataSetModel>(R"({"Enemies": [{"EnemyId": 101,
        "MonsterId": 1}]})"));
    const auto unit = Record<EnemyUnitModel>(R"({"MapEnemyId": 101, "EnemyId": 101, "Hp": 100, "BlowRate": 150,
        "Breakable": true, "Forms": []})");
    const auto build = [&](bool placeholder) {
        const Handle<Character> enemy = SceneObject::Create("Enemy")->AddComponent<Character>();
        enemy->InitFields();
        if (placeholder)
            enemy->AttachDead(Make<DummyDead>());
        const Ptr<EnemyParameter> parameter = EnemyParameter::CreateFrom(unit);
        Make<CharacterParameterSetup>(parameter)->Process(enemy);
        const auto setup = Make<EnemyModuleSetup>(parameter);
        EXPECT_TRUE(setup->AttachesDeadModuleFirst());
        setup->Process(enemy);
        std::vector<std::type_index> modules;
        for (const Ptr<CharacterModule>& module : enemy->Modules()) {
            const CharacterModule& listed = *module;
            modules.emplace_back(typeid(listed));
        }
        EXPECT_TRUE(enemy->GetDead().As<EnemyDead>());
        EXPECT_FALSE(enemy->IsDead());
        DestroyImmediately(enemy->GetSceneObject());
        return modules;
    };
    const std::vector<std::type_index> replaced = build(true);
    EXPECT_EQ(std::count(replaced.begin(), replaced.end(), std::type_index(typeid(DummyDead))), 0);
    EXPECT_EQ(build(false), replaced);
}

} // namespace
} // namespace Velk
