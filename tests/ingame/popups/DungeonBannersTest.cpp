/*
 * Checks the dungeon's banners and its map picture on a small page built from a description in
 * text. The fixture wires each component to its child objects by path, and the tests call the
 * components and then read the texts and active flags of those objects. One rule, the floor text,
 * is checked on the header and on a view model side by side, so that the two cannot drift apart.
 * The map test needs the exact page and picture sizes, because its expected values are worked out
 * from them.
 */
#include "ingame/popups/DungeonBanners.h"

#include "app/animation/SimpleAnimationController.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/dungeon/DungeonInfoModel.h"
#include "support/engine/NearVectors.h"
#include "support/engine/Page.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

/// The banners on a page: an enter message with its tap hint, a header, a quest board and a 400 by 200 map picture
/// in the middle of the 1280 by 720 page.
struct DungeonBanners : testing::Test {
    // The screens are started before the page is shown. Names beginning with "#" in the
    // description point to objects by their path from the page, so renaming a child means changing
    // the references and the paths in the tests too.
    DungeonBanners() {
        StartScreens();
        page = ShowPage(R"(
            "/Enter": {
                "RectTransform": {},
                "SimpleAnimationController": {"entries": [
                    {"name": "show", "clip": "UI/New/InGameMain/Clips/FloorTitleShow"},
                    {"name": "hide", "clip": "UI/New/InGameMain/Clips/FloorTitleHide"}]},
                "UIDungeonEnterMessage": {"messageText": "#Enter/Text", "tapIcon": "#Enter/Tap", "animationController": "#Enter"},
                "/Text": {"RectTransform": {}, "Text": {}},
                "/Tap": {"RectTransform": {}}
            },
            "/Header": {
                "RectTransform": {},
                "UIDungeonHeader": {"dungeonName": "#Header/Name", "floor": "#Header/Floor"},
                "/Name": {"RectTransform": {}, "Text": {}},
                "/Floor": {"RectTransform": {}, "Text": {}}
            },
            "/Board": {
                "RectTransform": {},
                "UIQuestInfo": {"root": "#Board/Root", "questContentMessage": "#Board/Root/Text"},
                "/Root": {"RectTransform": {}, "/Text": {"RectTransform": {}, "Text": {}}}
            },
            "/Map": {
                "RectTransform": {"anchor": "Center", "size": [400, 200]},
                "RawImage": {},
                "UITravelEventHandler": {"mapImage": "#Map"}
            })");
    }
    // The path runs from the page without a leading slash and has to end at an object that has a
    // Text.
    std::string TextOf(const std::string& path) const {
        return page->GetTransform()->Find(path)->GetSceneObject()->GetComponent<Text>()->GetText();
    }
    template <class T>
    Handle<T> Part() const {
        // Inactive objects are searched too, so a part can be fetched while it is hidden.
        return page->GetComponentInChildren<T>(Inactive::Include);
    }

    Handle<SceneObject> page;
};

TEST_F(DungeonBanners, TheFloorTextIsEmptyBelowTheFirstFloorAndNamesTheFinalOne) {
    // Floor 0 marked as final gives an empty text, so the check for a floor below the first comes
    // before the one for the final floor.
    const struct {
        int32_t floor;
        bool isFinal;
        std::string text;
    } cases[] = {
        {0, true, ""},
        {-2, false, ""},
        {3, false, "3F"},
        {5, true, TextHolder::StatusTxt(TextIdStatus::FinalFloor)},
    };
    const auto viewModel = Make<DungeonMenuTitleHeaderViewModel>();
    for (const auto& each : cases) {
        Part<UIDungeonHeader>()->Setup("Mossy Hollow", each.floor, each.isFinal);
        EXPECT_EQ(TextOf("Header/Floor"), each.text) << each.floor << " " << each.isFinal;
        viewModel->Setup(
            DungeonInfoModel{.name = "Mossy Hollow", .currentFloor = each.floor, .isFinalFloor = each.isFinal});
        EXPECT_EQ(viewModel->Floor(), each.text) << "the view model's rule is the same";
    }
    EXPECT_EQ(TextOf("Header/Name"), "Mossy Hollow");
    EXPECT_EQ(viewModel->DungeonName(), "Mossy Hollow");
}

TEST_F(DungeonBanners, TheEnterMessageShowsOnceUntilHiddenAndTheBoardOpensWithItsContent) {
    const Handle<UIDungeonEnterMessage> enter = Part<UIDungeonEnterMessage>();
    enter->ShowIfNotVisible("Mossy Hollow", false);
    // Ignored as a whole while the first message is visible: neither its text nor its tap hint,
    // which the first call left off, may come through.
    enter->ShowIfNotVisible("Second", true);
    EXPECT_EQ(TextOf("Enter/Text"), "Mossy Hollow") << "the second message is not shown";
    EXPECT_FALSE(page->GetTransform()->Find("Enter/Tap")->GetSceneObject()->IsActiveSelf());
    enter->HideIfVisible();
    // The message counts as hidden directly after the call, so the next one can be shown without
    // waiting.
    EXPECT_FALSE(enter->IsVisible());
    enter->ShowIfNotVisible("Second", true);
    EXPECT_EQ(TextOf("Enter/Text"), "Second");
    EXPECT_TRUE(page->GetTransform()->Find("Enter/Tap")->GetSceneObject()->IsActiveSelf());

    const Handle<UIQuestInfo> board = Part<UIQuestInfo>();
    const Handle<SceneObject> root = page->GetTransform()->Find("Board/Root")->GetSceneObject();
    EXPECT_FALSE(root->IsActiveSelf()) << "hidden when created";
    board->Open("Gather herbs");
    EXPECT_TRUE(root->IsActiveSelf());
    EXPECT_EQ(TextOf("Board/Root/Text"), "Gather herbs");
    board->Close();
    EXPECT_FALSE(root->IsActiveSelf());
}

// The picture is centred, so it spans x from 440 to 840 and y from 260 to 460. The point (540,
// 410) gives 100 / 400 = 0.25 and 150 / 200 = 0.75; (2000, -50) lies outside on both axes and is
// held at 1 and 0.
TEST_F(DungeonBanners, ATapOnTheMapGivesItsPointNormalisedAndClampedAtTheBorder) {
    const Handle<UITravelEventHandler> map = Part<UITravelEventHandler>();
    const struct {
        Vector2 screen;
        Vector2 normalised;
    } cases[] = {
        {{640, 360}, {0.5f, 0.5f}},   {{440, 260}, {0, 0}},  {{840, 460}, {1, 1}},
        {{540, 410}, {0.25f, 0.75f}}, {{2000, -50}, {1, 0}},
    };
    for (const auto& each : cases)
        EXPECT_TRUE(IsNear(map->NormalizedPoint(each.screen), each.normalised))
            << each.screen.x << ", " << each.screen.y;
}

} // namespace
} // namespace Velk
