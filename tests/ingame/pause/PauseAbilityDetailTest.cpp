#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/SkillTrainingRecords.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "framework/binding/binders/ContextBinder.h"
#include "ingame/pause/DungeonMenuPartySkill.h"
#include "outgame/lists/abilities/PassiveSkillsViewModels.h"
#include "support/engine/Memory.h"
#include "support/engine/OffScreen.h"
#include "support/game/ShowWidget.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// A unit whose mount monster has two abilities: one that works under a condition for a time and a number of uses,
/// and one that only lasts a time.
struct PauseAbilityDetailTest : testing::TestWithParam<Multilingual::Language> {
    void SetUp() override {
        LoadTexts(GetParam());
        Store<PassiveSkillModel>(R"({"PassiveSkillId": 5, "Name": "Rally Cry", "Rarity": 4,
            "Triggers": [{"Type": 1, "Description": "When HP is below half"}],
            "Details": [{"Type": 1, "Values": [10], "Description": "Attack up", "ValueWithUnit": "10%"},
                        {"Type": 1001, "Values": [30]}, {"Type": 1002, "Values": [3]}]})");
        Store<PassiveSkillModel>(R"({"PassiveSkillId": 6, "Name": "Long Watch", "Rarity": 2,
            "Details": [{"Type": 1001, "Values": [12]}]})");
        Store<PlayableCharacterModel>(R"({"PlayableCharacterId": 1})");
        Store<UserCharacterModel>(R"({"UserCharacterId": "c1", "PlayableCharacterId": 1})");
        Store<MountMonsterModel>(R"({"MountMonsterId": 5})");
        Store<UserMountMonsterModel>(R"({"UserMountMonsterId": "m1", "MountMonsterId": 5,
            "PassiveSkills": [{"Rarity": 4, "PassiveSkillId": 5}, {"Rarity": 2, "PassiveSkillId": 6}]})");
        party = {Record<UserPartyUnitModel>(R"({"No": 1, "UserCharacterId": "c1", "UserMountMonsterId": "m1"})")};
    }

    std::vector<Ptr<UserPartyUnitModel>> party;
};

// The pause menu's ability view describes the picked ability as its detail does elsewhere: its frame, its trigger
// conditions, its effects with their values, the effect's time and its number of uses; an ability that only lasts a
// time shows an empty effect list, no trigger and no use count. No mount type limits an ability of a mount monster. The
// tapped ability is picked out in the list.
TEST_P(PauseAbilityDetailTest, ThePickedAbilityShowsItsTriggerEffectsTimeAndUses) {
    OffScreen screen;
    const Handle<SceneObject> widget = ShowWidget(
        R"("template": "UI/New/InGameMain/Pause/PartySkill", "RectTransform": {"anchor": "Center", "size": [1180, 560]})");
    const auto view = Make<DungeonMenuPartySkillViewModel>();
    view->Setup(party, /*isSkillMode=*/false, 1);
    widget->GetComponentInParent<ContextBinder>()->SetContext(view);
    RunFrames(2);
    const Handle<SceneObject> panel = widget->Find("Description/Body/Ability");
    ASSERT_TRUE(panel);
    const auto shown = [&](const std::string& path) {
        const Handle<SceneObject> node = panel->Find(path);
        return node && node->IsActiveInHierarchy();
    };
    const auto text = [&](const std::string& path) { return panel->Find(path)->GetComponent<Text>()->GetText(); };

    ASSERT_TRUE(panel->IsActiveInHierarchy()) << "the first ability is described at once";
    EXPECT_EQ(text("Frame/Name"), "Rally Cry");
    EXPECT_EQ(text("Sections/Trigger"), "When HP is below half");
    EXPECT_EQ(text("Sections/Effect"), "Attack up 10%") << "the limits are not effects";
    EXPECT_EQ(text("Sections/Duration/Value"), "30s");
    EXPECT_EQ(text("Sections/Count/Value"), "3");
    EXPECT_TRUE(shown("Sections/TriggerTitle") && shown("Sections/EffectTitle") && shown("Sections/Count"));
    EXPECT_FALSE(shown("Sections/MountType"));
    const bool english = GetParam() == Multilingual::Language::English;
    screen.Screenshot(std::string("pause-ability-detail-") + (english ? "en" : "ja"));

    const auto& rows = view->UnitSkill()->Ability()->MoumonPassiveSkills()->PassiveSkill();
    ASSERT_EQ(rows.Count(), 2);
    EXPECT_TRUE(rows[0]->Highlight() && !rows[1]->Highlight()) << "the first ability is the one picked out";
    const Handle<SceneObject> shownRows = widget->Find("Skills/Viewport/Content/Abilities/MountMonster/Rows");
    ASSERT_TRUE(shownRows && shownRows->IsActiveInHierarchy());
    EXPECT_EQ(shownRows->GetTransform()->ChildCount(), 2) << "a row for each of the mount monster's abilities";
    view->UnitSkill()->Ability()->MoumonPassiveSkills()->ClickAbility(rows[1]);
    RunFrames(1);
    EXPECT_TRUE(rows[1]->Highlight() && !rows[0]->Highlight()) << "the tapped ability is the one picked out";
    EXPECT_EQ(text("Frame/Name"), "Long Watch");
    EXPECT_FALSE(shown("Sections/Trigger") || shown("Sections/TriggerTitle"));
    EXPECT_TRUE(shown("Sections/Effect"));
    EXPECT_EQ(text("Sections/Effect"), "");
    EXPECT_EQ(text("Sections/Duration/Value"), "12s");
    EXPECT_FALSE(shown("Sections/Count"));
    screen.Screenshot(std::string("pause-ability-detail-time-") + (english ? "en" : "ja"));

    // An ability taught by training names the mount type it is taught to.
    view->SkillDescription()->AbilityDetail()->Setup(
        Make<PassiveSkillInfo>(Record<PassiveSkillTrainingModel>(R"({"PassiveSkillId": 6, "MountType": 3})")));
    RunFrames(1);
    EXPECT_TRUE(shown("Sections/MountType/Wide"));
    EXPECT_FALSE(shown("Sections/MountType/Strike"));
    EXPECT_EQ(text("Sections/MountType/Wide"), english ? "Wide" : "ワイド");
}

// On the pause menu, the party tab's details button stands at the top right of the description: the ability's name
// and its conditional mark keep clear of it, and the sections of its detail fit below them.
TEST_P(PauseAbilityDetailTest, TheNameAndItsMarkKeepClearOfTheDetailsButton) {
    OffScreen screen;
    const Handle<SceneObject> menu = ShowWidget(R"("template": "UI/New/InGameMain/InGamePause_new2")");
    const Handle<SceneObject> tab = menu->Find("Frame/PartyBody");
    ASSERT_TRUE(tab);
    tab->SetActive(true);
    const auto view = Make<DungeonMenuPartySkillViewModel>();
    view->Setup(party, /*isSkillMode=*/false, 1);
    tab->GetComponent<ContextBinder>()->SetContext(view);
    RunFrames(2);
    const Handle<RectTransform> frame = RectTransform::Of(*tab);
    const auto bounds = [&](const std::string& path) {
        const Handle<SceneObject> node = tab->Find(path);
        EXPECT_TRUE(node && node->IsActiveInHierarchy()) << path;
        return node ? RectTransform::Of(*node)->BoundsIn(*frame) : Rect{};
    };
    const Rect button = bounds("AbilityView/AbilityDetails");
    EXPECT_FALSE(bounds("Description/Body/Ability/Frame/Conditions").Overlaps(button)) << "the conditional mark";
    EXPECT_FALSE(bounds("Description/Body/Ability/Frame/Name").Overlaps(button)) << "the ability's name";
    // Its trigger, effect, time and uses all fit in the description.
    const Rect panel = bounds("Description");
    for (const char* section : {"Trigger", "Effect", "Duration", "Count"}) {
        const Rect shown = bounds(std::string("Description/Body/Ability/Sections/") + section);
        EXPECT_EQ(shown.Union(panel), panel) << section;
    }
    screen.Screenshot(std::string("pause-ability-details-button-") +
                      (GetParam() == Multilingual::Language::English ? "en" : "ja"));
}

// A unit with no ability has nothing to describe, and the details button goes with the description; the next unit's
// ability brings both back.
TEST_P(PauseAbilityDetailTest, TheDetailsButtonGoesWhenTheUnitHasNoAbility) {
    Store<MountMonsterModel>(R"({"MountMonsterId": 8})");
    Store<UserMountMonsterModel>(R"({"UserMountMonsterId": "m3", "MountMonsterId": 8, "PassiveSkills": []})");
    Store<UserCharacterModel>(R"({"UserCharacterId": "c2", "PlayableCharacterId": 1})");
    party.insert(party.begin(),
                 Record<UserPartyUnitModel>(R"({"No": 1, "UserCharacterId": "c2", "UserMountMonsterId": "m3"})"));
    party[1] = Record<UserPartyUnitModel>(R"({"No": 2, "UserCharacterId": "c1", "UserMountMonsterId": "m1"})");
    OffScreen screen;
    const Handle<SceneObject> menu = ShowWidget(R"("template": "UI/New/InGameMain/InGamePause_new2")");
    const Handle<SceneObject> tab = menu->Find("Frame/PartyBody");
    ASSERT_TRUE(tab);
    tab->SetActive(true);
    const auto view = Make<DungeonMenuPartySkillViewModel>();
    view->Setup(party, /*isSkillMode=*/false, 1);
    tab->GetComponent<ContextBinder>()->SetContext(view);
    RunFrames(2);
    const auto shown = [&](const std::string& path) {
        const Handle<SceneObject> node = tab->Find(path);
        return node && node->IsActiveInHierarchy();
    };
    ASSERT_TRUE(tab->Find("AbilityView/AbilityDetails"));
    EXPECT_TRUE(shown("AbilityView")) << "the ability view";
    EXPECT_FALSE(shown("Description/Body/Ability"));
    EXPECT_FALSE(shown("AbilityView/AbilityDetails")) << "no details over an empty description";
    screen.Screenshot(std::string("pause-abilities-none-") +
                      (GetParam() == Multilingual::Language::English ? "en" : "ja"));

    view->SelectUnit(party[1]);
    RunFrames(1);
    EXPECT_TRUE(shown("Description/Body/Ability"));
    EXPECT_TRUE(shown("AbilityView/AbilityDetails"));
}

// The ability view lists a unit's abilities by where they come from, each under its thing's thumbnail: the mount
// monster's slots, learned ones first by falling rarity and then the empty ones, then the weapon's. The first learned
// ability is described and lit; a weapon ability picked puts the monster's out, and an empty slot changes nothing.
TEST_P(PauseAbilityDetailTest, TheAbilitiesStandUnderTheThingsTheyComeFrom) {
    Store<WeaponModel>(R"({"WeaponId": 7, "Name": "Reed Spear", "PassiveSkillIds": [6]})");
    Store<UserWeaponModel>(R"({"UserWeaponId": "w1", "WeaponId": 7})");
    Store<UserMountMonsterModel>(R"({"UserMountMonsterId": "m2", "MountMonsterId": 5,
        "PassiveSkills": [{"Rarity": 3, "PassiveSkillId": 0}, {"Rarity": 2, "PassiveSkillId": 6},
                          {"Rarity": 4, "PassiveSkillId": 5}]})");
    party = {Record<UserPartyUnitModel>(
        R"({"No": 1, "UserCharacterId": "c1", "UserMountMonsterId": "m2", "UserWeaponId": "w1"})")};
    OffScreen screen;
    const Handle<SceneObject> widget = ShowWidget(
        R"("template": "UI/New/InGameMain/Pause/PartySkill", "RectTransform": {"anchor": "Center", "size": [1180, 560]})");
    const auto view = Make<DungeonMenuPartySkillViewModel>();
    view->Setup(party, /*isSkillMode=*/false, 1);
    widget->GetComponentInParent<ContextBinder>()->SetContext(view);
    RunFrames(2);
    const auto shownIn = [&](const std::string& path) {
        const Handle<SceneObject> node = widget->Find("Skills/Viewport/Content/Abilities/" + path);
        return node && node->IsActiveInHierarchy();
    };
    EXPECT_TRUE(shownIn("MountMonster/Head/Thumbnail") && shownIn("Weapon/Head/Thumbnail"));
    EXPECT_FALSE(shownIn("Accessory1") || shownIn("Accessory2")) << "the unit wears no accessory";
    EXPECT_EQ(widget->Find("Skills/Viewport/Content/Abilities/Weapon/Head/Name")->GetComponent<Text>()->GetText(),
              "Reed Spear");

    const auto abilities = view->UnitSkill()->Ability();
    const auto& monster = abilities->MoumonPassiveSkills()->PassiveSkill();
    const auto& weapon = abilities->WeaponPassiveSkills()->PassiveSkill();
    ASSERT_EQ(monster.Count(), 3);
    ASSERT_EQ(weapon.Count(), 1);
    EXPECT_EQ(monster[0]->Name(), "Rally Cry") << "the Star4 slot first";
    EXPECT_EQ(monster[1]->Name(), "Long Watch");
    EXPECT_FALSE(monster[2]->HasSkill()) << "the empty slot last";
    const auto described = [&] { return view->SkillDescription()->ShownName(); };
    EXPECT_EQ(described(), "Rally Cry");
    EXPECT_TRUE(monster[0]->Highlight());
    screen.Screenshot(std::string("pause-abilities-by-source-") +
                      (GetParam() == Multilingual::Language::English ? "en" : "ja"));

    abilities->WeaponPassiveSkills()->ClickAbility(weapon[0]);
    EXPECT_EQ(described(), "Long Watch");
    EXPECT_TRUE(weapon[0]->Highlight());
    EXPECT_FALSE(monster[0]->Highlight()) << "one pick across the lists";
    abilities->MoumonPassiveSkills()->ClickAbility(monster[2]);
    EXPECT_EQ(described(), "Long Watch") << "an empty slot describes nothing new";
    EXPECT_TRUE(weapon[0]->Highlight());
    if (CountsAllocations()) {
        RunFrames(30);
        const std::size_t before = AllocationCount();
        RunFrames(30);
        EXPECT_EQ(AllocationCount(), before) << "the lists at rest allocate nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PauseAbilityDetailTest,
                         testing::Values(Multilingual::Language::English, Multilingual::Language::Japanese));

} // namespace
} // namespace Velk
