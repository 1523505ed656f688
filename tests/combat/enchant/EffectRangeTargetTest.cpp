/*
 * Checks which characters an effect reaches, given whose side it is for and how it spreads. The
 * fixture registers characters along the x axis, so that their x is their distance from the player
 * at 0, and Targets turns the result of GrantEnchant::EffectRangeTarget into names. Group ranges
 * are checked from a table, single targets through the caster's leader and current target. A last
 * test makes a group query without setting up a character registry.
 */
#include "StandingCharacter.h"
#include "actors/ai/AIController.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/companions/OptionMonsterParameter.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerParameter.h"
#include "actors/targeting/Targeting.h"
#include "combat/enchant/AdditionalEffectParam.h"
#include "combat/enchant/GrantEnchant.h"
#include "data/battle/AttackRecords.h"
#include "support/engine/Frames.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;
using Target = AdditionalEffectTargetType;
using Range = AdditionalEffectRangeType;

// Distance matters to the Multi range; All is given 0 and is not limited by it, as the far enemy
// at 15 is still found.
Ptr<AdditionalEffectParam> Effect(Target target, Range range, int distance = 0) {
    auto model = Make<AdditionalEffectModel>();
    model->AdditionalEffectId = 1;
    model->Type = AdditionalEffectType::AttackBuff;
    model->TargetType = target;
    model->RangeType = range;
    model->Range = distance;
    return AdditionalEffectParam::Create(model, nullptr);
}

/// A player at the origin with an ally, its companion and a fallen ally beside it; two enemies, one near and one
/// far, a hidden enemy and an onlooker of no side.
struct Field : testing::Test {
    Field() {
        registry = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
        player = Add("Player", 0, Make<PlayerParameter>(), CharacterGroup::Player);
        ally = Add("Ally", 5, Make<PlayerParameter>(), CharacterGroup::Player);
        companion = Add("Companion", 8, Make<OptionMonsterParameter>(), CharacterGroup::Player);
        // The fallen ally at 2 and the hidden enemy at 4 stand closer than characters that are
        // found, so it is their state and not their distance that leaves them out.
        Add("Fallen", 2, Make<PlayerParameter>(), CharacterGroup::Player)->Kill();
        nearEnemy = Add("Near", 6, Make<EnemyParameter>(), CharacterGroup::Enemy);
        farEnemy = Add("Far", 15, Make<EnemyParameter>(), CharacterGroup::Enemy);
        Add("Hidden", 4, Make<EnemyParameter>(), CharacterGroup::Enemy)->GetSceneObject()->SetActive(false);
        // The onlooker has an enemy's parameter but the Npc group: the group decides the side, and
        // this one is on neither.
        Add("Onlooker", 3, Make<EnemyParameter>(), CharacterGroup::Npc);
        registry->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
    }

    Handle<Character> Add(const std::string& name, float x, const Ptr<CharacterParameter>& parameter,
                          CharacterGroup group) {
        return StandingCharacter(*registry, name, x, parameter, group);
    }

    std::vector<std::string> Targets(const Character& caster, Target target, Range range, int distance = 0) {
        // The list starts with the player in it, so an empty result also shows that the query
        // clears what the caller left there.
        std::vector<Handle<Character>> found{player};
        GrantEnchant::EffectRangeTarget(caster, *Effect(target, range, distance), found);
        std::vector<std::string> names;
        for (const Handle<Character>& character : found)
            names.push_back(character->GetSceneObject()->Name());
        return names;
    }

    Handle<CharacterManager> registry;
    Handle<Character> player;
    Handle<Character> ally;
    Handle<Character> companion;
    Handle<Character> nearEnemy;
    Handle<Character> farEnemy;
};

using Names = std::vector<std::string>;

TEST_F(Field, AGroupRangeTakesTheLivingShownCharactersOfTheSidesItNamesEachOnce) {
    struct Case {
        Target target;
        Range range;
        int distance;
        Names expected;
    };
    // With a distance of 10 the enemy at 15 drops out; with 6 the enemy at exactly 6 stays, so the
    // limit is inclusive; with 4 the ally at 5 is out. The companion comes under All but not under
    // Ally, and targets that name one character find nobody with a group range.
    const Case cases[] = {
        {Target::Ally, Range::All, 0, {"Player", "Ally"}},
        {Target::AlliesOther, Range::All, 0, {"Ally"}},
        {Target::Enemy, Range::All, 0, {"Near", "Far"}},
        // The opponents' query is taken before the allies' refills the registry's one result list.
        {Target::All, Range::All, 0, {"Near", "Far", "Player", "Ally", "Companion"}},
        {Target::All, Range::Multi, 10, {"Near", "Player", "Ally", "Companion"}},
        {Target::Enemy, Range::Multi, 6, {"Near"}},
        {Target::Ally, Range::Multi, 4, {"Player"}},
        {Target::MySelf, Range::All, 0, {}},
        {Target::Leader, Range::Multi, 100, {}},
        {Target::None, Range::All, 0, {}},
        {Target::Ally, Range::None, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.target)) + " " + EnumName(c.range) + " " + std::to_string(c.distance));
        // Comparing the vectors checks order and repeats, not just membership.
        EXPECT_EQ(Targets(*player, c.target, c.range, c.distance), c.expected);
    }
}

TEST_F(Field, ASingleTargetIsTheCasterItsLeaderOrItsCurrentTargetOfTheRightSide) {
    EXPECT_EQ(Targets(*player, Target::MySelf, Range::Single), Names{"Player"});
    EXPECT_EQ(Targets(*player, Target::Leader, Range::Single), Names{"Player"});
    EXPECT_EQ(Targets(*companion, Target::Leader, Range::Single), Names{"Player"});
    EXPECT_EQ(Targets(*nearEnemy, Target::Leader, Range::Single), Names{}) << "an enemy without an AI has no leader";
    EXPECT_EQ(Targets(*player, Target::Enemy, Range::Single), Names{}) << "no current target";

    // Single with a side reads the caster's current target and keeps it if it is on that side; All
    // names no one side and finds nobody even with a target set.
    player->GetTargeting()->SetTarget(Handle<ITargetable>(nearEnemy));
    EXPECT_EQ(Targets(*player, Target::Enemy, Range::Single), Names{"Near"});
    EXPECT_EQ(Targets(*player, Target::Ally, Range::Single), Names{});
    EXPECT_EQ(Targets(*player, Target::All, Range::Single), Names{});

    player->GetTargeting()->SetTarget(Handle<ITargetable>(ally));
    EXPECT_EQ(Targets(*player, Target::Ally, Range::Single), Names{"Ally"});
    EXPECT_EQ(Targets(*player, Target::AlliesOther, Range::Single), Names{"Ally"});
    EXPECT_EQ(Targets(*player, Target::Enemy, Range::Single), Names{});
}

TEST(EffectRangeTargetTest, WithoutACharacterRegistryAGroupRangeFindsNobody) {
    const Handle<Character> caster = SceneObject::Create("Caster")->AddComponent<Character>();
    caster->InitFields();
    // The list again starts filled, so the query has to empty it even when there is nothing to
    // search.
    std::vector<Handle<Character>> found{caster};
    GrantEnchant::EffectRangeTarget(*caster, *Effect(Target::All, Range::All), found);
    EXPECT_TRUE(found.empty());
}

} // namespace
} // namespace Velk
