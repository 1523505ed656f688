/*
 * Checks how taps and flicks become skills and how the hits of an attack are counted. The selector
 * keeps a list of tap skills, groups of flick skills and a count for each command that picks the
 * next one; the character's current sequence type decides whether a tap goes on with the combo or
 * starts it again. The selector tests go through a rig that reduces a command to its skill id and
 * keeps the reason for a failure. The combo handler opens a record with an attack's first
 * collider, closes it with the last and takes closed records up again.
 */
#include "actors/control/ActionSelector.h"

#include "actors/character/Character.h"
#include "actors/control/ComboHandler.h"
#include "actors/control/PlayerActionCommand.h"
#include "data/skills/PlayerSkillRecords.h"
#include "support/engine/Frames.h"
#include "support/engine/Memory.h"

namespace Velk {
namespace {

// The cost defaults to 0, which the rig's bare character can pay. It is given no status, so the
// cost of 5 used below is enough to make a skill short of SP.
Ptr<PlayerSkillModel> Skill(int32_t id, ComboCommandType type, int32_t sp = 0) {
    const auto skill = Make<PlayerSkillModel>();
    skill->PlayerSkillId = id;
    skill->CommandType = type;
    const auto status = Make<PlayerSkillStatusModel>();
    status->PlayerSkillId = id;
    status->ConsumedSp = sp;
    skill->Statuses.push_back(status);
    return skill;
}

// The vector's range constructor turns each pointer into one to the interface, in the order given,
// and for taps that order is the combo.
std::vector<Ptr<ISkillModel>> Skills(std::initializer_list<Ptr<PlayerSkillModel>> skills) {
    return {skills.begin(), skills.end()};
}

// Gives 0 when there is no command, so the skills in these tests need ids other than 0.
int32_t IdOf(const Ptr<PlayerActionCommand>& command) {
    return command ? static_cast<int32_t>(command->skillSlot->SkillModelId()) : 0;
}

TEST(PlayerTouchInfoTest, FlickDirectionsSplitAlongTheDiagonals) {
    struct Case {
        Vector2 direction;
        ComboCommandType type;
    };
    // The four plain directions come first, then the exact diagonals, where both axes tie. With y
    // up the tie goes to the side, so (1, 1) is right; with y down it goes to back, so (1, -1) is
    // back.
    for (const auto& [direction, type] : std::initializer_list<Case>{
             {{0, 1}, ComboCommandType::FlickForward},
             {{0, -1}, ComboCommandType::FlickBack},
             {{-1, 0}, ComboCommandType::FlickLeft},
             {{1, 0}, ComboCommandType::FlickRight},
             {{1, 1}, ComboCommandType::FlickRight},
             {{-1, -1}, ComboCommandType::FlickBack},
             {{-1, 1}, ComboCommandType::FlickLeft},
             {{1, -1}, ComboCommandType::FlickBack},
         })
        EXPECT_EQ(PlayerTouchInfo::FlickDirectionOf(direction), type) << direction.x << ", " << direction.y;
}

struct SelectorRig {
    // Three free taps form the combo, two free forward flicks form a group that can cycle, and the
    // left flick costs SP. There is no right flick on purpose, as one test needs an empty group.
    SelectorRig() {
        character = SceneObject::Create("Player")->AddComponent<Character>();
        selector.Initialize(
            Skills({Skill(1, ComboCommandType::Tap), Skill(2, ComboCommandType::Tap), Skill(3, ComboCommandType::Tap)}),
            Skills({Skill(11, ComboCommandType::FlickForward), Skill(12, ComboCommandType::FlickForward),
                    Skill(21, ComboCommandType::FlickLeft, 5)}),
            character);
    }
    int32_t Next(ComboCommandType type) {
        // Starts from None on each call, so lastFailure never carries over the reason of an
        // earlier command.
        PlayerControllerEvent failed = PlayerControllerEvent::None;
        const auto command = selector.Command(type, failed, true, nullptr);
        lastFailure = failed;
        return IdOf(command);
    }
    Handle<Character> character;
    ActionSelector selector;
    PlayerControllerEvent lastFailure = PlayerControllerEvent::None;
};

TEST(ActionSelectorTest, TheTapComboWalksWhileTheAttackPlaysAndEndsAfterItsLastSkill) {
    SelectorRig rig;
    EXPECT_EQ(rig.Next(ComboCommandType::Tap), 1);
    // The test sets the sequence type by hand, since no motion is playing. The first tap was made
    // outside an attack and still counts as step one.
    rig.character->SetCurrentSequenceType(MotionKey::Attack);
    EXPECT_EQ(rig.Next(ComboCommandType::Tap), 2);
    EXPECT_EQ(rig.Next(ComboCommandType::Tap), 3);
    EXPECT_EQ(rig.Next(ComboCommandType::Tap), 0) << "the combo has ended while the attack still plays";
    // No skill and no failure together mean that the combo is over, which sets this apart from a
    // skill that could not be paid.
    EXPECT_EQ(rig.lastFailure, PlayerControllerEvent::None);
    rig.character->SetCurrentSequenceType(MotionKey::Idle);
    EXPECT_EQ(rig.Next(ComboCommandType::Tap), 1) << "out of the attack the combo starts again";
}

TEST(ActionSelectorTest, FlicksCycleTheirGroupAndATapAfterThemRestartsTheCombo) {
    SelectorRig rig;
    rig.character->SetCurrentSequenceType(MotionKey::Attack);
    EXPECT_EQ(rig.Next(ComboCommandType::Tap), 1);
    EXPECT_EQ(rig.Next(ComboCommandType::Tap), 2);
    EXPECT_EQ(rig.Next(ComboCommandType::FlickForward), 11);
    EXPECT_EQ(rig.Next(ComboCommandType::FlickForward), 12);
    EXPECT_EQ(rig.Next(ComboCommandType::FlickForward), 11) << "a flick group cycles";
    // Two taps had been made, so a combo that merely paused would go on with 3; the flicks in
    // between send it back to 1.
    EXPECT_EQ(rig.Next(ComboCommandType::Tap), 1);
    // The count is the number of uses, not the place in the group: with two skills the third use
    // wraps round to 11, yet the count stands at 3.
    EXPECT_EQ(rig.selector.GetActionCount(ComboCommandType::FlickForward), 3);
    rig.selector.ResetActionCount();
    EXPECT_EQ(rig.selector.GetActionCount(ComboCommandType::FlickForward), 0);
}

TEST(ActionSelectorTest, ASkillShortOfSpFailsButTheCountAdvancesNot) {
    SelectorRig rig;
    EXPECT_EQ(rig.Next(ComboCommandType::FlickLeft), 0);
    EXPECT_EQ(rig.lastFailure, PlayerControllerEvent::ShortOfSp);
    // A flick that cannot be paid leaves its count alone, so the same skill is tried next time. A
    // tap behaves differently, as the next test but one shows.
    EXPECT_EQ(rig.selector.GetActionCount(ComboCommandType::FlickLeft), 0);
    EXPECT_EQ(rig.Next(ComboCommandType::FlickRight), 0);
    EXPECT_EQ(rig.lastFailure, PlayerControllerEvent::None) << "an empty group on a unit on foot says nothing";
    EXPECT_FALSE(rig.selector.HasAction(ComboCommandType::FlickRight));
    EXPECT_TRUE(rig.selector.CanUseAttackCommand(ComboCommandType::Tap));
    EXPECT_FALSE(rig.selector.CanUseAttackCommand(ComboCommandType::FlickLeft));
}

TEST(ActionSelectorTest, ATapThatCannotBePaidStillMovesTheComboOnToItsNextStep) {
    SelectorRig rig;
    // Initializing again replaces the rig's skills: only the middle tap costs SP, and there are no
    // flicks.
    rig.selector.Initialize(
        Skills({Skill(1, ComboCommandType::Tap), Skill(2, ComboCommandType::Tap, 5), Skill(3, ComboCommandType::Tap)}),
        {}, rig.character);
    rig.character->SetCurrentSequenceType(MotionKey::Attack);
    EXPECT_EQ(rig.Next(ComboCommandType::Tap), 1);
    EXPECT_EQ(rig.Next(ComboCommandType::Tap), 0);
    EXPECT_EQ(rig.lastFailure, PlayerControllerEvent::ShortOfSp);
    EXPECT_EQ(rig.Next(ComboCommandType::Tap), 3) << "the unpaid second step is passed over, not tried again";
    EXPECT_EQ(rig.lastFailure, PlayerControllerEvent::None);
}

TEST(ActionSelectorTest, AChangedTapSetWaitsForTheNextComboStart) {
    SelectorRig rig;
    rig.character->SetCurrentSequenceType(MotionKey::Attack);
    EXPECT_EQ(rig.Next(ComboCommandType::Tap), 1);
    // Idle is the point where the waiting set is taken up: the tap made while attacking still
    // gives 2, and the first one after it gives 7.
    rig.selector.ChangeTapSkill(Skills({Skill(7, ComboCommandType::Tap)}), false);
    EXPECT_EQ(rig.Next(ComboCommandType::Tap), 2) << "the running combo keeps its set";
    rig.character->SetCurrentSequenceType(MotionKey::Idle);
    EXPECT_EQ(rig.Next(ComboCommandType::Tap), 7);
    rig.selector.ResetTapSkill(true);
    EXPECT_EQ(rig.Next(ComboCommandType::Tap), 1);
}

TEST(ComboHandlerTest, CountersComeFromAPoolThatKeepsTheirHitCount) {
    const Handle<Character> character = SceneObject::Create("Player")->AddComponent<Character>();
    const auto combo = Make<ComboHandler>();
    character->AttachModule(combo);
    // -1 means that no record is open for the attack, while 0 means an open one without hits, as
    // attack 2 has at the end.
    EXPECT_EQ(combo->GetHitCount(1), -1);
    combo->AddColliderCount(1);
    combo->AddColliderCount(1);
    combo->AddHitCount(1);
    combo->AddHitCount(1);
    EXPECT_EQ(combo->GetHitCount(1), 2);
    combo->SubColliderCount(1);
    EXPECT_EQ(combo->GetHitCount(1), 2) << "one collider still lives";
    combo->SubColliderCount(1);
    EXPECT_EQ(combo->GetHitCount(1), -1);
    // Attack 1 opens again after both of its colliders were taken off, and its count goes on from
    // 2 instead of starting at 0.
    combo->AddColliderCount(1);
    EXPECT_EQ(combo->GetHitCount(1), 2) << "the record taken again for the same attack keeps its hits";
    combo->AddColliderCount(2);
    EXPECT_EQ(combo->GetHitCount(2), 0);
}

// Every attack of a fight counts its colliders as they come and go.
TEST(ComboHandlerTest, CountingAnAttacksCollidersAllocatesNothingOnceAnAttackHasBeenSeen) {
    if (!Testing::CountsAllocations())
        GTEST_SKIP() << "allocations are counted under the address sanitizer";
    const Handle<Character> character = SceneObject::Create("Player")->AddComponent<Character>();
    const auto combo = Make<ComboHandler>();
    character->AttachModule(combo);
    // Two attacks are open at the same time here because the loop below never has more than two
    // open, so the records it needs already exist.
    combo->AddColliderCount(1);
    combo->AddColliderCount(2);
    combo->SubColliderCount(1);
    combo->SubColliderCount(2);
    const std::size_t before = Testing::AllocationCount();
    // Each round overlaps an attack with the next, so ids 4 to 59 are opened and closed twice,
    // first as the later one and then as the earlier.
    for (int attack = 3; attack < 60; ++attack) {
        combo->AddColliderCount(attack);
        combo->AddColliderCount(attack + 1);
        combo->AddHitCount(attack);
        combo->SubColliderCount(attack);
        combo->SubColliderCount(attack + 1);
    }
    EXPECT_EQ(Testing::AllocationCount(), before);
    // Attack 59 was closed in the last two rounds, so no open record may be left for it.
    EXPECT_EQ(combo->GetHitCount(59), -1);
}

} // namespace
} // namespace Velk
