/*
 * Checks how an enchant area freezes the timers of effects on a character inside it. Entering and
 * leaving are driven by calling BeginInteraction and EndInteraction directly, and the effects'
 * elapsed time is read while frames run. Effects gained inside stand still until the character
 * leaves or the area is destroyed, while one brought in from outside keeps its pace.
 */
#include "actors/character/Character.h"
#include "actors/players/PlayerParameter.h"
#include "combat/enchant/BuffStatus.h"
#include "combat/enchant/EnchantAreaGimmickObject.h"
#include "combat/enchant/EnchantEffectParameter.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/status/CharacterStatus.h"
#include "support/engine/Frames.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// A player with a fear of 10 s, and an area whose map is not ready, so that it grants nothing of its own.
struct EnchantArea : testing::Test {
    EnchantArea() {
        player = SceneObject::Create("Player")->AddComponent<Character>();
        player->InitFields();
        player->SetParameter(Make<CharacterStatus>(100, 100, 100, 10, ElementalType::None, 100, 10, 0, 0, 0, 0, 0, 0, 0,
                                                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                             Make<PlayerParameter>(), nullptr);
        area = SceneObject::Create("Area")->AddComponent<EnchantAreaGimmickObject>();
        fear = Start(AdditionalEffectType::Fear, 10);
        RunFrames(1);
    }

    Ptr<EnchantEffectModule> Start(AdditionalEffectType type, float seconds) const {
        const Ptr<EnchantStatus> enchant = player->GetEnchantStatus();
        // The meter is filled to its trigger value first, as the build-up would stand when such a
        // state sets in. The type must have a meter, since the pointer is used directly.
        AbnormalAccumulatedValue& meter = *enchant->AbnormalStatus()->GetAccumulatedValue(type);
        meter.AddAccumulated(meter.TriggerValue);
        const auto param = Make<EnchantEffectParameter>();
        param->EffectType = type;
        // Taking the type's number as the id gives the different states different ids.
        param->ID = static_cast<int32_t>(type);
        param->DurationTime = seconds;
        return enchant->Apply(param, nullptr);
    }

    static float Elapsed(const Ptr<EnchantEffectModule>& module) { return module->Param->TotalElapsedTime; }

    Handle<Character> player;
    Handle<EnchantAreaGimmickObject> area;
    Ptr<EnchantEffectModule> fear;
};

TEST_F(EnchantArea, StandingInsideStopsTheClocksAndLeavingStartsThemAgain) {
    area->BeginInteraction(player, false);
    ASSERT_EQ(area->ManagedCount(), 1);
    RunSeconds(1);
    const float before = Elapsed(fear);
    const Ptr<EnchantEffectModule> poison = Start(AdditionalEffectType::Poison, 10);
    RunSeconds(2);
    // The fear was started in the constructor, before the area was entered. Of the 2 seconds run,
    // 1.9 are required, which leaves room for the length of a frame.
    EXPECT_GT(Elapsed(fear), before + 1.9f) << "an effect held on entering from elsewhere keeps running";
    EXPECT_FLOAT_EQ(Elapsed(poison), 0) << "an effect gained inside";
    area->EndInteraction(player, false);
    EXPECT_EQ(area->ManagedCount(), 0);
    RunSeconds(1);
    EXPECT_GT(Elapsed(poison), 0.9f);
}

TEST_F(EnchantArea, ARemoteCharacterEnteringIsNotManaged) {
    area->BeginInteraction(player, true);
    EXPECT_EQ(area->ManagedCount(), 0);
    EXPECT_TRUE(area->AdditionalEffects().empty()) << "nothing to grant before the map is ready";
}

TEST_F(EnchantArea, AnAreaDestroyedWithACharacterInsideLetsItsClocksRunAgain) {
    area->BeginInteraction(player, false);
    const Ptr<EnchantEffectModule> poison = Start(AdditionalEffectType::Poison, 10);
    RunSeconds(1);
    ASSERT_FLOAT_EQ(Elapsed(poison), 0);
    // No EndInteraction comes before this, so the area's own destruction has to release the
    // character.
    DestroyImmediately(area->GetSceneObject());
    RunSeconds(1);
    EXPECT_GT(Elapsed(poison), 0.9f) << "the frozen clock runs again";
    const Ptr<EnchantEffectModule> later = Start(AdditionalEffectType::Paralysis, 10);
    RunSeconds(1);
    EXPECT_GT(Elapsed(later), 0.9f) << "and no longer freezes new ones";
}

} // namespace
} // namespace Velk
