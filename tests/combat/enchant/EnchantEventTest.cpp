/*
 * Runs an enchant event through its life by hand, from loading to beginning and then ending or
 * aborting, and checks what it plays and what it grants. The event picks one of the skill's
 * additional effects by index, plays a looping effect from its beginning and applies the chosen
 * effect at its end. The fixture puts the caster, a recording effect player and the skill into the
 * context the event is given. Results are read from the characters' attack rates or, for the
 * summon, from the module on the caster.
 */
#include "combat/enchant/EnchantEvent.h"

#include "StandingCharacter.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/OptionalModule.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/players/PlayerParameter.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/passive/Summon.h"
#include "data/battle/AttackRecords.h"
#include "data/enemies/EnemyModel.h"
#include "data/registry/Database.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/IEffectPlayer.h"
#include "presentation/sequences/SequenceEventAssetLoader.h"
#include "presentation/sequences/SequenceEventModuleContainer.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// Writes down the looping effects that play, with their scale, by owner.
struct ScaleRecordingEffects final : Object, IEffectPlayer {
    void Play(const Ptr<SequenceEvent>& owner, int hash, const Vector3&, const Quaternion&,
              const Vector3& scale) override {
        // Just the x of the scale is kept, which is enough as long as effects are scaled evenly on
        // all axes.
        playing.push_back({owner.Get(), hash, scale.x});
    }
    void PlayAndTrack(const Ptr<SequenceEvent>& owner, int hash, const Vector3&, const Quaternion&,
                      const Vector3& scale, const Handle<Transform>&) override {
        playing.push_back({owner.Get(), hash, scale.x});
    }
    void PlayAndSelectTrack(const Ptr<SequenceEvent>& owner, int hash, const EffectHandler::Channels&, const Vector3&,
                            const Quaternion&, const Vector3& scale, const Handle<Transform>&) override {
        playing.push_back({owner.Get(), hash, scale.x});
    }
    void Stop(const Ptr<SequenceEvent>& owner) override {
        std::erase_if(playing, [&](const Playing& each) { return each.owner == owner.Get(); });
    }
    // One-shot effects are not recorded and hand back an empty lease, so an entry in the list
    // means a looping effect was started.
    EffectLease PlayOneShot(int, const Vector3&, const Quaternion&, const Vector3&) override { return {}; }
    EffectLease PlayOneShotAndTrack(int, const Vector3&, const Quaternion&, const Vector3&,
                                    const Handle<Transform>&) override {
        return {};
    }
    EffectLease PlayOneShotAndSelectTrack(int, const EffectHandler::Channels&, const Vector3&, const Quaternion&,
                                          const Vector3&, const Handle<Transform>&) override {
        return {};
    }

    struct Playing {
        // The pointer serves as an identity to compare with and does not keep the event alive.
        const SequenceEvent* owner;
        int hash;
        float scale;
    };
    std::vector<Playing> playing;
};

constexpr int32_t WAR_CRY = 930001;
constexpr int32_t CALL_PACK = 930002;

/// A caster with an ally beside it and an ally and an enemy far off; the caster plays a skill whose first effect
/// raises the attack of the allies within 10 units and whose second calls up a summon group.
struct EnchantEventTest : testing::Test {
    EnchantEventTest() {
        // The two records are found by id, so the ids here, the constants above and the list in
        // the skill must agree. A value of 30 shows up as an attack rate of 0.3.
        Database::I().AddMultiplayAdditionalEffectModel(
            {Record<AdditionalEffectModel>(R"({"AdditionalEffectId":930001,"Type":6,"TargetType":1,"RangeType":2,
                                               "Range":10,"Value":30,"Duration":10})"),
             Record<AdditionalEffectModel>(R"({"AdditionalEffectId":930002,"Type":26,"TargetType":4,"RangeType":1,
                                               "Value":7})")});
        registry = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
        caster = Add("Caster", 0, Make<PlayerParameter>(), CharacterGroup::Player);
        nearAlly = Add("Near", 6, Make<PlayerParameter>(), CharacterGroup::Player);
        farAlly = Add("Far", 20, Make<PlayerParameter>(), CharacterGroup::Player);
        enemy = Add("Enemy", 3, Make<EnemyParameter>(), CharacterGroup::Enemy);
        // The order matters: index 0 is the attack effect, index 1 the summon, and index 2 lies
        // past the end.
        skill = Record<EnemyActionModel>(R"({"EnemyActionId":9,"AdditionalEffectIds":[930001,930002]})");
        modules = Make<SequenceEventModuleContainer>(caster);
        context->SetReferenceValue(SequenceObjectName::Character(), Value(caster));
        context->SetReferenceValue(SequenceObjectName::EffectPlayer(), Value(Ptr<IEffectPlayer>(effects)));
        context->SetReferenceValue(SequenceObjectName::CurrentActionItem(), Value(Ptr<Object>(skill)));
    }

    // The records live in the database, not in the fixture, and would otherwise stay there for the
    // tests that follow.
    ~EnchantEventTest() override { Database::I().RemoveAllMultiplayAdditionalEffectModels(); }

    Handle<Character> Add(const std::string& name, float x, const Ptr<CharacterParameter>& parameter,
                          CharacterGroup group) {
        return StandingCharacter(*registry, name, x, parameter, group);
    }

    /// Loads the event as the loader of the skill's action would, and registers it.
    void Prepare(EnchantEvent& event) {
        // The event's effect name must be set before this, since loading reads it to declare what
        // has to be loaded. The loader gets the ids in the same order as the skill lists them.
        const auto loader = Make<SequenceEventAssetLoader>();
        loader->AdditionalEffectIds = {WAR_CRY, CALL_PACK};
        event.LoadAsset(*loader, {});
        declaredEffects = loader->EffectNames();
        static_cast<SequenceEvent&>(event).Initialize(modules);
    }
    void Begin(EnchantEvent& event) { static_cast<SequenceEvent&>(event).Begin(context, modules, 0); }
    void End(EnchantEvent& event) { static_cast<SequenceEvent&>(event).End(context, modules); }

    Handle<CharacterManager> registry;
    Handle<Character> caster, nearAlly, farAlly, enemy;
    Ptr<EnemyActionModel> skill;
    Ptr<ScaleRecordingEffects> effects = Make<ScaleRecordingEffects>();
    Ptr<SequenceObjectContainer> context = Make<SequenceObjectContainer>();
    Ptr<SequenceEventModuleContainer> modules;
    std::vector<std::string> declaredEffects;
};

TEST_F(EnchantEventTest, ItsEffectPlaysScaledByTheRangeAndItsEndGrantsTheSkillsEffectToTheTargetsInRange) {
    EnchantEvent event;
    event.SetEffectName("ef_enchant_01");
    event.SetIsEnchantRange(true);
    Prepare(event);
    EXPECT_EQ(declaredEffects, std::vector<std::string>{"ef_enchant_01"});

    Begin(event);
    ASSERT_EQ(effects->playing.size(), 1u);
    EXPECT_EQ(effects->playing[0].hash, EffectManager::NameToHash("ef_enchant_01"));
    EXPECT_FLOAT_EQ(effects->playing[0].scale, 10) << "the scale times the effect's range";
    EXPECT_FLOAT_EQ(caster->GetEnchantStatus()->AtkRate(), 0) << "granted at the end only";

    End(event);
    EXPECT_TRUE(effects->playing.empty());
    EXPECT_FLOAT_EQ(caster->GetEnchantStatus()->AtkRate(), 0.3f);
    // The ally at 6 is within the range of 10 and the one at 20 is not; the enemy at 3 is well
    // within it, so its side alone keeps it out.
    EXPECT_FLOAT_EQ(nearAlly->GetEnchantStatus()->AtkRate(), 0.3f);
    EXPECT_FLOAT_EQ(farAlly->GetEnchantStatus()->AtkRate(), 0) << "out of range";
    EXPECT_FLOAT_EQ(enemy->GetEnchantStatus()->AtkRate(), 0) << "not an ally";
}

TEST_F(EnchantEventTest, AnIndexPastTheSkillsListGrantsNothingAndPlaysNoEffect) {
    EnchantEvent event;
    event.SetAdditionalEffectIndex(2);
    event.SetEffectName("ef_enchant_01");
    Prepare(event);
    // The event goes through its whole life all the same: a missing effect is passed over at both
    // ends, even though an effect name is set.
    Begin(event);
    EXPECT_TRUE(effects->playing.empty());
    End(event);
    EXPECT_FLOAT_EQ(caster->GetEnchantStatus()->AtkRate(), 0);
    EXPECT_FLOAT_EQ(nearAlly->GetEnchantStatus()->AtkRate(), 0);
}

TEST_F(EnchantEventTest, AnAbortStopsTheEffectAndGrantsNothing) {
    EnchantEvent event;
    event.SetEffectName("ef_enchant_01");
    Prepare(event);
    Begin(event);
    // The index is left at its default, which is the attack effect with its range of 10, so a
    // scale of 1 shows that the range is not applied by itself.
    EXPECT_FLOAT_EQ(effects->playing.at(0).scale, 1) << "no range scaling unless asked";
    static_cast<SequenceEvent&>(event).Abort(context, modules);
    EXPECT_TRUE(effects->playing.empty());
    EXPECT_FLOAT_EQ(caster->GetEnchantStatus()->AtkRate(), 0);
}

TEST_F(EnchantEventTest, ASummonEffectGivesTheCasterOneSummonModuleHoweverOftenItEnds) {
    EnchantEvent event;
    event.SetAdditionalEffectIndex(1);
    Prepare(event);
    EXPECT_TRUE(declaredEffects.empty()) << "no effect name, nothing to load";
    // No Begin is needed for the grant, as it is made at the end.
    End(event);
    const Ptr<Summon> summon = caster->Optional().Summon.Module();
    ASSERT_TRUE(summon);
    End(event);
    // Comparing the pointers shows that the second ending keeps the first module instead of making
    // a new one; the assertion before rules out two null pointers being equal.
    EXPECT_EQ(caster->Optional().Summon.Module(), summon);
}

} // namespace
} // namespace Velk
