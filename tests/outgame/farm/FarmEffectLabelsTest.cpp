/*
 * Follows a farm effect type on its way to the screen: to a name, a trained status type and a
 * sprite index, then into label view models, and last through the two binders that set images and
 * colours. A type without a name, an index or a sprite gives an empty result or a hidden image,
 * not a failure. Names come from the text table, so the tests that compare them load it first. The
 * label tests work on records and totals built in memory, while the binder test registers its own
 * sprite sets and drives a real widget through a context.
 */
#include "outgame/farm/FarmEffectLabels.h"

#include "data/farm/FarmRecords.h"
#include "framework/binding/binders/ContextBinder.h"
#include "outgame/farm/FarmDetail.h"
#include "outgame/farm/FarmExpViewModel.h"
#include "support/game/ShowWidget.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

// Made in memory and not stored, so a label can know it only through the pointer it is given.
Ptr<FarmEffectModel> Effect(FarmEffectType type, int32_t value) {
    const auto effect = Make<FarmEffectModel>();
    effect->Type = type;
    effect->Value = value;
    return effect;
}

TEST(FarmEffectLabels, NamesTheTrainedParametersAndNothingElse) {
    LoadTexts();
    // Plain numbers, cast in the loop, so that values such as 0 and 5 can be tried whether or not
    // the enumeration declares them.
    const std::pair<int, std::string> cases[] = {
        {2, "HP"},          {8, "SP"}, {3, "Attack"}, {4, "Defense"}, {6, "Magic Defense"}, {7, "Element Power"},
        {9, ""} /* Love */, {26, ""},  {5, ""},       {0, ""}};
    for (const auto& [type, name] : cases) {
        // Both overloads must agree, the one that takes the type and the one that takes a record
        // holding it.
        EXPECT_EQ(FarmEffectModelExtension::GetName(static_cast<FarmEffectType>(type)), name) << type;
        EXPECT_EQ(FarmEffectModelExtension::GetName(*Effect(static_cast<FarmEffectType>(type), 1)), name) << type;
    }
}

TEST(FarmEffectLabels, ATrainedParameterIsTheStatusTypeOfTheSameNumberAndAnyOtherIsNone) {
    const std::pair<int, MonsterTrainedStatusType> cases[] = {
        {2, MonsterTrainedStatusType::HP},
        {3, MonsterTrainedStatusType::Attack},
        {4, MonsterTrainedStatusType::PhysicalDefense},
        {6, MonsterTrainedStatusType::MagicalDefense},
        {7, MonsterTrainedStatusType::Element},
        {8, MonsterTrainedStatusType::SP},
        {9, MonsterTrainedStatusType::None} /* Love */,
        {15, MonsterTrainedStatusType::None} /* an element's sub-point */,
        {1, MonsterTrainedStatusType::None}};
    for (const auto& [type, trained] : cases)
        EXPECT_EQ(FarmEffectTypeExtension::ConvertToMonsterTrainedStatusType(static_cast<FarmEffectType>(type)),
                  trained)
            << type;
}

TEST(FarmEffectLabels, SpriteIndicesFollowTheDeclarationAndThePlainSetStopsAtTension) {
    // An empty optional means that the set has no place for the type, which differs from index 0,
    // the place of HP.
    struct Case {
        int type;
        std::optional<int> icon, iconAndColor;
    };
    // The index counts declared types, so gaps in the numbers close up. The distance between
    // number and index is 2 up to type 4, 3 from 6 to 13 and 4 from 15 on: 13 gives 10 and 15
    // gives 11, since 14 has no place. Type 10 is the last with a plain icon; 11 has an index in
    // the coloured set alone.
    const Case cases[] = {{2, 0, 0},    {3, 1, 1},    {4, 2, 2},    {6, 3, 3},    {7, 4, 4},
                          {8, 5, 5},    {9, 6, 6},    {10, 7, 7},   {11, {}, 8},  {12, {}, 9},
                          {13, {}, 10}, {15, {}, 11}, {20, {}, 16}, {21, {}, 17}, {24, {}, 20},
                          {26, {}, 22}, {5, {}, {}},  {14, {}, {}}, {1, {}, {}},  {27, {}, {}}};
    for (const Case& each : cases) {
        const auto type = static_cast<FarmEffectType>(each.type);
        EXPECT_EQ(FarmEffectSpriteIndex(type), each.icon) << each.type;
        EXPECT_EQ(FarmEffectSpriteAndColorIndex(type), each.iconAndColor) << each.type;
    }
    // An empty set hides the icon instead of failing.
    EXPECT_FALSE(Make<FarmEffectSpriteSet>()->Get(FarmEffectType::ExpHP));
    EXPECT_FALSE(Make<FarmEffectSpriteAndColorSet>()->Get(FarmEffectType::Fullness));
}

TEST(FarmEffectLabels, ARecordsValueGivesItsSizeClassAndNoRecordMarksNoEffect) {
    LoadTexts();
    // The pairs sit on both sides of each boundary: 11 is the first value of class 2, 6 the first
    // of class 1, and 5 still belongs to class 0.
    const std::pair<int32_t, int32_t> sizes[] = {{12, 2}, {11, 2}, {10, 1}, {6, 1}, {5, 0}, {0, 0}};
    for (const auto& [value, size] : sizes) {
        const auto label = Make<FarmEffectLabelViewModel>();
        label->Setup(Effect(FarmEffectType::ExpPhysicalDefense, value));
        EXPECT_EQ(label->ValueType(), size) << value;
        EXPECT_EQ(label->Value(), value);
        EXPECT_EQ(label->Name(), "Defense");
        EXPECT_FALSE(label->IsNoEffect());
    }
    const auto none = Make<FarmEffectLabelViewModel>();
    // What marks no effect is the null record, not a value of 0, which the loop above accepted as
    // an effect.
    none->Setup(nullptr);
    EXPECT_TRUE(none->IsNoEffect());
    const auto byType = Make<FarmEffectLabelViewModel>();
    // From a record, 30 would be of class 2, since it is above 10. This overload doesn't derive
    // the class from the value.
    byType->Setup(FarmEffectType::ExpHP, 30);
    EXPECT_EQ(byType->ValueType(), 0) << "a label by type and value keeps the small size";
    EXPECT_FALSE(byType->IsNoEffect());
}

TEST(FarmEffectLabels, AFarmLabelsOnlyTheParametersItTrainsAndItsElementsApart) {
    LoadTexts();
    FarmExp exp;
    exp.SetHp(3);
    // Set to zero on purpose: three parameters are set but two labels come out, so a zero gets no
    // label and leaves no gap in the list.
    exp.SetAttack(0);
    exp.SetPhysicalDefense(12);
    const auto labels = FarmEffectLabelViewModel::CreateViewModels(exp);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->IconAndColor(), FarmEffectType::ExpHP);
    EXPECT_EQ(labels[0]->Value(), 3);
    EXPECT_EQ(labels[1]->IconAndColor(), FarmEffectType::ExpPhysicalDefense);
    EXPECT_EQ(labels[1]->Value(), 12);
    // HP and defence must not switch on the element row, which looks at the elements alone.
    const auto elements = Make<FarmElementEffectLabelViewModel>();
    elements->Setup(exp);
    EXPECT_FALSE(elements->IsActive());

    // The reverse of the totals above: elements make no ordinary label, and Water and Fire give
    // the element row two values.
    FarmExp elemental;
    elemental.SetWater(4);
    elemental.SetFire(2);
    EXPECT_TRUE(FarmEffectLabelViewModel::CreateViewModels(elemental).empty());
    elements->Setup(elemental);
    EXPECT_TRUE(elements->IsActive());
    EXPECT_EQ(elements->ValueCount(), 2);
    elements->Setup(FarmExp());
    EXPECT_EQ(elements->ValueCount(), 0) << "set up again, it drops the earlier row";
    EXPECT_FALSE(elements->IsActive());
}

// FarmExp holds a single attack value, so the 3 is expected at both the third and the fifth place
// of the list below. Dark is set to show that an element reaches the nested element view model.
TEST(FarmExpViewModel, ShowsTheOneAttackUnderBothAttackLabels) {
    FarmExp exp;
    exp.SetHp(1);
    exp.SetSp(2);
    exp.SetAttack(3);
    exp.SetPhysicalDefense(4);
    exp.SetMagicalDefense(5);
    exp.SetDark(6);
    const auto model = Make<FarmExpViewModel>();
    model->Setup(exp);
    EXPECT_EQ(std::vector<int32_t>({model->Hp(), model->Sp(), model->PhysicalAttack(), model->PhysicalDefense(),
                                    model->MagicalAttack(), model->MagicalDefense()}),
              std::vector<int32_t>({1, 2, 3, 4, 3, 5}));
    EXPECT_TRUE(model->ElementalValue()->IsActive());
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

// The smallest context the binders can work with: one property whose name, "Type", is the path
// both of them are given.
struct EffectOfLabel : VelkViewModel {
    Property<FarmEffectType> m_Type{this, "Type"};
};

TEST(FarmEffectBinders, ShowTheTypesIconAndColourAndHideTheImageOfATypeWithoutOne) {
    // Sets shorter than the types they serve: HP and attack only.
    Resources::Add("FarmIcons.json", R"({"type": "FarmEffectSpriteSet", "#hp": {"type": "Sprite"},
        "#attack": {"type": "Sprite"}, "sprites": ["#hp", "#attack"]})");
    // HP has index 0 and attack index 1, so attack meets the entry with a colour but no sprite.
    // That separates the two halves of an entry: the image is hidden while the tint still turns
    // green.
    Resources::Add("FarmColors.json", R"({"type": "FarmEffectSpriteAndColorSet", "#hp": {"type": "Sprite"},
        "entries": [{"sprite": "#hp", "color": "#ff0000"}, {"sprite": null, "color": "#00ff00"}]})");
    // The plain binder sits on the same object as its image, while the coloured one sits on the
    // parent and reaches two children. Hiding its icon therefore leaves the tint visible.
    const auto widget =
        ShowWidget(R"("/Icon": {"Image": {}, "FarmEffectIconBinder": {"path": "Type", "spriteSet": "FarmIcons"}},
        "/Colored": {"/Icon": {"Image": {}}, "/Tint": {"Image": {}},
            "FarmEffectIconAndColorBinder": {"path": "Type", "spriteAndColorSet": "FarmColors",
                                              "targetImage": "#./Icon", "targetColor": "#./Tint"}})");
    const auto label = Make<EffectOfLabel>();
    // The context is set once; after that, each change of the property alone has to refresh both
    // binders.
    widget->GetComponentInParent<ContextBinder>()->SetContext(label);
    const auto icon = widget->Find("Icon");
    const auto colored = widget->Find("Colored/Icon");
    const auto tint = widget->Find("Colored/Tint")->GetComponent<Image>();

    label->m_Type.Set(FarmEffectType::ExpAttack);
    EXPECT_TRUE(icon->IsActiveSelf());
    EXPECT_EQ(icon->GetComponent<Image>()->GetSprite()->Name(), "attack");
    EXPECT_FALSE(colored->IsActiveSelf()) << "its entry has no sprite";
    EXPECT_EQ(tint->GetColor(), Color(0, 1, 0, 1)) << "but its colour";

    // Comes after attack so that the coloured icon has to be switched back on, not merely left on.
    label->m_Type.Set(FarmEffectType::ExpHP);
    EXPECT_TRUE(colored->IsActiveSelf());
    EXPECT_EQ(colored->GetComponent<Image>()->GetSprite()->Name(), "hp");
    EXPECT_EQ(tint->GetColor(), Color(1, 0, 0, 1));

    // SP has index 5, past the end of both two-entry sets.
    label->m_Type.Set(FarmEffectType::ExpSP);
    EXPECT_FALSE(icon->IsActiveSelf()) << "a set too short hides the icon";
    EXPECT_FALSE(colored->IsActiveSelf());
}

} // namespace
} // namespace Velk
