/*
 * Checks where interface rectangles land when anchors, margins and layout groups resolve them,
 * comparing exact pixel results. Each test loads a small scene from JSON text through Show, reads
 * places back with PlaceOf, then changes the live objects and reads again. Places are relative to
 * the parent's top-left corner with y growing downwards, whereas anchored positions in the JSON
 * grow upwards. The root measures 1280 by 720, which the expected numbers depend on. Changes that
 * a layout group must react to need RunFrames or RebuildNow before the next read.
 */
#include "Layouts.h"

#include "engine/core/Log.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LinearLayoutGroup.h"

namespace Engine {
namespace {

using Testing::RunFrames;
using UILayout = LayoutFixture;

TEST_F(UILayout, RectanglesFollowTheirAnchorsAndTheirParent) {
    // Box's right edge is 1280 - 10 = 1270 and its bottom 720 - 20 = 700, giving 1070, 600. A
    // four-number margin reads left, right, top, bottom, so Inset is 200 - 1 - 2 wide and 100 - 3
    // - 4 high.
    Show(R"("/Box": {"RectTransform": {"anchor": "BottomRight", "at": [-10, 20], "size": [200, 100]},
        "/Inset": {"RectTransform": {"anchor": "Fill", "margin": [1, 2, 3, 4]}},
        "/Bar": {"RectTransform": {"anchor": "TopEdge", "at": [0, -5], "size": [0, 30], "margin": {"left": 50}}},
        "/Bare": {"Image": {}}})");
    EXPECT_EQ(PlaceOf("Box"), Rect(1070, 600, 200, 100));
    EXPECT_EQ(PlaceOf("Box/Inset"), Rect(1, 3, 197, 93));
    EXPECT_EQ(PlaceOf("Box/Bare"), Rect(0, 0, 200, 100));

    // Only the left edge moves, to 1280 - 410 = 870; the right stays at 1270, so the width becomes
    // 400 and Bar follows with 400 - 50.
    Get<RectTransform>("Box")->SetOffsetMin({-410, 20});
    EXPECT_EQ(PlaceOf("Box"), Rect(870, 600, 400, 100));
    EXPECT_EQ(PlaceOf("Box/Bar"), Rect(50, 5, 350, 30));
}

// A stretching axis takes its length from the parent and the margins; a size written along it is dropped, and the
// load says so, naming the node. A size of 0 there, or one along the fixed axis, is the plain way to write it.
TEST_F(UILayout, ASizeAlongAStretchingAxisIsDroppedWithAWarning) {
    std::vector<std::string> warnings;
    // Subscribed before Show because the warnings come during the load. The list is declared
    // earlier so that it outlives the listener writing into it.
    const Subscription listening = EngineLog::OnEntry().Subscribe([&](const EngineLog::Entry& entry) {
        if (entry.Level == EngineLog::Level::Warning)
            warnings.push_back(entry.Text);
    });
    Show(R"("/Box": {"RectTransform": {"anchor": "BottomLeft", "size": [200, 100]},
        "/Wide": {"RectTransform": {"anchor": "BottomEdge", "size": [40, 22]}},
        "/Tall": {"RectTransform": {"anchor": "LeftEdge", "size": [6, 4], "margin": {"top": -2, "bottom": -2}}},
        "/Plain": {"RectTransform": {"anchor": "Row", "size": [0, 30], "margin": {"left": 10}}}})");
    EXPECT_EQ(PlaceOf("Box/Wide"), Rect(0, 78, 200, 22));
    EXPECT_EQ(PlaceOf("Box/Tall"), Rect(0, -2, 6, 104));
    EXPECT_EQ(PlaceOf("Box/Plain"), Rect(10, 35, 190, 30));
    // Must stop the test on a mismatch, since the lines below index both entries.
    ASSERT_EQ(warnings.size(), 2u) << ::testing::PrintToString(warnings);
    EXPECT_NE(warnings[0].find("width"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("Wide"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("height"), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[1].find("Tall"), std::string::npos) << warnings[1];
}

TEST_F(UILayout, ReparentingKeepsTheWorldPlaceOrTheAnchoredOne) {
    Show(R"("/Box": {"RectTransform": {"size": 200}}, "/Dot": {"RectTransform": {"anchor": "TopLeft", "size": 10}})");
    const Handle<SceneObject> dot = At("Dot");
    // Local keeps the anchored offset of zero, so the dot jumps to Box's corner; World then keeps
    // it at that spot, (1280 - 200) / 2 and (720 - 200) / 2 from the root's.
    dot->SetParent(At("Box"), KeepPose::Local);
    EXPECT_EQ(PlaceOf("Box/Dot"), Rect(0, 0, 10, 10));
    dot->SetParent(At(""), KeepPose::World);
    EXPECT_EQ(PlaceOf("Dot"), Rect(540, 260, 10, 10));
}

TEST_F(UILayout, ARowSharesItsRoomByMinimumPreferredAndFlexible) {
    Show(R"("/Row": {"RectTransform": {},
        "HorizontalLayoutGroup": {"padding": [5, 5, 0, 0], "spacing": 10, "childControlWidth": true},
        "/A": {"RectTransform": {}, "LayoutElement": {"minWidth": 20, "preferredWidth": 100, "flexibleWidth": 1}},
        "/Skipped": {"RectTransform": {}, "LayoutElement": {"ignoreLayout": true}},
        "/B": {"RectTransform": {}, "LayoutElement": {"preferredWidth": 900},
               "LayoutElement#2": {"minWidth": 40, "preferredWidth": 60, "flexibleWidth": 3, "priority": 2}}})");
    // 100 + 60 + 10 spacing + 10 padding: the ignored child adds neither width nor a gap, and the
    // higher priority element's 60 beats 900.
    EXPECT_EQ(Layout::SizesOf(*At("Row"), 0).preferred, 180);

    // Padding and spacing take 20. At 50 both stay at their minimums and overflow; at 130 the
    // spare 50 covers half of each gap to preferred (80 and 20); at 220 the surplus 40 splits 1:3.
    const std::array<std::array<float, 3>, 4> rowThenWidths{
        {{50, 20, 40}, {130, 60, 50}, {180, 100, 60}, {220, 110, 90}}};
    for (const auto [row, a, b] : rowThenWidths) {
        Get<RectTransform>("Row")->SetSize(0, row);
        RunFrames();
        EXPECT_EQ(PlaceOf("Row/A"), Rect(5, 0, a, 100)) << row;
        EXPECT_EQ(PlaceOf("Row/B"), Rect(15 + a, 0, b, 100)) << row;
    }
}

TEST_F(UILayout, AColumnClosesUpWhenChildrenHideResizeOrMove) {
    Show(R"("/Column": {"RectTransform": {"size": [300, 400]}, "VerticalLayoutGroup": {"childAlignment": "LowerCenter"},
        "/A": {"RectTransform": {}}, "/B": {"RectTransform": {}}, "/C": {"RectTransform": {}}})");
    EXPECT_EQ(PlaceOf("Column/A"), Rect(100, 100, 100, 100));
    At("Column/B")->SetActive(false);
    RunFrames();
    EXPECT_EQ(PlaceOf("Column/A").y, 200);
    Get<RectTransform>("Column/C")->SetSize(1, 50);
    RunFrames();
    EXPECT_EQ(PlaceOf("Column/A").y, 250);
    // With B still hidden the order becomes C, A, so A sits last against the bottom edge: 400 -
    // 100.
    At("Column/C")->SetSiblingIndex(0);
    RunFrames();
    EXPECT_EQ(PlaceOf("Column/A").y, 300);
}

TEST_F(UILayout, NestedFittersSettleInOnePassAroundWrappedText) {
    Show(R"("/Outer": {"RectTransform": {}, "VerticalLayoutGroup": {"padding": [0, 0, 5, 5]},
        "SizeFitter": {"verticalFit": "Preferred"},
        "/Label": {"RectTransform": {"size": [60, 0]}, "Text": {"fontSize": 20}, "SizeFitter": {"verticalFit": "Preferred"}}})");
    Get<Text>("Outer/Label")->SetText("あいうえおかき");
    // A single call has to carry the new text through the label's height into Outer's; seven
    // glyphs wrap three to a line, making three lines of 25.
    Layout::RebuildNow(*Get<RectTransform>(""));
    EXPECT_EQ(PlaceOf("Outer").height, 3 * 25 + 10);
    Get<Text>("Outer/Label")->SetText("あ");
    RunFrames();
    EXPECT_EQ(PlaceOf("Outer").height, 25 + 10);
}

TEST_F(UILayout, AGridFillsFromItsCornerAlongItsAxis) {
    Show(R"("/Grid": {"RectTransform": {"size": [320, 0]}, "GridLayoutGroup": {"cellSize": [100, 50], "spacing": 10},
        "SizeFitter": {"verticalFit": "Preferred"},
        "/0": {"Image": {}}, "/1": {"Image": {}}, "/2": {"Image": {}}, "/3": {"Image": {}}, "/4": {"Image": {}}})");
    const Handle<GridLayoutGroup> grid = Get<GridLayoutGroup>("Grid");
    EXPECT_EQ(PlaceOf("Grid").height, 110);
    EXPECT_EQ(PlaceOf("Grid/3"), Rect(0, 60, 100, 50));
    // Filling now runs leftwards from the bottom right, so the first three cells use up the lower
    // row and the fourth starts the upper one.
    grid->SetStartCorner(GridCorner::LowerRight);
    RunFrames();
    EXPECT_EQ(PlaceOf("Grid/3"), Rect(220, 0, 100, 50));

    grid->SetStartCorner(GridCorner::UpperLeft);
    grid->SetStartAxis(GridAxis::Vertical);
    // No count is set here, so the expected place relies on the grid's initial count giving two
    // rows: the fourth cell is second in the second column.
    grid->SetConstraint(GridConstraint::FixedRowCount);
    RunFrames();
    EXPECT_EQ(PlaceOf("Grid/3"), Rect(110, 60, 100, 50));
}

} // namespace
} // namespace Engine
