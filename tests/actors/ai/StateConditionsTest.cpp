#include "actors/ai/conditions/StateConditions.h"
#include "actors/ai/AIController.h"
#include "actors/ai/AIData.h"
#include "actors/ai/AISkillInfo.h"
#include "actors/ai/BlackboardKeys.h"
#include "actors/character/Character.h"
#include "combat/status/CharacterStatus.h"
#include "data/enemies/EnemyModel.h"
#include "engine/content/Resources.h"
#include "engine/scene/SceneObject.h"
#include "framework/bt/runtime/Evaluator.h"
#include "framework/visualscripting/Blackboard.h"
#include "ingame/map/MapManager.h"
#include "support/engine/ExpectedErrors.h"
#include "support/game/Records.h"

namespace Velk::AI {
namespace {

using namespace Testing;

/// A controller with one skill slot, of attack index 5.
class OneSkillController final : public AIController {
protected:
    void OnInitialize() override {
        m_ActionInfo = {Make<AISkillInfo>(Record<EnemyActionModel>(R"({"EnemyActionId": 9, "AttackId": 5})"), 0)};
    }

private:
    VELK_REFLECT(OneSkillController);
};

VELK_REGISTER(OneSkillController) {}

constexpr int MAX_HP = 1000;

/// An owner of 1000 HP with that controller.
class StateConditionsTest : public testing::Test {
protected:
    StateConditionsTest() {
        owner->InitFields();
        owner->SetParameter(Make<CharacterStatus>(MAX_HP, 10, 10, 10, ElementalType::None, 10, 10, 0, 0, 0, 0, 0, 0, 0,
                                                  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                            nullptr, nullptr);
        const auto data = Make<AIData>();
        data->Set(owner, 7, 0, nullptr, Make<Nivora::VisualScripting::Blackboard>(), false);
        controller->Initialize(data);
    }

    bool Holds(const std::string& condition) {
        const std::string name = "StateConditionTree" + std::to_string(++m_Files);
        Resources::Add(name + ".json",
                       R"({"type": "BehaviourTree", "root": {"type": "RootParam", "child": )" + condition + "}}");
        const auto blackboard = Make<Nivora::VisualScripting::Blackboard>();
        blackboard->Set(AI_OWNER_KEY, owner);
        blackboard->Set(AI_CTRL_KEY, Handle<AIController>(controller));
        const auto evaluator =
            Make<Nivora::BT::Evaluator>(Resources::Load<Nivora::BT::BehaviourTree>(name), blackboard);
        return evaluator->Tick() == Nivora::BT::State::Success;
    }

    Ptr<AISkillInfo> Slot() { return controller->GetActionInfo(5); }

    Handle<Character> owner = SceneObject::Create("Owner")->AddComponent<Character>();
    Handle<OneSkillController> controller = owner->GetSceneObject()->AddComponent<OneSkillController>();
    int m_Files = 0;
};

std::string SkillLock(int attackNo) {
    return R"({"type": "Velk.AI.SkillLockCondParam", "attackNo": )" + std::to_string(attackNo) + "}";
}

std::string SkillTarget(int attackNo) {
    return R"({"type": "Velk.AI.CheckSkillTargetCondParam", "attackNo": )" + std::to_string(attackNo) + "}";
}

std::string Hp(int ratio, int symbol) {
    return R"({"type": "Velk.AI.CheckHpConditionParam", "ratio": )" + std::to_string(ratio) +
           R"(, "mathematicalSymbol": )" + std::to_string(symbol) + "}";
}

constexpr int LESS = 2;
constexpr int LESS_EQ = 4;

TEST_F(StateConditionsTest, TheSkillConditionsAskTheSlotOfTheirAttackIndex) {
    ASSERT_TRUE(Slot());
    EXPECT_FALSE(Holds(SkillLock(5))) << "a free slot";
    EXPECT_TRUE(Holds(SkillTarget(5))) << "a skill without an additional effect reaches everyone it must";
    Slot()->Lock();
    EXPECT_TRUE(Holds(SkillLock(5))) << "in use";

    ExpectError("AttackID=6");
    EXPECT_FALSE(Holds(SkillLock(6))) << "no slot of that index";
    ExpectError("AttackID=6");
    EXPECT_FALSE(Holds(SkillTarget(6)));
}

TEST_F(StateConditionsTest, TheHpConditionComparesTheWholePercentage) {
    owner->Status()->SetHp(509);
    const struct {
        std::string condition;
        bool holds;
    } cases[] = {
        {Hp(50, LESS_EQ), true},
        {Hp(50, LESS), false},
        {Hp(51, LESS), true},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Holds(each.condition), each.holds) << each.condition;
}

TEST_F(StateConditionsTest, TheMapTypeConditionNeedsItsTypeListed) {
    EXPECT_FALSE(Holds(R"({"type": "Velk.AI.MapTypeCondParam", "mapTypes": [0]})")) << "without a map manager";
    SceneObject::Create("Map")->AddComponent<MapManager>();
    EXPECT_FALSE(Holds(R"({"type": "Velk.AI.MapTypeCondParam", "mapTypes": []})"));
    EXPECT_TRUE(Holds(R"({"type": "Velk.AI.MapTypeCondParam", "mapTypes": [0]})")) << "no map loaded is None";
    EXPECT_FALSE(Holds(R"({"type": "Velk.AI.MapTypeCondParam", "mapTypes": [2, 3]})"));
}

} // namespace
} // namespace Velk::AI
