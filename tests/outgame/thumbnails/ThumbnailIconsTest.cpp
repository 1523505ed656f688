/*
 * Tests the widget that shows a general item as an icon, and the popup that opens beside a
 * thumbnail. The fixture builds a small widget tree from text with one inactive template per kind
 * of cell, a count label and a press indicator. SetupIcon replaces the current cell, writes the
 * count and switches the toggle on, or switches it off for a kind with no cell. The last test
 * works without the fixture and checks which side of the thumbnail the popup takes.
 */
#include "outgame/thumbnails/ThumbnailIcons.h"

#include "app/widgets/toggles/UIToggles.h"
#include "data/equipment/WeaponRecords.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/MaterialRecords.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/lists/cells/UIMaterialListItem.h"
#include "outgame/lists/cells/UnitListItems.h"
#include "outgame/thumbnails/ThumbnailDetailIndicator.h"
#include "support/engine/Frames.h"
#include "support/game/ShowWidget.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

using namespace Testing;

struct ThumbnailIconTest : testing::Test {
    void SetUp() override {
        LoadTexts();
        // The masters all have id 1, the id that the tests pass to GeneralItemModel::Create.
        Store<WeaponModel>(R"({"WeaponId": 1, "Name": "Blade", "Rarity": 2})");
        Store<MaterialModel>(R"({"MaterialId": 1, "Name": "Ore"})");
        Store<DevilStoneModel>(R"({"DevilStoneId": 1, "Name": "Stone", "Size": 1, "MonsterModelId": 1})");
        // The templates sit under an inactive node so that they do not show themselves; made cells
        // belong under Root, which is also the object the toggle switches on.
        root = ShowWidget(R"(
            "RectTransform": {"size": 96},
            "UIToggleObject": {"onObject": "#./Root"},
            "UIThumbnailIcon": {"toggle": "#.", "thumbnailRoot": "#./Root", "weaponListItem": "#./Templates/Weapon",
                                "materialListItem": "#./Templates/Material", "countText": "#./Count",
                                "countFormat": "×{0}", "detailIndicator": "#./Press"},
            "/Root": {"RectTransform": {"anchor": "Fill"}},
            "/Templates": {"active": false,
                           "/Weapon": {"RectTransform": {"size": 96}, "UIWeaponListItem": {}},
                           "/Material": {"RectTransform": {"size": 96}, "UIMaterialListItem": {}}},
            "/Count": {"Text": {}},
            "/Press": {"RectTransform": {"size": 96},
                       "UIThumbnailDetailIndicator": {"minipopTemplate": "#../Pop", "thumbnailRect": "#."}},
            "/Pop": {"active": false, "RectTransform": {"size": [120, 40]}})");
        icon = root->GetComponent<UIThumbnailIcon>();
    }

    // The toggle's state stands for the icon's visibility, since a kind without a cell switches
    // the toggle and leaves the widget itself in place.
    bool IsShown() const { return root->GetComponent<UIToggleObject>()->IsOn(); }
    Handle<Text> Count() const { return root->Find("Count")->GetComponent<Text>(); }

    Handle<SceneObject> root;
    Handle<UIThumbnailIcon> icon;
};

TEST_F(ThumbnailIconTest, EachKindMakesItsCellAndOnlyTheCountedKindsShowTheirCount) {
    struct Case {
        GeneralItemType type;
        const TypeInfo& cell;
        bool counted;
    };
    // DevilStone, Material and Gold share one cell type but not the count rule, so the count must
    // be chosen by the item's type and not by its cell.
    for (const Case& each : {Case{GeneralItemType::DevilStone, TypeOf<UIMaterialListItem>(), true},
                             Case{GeneralItemType::Material, TypeOf<UIMaterialListItem>(), false},
                             Case{GeneralItemType::Gold, TypeOf<UIMaterialListItem>(), true},
                             Case{GeneralItemType::Weapon, TypeOf<UIWeaponListItem>(), false}}) {
        // Taken before the set-up, so that the handle can be seen to go empty once its cell is
        // destroyed.
        const Handle<SceneObject> before = icon->Thumbnail();
        icon->SetupIcon(*GeneralItemModel::Create(each.type, 1, 7));
        ASSERT_TRUE(icon->Thumbnail()) << ToNumber(each.type);
        EXPECT_TRUE(icon->Thumbnail()->GetComponent(each.cell)) << ToNumber(each.type);
        EXPECT_FALSE(before) << "the cell before is gone at once";
        EXPECT_EQ(Count()->IsEnabled(), each.counted) << ToNumber(each.type);
        // The text is written even when the label is disabled: a Material of 7 still has "×7" in a
        // label that does not show.
        EXPECT_EQ(Count()->GetText(), "×7");
        EXPECT_TRUE(IsShown());
    }
}

TEST_F(ThumbnailIconTest, AKindWithoutACellHidesTheIconAndEmptyForgetsTheName) {
    icon->SetupIcon(*GeneralItemModel::Create(GeneralItemType::Weapon, 1, 1));
    const auto indicator = root->Find("Press")->GetComponent<UIThumbnailDetailIndicator>();
    icon->SetupIcon(*GeneralItemModel::Create(GeneralItemType::GachaTicket, 1, 1));
    EXPECT_FALSE(IsShown());
    // Setting a weapon up again proves that an unsupported kind hides the icon without breaking it
    // for later use.
    icon->SetupIcon(*GeneralItemModel::Create(GeneralItemType::Weapon, 1, 1));
    EXPECT_TRUE(IsShown());
    indicator->ShowDetail();
    EXPECT_TRUE(indicator->Minipop()) << "the weapon's name";
    // The popup is closed before the icon is emptied, so that the last check cannot be met by a
    // popup left open from here.
    indicator->HideDetail();
    icon->SetupEmpty();
    EXPECT_FALSE(IsShown());
    indicator->ShowDetail();
    EXPECT_FALSE(indicator->Minipop()) << "no name after SetupEmpty";
}

TEST(ThumbnailIconDetailPopup, ItOpensBesideTheThumbnailToTheLeftOnTheRightHalf) {
    const Handle<SceneObject> page = ShowWidget(R"(
        "RectTransform": {"size": 1},
        "/Thumb": {"RectTransform": {"size": 100}},
        "/Popup": {"RectTransform": {"size": [200, 80]}, "UIThumbnailIconDetailPopup": {"popupRoot": "#./Root"},
                   "/Root": {"RectTransform": {"size": [200, 80], "pivot": [0, 0]}}})");
    const auto thumb = RectTransform::Of(*page->Find("Thumb"));
    const auto popup = page->Find("Popup")->GetComponent<UIThumbnailIconDetailPopup>();
    const auto root = RectTransform::Of(*page->Find("Popup/Root"));
    // With no thumbnail to stand beside, the set-up reports false.
    EXPECT_FALSE(popup->SetupCommon(nullptr));

    // The exact middle, x 0, counts with the left half, so the popup goes to the right.
    thumb->SetPosition({0, 0, 0});
    ASSERT_TRUE(popup->SetupCommon(thumb.Get()));
    EXPECT_GT(RectTransform::Of(*page->Find("Popup"))->Position().x, 0) << "at the middle it opens to the right";
    EXPECT_EQ(root->Pivot(), Vector2(0, 0));

    thumb->SetPosition({300, 0, 0});
    popup->SetupCommon(thumb.Get());
    EXPECT_LT(RectTransform::Of(*page->Find("Popup"))->Position().x, 300);
    // Pivot x moves from 0 to 1, so the popup's root extends leftwards from its position and stays
    // clear of the thumbnail. As the same popup is reused, this also shows that the pivot is
    // rewritten at each set-up.
    EXPECT_EQ(root->Pivot(), Vector2(1, 0));
}

} // namespace
} // namespace Velk
