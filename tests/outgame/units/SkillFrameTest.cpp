/*
 * Checks what a skill frame shows for several sources: a player skill, a unit's skill with its
 * levels, an empty slot, a monster's skill and an ability. The first tests call a Setup overload
 * and read the view model back, by getter or by property name. The layout tests put a real widget
 * on screen, hand the view model to its ContextBinder, run a frame and read the nodes. Ranks and
 * skills that a frame has to look up are stored before the Setup that needs them.
 */
#include "outgame/units/skills/SkillFrameViewModel.h"

#include "data/monsters/MonsterRecords.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/core/format/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/binding/binders/ContextBinder.h"
#include "outgame/breeding/result/BreedingResultSkills.h"
#include "outgame/units/PlayerSkillInfo.h"
#include "support/engine/OffScreen.h"
#include "support/game/ShowWidget.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

// The doubled braces are Format's escape for literal ones, so {0} is the one place filled in, with
// the command's number. Style and SP cost stay fixed, which leaves the command as the sole
// difference between two skills.
Ptr<PlayerSkillModel> Skill(ComboCommandType command) {
    return Record<PlayerSkillModel>(Format(R"({{"PlayerSkillId": 7, "Name": "Gale", "CommandType": {0}, "Style": 3,
                    "Statuses": [{{"PlayerSkillId": 7, "ConsumedSp": 25}}]}})",
                                           static_cast<int>(command)));
}

TEST(SkillFrameTest, TheMonsterDictionaryShowsTheSkillWithoutItsLevel) {
    // Both skills cost 25 SP in their record, yet the long tap expects 0 and a hidden cost: the
    // command decides it, not the Statuses entry.
    const struct {
        ComboCommandType command;
        int32_t sp;
        bool spShown;
    } cases[] = {{ComboCommandType::FlickLeft, 25, true}, {ComboCommandType::LongTap, 0, false}};
    for (const auto& c : cases) {
        const auto skill = Skill(c.command);
        const auto frame = Make<SkillFrameViewModel>();
        frame->SetupForMonsterDictionary(skill);
        EXPECT_EQ(frame->Name(), "Gale");
        EXPECT_EQ(frame->Model, skill);
        EXPECT_FALSE(frame->LevelActivate());
        EXPECT_TRUE(frame->GetProperty("ActiveSkill")->GetValue().As<bool>());
        EXPECT_TRUE(frame->GetProperty("Interactable")->GetValue().As<bool>());
        EXPECT_EQ(frame->GetProperty("SkillStyle")->GetValue().As<SkillStyle>(), SkillStyle::PointRanged);
        EXPECT_EQ(frame->GetProperty("ConsumedSp")->GetValue().As<int32_t>(), c.sp);
        EXPECT_EQ(frame->GetProperty("ConsumedSpActivate")->GetValue().As<bool>(), c.spShown);
        EXPECT_FALSE(frame->IsRare());
    }
}

TEST(SkillFrameTest, TheRareMarkFollowsTheLastCallAndAMissingSkillShowsTheEmptyFrame) {
    const auto frame = Make<SkillFrameViewModel>();
    frame->SetupForMonsterDictionary(Skill(ComboCommandType::FlickBack));
    frame->SetRare(true);
    EXPECT_TRUE(frame->GetProperty("IsRare")->GetValue().As<bool>());
    frame->SetRare(false);
    EXPECT_FALSE(frame->IsRare());

    // Null goes to the frame that just showed Gale, so this also covers the clearing: neither the
    // old name nor the active flag may survive a setup without a skill.
    frame->SetupForMonsterDictionary(nullptr);
    EXPECT_EQ(frame->Name(), "");
    EXPECT_FALSE(frame->GetProperty("ActiveSkill")->GetValue().As<bool>());
}

/// Ranks of ten levels each, as the skill table gives them.
void StoreRanks() {
    // Both bounds are inclusive and the ranges join without a gap, so level 10 is still rank 1 and
    // level 11 already rank 2. The highest MaxSkillLevel, 30, is also what the frame gives as its
    // MaxLevel.
    Store<PlayerSkillCommonDataModel>(R"({"SkillRank": 1, "MinSkillLevel": 1, "MaxSkillLevel": 10})");
    Store<PlayerSkillCommonDataModel>(R"({"SkillRank": 2, "MinSkillLevel": 11, "MaxSkillLevel": 20})");
    Store<PlayerSkillCommonDataModel>(R"({"SkillRank": 3, "MinSkillLevel": 21, "MaxSkillLevel": 30})");
}

TEST(SkillFrameTest, AUnitsSkillShowsItsPartsTotalAndRank) {
    StoreRanks();
    struct Case {
        ComboCommandType command;
        int32_t chara, moumon;
        int32_t total;
        SkillTotalLevelRank rank;
        bool levelShown;
    };
    // Each total is the plain sum of the two parts, and several sit at the edge of a rank: 10 + 1
    // = 11 opens rank 2 and 20 + 10 = 30 closes rank 3. 30 + 1 = 31 lies past the stored ranges,
    // and the frame then answers Rank1 while it still shows the level.
    const std::vector<Case> cases = {
        {ComboCommandType::FlickLeft, 3, 2, 5, SkillTotalLevelRank::Rank1, true},
        {ComboCommandType::FlickLeft, 10, 1, 11, SkillTotalLevelRank::Rank2, true},
        {ComboCommandType::FlickBack, 20, 10, 30, SkillTotalLevelRank::Rank3, true},
        {ComboCommandType::FlickBack, 30, 1, 31, SkillTotalLevelRank::Rank1, true},
        // A long-tap skill shows no level, but still its parts and total.
        {ComboCommandType::LongTap, 4, 3, 7, SkillTotalLevelRank::Rank1, false},
    };
    for (const Case& c : cases) {
        const auto info = Make<PlayerSkillInfo>(Skill(c.command), nullptr, 0, true);
        info->RegisterBaseSkillLevels(c.chara, c.moumon);
        const auto frame = Make<SkillFrameViewModel>();
        frame->Setup(info);
        EXPECT_EQ(frame->SubLevel(), c.chara);
        EXPECT_EQ(frame->SubLevel2(), c.moumon);
        EXPECT_TRUE(frame->SubLevelActivate() && frame->SubLevel2Activate());
        EXPECT_EQ(frame->TotalLevel(), c.total);
        EXPECT_EQ(frame->SkillRank(), c.rank) << c.total;
        EXPECT_EQ(frame->LevelActivate(), c.levelShown);
        EXPECT_EQ(frame->GetProperty("TotalLevelActivate")->GetValue().As<bool>(), c.levelShown);
        // A long tap has no level on show, so its Level, MaxLevel and rank marks are left
        // unchecked. For the others Level is not held down to the maximum: the fourth case expects
        // 31 out of 30, with neither the rank 2 nor the rank 3 mark lit.
        if (c.levelShown) {
            EXPECT_EQ(frame->Level(), c.total);
            EXPECT_EQ(frame->MaxLevel(), 30);
            EXPECT_EQ(frame->LevelRank2Activate(), c.rank == SkillTotalLevelRank::Rank2);
            EXPECT_EQ(frame->LevelRank3Activate(), c.rank == SkillTotalLevelRank::Rank3);
        }
        EXPECT_TRUE(frame->IsAssigned());
        EXPECT_EQ(frame->Model, Ptr<Object>(info));
    }
}

// The frame is set up once and then follows its slot: changes made on the selectable must reach
// Interactable and Highlight without another Setup.
TEST(SkillFrameTest, AnEmptySlotFollowsItsSelectable) {
    const auto empty = Make<PlayerSkillInfoSelectable>(nullptr, nullptr, 0, false);
    const auto frame = Make<SkillFrameViewModel>();
    frame->Setup(empty);
    EXPECT_TRUE(frame->IsDisplayUnset());
    EXPECT_FALSE(frame->ActiveSkill());
    EXPECT_FALSE(frame->Interactable());
    empty->SetInteractable(true);
    EXPECT_TRUE(frame->Interactable());
    empty->Select();
    EXPECT_TRUE(frame->Highlight());
    empty->UnSelect();
    EXPECT_FALSE(frame->Highlight());

    // Reuses the frame that showed the empty slot, so IsDisplayUnset has to be cleared.
    // SetInteractable is not called on this slot: the skill alone makes the frame tappable.
    const auto filled = Make<PlayerSkillInfoSelectable>(Skill(ComboCommandType::FlickLeft), nullptr, 4, false);
    frame->Setup(filled);
    EXPECT_FALSE(frame->IsDisplayUnset());
    EXPECT_TRUE(frame->Interactable()) << "a skill is always tappable";
    EXPECT_EQ(frame->Model, Ptr<Object>(filled));
}

TEST(SkillFrameTest, AMonsterSkillShowsItsLevelOutOfTenAndWhatABreedingDid) {
    // The monster's skill record below holds just an id and a level, so the frame gets the name
    // Rush through this stored skill with the same id 8.
    Store<PlayerSkillModel>(R"({"PlayerSkillId": 8, "Name": "Rush", "CommandType": 2})");
    for (const int level : {3, 10}) {
        const auto skill =
            Record<MonsterPlayerSkillModel>(R"({"PlayerSkillId": 8, "Level": )" + std::to_string(level) + "}");
        const auto frame = Make<SkillFrameViewModel>();
        // The typed null picks the overload that takes a breeding result and says there is none,
        // so neither the level-up nor the new mark may light. Level 10 meets the maximum of 10 and
        // counts as max, level 3 does not.
        frame->Setup(skill, Ptr<BreedingResultPlayerSkill>());
        EXPECT_EQ(frame->Name(), "Rush");
        EXPECT_EQ(frame->MaxLevel(), 10);
        EXPECT_EQ(frame->IsLevelMax(), level == 10);
        EXPECT_FALSE(frame->IsLevelUp() || frame->IsNew());
        frame->Setup(skill, /*isSelected=*/true, /*canSelect=*/false);
        EXPECT_TRUE(frame->Highlight() && frame->OverrayGrayOut());
    }
}

TEST(SkillFrameTest, AnAbilityShowsWhetherItActsAlwaysAndKeepsItsIconWithoutDetails) {
    // The record has no Triggers, and that is what makes an ability count as always active; the
    // second one below has a single trigger, which flips both flags.
    const auto always = Record<PassiveSkillModel>(R"({"PassiveSkillId": 5, "Name": "Guard"})");
    const auto frame = Make<SkillFrameViewModel>();
    frame->Setup(always);
    EXPECT_TRUE(frame->AbilityAlwaysActivate());
    EXPECT_FALSE(frame->AbilityConditionsActivate());
    EXPECT_EQ(frame->AbilityIcon(), AssetPath::AssetPathData{});
    EXPECT_EQ(frame->Model, Ptr<Object>(always));
    const auto conditional =
        Record<PassiveSkillModel>(R"({"PassiveSkillId": 6, "Name": "Spite", "Triggers": [{"TriggerType": 1}]})");
    frame->Setup(conditional);
    EXPECT_FALSE(frame->AbilityAlwaysActivate());
    EXPECT_TRUE(frame->AbilityConditionsActivate());
}

// The frame's layout shows what its view model holds: the SP and the parts of a unit's skill with the rank of their
// total, nothing of the kind on an empty frame or a long-tap skill, the well of an empty slot that takes no tap, and
// the marks of a breeding, a level up within reach and a frame that cannot be picked.
TEST(SkillFrameTest, TheLayoutShowsEachMarkOfTheFrame) {
    StoreRanks();
    const Handle<SceneObject> widget =
        ShowWidget(R"("template": "UI/New/Party/New/UnitDetail/SkillFrame", "RectTransform": {"size": [600, 56]})");
    const auto frame = Make<SkillFrameViewModel>();
    widget->GetComponentInParent<ContextBinder>()->SetContext(frame);
    // A node counts as shown when it exists and is active together with its ancestors, so a path
    // that leads nowhere reads as hidden. The text helper below has no such check and needs a path
    // that exists.
    const auto shown = [&](const std::string& path) {
        const Handle<SceneObject> node = widget->Find(path);
        return node && node->IsActiveInHierarchy();
    };
    const auto text = [&](const std::string& path) { return widget->Find(path)->GetComponent<Text>()->GetText(); };

    frame->SetupDefault();
    RunFrames(1);
    EXPECT_TRUE(shown("Empty"));
    EXPECT_FALSE(shown("Skill") || shown("Unset"));

    const auto info = Make<PlayerSkillInfo>(Skill(ComboCommandType::FlickLeft), nullptr, 0, /*isAssigned=*/true);
    info->RegisterBaseSkillLevels(10, 1);
    frame->Setup(info);
    RunFrames(1);
    EXPECT_FALSE(shown("Empty"));
    EXPECT_EQ(text("Skill/Sp"), "SP 25");
    EXPECT_EQ(text("Skill/Level/Total"), "Lv 11");
    EXPECT_EQ(text("Skill/Level/Parts/Chara"), "10");
    EXPECT_EQ(text("Skill/Level/Parts/Mount"), "+1");
    EXPECT_EQ(text("Skill/Level/Of"), "/ 30");
    EXPECT_TRUE(shown("Skill/Level/Rank2") && shown("Skill/Level/Ranks/R2") && shown("Assigned"));
    EXPECT_FALSE(shown("Skill/Level/Rank3") || shown("Skill/Level/Ranks/R1") || shown("Skill/Level/Ranks/R3"));
    EXPECT_EQ(widget->Find("Style")->GetComponent<Image>()->GetSprite()->Name(), "Aim") << "a ranged skill's mark";

    const auto longTap = Make<PlayerSkillInfo>(Skill(ComboCommandType::LongTap), nullptr, 0, /*isAssigned=*/false);
    // The long tap does get levels, 4 + 0, so the hidden level comes from the command and not from
    // a lack of levels.
    longTap->RegisterBaseSkillLevels(4, 0);
    frame->Setup(longTap);
    RunFrames(1);
    EXPECT_TRUE(shown("Skill") && shown("Name"));
    EXPECT_FALSE(shown("Skill/Sp") || shown("Skill/Level") || shown("Skill/Level/Of") || shown("Assigned"))
        << "a long-tap skill shows neither SP nor level";

    const auto empty = Make<PlayerSkillInfoSelectable>(nullptr, nullptr, 0, false);
    frame->Setup(empty);
    RunFrames(1);
    EXPECT_TRUE(shown("Unset") && shown("Empty"));
    EXPECT_FALSE(widget->GetComponent<Button>()->Interactable()) << "an empty slot takes no tap of itself";
    empty->SetInteractable(true);
    // No frame runs between SetInteractable and this check: the change has to pass from the slot
    // through the view model to the button at once.
    EXPECT_TRUE(widget->GetComponent<Button>()->Interactable());

    Store<PlayerSkillModel>(R"({"PlayerSkillId": 8, "Name": "Rush", "CommandType": 2})");
    const auto bred = Make<BreedingResultPlayerSkill>();
    bred->MonsterPlayerSkill = Record<MonsterPlayerSkillModel>(R"({"PlayerSkillId": 8, "Level": 10})");
    bred->SetFlags(/*isNew=*/true, /*isLevelup=*/true);
    // A new view model takes over the binder's context, so nothing the former one held can colour
    // the marks below. It is bound while still blank and set up afterwards, so the marks have to
    // arrive as changes.
    const auto fresh = Make<SkillFrameViewModel>();
    widget->GetComponentInParent<ContextBinder>()->SetContext(fresh);
    fresh->Setup(bred->MonsterPlayerSkill, bred);
    RunFrames(1);
    EXPECT_TRUE(shown("New") && shown("LevelUp") && shown("Max"));
    EXPECT_FALSE(shown("GrayOut") || shown("LevelUpChance") || shown("LevelUpFrame") || shown("Rare"));
    // This Setup carries no breeding result; the badge and the rare mark are put on after it by
    // their own calls. SetupBadge takes the chance of a level up and the level up itself apart, so
    // one can show without the other.
    fresh->Setup(bred->MonsterPlayerSkill, /*isSelected=*/false, /*canSelect=*/false);
    fresh->SetupBadge(/*levelupChance=*/true, /*levelup=*/false);
    fresh->SetRare(true);
    RunFrames(1);
    EXPECT_TRUE(shown("GrayOut") && shown("LevelUpChance") && shown("Rare"));
    EXPECT_FALSE(shown("LevelUpFrame"));
}

struct AbilityFrameTest : testing::TestWithParam<Multilingual::Language> {};

// The ability's frame in the pause menu's description: the rim takes its rarity's colour, and one mark says whether the
// ability is always on or works only under a condition.
TEST_P(AbilityFrameTest, ItShowsItsRarityAndWhetherItIsAlwaysOn) {
    LoadTexts(GetParam());
    OffScreen screen;
    const Handle<SceneObject> widget =
        ShowWidget(R"("template": "UI/New/InGameMain/Pause/AbilityFrame", "RectTransform": {"size": [600, 40]})");
    const auto frame = Make<SkillFrameViewModel>();
    widget->GetComponentInParent<ContextBinder>()->SetContext(frame);
    const auto shown = [&](const std::string& path) {
        const Handle<SceneObject> node = widget->Find(path);
        return node && node->IsActiveInHierarchy();
    };
    struct Case {
        const char* skill;
        bool always;
        const char* rim;
    };
    // Rarity and trigger change together: rarity 3 without a trigger, rarity 5 with one. Both
    // cases run on the same widget, so the second also has to put out the first one's mark and
    // repaint the rim. The colours are RGBA hex, fully opaque with FF at the end.
    for (const Case& each :
         {Case{R"({"PassiveSkillId": 5, "Name": "Guard", "Rarity": 3})", true, "F4C95DFF"},
          Case{R"({"PassiveSkillId": 6, "Name": "Spite", "Rarity": 5, "Triggers": [{"TriggerType": 1}]})", false,
               "D37CF4FF"}}) {
        SCOPED_TRACE(each.skill);
        frame->Setup(Record<PassiveSkillModel>(each.skill));
        RunFrames(1);
        EXPECT_EQ(shown("Always"), each.always);
        EXPECT_EQ(shown("Conditions"), !each.always);
        EXPECT_EQ(widget->Find("Rarity")->GetComponent<Image>()->GetColor().ToHexRgba(), each.rim);
        EXPECT_EQ(widget->Find("Name")->GetComponent<Text>()->GetText(), frame->Name());
        screen.Screenshot(std::string("pause-ability-frame-") + (each.always ? "always-" : "conditional-") +
                          (GetParam() == Multilingual::Language::English ? "en" : "ja"));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, AbilityFrameTest,
                         testing::Values(Multilingual::Language::English, Multilingual::Language::Japanese));

} // namespace
} // namespace Velk
