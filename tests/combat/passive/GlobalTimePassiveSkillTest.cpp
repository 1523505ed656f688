/*
 * Follows a passive skill that a quest start switches on and whose duration is counted by the
 * in-game clock instead of the character's own frame tick. Stored records link the skill to a
 * weapon and the weapon to a unit; invoking OnStartQuest enables it, and running frames lets the
 * in-game manager count it down. The tests watch the skill's state, its remaining time and the
 * number of value refreshes, also across a pause and after the player is destroyed.
 */
#include "actors/character/Character.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitAbility.h"
#include "actors/players/PlayerParameter.h"
#include "app/shell/GameManager.h"
#include "combat/passive/PassiveSkill.h"
#include "combat/passive/PassiveSkillModule.h"
#include "combat/status/CharacterStatus.h"
#include "data/equipment/WeaponRecords.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/quests/QuestManager.h"
#include "support/engine/Frames.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// A unit whose weapon has a passive skill that raises attack by 10 for 2 seconds from the start of the quest, in
/// play with an in-game manager and a quest manager.
struct QuestStartSkill : testing::Test {
    QuestStartSkill() {
        // The ids have to agree all the way: skill 7 is listed by weapon 3, which user weapon w1
        // refers to, which the slot of unit u1 carries. The unit's additional data below must also
        // name 7 as available.
        Store<PassiveSkillModel>(R"({"PassiveSkillId": 7, "Details": [{"Type": 1, "TargetType": 1, "Values": [10]},
            {"Type": 1001, "TargetType": 1, "Values": [2]}], "Triggers": [{"Type": 1020, "Values": []}]})");
        Store<WeaponModel>(R"({"WeaponId": 3, "PassiveSkillIds": [7]})");
        Store<UserWeaponModel>(R"({"UserWeaponId": "w1", "WeaponId": 3})");
        const auto slot = Record<UserPartyUnitModel>(R"({"UserPartyUnitId": "u1", "UserWeaponId": "w1"})");
        const Handle<SceneObject> play = SceneObject::Create("Play");
        play->AddComponent<GameManager>();
        inGame = play->AddComponent<InGameManager>();
        quest = play->AddComponent<QuestManager>();

        player = SceneObject::Create("Player")->AddComponent<Character>();
        player->InitFields();
        player->SetParameter(Make<CharacterStatus>(1000, 100, 120, 10, ElementalType::None, 80, 10, 0, 0, 0, 0, 0, 0, 0,
                                                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                             Make<PlayerParameter>(), nullptr);
        // Summed without the unit's own values: the refreshes are what is looked at here.
        module = Make<PassiveSkillModule>(nullptr);
        player->AttachModule(module);
        // Connected before the unit gets its skills, so the count may already be above zero when a
        // test begins; compare it with an earlier reading, not with a fixed number.
        module->Status()->OnChangedValue().Add([this] { ++refreshes; });
        unit = Make<PlayerUnit>(1, slot, player, nullptr, nullptr);
        unit->SetPassiveSkills({Record<UnitAdditionalDataModel>(
            R"({"UserPartyUnitId": "u1", "UserWeaponAdditionalData": {"UserWeaponId": "w1",
                "AvaiablePassiveSkillIds": [7]}})")});
    }

    // Presumes that the unit holds a skill, and goes through unit, so it must not be called once
    // unit is released.
    const PassiveSkill& Skill() const { return *unit->PassiveSkill()->PassiveSkillList().at(0); }

    Handle<InGameManager> inGame;
    Handle<QuestManager> quest;
    Handle<Character> player;
    Ptr<PassiveSkillModule> module;
    Ptr<PlayerUnit> unit;
    int refreshes = 0;
};

TEST_F(QuestStartSkill, RunsItsDurationOnTheInGameClockOnceAndRefreshesTheUnitWhenItEnds) {
    ASSERT_EQ(unit->PassiveSkill()->PassiveSkillList().size(), 1U);
    EXPECT_TRUE(Skill().IsGlobalTime);
    EXPECT_FALSE(Skill().IsEnable);

    quest->OnStartQuest.Invoke(Record<QuestStageModel>(R"({"QuestType": 3})"));
    EXPECT_TRUE(Skill().IsEnable);
    // Taken after the start, so that a refresh caused by switching on is not mistaken for the one
    // at the end.
    const int refreshed = refreshes;

    // Counted by the in-game tick alone: the character's own frame tick leaves it to that clock.
    RunSeconds(1.5);
    EXPECT_TRUE(Skill().IsEnable);
    EXPECT_NEAR(Skill().Duration(), 0.5f, 0.05f);
    EXPECT_EQ(refreshes, refreshed);
    // 1.5 + 0.6 = 2.1 seconds, just past the duration of 2.
    RunSeconds(0.6);
    EXPECT_FALSE(Skill().IsEnable);
    EXPECT_EQ(refreshes, refreshed + 1) << "one refresh as it ran out";
    quest->OnStartQuest.Invoke(Record<QuestStageModel>(R"({"QuestType": 3})"));
    EXPECT_FALSE(Skill().IsEnable) << "a quest start switches it on once";
}

TEST_F(QuestStartSkill, StopsWhileTheGameIsPausedAndLeavesTheTickWithThePlayer) {
    quest->OnStartQuest.Invoke(Record<QuestStageModel>(R"({"QuestType": 3})"));
    GameManager::I()->Pause();
    // Longer than the whole duration of 2 seconds, so the skill would have run out if the clock
    // had moved.
    RunSeconds(3);
    EXPECT_TRUE(Skill().IsEnable) << "the in-game clock stands still in a pause";
    GameManager::I()->Resume();

    Destroy(player->GetSceneObject());
    // Lets the destruction take effect before the remaining time is read; a last tick in this
    // frame would otherwise spoil the comparison.
    RunFrames(1);
    const float left = Skill().Duration();
    RunSeconds(3);
    EXPECT_FLOAT_EQ(Skill().Duration(), left) << "no longer ticked once its player is gone";
    // Releases the unit while the in-game manager lives on; the frame after it must simply
    // complete without the unit.
    unit = nullptr;
    RunFrames(1);
}

} // namespace
} // namespace Velk
