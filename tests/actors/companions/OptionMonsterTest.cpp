#include "actors/companions/OptionMonsterController.h"

#include "actors/ai/AIData.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterStateModules.h"
#include "actors/character/DummyDead.h"
#include "actors/companions/OptionMonsterParameter.h"
#include "actors/companions/OptionMonsterSkillModule.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerParameter.h"
#include "actors/skills/UnitOptionMonsterModule.h"
#include "actors/targeting/Targeting.h"
#include "combat/status/CharacterStatus.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/skills/OptionMonsterSkillRecords.h"
#include "engine/core/Clock.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/SceneObject.h"
#include "framework/visualscripting/Blackboard.h"
#include "ingame/LayerDefine.h"
#include "presentation/animation/AnimationPlayer.h"
#include "presentation/animation/AnimationSet.h"
#include "presentation/sequences/SequenceData.h"
#include "presentation/sequences/SequencePlayer.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/game/Records.h"

namespace Velk {
namespace {

using namespace Testing;
using Result = OptionMonsterSkillReserveResult;

constexpr double FRAME = 1.0 / 16;
constexpr int32_t NO_VANISH_ATTACK_ID = 10000001;

struct Kind {
    int32_t aiId = 10001;
    int role = 1;
    float vanishWaitTime = 3;
    int32_t maxCharge = 2;
    int64_t skillId = 501;
};

/// The controlled player at the origin facing +z, on a floor, with a companion on its left: its skill plays one
/// second, one of its attacks may not be cut short.
struct CompanionRig {
    explicit CompanionRig(Kind kind = {}) {
        Clock::UseVirtualTime(FRAME);
        Store<OptionMonsterSkillModel>(R"({"OptionMonsterSkillId": 501, "AttackId": 10000000, "Range": 4,
            "NoVanishmentAttackIds": [10000001], "Statuses": [{"SkillId": 501, "LimitBreakStep": 0,
            "MaxCharge": )" + std::to_string(kind.maxCharge) +
                                       R"(, "CoolTime": 10, "VanishWaitTime": )" + std::to_string(kind.vanishWaitTime) +
                                       "}]}");
        Store<OptionMonsterModel>(R"({"OptionMonsterId": 41, "Name": "SAMPLE companion", "Role": )" +
                                  std::to_string(kind.role) + R"(, "OptionMonsterSkillId": )" +
                                  std::to_string(kind.skillId) + R"(, "OptionMonsterAi": {"AiId": )" +
                                  std::to_string(kind.aiId) + R"(, "SearchRange": 20, "BattleRange": 8}})");
        const Handle<SceneObject> floor = SceneObject::Create("Floor");
        floor->SetLayer(LayerDefine::Ground);
        floor->GetTransform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
        player = Unit("Player", Make<PlayerParameter>());
        companion =
            Unit("Companion", OptionMonsterParameter::CreateFrom(
                                  Record<UserOptionMonsterModel>(R"({"OptionMonsterId": 41})"), 2,
                                  OptionMonsterStandType::Left, UnitColorType::Single, OptionMonsterOwnerType::Own));
        skill = Make<OptionMonsterSkillModule>();
        companion->AttachModule(skill);
        controller = companion->GetSceneObject()->AddComponent<OptionMonsterController>();
        controller->SetStandType(OptionMonsterStandType::Left);
        const auto data = Make<AI::AIData>();
        data->Set(companion, 41, kind.role >= 3 ? 0 : kind.aiId, nullptr, Make<Nivora::VisualScripting::Blackboard>(),
                  false);
        controller->Initialize(data);
        registry->Add(player);
        registry->Add(companion);
        unit = Make<PlayerUnit>(1, nullptr, player, companion, nullptr);
        registry->PlayerUnitSet()->AddUnit(unit);
        controller->SetOwnerPlayer(player, 1);
        unitModule = Make<UnitOptionMonsterModule>();
        player->AttachModule(unitModule);
        unitModule->Initialize(companion, nullptr);
        companion->GetSceneObject()->SetActive(false);
        RunFrames();
    }

    Handle<Character> Unit(const char* name, const Ptr<CharacterParameter>& parameter) {
        const Handle<Character> character = SceneObject::Create(name)->AddComponent<Character>();
        character->InitFields();
        character->SetParameter(Make<CharacterStatus>(1000, 100, 100, 10, ElementalType::None, 100, 10, 0, 0, 0, 0, 0,
                                                      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                                parameter, nullptr);
        const Handle<AnimationPlayer> body =
            SceneObject::Create("Body", character->Component::GetTransform())->AddComponent<AnimationPlayer>();
        const auto clips = Make<AnimationSetList>();
        for (const auto& [clip, loop] : {std::pair("idle", true), {"skill", false}}) {
            const auto set = Make<AnimationSet>(clip, Make<AnimationClip>(ClipData{.loop = loop, .length = 1}));
            set->SetId();
            clips->Add(set);
        }
        const auto sets = Make<SequenceSetList>();
        for (const auto& [action, clip] :
             {std::pair("idle_001", 0), {"op_skill_10000000", 1}, {"op_skill_10000001", 1}}) {
            const auto set = Make<SequenceSet>();
            set->SetActionName(action);
            set->AddSequence(MotionSequence::CreateRuntime(clip, clip));
            sets->AddSequence(set);
        }
        character->GetSequencePlayer()->Initialize(character);
        character->GetSequencePlayer()->SetAnimationPlayer(body, nullptr);
        character->GetSequencePlayer()->SetSequence(sets, clips, nullptr);
        character->GetSequencePlayer()->Reset();
        character->Initialize();
        character->AttachDead(Make<DummyDead>());
        return character;
    }

    bool Shown() const { return companion->GetSceneObject()->IsActiveSelf(); }
    /// Reserves and runs the frame in which the leader's summon command brings the companion out.
    Result Reserve() {
        const Result result = controller->ReserveMainSkill();
        RunFrames();
        return result;
    }

    Handle<CharacterManager> registry = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    Handle<Character> player;
    Handle<Character> companion;
    Ptr<OptionMonsterSkillModule> skill;
    Handle<OptionMonsterController> controller;
    Ptr<PlayerUnit> unit;
    Ptr<UnitOptionMonsterModule> unitModule;
};

TEST(OptionMonsterTest, AnAttackerWaitsForItsTreeAndASecondReserveFindsItsSkillLocked) {
    CompanionRig attacker;
    EXPECT_FALSE(attacker.Shown()) << "hidden until used";
    EXPECT_TRUE(attacker.unitModule->CanUseLeftOpmonSkill());
    EXPECT_FALSE(attacker.unitModule->CanUseRightOpmonSkill()) << "no companion on the right";
    EXPECT_EQ(attacker.Reserve(), Result::Reserve);
    EXPECT_TRUE(attacker.controller->IsReserveSkill());
    EXPECT_TRUE(attacker.Shown());
    EXPECT_TRUE(attacker.companion->GetSuperArmor()->IsActive());
    EXPECT_TRUE(attacker.controller->GetMainSkill()->IsLock());
    EXPECT_FALSE(attacker.unitModule->CanUseLeftOpmonSkill());
    EXPECT_EQ(attacker.Reserve(), Result::Failed) << "a second reserve finds the skill locked";
}

// One rig for each test: the character registry is a single one.

TEST(OptionMonsterTest, AHealerPlaysItsSkillAtOnceOnTheLeader) {
    CompanionRig healer({.role = 3});
    EXPECT_EQ(healer.Reserve(), Result::Immediate);
    RunFrames();
    EXPECT_EQ(healer.companion->CurrentSequenceType(), MotionKey::OptionSkill);
    EXPECT_EQ(healer.companion->GetTargeting()->TargetCharacter(), healer.player) << "it heals the leader";
}

TEST(OptionMonsterTest, AnAiKindOutsideOneToSixPlaysAtOnce) {
    ExpectError("has the AI id 70001 of no AI kind");
    CompanionRig unknown({.aiId = 70001});
    EXPECT_EQ(unknown.Reserve(), Result::Immediate);
}

TEST(OptionMonsterTest, AMissingSkillFailsEveryReserve) {
    ExpectError("has no skill 999");
    CompanionRig missing({.skillId = 999});
    EXPECT_EQ(missing.Reserve(), Result::Failed);
    EXPECT_FALSE(missing.Shown());
}

TEST(OptionMonsterTest, ItComesOutOnItsSideAheadOfTheLeaderOnTheGround) {
    CompanionRig rig;
    rig.Reserve();
    const Vector3 left = Vector3(-2, 0, 1).Normalized() * OptionMonsterController::POP_DISTANCE_FROM_PLAYER;
    EXPECT_TRUE(IsNear(rig.companion->GetPosition(), left));
}

TEST(OptionMonsterTest, WhenWallsBlockEverySpotItComesOutOnTheRouteBehindTheLeader) {
    CompanionRig walled;
    // Walls ahead, to the left and behind, each 2 m from the leader.
    for (const auto& [at, size] : {std::pair(Vector3{0, 2, 2.5f}, Vector3{10, 4, 1}),
                                   {Vector3{-2.5f, 2, 0}, Vector3{1, 4, 10}},
                                   {Vector3{0, 2, -2.5f}, Vector3{10, 4, 1}}}) {
        const Handle<SceneObject> wall = SceneObject::Create("Wall");
        wall->SetLayer(LayerDefine::Obstacles);
        wall->GetTransform()->SetPosition(at);
        wall->AddComponent<BoxCollider>()->SetSize(size);
    }
    RunFrames();
    walled.Reserve();
    EXPECT_TRUE(IsNear(walled.companion->GetPosition(), {0, 0, -6}));
}

TEST(OptionMonsterTest, EachSideWarpsAheadToItsSideAndACompanionWithoutASideBehind) {
    CompanionRig rig;
    EXPECT_TRUE(IsNear(rig.controller->GetDefaultWarpPosition(1), {-3, 0, 6}));
    EXPECT_TRUE(IsNear(rig.controller->GetPlayerRelativePosition(), {-3, 0, 6}));
    rig.controller->SetStandType(OptionMonsterStandType::Right);
    EXPECT_TRUE(IsNear(rig.controller->GetDefaultWarpPosition(0.5f), {1.5f, 0, 3}));
    rig.controller->SetStandType(OptionMonsterStandType::None);
    EXPECT_TRUE(IsNear(rig.controller->GetDefaultWarpPosition(1), {0, 0, -6}));
}

TEST(OptionMonsterTest, ACompanionThatNeverStartsItsSkillVanishesAfterFiveSecondsAndItsCoolTimeRuns) {
    CompanionRig rig;
    rig.Reserve();
    RunSeconds(4.875);
    EXPECT_TRUE(rig.Shown());
    RunSeconds(0.25);
    EXPECT_FALSE(rig.Shown());
    EXPECT_FALSE(rig.controller->IsReserveSkill());
    const Ptr<AI::AISkillInfo> main = rig.controller->GetMainSkill();
    EXPECT_FALSE(main->IsRunning);
    EXPECT_GT(main->RemainingTime, 9.5f) << "10 s of cool time from the vanish";
    RunSeconds(10);
    EXPECT_FALSE(main->IsLock());
    EXPECT_EQ(main->UseLockCount, 1);
}

/// Reserves a healer's skill of that vanish wait time and tells whether it shows at the two moments after.
void ExpectShownThenGone(float vanishWaitTime, double shownAt, double goneBy) {
    CompanionRig rig({.role = 3, .vanishWaitTime = vanishWaitTime});
    rig.Reserve();
    RunSeconds(shownAt);
    EXPECT_TRUE(rig.Shown());
    RunSeconds(goneBy - shownAt);
    EXPECT_FALSE(rig.Shown());
}

TEST(OptionMonsterTest, ASkillWithAWaitTimeVanishesThatLongAfterItStarted) {
    ExpectShownThenGone(3, 2.75, 3.25);
}

TEST(OptionMonsterTest, ASkillWithoutAWaitTimeVanishesWhenItsMotionEnds) {
    ExpectShownThenGone(0, 0.5, 1.5);
}

TEST(OptionMonsterTest, ANoVanishAttackHoldsTheVanishUntilItIsOver) {
    CompanionRig held({.role = 3, .vanishWaitTime = 0.5f});
    held.Reserve();
    RunSeconds(0.25);
    held.companion->PlayAttackAction(MotionKey::Attack, NO_VANISH_ATTACK_ID, 0, nullptr);
    RunSeconds(0.5);
    EXPECT_TRUE(held.Shown()) << "its wait time is over, but the attack goes on";
    ASSERT_TRUE(RunUntil([&] { return !held.Shown(); }, 2));
}

TEST(OptionMonsterTest, ShownFromOutsideWithoutASummonItHidesAgainAndADeadPlayerCannotCallIt) {
    CompanionRig rig;
    rig.companion->GetSceneObject()->SetActive(true);
    RunFrames();
    EXPECT_FALSE(rig.Shown());
    rig.player->Kill();
    EXPECT_FALSE(rig.unitModule->CanUseLeftOpmonSkill());
}

} // namespace
} // namespace Velk
