/*
 * Checks the small widgets that turn a value into a picture: role, element, rarity, trained status
 * and skill rank. The tests build a widget from JSON, register sprite sets under the names that
 * JSON refers to, set a value and compare the image's sprite with the one in the set. The rarity
 * icon is also driven through its binders, first with a hand-made context and then with the real
 * ability icon's layout and view model.
 */
#include "outgame/lists/icons/IconWidgets.h"

#include "app/binding/VelkViewModel.h"
#include "data/skills/PassiveSkillRecords.h"
#include "engine/content/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "framework/binding/binders/ContextBinder.h"
#include "outgame/lists/abilities/AbilityIconViewModels.h"
#include "support/game/ShowWidget.h"
#include "support/game/SpriteSets.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

using namespace Testing;

// The path is relative to the root and must name a child that carries an Image; nothing here tests
// for a missing one.
Handle<Image> ImageOf(const Handle<SceneObject>& root, std::string_view path) {
    return root->Find(path)->GetComponent<Image>();
}

TEST(RoleIcon, AWeaponMountOrRoleShowsItsPictureAndAValueWithoutOneHidesTheRoot) {
    // The last argument lists the places of the set that are left without a picture, here place 0.
    const auto weapons = AddSpriteSet<WeaponSpriteSet>("IconWeapons", 6, {0});
    // The roles from the attacker to the debuffer stand at indexes 0 to 4.
    const auto roles = AddSpriteSet<OptionMonsterRoleSpriteSet>("IconRoles", 5);
    const auto widget = ShowWidget(R"(
        "RoleIcon": {"root": "#./Root", "image": "#./Root/Image", "weaponSpriteSet": "IconWeapons",
                     "optionMonsterRoleSpriteSet": "IconRoles"},
        "/Root": {"/Image": {"Image": {}}})");
    const auto icon = widget->GetComponent<RoleIcon>();
    const auto root = widget->Find("Root");
    // A mount type is drawn with a weapon's picture: Power shows the axe.
    icon->Set(MountType::Power);
    EXPECT_EQ(ImageOf(widget, "Root/Image")->GetSprite(), weapons->Get(WeaponType::Axe));
    EXPECT_TRUE(root->IsActiveSelf());
    // The values 0 and 6 lie on either side of the roles that have a picture. Attacker is set
    // before each of them so that the root is visible again, and its hiding can come only from the
    // value under test.
    for (const int role : {0, 6}) {
        icon->Set(OptionMonsterRole::Attacker);
        EXPECT_TRUE(root->IsActiveSelf());
        icon->Set(static_cast<OptionMonsterRole>(role));
        EXPECT_FALSE(root->IsActiveSelf()) << role;
    }
    // The root was hidden by the loop, so this also shows that a role with a picture brings it
    // back.
    icon->Set(OptionMonsterRole::Attacker);
    EXPECT_EQ(ImageOf(widget, "Root/Image")->GetSprite(), roles->ElementAt(0));
    icon->Set(OptionMonsterRole::Tanker);
    EXPECT_EQ(ImageOf(widget, "Root/Image")->GetSprite(), roles->ElementAt(1));
    icon->Set(OptionMonsterRole::Debuffer);
    EXPECT_EQ(ImageOf(widget, "Root/Image")->GetSprite(), roles->ElementAt(4));
    EXPECT_TRUE(root->IsActiveSelf());
}

TEST(ElementIcons, ARowShowsEachElementOrTheNoElementTextAndReplacesItsEarlierRow) {
    const auto elements = AddSpriteSet<ElementalSpriteSet>("IconElements", 7);
    const auto widget = ShowWidget(R"(
        "ElementIcons": {"root": "#./Row", "template": "#./Row/First", "spriteSet": "IconElements",
                         "noElementText": "#./None"},
        "/Row": {"/First": {"active": false, "Image": {}}},
        "/None": {"active": false})");
    const auto row = widget->GetComponent<ElementIcons>();
    // Reads the row in child order and skips inactive children, so the template, which starts
    // inactive, adds nothing unless the row switches it on.
    const auto shown = [&] {
        std::vector<Ptr<Sprite>> sprites;
        for (const auto& child : widget->Find("Row")->Children())
            if (child->IsActiveSelf())
                sprites.push_back(child->GetComponent<Image>()->GetSprite());
        return sprites;
    };
    row->Setup({ElementalType::Fire, ElementalType::Water});
    EXPECT_EQ(shown(), (std::vector{elements->Get(ElementalType::Fire), elements->Get(ElementalType::Water)}));
    EXPECT_FALSE(widget->Find("None")->IsActiveSelf());
    // The new row is shorter than the one before, so a leftover from the two-element row would
    // show up as an extra sprite. The children are read a frame later.
    row->Setup({ElementalType::Wind});
    RunFrames(1);
    EXPECT_EQ(shown(), std::vector{elements->Get(ElementalType::Wind)}) << "the copy of the earlier row is gone";
    // None is not drawn as a picture: the row goes empty and the text object takes its place.
    row->Setup({ElementalType::None});
    EXPECT_TRUE(widget->Find("None")->IsActiveSelf());
    EXPECT_TRUE(shown().empty());
}

// A bare context whose property names match the paths of the two binders, so the test can push
// values without a real view model.
struct RarityContext final : VelkViewModel {
    PropertyBase rarity{this, "Rarity"};
    PropertyBase subRarity{this, "SubRarity"};
};

TEST(AbilityRarityIcon, OneToFiveStarsTakeTheSubRarityPictureWhenItsSetHasOne) {
    const auto main = AddSpriteSet<AbilityRaritySpriteSet>("AbilityMain", 8);
    // Three places with the first left empty: only sub-rarities 1 and 2 have a picture. Star3
    // falls past the end and Star0 on the gap, and both must fall back to the main set. The widget
    // names only the five-star sub-rarity set.
    const auto fiveStars = AddSpriteSet<AbilityRaritySpriteSet>("AbilityFive", 3, {0});
    const auto widget = ShowWidget(R"(
        "Image": {}, "AbilityRarityIcon": {"image": "#.", "spriteSet": "AbilityMain",
                                           "star5SubRaritySpriteSet": "AbilityFive"},
        "AbilityRarityIconBinder": {"path": "Rarity"}, "AbilityRarityIconSubRarityBinder": {"path": "SubRarity"})");
    const auto icon = widget->GetComponent<AbilityRarityIcon>();
    const auto image = widget->GetComponent<Image>();
    icon->Set(Rarity::Star5);
    icon->SetSubRarity(Rarity::Star2);
    EXPECT_EQ(image->GetSprite(), fiveStars->Get(Rarity::Star2));
    icon->SetSubRarity(Rarity::Star3);
    EXPECT_EQ(image->GetSprite(), main->Get(Rarity::Star5)) << "past the end of the sub-rarity set";
    icon->SetSubRarity(Rarity::Star0);
    EXPECT_EQ(image->GetSprite(), main->Get(Rarity::Star5)) << "no picture at that place of the set";
    // The sub-rarity is 2 again, which had a picture under five stars, so the main picture can
    // only be due to the sixth star.
    icon->Set(Rarity::Star6);
    icon->SetSubRarity(Rarity::Star2);
    EXPECT_EQ(image->GetSprite(), main->Get(Rarity::Star6)) << "six stars have no sub-rarities";

    const auto context = Make<RarityContext>();
    // The context goes to the binder on the widget's parent, and the two rarity binders on the
    // widget itself pick up its properties.
    widget->GetTransform()->Parent()->GetSceneObject()->GetComponent<ContextBinder>()->SetContext(context);
    context->rarity.SetValue(Value(Rarity::Star3));
    EXPECT_EQ(icon->CurrentRarity(), Rarity::Star3);
    // A value of the wrong type does not leave the earlier rarity standing: the icon falls from
    // Star3 to Star0.
    context->rarity.SetValue(Value(std::string("not a rarity")));
    EXPECT_EQ(icon->CurrentRarity(), Rarity::Star0);
    context->rarity.SetValue(Value(Rarity::Star5));
    context->subRarity.SetValue(Value(Rarity::Star2));
    EXPECT_EQ(image->GetSprite(), fiveStars->Get(Rarity::Star2));
    // The sub-rarity is treated alike, so the five-star picture from the main set returns.
    context->subRarity.SetValue(Value(std::string("not a rarity")));
    EXPECT_EQ(image->GetSprite(), main->Get(Rarity::Star5)) << "the sub-rarity went back to none";
}

// The sample ability icon draws its rim by the slot's rarity, and for one to five stars with the ability's sub-rarity
// marked on it; a rarity-5 ability of sub-rarity 3 wears three marks, not the plain five-star rim.
TEST(AbilityRarityIcon, TheSampleAbilityIconsRimShowsTheSlotsRarityAndTheAbilitysSubRarity) {
    const Handle<ResourceManager> assets = StartAssets();
    Store<PassiveSkillModel>(R"({"PassiveSkillId": 1, "Name": "Keen Eye", "Rarity": 5, "SubRarity": 3})");
    Store<PassiveSkillModel>(R"({"PassiveSkillId": 2, "Name": "Chain", "Rarity": 1, "SubRarity": 1})");
    Store<PassiveSkillModel>(R"({"PassiveSkillId": 3, "Name": "Plain", "Rarity": 4, "SubRarity": 0})");
    const auto widget = ShowWidget(R"("template": "UI/New/OutGameCommon/AbilityIcon")");
    // Loads a rarity set by its short name; the test compares with the very sprites the layout
    // should be using.
    const auto set = [](const char* name) {
        return Resources::Load<AbilityRaritySpriteSet>(std::string("UI/AbilityRarity/") + name);
    };
    struct Case {
        const char* slot;
        const char* set;
        int index;
    };
    // The slot's rarity picks the set and the ability's sub-rarity the place in it: slot 5 with
    // ability 1 reads place 3 of the five-star set. Ability 3 has sub-rarity 0, so the plain set
    // is read at the slot's own rarity, 4.
    for (const Case& each : {Case{R"({"Rarity": 5, "PassiveSkillId": 1})", "Star5SubRaritySpriteSet", 3},
                             Case{R"({"Rarity": 1, "PassiveSkillId": 2})", "Star1SubRaritySpriteSet", 1},
                             Case{R"({"Rarity": 4, "PassiveSkillId": 3})", "RaritySpriteSet", 4},
                             // The slot's rarity, not the ability's, picks the rim.
                             Case{R"({"Rarity": 3, "PassiveSkillId": 1})", "Star3SubRaritySpriteSet", 3}}) {
        SCOPED_TRACE(each.slot);
        const auto icon = Make<AbilityIconViewModel>();
        icon->Setup(Record<PassiveSkillStatusModel>(each.slot));
        // The one widget is given a new context for each case, so every rim after the first has to
        // replace an earlier one.
        widget->GetComponent<ContextBinder>()->SetContext(icon);
        RunFrames(2);
        const Ptr<AbilityRaritySpriteSet> pictures = set(each.set);
        ASSERT_TRUE(pictures);
        // Without this check the comparison below could pass with no picture on either side.
        ASSERT_TRUE(pictures->ElementAt(each.index));
        EXPECT_TRUE(widget->Find("Rarity")->IsActiveInHierarchy());
        EXPECT_EQ(ImageOf(widget, "Rarity")->GetSprite(), pictures->ElementAt(each.index));
        EXPECT_TRUE(ImageOf(widget, "Rarity")->IsEnabled());
    }
}

TEST(MonsterTrainedStatus, PicturesGoByDeclarationOrderAndNamesByTheStatusTexts) {
    LoadTexts();
    const auto set = AddSpriteSet<MonsterTrainedStatusSpriteSet>("TrainedStatus", 8);
    // An untyped set with as many pictures, read by bare position, shows which place the typed set
    // maps a status to.
    const auto plain = AddSpriteSet<SpriteSetAsset>("TrainedStatusPlain", 8);
    EXPECT_EQ(set->Get(MonsterTrainedStatusType::MagicalDefense), plain->ElementAt(5));
    EXPECT_EQ(set->Get(MonsterTrainedStatusType::SP), plain->ElementAt(7));
    // GetSprite takes a status's number, not its place: 5 finds nothing although MagicalDefense
    // has its picture at place 5.
    EXPECT_FALSE(set->GetSprite(5));
    EXPECT_FALSE(set->GetSprite(9));
    EXPECT_EQ(MonsterTrainedStatusTypeExtension::GetName(MonsterTrainedStatusType::Attack), "Attack");
    // Random has no text of its own and gives an empty name, not an error.
    EXPECT_EQ(MonsterTrainedStatusTypeExtension::GetName(MonsterTrainedStatusType::Random), "");
}

TEST(SkillTotalLevelRankView, ShowsOnlyTheEntriesOfTheRank) {
    // Two entries share Rank3, so the view must go through the whole list and not stop at its
    // first match.
    const auto widget = ShowWidget(R"(
        "SkillTotalLevelRankView": {"entries": [{"rank": "Rank1", "object": "#./A"}, {"rank": "Rank3", "object": "#./B"},
                                                {"rank": "Rank3", "object": "#./C"}]},
        "/A": {}, "/B": {}, "/C": {})");
    widget->GetComponent<SkillTotalLevelRankView>()->Set(SkillTotalLevelRank::Rank3);
    EXPECT_FALSE(widget->Find("A")->IsActiveSelf());
    EXPECT_TRUE(widget->Find("B")->IsActiveSelf());
    EXPECT_TRUE(widget->Find("C")->IsActiveSelf());
}

} // namespace
} // namespace Velk
