/*
 * Drives the small parts of an item cell one by one on widgets built from JSON and reads the
 * outcome back from the scene: image alpha and colour, object activity, text and created children.
 * A test shows a widget, calls a component on its root and looks up the child that the component
 * should have changed. Fades and loads need time, so those tests advance frames or seconds, or
 * wait for a flag, before they look. Expected errors are announced ahead of the call that raises
 * them.
 */
#include "outgame/lists/cells/ItemViewParts.h"

#include "app/animation/SimpleAnimationController.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/game/ShowWidget.h"
#include "support/services/Assets.h"

namespace Velk {
namespace {

using namespace Testing;

TEST(UICharacterName, ThePlateFadesToNothingAtOnceAndBackToItsLayoutsAlphaInTheTimeGiven) {
    const auto widget = ShowWidget(R"(
        "UICharacterName": {"nameBase": "#./Plate", "characterName": "#./Plate/Name"},
        "/Plate": {"Image": {"color": "#ffffff80"}, "/Name": {"Text": {}}})");
    const auto name = widget->GetComponent<UICharacterName>();
    const auto plate = widget->Find("Plate")->GetComponent<Image>();
    // Taken before Initialize, which clears the alpha: read any later it would be 0. The layout's
    // 80 in hex is 128 of 255, so about 0.502.
    const float layoutAlpha = plate->GetColor().a;
    name->Initialize();
    RunFrames(1);
    EXPECT_FLOAT_EQ(plate->GetColor().a, 0);
    bool shown = false;
    name->ShowNameFrameByAlpha(0.5f, [&] { shown = true; });
    // 0.4 s of a 0.5 s fade: the callback must not have run, and the alpha must lie strictly
    // between 0.2 and 0.502 (an even ramp would stand near 0.40). The 0.2 s that follow carry the
    // clock past the end.
    RunSeconds(0.4f);
    EXPECT_FALSE(shown);
    EXPECT_GT(plate->GetColor().a, 0.2f);
    EXPECT_LT(plate->GetColor().a, layoutAlpha);
    RunSeconds(0.2f);
    EXPECT_TRUE(shown);
    EXPECT_FLOAT_EQ(plate->GetColor().a, layoutAlpha);
    name->SetName("Arle", false);
    EXPECT_EQ(widget->Find("Plate/Name")->GetComponent<Text>()->GetText(), "Arle");
    name->ResetName();
    EXPECT_EQ(widget->Find("Plate/Name")->GetComponent<Text>()->GetText(), "");
}

TEST(UIStarCreater, ARowIsMadeOnceShowingItsLastStarsAndAnUpdateShowsTheLastOfAnotherRarity) {
    const auto widget = ShowWidget(R"(
        "UIStarCreater": {"size": "MEDIUM", "spacing": "LARGE", "prefabStarsDefault": "#./Template"},
        "/Template": {"active": false, "HorizontalLayoutGroup": {"spacing": 9},
                      "/S1": {"Image": {}}, "/S2": {"Image": {}}, "/S3": {"Image": {}}, "/S4": {"Image": {}},
                      "/S5": {"Image": {}}})");
    const auto creater = widget->GetComponent<UIStarCreater>();
    // Spells a row as text in child order, S1 first, with a star for an enabled Image and a dot
    // for a disabled one. It reads the Image and not the object's activity, because unlit stars
    // stay in the row.
    const auto enabled = [](const Handle<SceneObject>& row) {
        std::string stars;
        for (const auto& child : row->GetTransform()->Children())
            stars += child->GetSceneObject()->GetComponent<Image>()->IsEnabled() ? '*' : '.';
        return stars;
    };
    creater->Create(UIStarCreater::ITEM_STAR_TYPE::DEFAULT, Rarity::Star2);
    // A template at hand needs no load, so the row is there as soon as Create returns and no frame
    // has to run.
    ASSERT_TRUE(creater->IsLoaded);
    const auto children = widget->GetTransform()->Children();
    ASSERT_EQ(children.size(), 2u) << "the template and one row";
    const Handle<SceneObject> row = children.back()->GetSceneObject();
    // Stars light from the right: rarity 2 of five leaves S1 to S3 off and S4 and S5 on. The 32 by
    // 32 size checked next goes with MEDIUM, as the template gives its stars no size.
    EXPECT_EQ(enabled(row), "...**");
    EXPECT_EQ(RectTransform::Of(*row->Find("S1"))->SizeDelta(), Vector2(32, 32));
    creater->Create(UIStarCreater::ITEM_STAR_TYPE::DEFAULT, Rarity::Star4);
    EXPECT_EQ(widget->GetTransform()->Children().size(), 2u) << "made once";
    // Works on the row handed to it and needs no creater, so a row already made can take another
    // rarity: 3 lights S3 to S5.
    UIStarCreater::UpdateRarity(row, Rarity::Star3);
    EXPECT_EQ(enabled(row), "..***");
}

TEST(UIStarCreater, WithoutATemplateOfItsOwnItLoadsTheSharedRowAndFillsItFromTheRight) {
    const auto assets = StartAssets();
    const auto widget = ShowWidget(R"("UIStarCreater": {"size": "MEDIUM"})");
    const auto creater = widget->GetComponent<UIStarCreater>();
    creater->Create(UIStarCreater::ITEM_STAR_TYPE::DEFAULT, Rarity::Star3);
    // The load ends some frames after Create, so the flag is polled here where the test with its
    // own template could check it at once.
    ASSERT_TRUE(RunUntil([&] { return creater->IsLoaded; })) << "the shared row loads from its bundle";
    const auto children = widget->GetTransform()->Children();
    // The row is the only child, as there is no template beside it. The assertion also guards the
    // children[0] below.
    ASSERT_EQ(children.size(), 1u);
    std::string stars;
    for (const auto& star : children[0]->Children())
        stars += star->GetSceneObject()->GetComponent<Image>()->IsEnabled() ? '*' : '.';
    EXPECT_EQ(stars, "..***");
    EXPECT_TRUE(children[0]->GetSceneObject()->IsActiveInHierarchy());
}

TEST(UIStarCreater, WithoutATemplateItSaysSoAndMakesNothing) {
    const auto widget = ShowWidget(R"("UIStarCreater": {})");
    // Both messages are announced before Create runs, since that call is what reports them. No
    // assets are started for this test.
    ExpectError("m_PrefabStarsDefault == null");
    ExpectError("StarPrefab not found.");
    widget->GetComponent<UIStarCreater>()->Create(UIStarCreater::ITEM_STAR_TYPE::DEFAULT, Rarity::Star3);
    EXPECT_FALSE(widget->GetComponent<UIStarCreater>()->IsLoaded);
}

TEST(SmallParts, TheCompareIconShowsOnlyForADifferenceAndTheUnitColourIsClearPastItsSet) {
    const auto widget = ShowWidget(R"(
        "UICompareIcon": {"animationController": "#./Arrow"},
        "UnitColorGraphic": {"target": "#./Tint", "unitColor": {"m_Colors": ["#ff0000", "#00ff00"]}},
        "CharacterIdToIconAssetPathConverter": {},
        "/Arrow": {"SimpleAnimationController": {}}, "/Tint": {"Image": {}})");
    const auto compare = widget->GetComponent<UICompareIcon>();
    compare->SetGoodUpBadDown(3);
    EXPECT_TRUE(widget->Find("Arrow")->IsActiveSelf());
    // Going through 0 hides the arrow, so the check after -2 proves that a negative difference
    // turns it on again and that it was not just left on.
    compare->SetGoodUpBadDown(0);
    EXPECT_FALSE(widget->Find("Arrow")->IsActiveSelf());
    compare->SetGoodDownBadUp(-2);
    EXPECT_TRUE(widget->Find("Arrow")->IsActiveSelf());

    const auto tint = widget->Find("Tint")->GetComponent<Image>();
    // Multi1 takes the second of the two colours. Multi3 lies beyond them and must give a clear
    // tint, neither an error nor the green left from the call before.
    widget->GetComponent<UnitColorGraphic>()->SetColor(UnitColorType::Multi1);
    EXPECT_EQ(tint->GetColor(), Color::Green());
    widget->GetComponent<UnitColorGraphic>()->SetColor(UnitColorType::Multi3);
    EXPECT_EQ(tint->GetColor(), Color::Clear());

    ConverterBase& converter = *widget->GetComponent<CharacterIdToIconAssetPathConverter>();
    // The number is padded to six digits, 12 becoming 000012. This test stores no character
    // record, so the path is checked from the number alone.
    const Value path = converter.ConvertFromValue(nullptr, Value(int32_t{12}));
    EXPECT_EQ(path.As<AssetPath::AssetPathData>().AssetBundleName, "ui/character/icon/h_000012");
}

} // namespace
} // namespace Velk
