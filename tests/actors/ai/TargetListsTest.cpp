#include "actors/ai/targets/TargetLists.h"
#include "actors/ai/AIController.h"
#include "actors/ai/AIData.h"
#include "actors/ai/AITarget.h"
#include "actors/ai/BlackboardKeys.h"
#include "actors/ai/director/GroupAI.h"
#include "actors/ai/routes/WayPoint.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/DummyDead.h"
#include "actors/hate/HateModule.h"
#include "actors/targeting/Targeting.h"
#include "combat/status/CharacterStatus.h"
#include "engine/content/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/bt/runtime/Evaluator.h"
#include "framework/visualscripting/Blackboard.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/game/RegisteredCharacters.h"

namespace Velk::AI {
namespace {

/// What the filters left in the list when their child ran, by name.
std::string seen;

struct ListProbeParam;

/// Writes the names in the AI's target list and succeeds.
class ListProbe final : public InstantTask<ListProbeParam> {
    bool DoTask() override {
        seen = "ran:";
        if (const Ptr<AITargetList> list = m_List.Get(*this))
            for (const Handle<Character>& each : list->Items)
                seen += " " + each->GetSceneObject()->Name();
        return true;
    }

    TargetListAccessor m_List = std::string(AI_TARGET_LIST_KEY);
};

struct ListProbeParam final : ParamOf<ListProbe, TaskParam> {};

VELK_REGISTER(ListProbeParam) {
    RegisterBehaviour(type, {"Test/ListProbe"});
}

constexpr int MAX_HP = 1000;

/// An owner at the origin and characters of its own group, so that the filters measure them by their positions.
class TargetListsTest : public testing::Test {
protected:
    Handle<Character> Spawn(const std::string& name, Vector3 position, int hp = MAX_HP) {
        const Handle<Character> character = SceneObject::Create(name)->AddComponent<Character>();
        character->InitFields();
        character->GetTransform()->SetPosition(position);
        character->SetParameter(Make<CharacterStatus>(MAX_HP, 10, 10, 10, ElementalType::None, 10, 10, 0, 0, 0, 0, 0, 0,
                                                      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                                nullptr, nullptr);
        character->Status()->SetHp(hp);
        return character;
    }

    /// Runs the filter over the candidates once and gives what its child saw.
    std::string Filter(const std::string& node, const std::vector<Handle<Character>>& candidates) {
        const std::string name = "TargetListTree" + std::to_string(++m_Files);
        Resources::Add(name + ".json", R"({"type": "BehaviourTree", "root": {"type": "RootParam", "child": )" + node +
                                           R"(, "child": {"type": "ListProbeParam"}}}})");
        const auto blackboard = Make<Nivora::VisualScripting::Blackboard>();
        blackboard->Set(AI_OWNER_KEY, owner);
        blackboard->Set(AI_CTRL_KEY, controller);
        const auto list = Make<AITargetList>();
        list->Items = candidates;
        blackboard->Set(AI_TARGET_LIST_KEY, list);
        if (ownerLeads)
            blackboard->Set(IS_LEADER_KEY, true);
        const auto evaluator =
            Make<Nivora::BT::Evaluator>(Resources::Load<Nivora::BT::BehaviourTree>(name), blackboard);
        seen = "not run";
        for (int tick = 0; tick < 5 && evaluator->Tick() == Nivora::BT::State::Continue; ++tick) {
        }
        return seen;
    }

    Handle<Character> owner = Spawn("Owner", {});
    Handle<AIController> controller = owner->GetSceneObject()->AddComponent<AIController>();
    /// The owner's blackboard says that it leads its group.
    bool ownerLeads = false;
    int m_Files = 0;
};

std::string Distance(float range, int symbol) {
    return R"({"type": "Velk.AI.TargetListDistanceCondParam", "range": )" + std::to_string(range) +
           R"(, "mathematicalSymbol": )" + std::to_string(symbol);
}

constexpr int LESS = 2;
constexpr int GREATER = 3;
constexpr int LESS_EQ = 4;

TEST_F(TargetListsTest, TheDistanceFilterComparesSquaredDistancesExactly) {
    const Handle<Character> exactly = Spawn("Ten", {6, 0, 8});
    const Handle<Character> beyond = Spawn("Far", {0, 0, 10.5f});
    const Handle<Character> near = Spawn("Near", {3, 0, 0});
    const struct {
        int symbol;
        const char* kept;
    } cases[] = {
        {LESS_EQ, "ran: Ten Near"},
        {LESS, "ran: Near"},
        {GREATER, "ran: Far"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Filter(Distance(10, each.symbol), {exactly, beyond, near}), each.kept) << each.symbol;
}

TEST_F(TargetListsTest, FromTheInitialPositionTheDistanceFilterMeasuresFromTheHomeWayPoint) {
    controller->InitialWayPoint = Make<WayPoint>(Vector3(0, 0, 20));
    owner->GetTransform()->SetPosition({0, 0, 0});
    const Handle<Character> home = Spawn("Home", {0, 0, 18});
    const Handle<Character> beside = Spawn("Beside", {1, 0, 0});
    const std::string node = Distance(5, LESS_EQ) + R"(, "center": 1)";
    EXPECT_EQ(Filter(node, {home, beside}), "ran: Home") << "the owner has wandered from home";
}

TEST_F(TargetListsTest, TheHpFilterComparesThePercentage) {
    const Handle<Character> below = Spawn("Below", {1, 0, 0}, 499);
    const Handle<Character> half = Spawn("Half", {2, 0, 0}, 500);
    const std::string less = R"({"type": "Velk.AI.TargetListHpCondParam", "ratio": 50, "mathematicalSymbol": 2)";
    EXPECT_EQ(Filter(less, {below, half}), "ran: Below") << "49.9 % is less than 50, 50 % is not";
}

TEST_F(TargetListsTest, TheNearestOfEqualsIsTheEarlierInTheList) {
    const Handle<Character> far = Spawn("Far", {0, 0, 9});
    const Handle<Character> first = Spawn("First", {0, 0, 4});
    const Handle<Character> second = Spawn("Second", {4, 0, 0});
    const std::string near = R"({"type": "Velk.AI.TargetListNearDistanceCondParam")";
    EXPECT_EQ(Filter(near, {far, first, second}), "ran: First");
    EXPECT_EQ(Filter(near, {far, second, first}), "ran: Second");
}

// The filters hold their constants from the start and read a setting bound to the blackboard at every run: the same
// tree, run again after its key changes, follows it.
TEST_F(TargetListsTest, AFilterSettingBoundToTheBlackboardIsReadAtEveryRun) {
    const Handle<Character> near = Spawn("Near", {3, 0, 0});
    const Handle<Character> far = Spawn("Far", {0, 0, 9});
    const auto blackboard = Make<Nivora::VisualScripting::Blackboard>();
    blackboard->Set(AI_OWNER_KEY, owner);
    const auto list = Make<AITargetList>();
    blackboard->Set(AI_TARGET_LIST_KEY, list);
    const auto evaluatorOf = [&](const std::string& node) {
        const std::string name = "BoundTargetListTree" + std::to_string(++m_Files);
        Resources::Add(name + ".json", R"({"type": "BehaviourTree", "root": {"type": "RootParam", "child": )" + node +
                                           R"(, "child": {"type": "ListProbeParam"}}}})");
        return Make<Nivora::BT::Evaluator>(Resources::Load<Nivora::BT::BehaviourTree>(name), blackboard);
    };
    const auto run = [&](Nivora::BT::Evaluator& evaluator) {
        list->Items = {near, far};
        seen = "not run";
        EXPECT_EQ(evaluator.Tick(), Nivora::BT::State::Success);
        return seen;
    };

    const Ptr<Nivora::BT::Evaluator> range =
        evaluatorOf(Distance(100, LESS_EQ) + R"(, "overridables": [{"slot": "Range", "key": "Reach"}])");
    const struct {
        float reach;
        const char* kept;
    } ranges[] = {{5, "ran: Near"}, {10, "ran: Near Far"}, {1, "ran:"}};
    for (const auto& each : ranges) {
        blackboard->Set("Reach", each.reach);
        EXPECT_EQ(run(*range), each.kept) << each.reach;
    }
    // The node keeps where it found the key beside what it reads on every run: a key written anew in another place is
    // found there.
    ASSERT_TRUE(blackboard->Remove("Reach"));
    blackboard->Set("Reach", 10.0f);
    EXPECT_EQ(run(*range), "ran: Near Far") << "the key written anew";

    const Ptr<Nivora::BT::Evaluator> symbol =
        evaluatorOf(Distance(5, LESS_EQ) + R"(, "overridables": [{"slot": "MathematicalSymbol", "key": "Symbol"}])");
    blackboard->Set("Symbol", MathematicalSymbol::GreaterEq);
    EXPECT_EQ(run(*symbol), "ran: Far");
    blackboard->Set("Symbol", MathematicalSymbol::Less);
    EXPECT_EQ(run(*symbol), "ran: Near");

    using DistanceType = TargetListNearDistanceCondParam::DistanceType;
    const Ptr<Nivora::BT::Evaluator> nearest = evaluatorOf(
        R"({"type": "Velk.AI.TargetListNearDistanceCondParam", "overridables": [{"slot": "Type", "key": "Kind"}])");
    blackboard->Set("Kind", DistanceType::Far);
    EXPECT_EQ(run(*nearest), "ran: Far");
    blackboard->Set("Kind", DistanceType::Near);
    EXPECT_EQ(run(*nearest), "ran: Near");
}

TEST_F(TargetListsTest, AFilterGivenAnEmptyListStillRunsItsChild) {
    for (const std::string& node :
         {Distance(10, LESS_EQ),
          std::string(R"({"type": "Velk.AI.TargetListHpCondParam", "ratio": 50, "mathematicalSymbol": 2)"),
          std::string(R"({"type": "Velk.AI.TargetListNearDistanceCondParam")")})
        EXPECT_EQ(Filter(node, {}), "ran:") << node;
}

// The controller has no skill slot: the skill filter empties the list and still runs its child; the skill builder
// fails before it.
TEST_F(TargetListsTest, WithoutTheSkillSlotTheSkillFilterEmptiesTheListAndTheBuilderFails) {
    const Handle<Character> near = Spawn("Near", {0, 0, 2});
    Testing::ExpectError("AttackID=3");
    EXPECT_EQ(Filter(R"({"type": "Velk.AI.TargetListSkillInfoCondParam", "attackNo": 3)", {near}), "ran:");
    Testing::ExpectError("AttackID=3");
    EXPECT_EQ(Filter(R"({"type": "Velk.AI.InitSkillTargetListParam", "attackNo": 3)", {near}), "not run");
    EXPECT_EQ(Filter(R"({"type": "Velk.AI.TargetListSkillInfoCondParam", "attackNo": 3)", {}), "ran:")
        << "an empty list is left alone, with no slot looked up";
}

/// An enemy and two players registered with the character manager, which makes them known to each other's hate; a
/// companion of the player's group, and a party of the second player and the companion.
class TargetListBuildersTest : public TargetListsTest {
protected:
    TargetListBuildersTest() {
        manager->AddFriendCharacters(second, companion, nullptr);
        Testing::RunFrames(1);
    }

    Handle<Character> Add(const std::string& name, CharacterGroup group) {
        const Handle<Character> character = SceneObject::Create(name)->AddComponent<Character>();
        character->InitFields();
        character->SetParameter(nullptr, Testing::GroupParameter(group), nullptr);
        character->AttachDead(Make<DummyDead>());
        character->AttachHate(Make<HateModule>(nullptr));
        character->Hate()->SetActive(true);
        manager->Add(character);
        return character;
    }

    std::string Build(const Handle<Character>& builder, const std::string& type) {
        owner = builder;
        return Filter(R"({"type": "Velk.AI.InitTypeTargetListParam", "targetType": ")" + type + "\"", {});
    }

    Handle<CharacterManager> manager = SceneObject::Create("CharacterManager")->AddComponent<CharacterManager>();
    Handle<Character> enemy = Add("Enemy", CharacterGroup::Enemy);
    Handle<Character> first = Add("First", CharacterGroup::Player);
    Handle<Character> second = Add("Second", CharacterGroup::Player);
    Handle<Character> companion = Add("Companion", CharacterGroup::Player);
};

TEST_F(TargetListBuildersTest, OpponentsComeFromTheHateRowsAndFriendsFromTheParty) {
    EXPECT_EQ(Build(enemy, "Opponent"), "ran: First Second Companion");
    EXPECT_EQ(Build(companion, "Friend"), "ran: Second Companion") << "the party, not every character of the group";
    EXPECT_EQ(Build(companion, "FriendWithOutOwner"), "ran: Second");
    EXPECT_EQ(Build(companion, "All"), "ran: Enemy Second Companion") << "opponents, then friends";
    first->Hate()->SetActive(false);
    second->GetSceneObject()->SetActive(false);
    EXPECT_EQ(Build(enemy, "Opponent"), "ran: Companion") << "without those whose hate is off or who are inactive";
}

// A kind that is none of the others collects as All does, opponents first and then friends; a dead friend is left out.
TEST_F(TargetListBuildersTest, AnyOtherKindCollectsOpponentsThenFriendsAndNoDeadFriend) {
    owner = companion;
    for (const int kind : {2, 3, 99})
        EXPECT_EQ(Filter(R"({"type": "Velk.AI.InitTypeTargetListParam", "targetType": )" + std::to_string(kind), {}),
                  "ran: Enemy Second Companion")
            << kind;
    second->GetDead()->Activate(DeadReason::Damage);
    ASSERT_TRUE(second->IsDead());
    EXPECT_EQ(Build(companion, "Friend"), "ran: Companion");
}

// A follower that puts its leader's target first takes the character its leader targets, alone, whatever kind it
// collects; with its leader aiming at a point, or when its blackboard says that it leads, it collects by kind.
TEST_F(TargetListBuildersTest, AFollowerMayTakeItsLeadersTargetCharacterAlone) {
    const auto group = Make<GroupAI>(5);
    group->Initialize();
    const auto join = [&](const Handle<Character>& chara, bool isLeader) {
        const auto data = Make<AIData>();
        data->Set(chara, 7, 1, nullptr, group->CreateBlackboard(isLeader), isLeader);
        group->Assign(data);
        return data;
    };
    const Handle<Character> leader = Add("Leader", CharacterGroup::Enemy);
    join(leader, true);
    controller->Initialize(join(enemy, false));
    ASSERT_EQ(controller->Leader(), leader);
    owner = enemy;
    const std::string node =
        R"({"type": "Velk.AI.InitTypeTargetListParam", "targetType": "Opponent", "isPrioritizeLeaderTarget": true)";
    leader->GetTargeting()->SetTarget(Handle<ITargetable>(companion.Get()));
    EXPECT_EQ(Filter(node, {}), "ran: Companion");
    ownerLeads = true;
    EXPECT_EQ(Filter(node, {}), "ran: First Second Companion") << "a leader collects by kind";
    ownerLeads = false;
    leader->GetTargeting()->SetTarget(Vector3(1, 0, 1));
    EXPECT_EQ(Filter(node, {}), "ran: First Second Companion") << "the leader aims at a point";
}

// An opponent is measured by its own hate row for the owner, which holds their distance; one whose hate has no row
// for the owner is kept by the distance filter, with a warning, and measured by positions by the nearest one. They all
// stand at the origin here, so that a measure by positions would keep and tie them all.
TEST_F(TargetListBuildersTest, OpponentsAreMeasuredByTheirHateRowsForTheOwner) {
    owner = enemy;
    first->Hate()->SetSqrMagnitude(*first->Hate()->GetParam(*enemy), 900);
    second->Hate()->SetSqrMagnitude(*second->Hate()->GetParam(*enemy), 4);
    companion->Hate()->UnRegisterTargetableCharacter(enemy);
    Testing::ExpectWarning("すでに対象が除外されている");
    EXPECT_EQ(Filter(Distance(10, LESS_EQ), {first, second, companion}), "ran: Second Companion");
    const std::string near = R"({"type": "Velk.AI.TargetListNearDistanceCondParam")";
    EXPECT_EQ(Filter(near, {first, second, companion}), "ran: Companion");
}

} // namespace
} // namespace Velk::AI
