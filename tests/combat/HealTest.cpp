/*
 * Checks how HP and SP are restored on live characters: by queued commands, by a group command run
 * directly, by modules that work over time, by an enchant effect and by a landed skill hit. The
 * fixture fixes the clock at 60 steps a second, so a count of frames stands for a length of time.
 * Tests build characters through one helper, trigger a recovery, run frames where the effect needs
 * them, and read the result from the character's status. The helper also records what it built,
 * which the destructor uses to clear the scene.
 */
#include "combat/status/Heal.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/players/PlayerParameter.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/HitProcessInfo.h"
#include "combat/damage/Dead.h"
#include "combat/enchant/BuffStatus.h"
#include "combat/enchant/EnchantEffectParameter.h"
#include "combat/status/CharacterStatus.h"
#include "data/battle/AttackRecords.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/registry/Database.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/core/Clock.h"
#include "support/engine/Frames.h"
#include "support/game/RegisteredCharacters.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

constexpr float STEP = 1.0f / 60;

// GoogleTest constructs a new fixture for each test, so the list of characters starts empty and
// the fixed step is set again before each body runs.
struct HealTest : testing::Test {
    HealTest() { Clock::SetFixedDeltaTime(STEP); }
    ~HealTest() override {
        // Destroys what the test built, then runs one more frame, so the destruction has a frame
        // to go through before the next test starts.
        for (const Handle<Character>& character : made)
            Destroy(character->GetSceneObject());
        Testing::RunFrames(1);
    }

    // Builds a character in the order its parts depend on: fields first, then the status, then the
    // starting HP, which is written to that status and so can't be set before SetParameter.
    // Without a parameter the character is an enemy whose record carries the same maximum HP. Pass
    // a PlayerParameter to get a player instead.
    Handle<Character> Make(int hpMax, int hp, int sp = 100, Ptr<CharacterParameter> parameter = nullptr) {
        const auto unit = Testing::Record<EnemyUnitModel>(R"({"EnemyId":1,"Hp":)" + std::to_string(hpMax) + "}");
        if (!parameter)
            parameter = EnemyParameter::CreateFrom(unit);
        const auto object = SceneObject::Create("Character");
        const auto character = object->AddComponent<Character>();
        character->InitFields();
        character->SetParameter(Velk::Make<CharacterStatus>(hpMax, sp, 10, 10, ElementalType::None, 10, 10, 0, 0, 0, 0,
                                                            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                                parameter, nullptr);
        character->AttachDead(Velk::Make<Dead>());
        character->Status()->SetHp(hp);
        made.push_back(character);
        return character;
    }

    // A heal of a fixed amount with its visual effect turned off, so these tests need no effect
    // assets.
    static Ptr<HealInfo> Info(int hp) {
        auto info = Velk::Make<HealInfo>();
        info->RecoverHp = hp;
        info->PlayHealEffect = false;
        return info;
    }

    std::vector<Handle<Character>> made;
};

TEST_F(HealTest, AHealStopsAtTheMaximumAndNeverRaisesTheDead) {
    const auto character = Make(1000, 950);
    int recovered = 0;
    character->GetHeal()->onRecover.Add([&](const HealInfo&, Handle<Character>) { ++recovered; });
    // The command is queued, not run on the spot, so a frame has to pass before HP is read.
    character->EnqueueCommand(Velk::Make<HealCommand>(Info(30)));
    Testing::RunFrames(1);
    EXPECT_EQ(character->Status()->Hp(), 980);
    // 980 + 300 would be 1280, so HP stops at 1000. The listener is still called for a heal that
    // is partly cut off, which brings the count to 2.
    character->EnqueueCommand(Velk::Make<HealCommand>(Info(300)));
    Testing::RunFrames(1);
    EXPECT_EQ(character->Status()->Hp(), 1000);
    EXPECT_EQ(recovered, 2);

    // Killing leaves HP at 0. The heal then goes straight to the heal component, past the command
    // queue, so the refusal is shown to come from OnHeal itself: HP stays 0 and no recovery is
    // reported.
    character->Kill();
    character->GetHeal()->OnHeal(*Info(500));
    EXPECT_EQ(character->Status()->Hp(), 0);
    EXPECT_EQ(recovered, 2);
}

TEST_F(HealTest, AGroupHealTakesItsPercentageOfEachTargetsMaximum) {
    const auto big = Make(1000, 100);
    const auto small = Make(500, 100);
    struct Case {
        bool percentage;
        int big, small;
    };
    // The cases build on each other. Ten percent first gives 100 of 1000 and 50 of 500, for 200
    // and 150; ten points then give 210 and 160. Swapping the cases would change the expected
    // numbers.
    for (const Case c : {Case{true, 200, 150}, Case{false, 210, 160}}) {
        SCOPED_TRACE(c.percentage ? "percentage" : "points");
        // The empty handle at the end of the targets must be passed over without disturbing the
        // other two. Execute is called directly, so no frame is needed before the checks.
        GroupHealCommand(Info(10), {big, small, Handle<Character>()}, c.percentage).Execute();
        EXPECT_EQ(big->Status()->Hp(), c.big);
        EXPECT_EQ(small->Status()->Hp(), c.small);
    }
}

TEST_F(HealTest, RegenerationHealsItsShareOfTheMaximumEachSecondOnlyWhileActive) {
    struct Case {
        int hpMax;
        int healedInTwoSeconds; // 2.5% a second
    };
    // The smaller enemy heals less than a point a frame; it must heal at the rate all the same.
    for (const Case c : {Case{1000, 50}, Case{20000, 1000}}) {
        SCOPED_TRACE(c.hpMax);
        // Starting at half leaves room for the whole two seconds of healing, so the maximum never
        // cuts the result short.
        const auto character = Make(c.hpMax, c.hpMax / 2);
        const auto regeneration = Velk::Make<RegeneHealModule>();
        character->AttachModule(regeneration);
        Testing::RunFrames(60);
        EXPECT_EQ(character->Status()->Hp(), c.hpMax / 2) << "inactive until the walk home";
        regeneration->SetActive(true);
        Testing::RunFrames(120);
        // The tolerance uses integer division: 50 / 50 + 1 allows 2 points either way for the
        // smaller enemy, and 1000 / 50 + 1 allows 21 for the larger.
        EXPECT_NEAR(character->Status()->Hp(), c.hpMax / 2 + c.healedInTwoSeconds, c.healedInTwoSeconds / 50 + 1);
        regeneration->SetActive(false);
        // HP is read after the module is switched off but before more frames run, because a heal
        // may still be waiting. The bound below is one frame's share plus a point: about 1.4 for
        // 1000 HP and 9.3 for 20000.
        const int stopped = character->Status()->Hp();
        Testing::RunFrames(30);
        // At most the heal queued in the last active frame.
        EXPECT_LE(character->Status()->Hp() - stopped, c.hpMax * 0.025 / 60 + 1);
    }
}

TEST_F(HealTest, TheHealingEffectHealsOnceASecondAndGivesWhatIsLeftWhenItEndsEarly) {
    struct Case {
        const char* name;
        float runFor;
        bool diesFirst;
        int hp;
    };
    // 10 HP a heal over 3 seconds: one heal at the first second, the other two at once on removal, none for the dead.
    for (const Case c : {Case{"removed at 1.5 s", 1.5f, false, 530}, Case{"runs out", 3.5f, false, 530},
                         Case{"owner died", 1.5f, true, 0}}) {
        SCOPED_TRACE(c.name);
        const auto character = Make(1000, 500);
        auto param = Velk::Make<EnchantEffectParameter>();
        param->RawValue = 10;
        param->DurationTime = 3;
        const auto effect = Velk::Make<HPRegeneration>();
        effect->Attach(Velk::Make<BuffStatus>(character, nullptr), param);
        bool ended = false;
        effect->OnEnd.Add([&](const Ptr<EnchantEffectModule>&) { ended = true; });
        std::vector<int> hpAtSeconds;
        // The test steps the effect by hand and runs a frame after each step, before HP is
        // sampled. 1.5 s is 90 steps and 3.5 s is 210, though the loop also stops as soon as the
        // effect reports its end.
        for (int frame = 1; frame <= std::lround(c.runFor / STEP) && !ended; ++frame) {
            effect->Update(STEP);
            Testing::RunFrames(1);
            if (frame == 30)
                hpAtSeconds.push_back(character->Status()->Hp());
            // Frame 30 is half a second in, before any heal. Frame 61 is just past the first
            // second, which leaves a step of slack for float rounding in the summed time.
            if (frame == 61)
                hpAtSeconds.push_back(character->Status()->Hp());
        }
        EXPECT_EQ(hpAtSeconds, (std::vector<int>{500, 510}));
        if (c.diesFirst)
            character->Kill();
        // Removed at 1.5 s, the effect has healed once, so the two heals still due lift 510 to
        // 530. After running out it has already given all three, and this call must add nothing
        // more.
        effect->Detach();
        Testing::RunFrames(1);
        EXPECT_EQ(character->Status()->Hp(), c.hp);
    }
}

// A model may name a point that stands in for its character as a target, elsewhere. An area heal reaches the allies
// in range of where the healer stands, by where they stand.
TEST_F(HealTest, AnAreaHealReachesByWhereTheHealerAndItsAlliesStandNotByTheirStandIns) {
    const Handle<CharacterManager> registry = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    const auto healer = Make(1000, 500);
    const auto ally = Make(1000, 500);
    const auto far = Make(1000, 500);
    // With a range of 5 and the healer at the origin, the ally at 3 is inside and the other at 6
    // is outside.
    ally->RootTransform()->SetPosition({3, 0, 0});
    far->RootTransform()->SetPosition({-6, 0, 0});
    for (const Handle<Character>& each : {healer, ally, far})
        registry->Add(each);
    Testing::StandIn(*healer, {20, 0, 0});
    Testing::StandIn(*ally, {-20, 0, 0});
    Testing::StandIn(*far, {1, 0, 0});
    const auto heal = Velk::Make<PeriodicHeal>();
    healer->AttachModule(heal);
    heal->Apply(*Testing::Record<AdditionalEffectModel>(R"({"Value": 10, "Duration": 3, "Range": 5})"));
    Testing::RunFrames(1);
    // The healer counts as a target of its own heal, and the value is taken as points: 500 becomes
    // 510.
    EXPECT_EQ(healer->Status()->Hp(), 510);
    EXPECT_EQ(ally->Status()->Hp(), 510) << "3 from the healer";
    EXPECT_EQ(far->Status()->Hp(), 500) << "6 from the healer";
}

TEST_F(HealTest, AddingSpStaysBetweenNoneAndTheMaximum) {
    const auto character = Make(1000, 1000, 100);
    character->Status()->SetSp(50);
    // Each step starts from the SP the last one left: 50 + 30 is 80, then 180 is held to 100, then
    // 40, and then -60 is held to 0.
    for (const auto [add, sp] : std::vector<std::pair<int, int>>{{30, 80}, {100, 100}, {-60, 40}, {-100, 0}}) {
        character->EnqueueCommand(Velk::Make<AddSpCommand>(add));
        Testing::RunFrames(1);
        EXPECT_EQ(character->Status()->Sp(), sp) << add;
    }
}

TEST_F(HealTest, ASkillHitGivesItsSpMoreOnAThreatByTheMountType) {
    // This replaces the enemy data in the shared database, so the test has to put an empty set
    // back when it finishes.
    Database::I().UpdateEnemyActionDataSet(Testing::Record<EnemyDataSetModel>(
        R"({"Enemies":[{"EnemyId":902,"Impression":1},{"EnemyId":903,"Impression":11}]})"));
    const auto enemyOf = [&](int id) {
        return Make(1000, 1000, 0,
                    EnemyParameter::CreateFrom(
                        Testing::Record<EnemyUnitModel>(R"({"EnemyId":)" + std::to_string(id) + R"(,"Hp":1000})")));
    };
    // The two enemies differ only in their id, and through it in the Impression value stored
    // above; 903 is the one treated as a threat.
    const Handle<Character> normal = enemyOf(902), threat = enemyOf(903);
    auto strike = Velk::Make<PlayerParameter>();
    strike->MountType = MountType::Strike;
    const auto player = Make(1000, 1000, 100, strike);
    player->AttachModule(Velk::Make<SpRecoverModule>());

    struct Case {
        const char* name;
        int command; // 1 tap, 2 flick
        int recoveredSp;
        bool onThreat;
        int gain;
    };
    // On a threat the Strike player's gain is half as much again: 12 becomes 18. A skill that
    // recovers nothing still gives 0, so the bonus scales the skill's own amount and isn't a flat
    // extra.
    for (const Case c : {Case{"flick", 2, 12, false, 12}, Case{"flick on a threat", 2, 12, true, 18},
                         Case{"tap", 1, 12, false, 12}, Case{"no SP in the skill", 2, 0, true, 0}}) {
        SCOPED_TRACE(c.name);
        const auto skill = Testing::Record<PlayerSkillModel>(
            R"({"PlayerSkillId":1,"CommandType":)" + std::to_string(c.command) +
            R"(,"Statuses":[{"PlayerSkillId":1,"Rank":1,"RecoveredSp":)" + std::to_string(c.recoveredSp) + "}]}");
        auto attack = Velk::Make<AttackData>(AttackData::DefaultAttackActionModel(), DamageReactionType::Damage, 0.0f,
                                             0, HitType::None, nullptr, nullptr, nullptr, AttackType::PhysicalAttack);
        attack->SetSkill(skill);
        const auto hit = Velk::Make<HitProcessInfo>(Velk::Make<AttackInfo>(attack));
        hit->fromCharacter = player;
        hit->toCharacter = c.onThreat ? threat : normal;
        // Resetting SP keeps the cases independent, and 20 + 18 is well under the maximum of 100,
        // so no gain is cut off.
        player->Status()->SetSp(20);
        // Raising the hit event directly stands for a landed attack without any collision. SP is
        // read straight after, so the module must respond within the call.
        player->onHitAttack.Invoke(*hit);
        EXPECT_EQ(player->Status()->Sp(), 20 + c.gain);
    }
    Database::I().UpdateEnemyActionDataSet(Testing::Record<EnemyDataSetModel>());
}

} // namespace
} // namespace Velk
