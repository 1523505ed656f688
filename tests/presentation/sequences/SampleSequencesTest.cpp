#include "actors/assembly/CharacterBuilder.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterCommands.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/players/PlayerParameter.h"
#include "combat/status/CharacterStatus.h"
#include "engine/core/Clock.h"
#include "presentation/sequences/SequencePlayer.h"
#include "support/engine/Frames.h"
#include "support/game/Assets.h"
#include "support/game/Records.h"

namespace Velk {
namespace {

using namespace Testing;
using testing::ElementsAre;

/// The sample mounted unit and the actions of its sequence list.
class SampleSequencesTest : public testing::Test {
protected:
    void SetUp() override {
        Clock::UseVirtualTime(1.0 / 30);
        // The tap combo of the mount type names the attacks whose bundles the unit loads.
        StoreTapCombo(static_cast<int32_t>(MountType::Strike), {1, 2, 3});
        PlayerBuildParam param(1, 1, 1, MountType::Strike, 0, CharacterBodyShape::Middle, MonsterCategory::Normal,
                               nullptr);
        param.PlayerParameter = Make<PlayerParameter>();
        const auto loading = CharacterBuilder::Player(param)->Build(assets);
        ASSERT_TRUE(RunUntil([&] { return loading->Completed(); }));
        unit = loading->GetValue();
        ASSERT_TRUE(unit);
        unit->SetParameter(CharacterStatus::CreateDummy(ElementalType::None), param.PlayerParameter, nullptr);
        unit->Physics()->enableGravity = false;
        unit->GetSceneObject()->SetActive(true);
        RunFrames(2);
        unit->GetSequencePlayer()->onPlay.Add(unit, [this](MotionKey key) { played.push_back(EnumName(key)); });
    }

    Handle<ResourceManager> assets = StartAssets();
    Handle<Character> unit;
    std::vector<std::string> played;
};

TEST_F(SampleSequencesTest, AComboChainsItsThreeAttacksThroughTheirWindows) {
    std::vector<int> chained;
    for (int hit = 1; hit <= 3; ++hit) {
        ASSERT_TRUE(unit->PlayAnimation(MotionKey::Attack, hit, 0, false, 0, nullptr, nullptr));
        ASSERT_TRUE(RunUntil([&] { return unit->canTransitionToNextAttack; }, 2) || hit == 3);
        if (unit->canTransitionToNextAttack)
            chained.push_back(hit);
    }
    EXPECT_THAT(chained, ElementsAre(1, 2)) << "the last hit opens no window";
    ASSERT_TRUE(RunUntil([&] { return unit->CurrentSequenceType() == MotionKey::Idle; }, 3));
    EXPECT_FALSE(unit->canTransitionToNextAttack);
    EXPECT_FALSE(unit->canPrecedeAttackInput);
    EXPECT_FALSE(unit->canTransitionToMove);
}

TEST_F(SampleSequencesTest, ADodgeFallsOnIntoTheFallLoop) {
    ASSERT_TRUE(unit->PlayAnimation(MotionKey::Dodge, 0, 0, false, 0, nullptr, nullptr));
    ASSERT_TRUE(RunUntil([&] { return unit->CurrentSequenceType() == MotionKey::Fall; }, 3))
        << testing::PrintToString(played);
    EXPECT_EQ(unit->GetSequencePlayer()->GetCurrentIndex(), 1) << "the fall goes on from its loop";
    EXPECT_THAT(played, ElementsAre("Dodge", "Fall"));
}

} // namespace
} // namespace Velk
