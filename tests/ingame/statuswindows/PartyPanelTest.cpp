/*
 * Tests the party panels of the in-game HUD on their real layout template: the status effect
 * icons, the dimming of the SP gauge and the covers that restrictions lay over controls. The
 * fixture creates a player, shows the layout and binds the player to the main panel; a test then
 * changes the character's status, effects or restrictions, lets frames run and reads the widgets
 * back by their path under the party object. BindParty puts a party of three in place where the
 * sub panels matter as well. A derived fixture adds an off-screen target, so that the same panels
 * can be captured as screenshots.
 */
#include "actors/character/Character.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerParameter.h"
#include "combat/enchant/EnchantEffectParameter.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/enchant/RestrictionEnchantModule.h"
#include "combat/enchant/UIEnchantIcons.h"
#include "combat/status/CharacterStatus.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/ui/graphics/Image.h"
#include "ingame/hud/UIInGamePartyStatus.h"
#include "ingame/hud/UILockStatusEffect.h"
#include "ingame/statuswindows/UIPlayerStatus.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Page.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// The party panels' layout with a player of 1000 HP and no element on the main panel.
struct PartyPanel : testing::Test {
    // The members declared at the end of the struct are initialised before this body runs, so the
    // layout is already up here. The player is completed first, InitFields before SetParameter,
    // and bound afterwards; the single frame lets the panel take the unit in before a test looks
    // at it.
    PartyPanel() {
        player->InitFields();
        player->SetParameter(Make<CharacterStatus>(1000, 100, 100, 10, ElementalType::None, 100, 10, 0, 0, 0, 0, 0, 0,
                                                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                             Make<PlayerParameter>(), nullptr);
        panel->SetPlayerUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr), nullptr);
        RunFrames(1);
    }

    Handle<UIEnchantIconList> Row() const { return party->Find("Main/Effects")->GetComponent<UIEnchantIconList>(); }

    /// A party of three bare units in the container's panels; their characters.
    std::vector<Handle<Character>> BindParty() const {
        const auto unitSet = Make<PlayerUnitSet>();
        std::vector<Handle<Character>> units;
        for (int no = 1; no <= 3; ++no) {
            const Handle<Character> unit = SceneObject::Create("Unit" + std::to_string(no))->AddComponent<Character>();
            unit->InitFields();
            // These units carry no CharacterStatus, so they serve for restrictions but not for
            // checks on HP or SP.
            unit->SetParameter(nullptr, Make<PlayerParameter>(), nullptr);
            unitSet->AddUnit(Make<PlayerUnit>(no, nullptr, unit, nullptr, nullptr));
            units.push_back(unit);
        }
        // Replaces the unit that the constructor bound: from here on the Main panel follows the
        // first unit of the set, which is why the restriction tests act on units[0] and not on
        // `player`.
        party->GetComponent<UIInGamePartyStatus>()->SetParameter(unitSet);
        RunFrames(1);
        return units;
    }

    // Takes the path through the character's own EnchantStatus, so the panel has to learn of the
    // effect from there. The duration is in seconds: an effect of 2 is gone after a run of 2.5.
    static void Apply(const Handle<Character>& character, AdditionalEffectType type, int id, float duration) {
        const auto effect = Make<EnchantEffectParameter>();
        effect->EffectType = type;
        effect->ID = id;
        effect->DurationTime = duration;
        character->GetEnchantStatus()->Apply(effect, nullptr);
    }

    const Handle<Character> player = SceneObject::Create("Player")->AddComponent<Character>();
    const Handle<SceneObject> party =
        ShowPage(R"("/Party": {"template": "UI/New/InGameMain/UIInGamePartyStatus"})")->Find("Party");
    // Found through `party`, so it has to stay declared after it: members are initialised in the
    // order of their declaration.
    const Handle<UIPlayerStatus> panel = party->Find("Main")->GetComponent<UIPlayerStatus>();
};

TEST_F(PartyPanel, TheMainPanelsRowShowsTheUnitsStatusEffectsWhileTheyLast) {
    EXPECT_FALSE(party->Find("Main/Element")->GetComponent<Image>()->IsEnabled()) << "a unit without an element";
    const Handle<UIEnchantIconList> row = Row();
    ASSERT_EQ(row->Slots().size(), 4u);

    // The 2 s effect is read once while it lasts, after a single frame, and once after 2.5 s, when
    // it has run out. The entry list and the slot are checked separately, since an entry could
    // exist without its icon being shown.
    Apply(player, AdditionalEffectType::AttackBuff, 6, 2);
    RunFrames(1);
    ASSERT_EQ(row->Entries().size(), 1u);
    EXPECT_TRUE(row->Slots().front()->IsShown()) << "with the generated icon";
    EXPECT_EQ(row->Slots().front()->IconType(), UIEnchantIcon::Type::Buff);
    RunSeconds(2.5);
    EXPECT_TRUE(row->Entries().empty()) << "gone with the effect";
    panel->SetPlayerUnit(nullptr, nullptr);
    Apply(player, AdditionalEffectType::AttackBuff, 6, 2);
    EXPECT_TRUE(row->Entries().empty()) << "an unbound panel follows nothing";
}

TEST_F(PartyPanel, TheSpGaugeDimsToHalfWhileNoSkillOfTheSlotsCanBePaid) {
    // The skill and its cost are stored first because the slot refers to them by number: SkillId 5
    // at SkillRank 1 leads to the status of rank 1, which consumes 30 SP. That 30 is the threshold
    // for the cases below.
    Store<PlayerSkillModel>(R"({"PlayerSkillId": 5, "Name": "Slash",
        "Statuses": [{"PlayerSkillId": 5, "Rank": 1, "AttackId": 101, "ConsumedSp": 30}]})");
    const auto parameter = Make<PlayerParameter>();
    parameter->Skills = {Record<PlayerTapSkillModel>(R"({"PlayerSkillId": 5})"),
                         Record<PlayerSkillSlotModel>(R"({"SkillId": 5, "SkillRank": 1, "CommandType": 6})")};
    const Handle<Character> skilled = SceneObject::Create("Skilled")->AddComponent<Character>();
    skilled->InitFields();
    skilled->SetParameter(Make<CharacterStatus>(1000, 100, 100, 10, ElementalType::None, 100, 10, 0, 0, 0, 0, 0, 0, 0,
                                                0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                          parameter, nullptr);
    // Rebinds the fixture's panel from the plain player to the skilled one; the gauge image looked
    // up next belongs to the panel and stays the same across both bindings.
    panel->SetPlayerUnit(Make<PlayerUnit>(1, nullptr, skilled, nullptr, nullptr), nullptr);
    const Handle<Image> sp = party->Find("Main/Sp/Fill")->GetComponent<Image>();
    struct Case {
        int sp;
        float alpha;
    };
    // The order alternates between full and half alpha, so each step has to change the colour and
    // a stale value cannot pass. 29 is one short of the cost of 30 and dims the gauge, while
    // exactly 30 still pays for the skill.
    for (const Case& test : {Case{100, 1}, Case{29, 0.5f}, Case{30, 1}, Case{0, 0.5f}}) {
        SCOPED_TRACE(test.sp);
        skilled->Status()->SetSp(test.sp);
        RunFrames(1);
        EXPECT_FLOAT_EQ(sp->GetColor().a, test.alpha);
    }
    // The player's PlayerParameter was given no skills, so there is nothing its SP could pay for
    // and the gauge stays at half alpha, however much SP it has.
    panel->SetPlayerUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr), nullptr);
    RunFrames(1);
    EXPECT_FLOAT_EQ(sp->GetColor().a, 0.5f) << "a unit without slot skills never pays one";
}

TEST_F(PartyPanel, EachRestrictionOfTheMainUnitGreysItsOwnControlAndLiftingItRestoresIt) {
    using Flag = RestrictionEnchantModule::RestrictionFlag;
    const std::vector<Handle<Character>> units = BindParty();
    // A cover counts when its lock effect is on and its image is drawn as well; either alone is
    // not enough. A path that is not in the layout gives false, which fails the case that expects
    // that cover.
    const auto covered = [&](const char* path) {
        const Handle<SceneObject> cover = party->Find(path);
        return cover && cover->GetComponent<UILockStatusEffect>()->IsLocking() &&
               cover->GetComponent<Image>()->IsEnabled();
    };
    struct Case {
        Flag flag;
        std::vector<const char*> covers;
    };
    // Each case checks this whole list, not just its own covers, so a flag that greys a control
    // belonging to another flag is caught too.
    const std::vector<const char*> all = {"Main/FlickSkillLock", "Main/Ex/Lock", "Main/Sp/Lock", "Sub1/PartyChangeLock",
                                          "Sub2/PartyChangeLock"};
    for (const Case& test :
         {Case{Flag::FlickSkillForbid, {"Main/FlickSkillLock"}}, Case{Flag::ExSkillForbid, {"Main/Ex/Lock"}},
          Case{Flag::SpRecoveryForbid, {"Main/Sp/Lock"}},
          Case{Flag::PartyChangeForbid, {"Sub1/PartyChangeLock", "Sub2/PartyChangeLock"}}}) {
        SCOPED_TRACE(static_cast<int>(test.flag));
        const Ptr<RestrictionEnchantModule> restriction = units[0]->GetEnchantStatus()->Restriction();
        restriction->Register(test.flag);
        RunFrames(1);
        // Searching with a string_view compares the text of the paths. Two const char* would be
        // compared by address, which equal literals need not share.
        for (const char* path : all)
            EXPECT_EQ(covered(path), std::ranges::find(test.covers, std::string_view(path)) != test.covers.end())
                << path;
        // Lifted before the next case starts, since the loop keeps using the same unit: a flag
        // left registered would show its cover in the following case.
        restriction->Unregister(test.flag);
        RunFrames(1);
        for (const char* path : all)
            EXPECT_FALSE(covered(path)) << path << " on the next frame";
    }
    EXPECT_FALSE(party->Find("Main/PartyChangeLock")->GetComponent<UILockStatusEffect>()->IsLocking())
        << "the main unit's own party change is never greyed";
}

/// The same, drawn: the screen comes before the page, which takes its size.
struct OnScreen {
    OffScreen screen{640, 360};
};
// The order of the bases matters: bases are constructed from left to right, so the screen exists
// before PartyPanel shows its page, and it is destroyed after it.
struct PartyPanelOnScreen : OnScreen, PartyPanel {};

TEST_F(PartyPanelOnScreen, EveryRestrictionAtOnceCoversItsControls) {
    using Flag = RestrictionEnchantModule::RestrictionFlag;
    const std::vector<Handle<Character>> units = BindParty();
    const Ptr<RestrictionEnchantModule> restriction = units[0]->GetEnchantStatus()->Restriction();
    // Unlike the one-by-one test above, the flags stay registered together, so the screenshot
    // holds the covers of the main panel and of both sub panels at once.
    for (const Flag flag :
         {Flag::FlickSkillForbid, Flag::ExSkillForbid, Flag::SpRecoveryForbid, Flag::PartyChangeForbid})
        restriction->Register(flag);
    RunFrames(2);
    EXPECT_TRUE(party->Find("Sub2/PartyChangeLock")->GetComponent<Image>()->IsEnabled());
    screen.Screenshot("party-locked");
}

TEST_F(PartyPanelOnScreen, FourSlotsPageThroughFiveEffectsOnTheMainPanel) {
    const Handle<UIEnchantIconList> row = Row();
    int id = 100;
    // Five different types with the ids 101 to 105, so that they stay five separate entries. Their
    // 30 s are far longer than the test runs, which leaves paging as the reason for a change in
    // the icons shown.
    for (const AdditionalEffectType type :
         {AdditionalEffectType::AttackBuff, AdditionalEffectType::DefenseBuff, AdditionalEffectType::MagicAtkBuff,
          AdditionalEffectType::AttackDebuff, AdditionalEffectType::DefenseDebuff})
        Apply(player, type, ++id, 30);
    RunFrames(1);
    ASSERT_EQ(row->Entries().size(), 5u);
    // Counts slots in use, not entries: the row keeps five entries throughout, but its four slots
    // show one page at a time, four icons on the first and 5 - 4 = 1 on the second.
    const auto shown = [&] {
        return std::ranges::count_if(row->Slots(), [](const Handle<UIEnchantIcon>& slot) { return slot->IsShown(); });
    };
    EXPECT_EQ(shown(), 1) << "the fifth opens the second page";
    screen.Screenshot("party-effects-second-page");
    // Long enough for the row to turn from the second page back to the first; the entries are not
    // touched in between.
    RunSeconds(4.5);
    EXPECT_EQ(shown(), 4) << "then the first page comes round again";
    screen.Screenshot("party-effects-first-page");
}

} // namespace
} // namespace Velk
