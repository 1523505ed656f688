#include "combat/attack/AttackAlert.h"

#include "actors/character/Character.h"
#include "actors/players/PlayerParameter.h"
#include "combat/status/CharacterStatus.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "presentation/effects/EffectHandler.h"
#include "presentation/sequences/SequenceEventModuleContainer.h"
#include "support/engine/NearVectors.h"
#include "support/game/PlayingEffects.h"
#include "support/game/RegisteredCharacters.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

// A model may name a point that stands in for its character as a target, elsewhere and turned and sized otherwise.
// Alert circles and boxes still lie at their owner's offset in the owner's own frame, as large as the owner itself is
// scaled.
TEST(AttackAlertTest, AlertsLieAroundTheirOwnerNotAroundItsStandIn) {
    LoadPlainEffects({"ef_test_attack_alert_03", "ef_test_attack_alert_04"}, 5);
    const Handle<Character> owner = SceneObject::Create("Owner")->AddComponent<Character>();
    owner->InitFields();
    owner->SetParameter(Make<CharacterStatus>(1000, 100, 120, 10, ElementalType::None, 80, 10, 0, 0, 0, 0, 0, 0, 0, 0,
                                              0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                        Make<PlayerParameter>(), nullptr);
    owner->RootTransform()->SetPositionAndRotation({2, 0, 3}, Quaternion::Euler(0, 90, 0));
    owner->RootTransform()->SetLocalScale({2, 2, 2});
    StandIn(*owner, {20, 0, 20});
    const auto context = Make<SequenceObjectContainer>();
    context->SetReferenceValue(PropertyId("Character"), Value(owner));
    const auto modules = Make<SequenceEventModuleContainer>(owner);
    AttackAlertEvent alert;
    alert.SetIsSequenceEventTimeLeft(false);
    alert.SetTimeLeft(1);
    // The offset turns with the owner but is not scaled: one ahead of x = 2 is 3, where a scaled
    // offset would give 4.
    alert.SetAlertOffset({0, 0, 1});
    alert.Initialize(modules);
    static_cast<SequenceEvent&>(alert).Begin(context, modules, 0);
    const std::vector<Vector3> at = PlayingEffectPositions();
    ASSERT_EQ(at.size(), 1u);
    EXPECT_NEAR(at.front().x, 3, 1e-4f) << "one ahead of the owner, who faces +x";
    EXPECT_NEAR(at.front().z, 3, 1e-4f);
    std::vector<Handle<EffectHandler>> effects = World::FindComponents<EffectHandler>();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_NEAR(effects.front()->GetTransform()->LocalScale().x, 2, 1e-4f) << "the owner's scale";

    BoxAttackAlertEvent box;
    box.SetIsSequenceEventTimeLeft(false);
    box.SetTimeLeft(1);
    box.SetIsForceChangeSetting(true);
    box.SetForceChangeAlertOffset({0, 0, 2});
    // Half of each side times the owner's scale of 2 gives the expected effect scale: x is 4 / 2 ×
    // 2 = 4 and z is 6 / 2 × 2 = 6.
    box.SetForceChangeSizeValue({4, 1, 6});
    box.Initialize(modules);
    static_cast<SequenceEvent&>(box).Begin(context, modules, 0);
    effects = World::FindComponents<EffectHandler>();
    // The circle's effect is still there, so the box's effect makes two; the one read below is the
    // last found.
    ASSERT_EQ(effects.size(), 2u);
    const Handle<Transform> placed = effects.back()->GetTransform();
    EXPECT_NEAR(placed->Position().x, 4, 1e-4f) << "two ahead of the owner";
    EXPECT_NEAR(placed->Position().z, 3, 1e-4f);
    EXPECT_TRUE(IsNear(placed->Forward(), Vector3::Right())) << "turned as the owner is";
    EXPECT_NEAR(placed->LocalScale().x, 4, 1e-4f) << "half its size, times the owner's scale";
    EXPECT_NEAR(placed->LocalScale().z, 6, 1e-4f);
}

} // namespace
} // namespace Velk
