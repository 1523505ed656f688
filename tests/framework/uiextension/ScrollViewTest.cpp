/*
 * Runs a scroll view on a real page and its layout helpers on plain rectangles. The view tests
 * build a list of numbered rows, move it by input, by position or by ScrollTo, let frames pass and
 * then read which numbers are on show from the top down. The helper tests align items once and
 * check that stepping from one item to its neighbour gives the same places, which is what
 * recycling rows relies on.
 */
#include "framework/uiextension/scroll/ScrollView.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Page.h"
#include "support/engine/Player.h"

#include <gtest/gtest.h>

namespace Nivora::UIExtension {

namespace {

using namespace Testing;

/// 50 high, or 70 for a number from 1000 up.
class NumberRow : public ScrollViewItemBase<int> {
public:
    bool UpdateData(const int& data) override {
        number = data;
        // The height depends on the data, so a row's size is known once it has been given its
        // number.
        GetRectTransform()->SetSize(1, data >= 1000 ? 70 : 50);
        return true;
    }

    int number = -1;
};

VELK_REGISTER(NumberRow) {}

class ScrollViewTest : public testing::Test {
protected:
    // The settings are pasted into the middle of a JSON object, so a text that is not empty must
    // end with a comma. The numbers run from first to first + count - 1.
    void Show(int count, const std::string& settings = "", int first = 0) {
        const Handle<SceneObject> page = ShowPage(R"("/Row": {"RectTransform": {"size": [200, 50]}, "NumberRow": {}},
        "/List": {"RectTransform": {"size": [200, 275]}, "HitArea": {}, "VerticalScrollViewLayoutHelper": {},
            "/Anchor": {"RectTransform": {}}, "/Content": {"RectTransform": {"anchor": "Top", "size": [200, 0]}},
            "ScrollView": {)" + settings + R"("content": "#Content", "snapAnchor": "#Anchor"}})");
        view = page->GetComponentInChildren<ScrollView>();
        std::vector<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), first);
        view->Build(numbers, page->Find("Row"));
        RunFrames(2);
    }

    /// Top down.
    std::vector<Handle<NumberRow>> Rows() const {
        auto rows = view->GetComponentsInChildren<NumberRow>();
        // Screen y grows upwards, hence the minus. Sorting by place keeps the result free of the
        // order of the children, which need not follow the list once rows are reused.
        std::ranges::sort(rows, {}, [](const auto& row) { return -ScreenPointOf(row).y; });
        return rows;
    }

    std::vector<int> Shown() const {
        std::vector<int> numbers;
        for (const auto& row : Rows()) {
            numbers.push_back(row->number);
        }
        return numbers;
    }

    static constexpr Vector2 CENTER{640, 360};
    Handle<ScrollView> view;
};

TEST_F(ScrollViewTest, DraggingRecyclesTheRows) {
    Show(100);
    // The list is 275 high and a row 50, so five and a half rows fit and six are on show.
    EXPECT_EQ(Shown(), (std::vector{0, 1, 2, 3, 4, 5}));
    Drag(CENTER, CENTER + Vector2(0, 240), 20);
    // 240 / 50 = 4.8, so row 4 is still partly in view at the top.
    EXPECT_EQ(Shown().front(), 4);
    EXPECT_EQ(view->Content()->ChildCount(), ScrollView::DefaultContantCount);
}

TEST_F(ScrollViewTest, ARingTurnsBothWays) {
    Show(8, R"("isWrap": true, "movementType": "Unrestricted",)");
    view->Content()->SetAnchoredPosition({0, -110});
    RunFrames();
    // Eight rows make a ring 400 long. At -110 the view spans -110 to 165, from the row at -150,
    // which is 5, to the row at 150, which is 3.
    EXPECT_EQ(Shown(), (std::vector{5, 6, 7, 0, 1, 2, 3}));
    view->Content()->SetAnchoredPosition({0, 1010});
    RunFrames();
    // 1010 is two turns of 400 and 210 more, so the view starts inside row 4 and ends at 485,
    // which is 85 in the next turn and inside row 1.
    EXPECT_EQ(Shown(), (std::vector{4, 5, 6, 7, 0, 1}));
}

TEST_F(ScrollViewTest, RowsThatGrowPushTheirNeighboursAway) {
    Show(30, "", 998);
    const auto rows = Rows();
    for (std::size_t below = 1; below < rows.size(); ++below) {
        // The bottom edge of a row must meet the top edge of the next. Starting at 998 puts two
        // rows of 50 before those of 70, so both heights take part.
        EXPECT_NEAR(ScreenPointOf(rows[below - 1], {0, 0}).y, ScreenPointOf(rows[below], {0, 1}).y, 0.01f);
    }
    EXPECT_GT(view->Content()->Size().y, 30 * 50);
}

TEST_F(ScrollViewTest, ScrollToCentresAnElementAndStopsAtTheEnds) {
    Show(100);
    // Row 40 has its middle at 40 * 50 + 25 = 2025, less half the view, 137.5, gives 1887.5. The
    // last row stops at 5000 - 275 = 4725, and row 1 would need 75 - 137.5, below zero, so it
    // stops at 0.
    for (const auto& [index, position] : {std::pair{40, 1887.5f}, {-1, 4725.0f}, {1, 0.0f}}) {
        view->ScrollTo(index, 0.5f, 500);
        RunSeconds(4);
        EXPECT_NEAR(view->Content()->AnchoredPosition().y, position, 0.1f) << index;
    }
    ExpectError("index = 100 is out of range");
    view->ScrollTo(100, 0, 500);
}

TEST_F(ScrollViewTest, AFlickEndsWithARowOnTheAnchor) {
    Show(100, R"("isSnap": true,)");
    Flick(CENTER, CENTER + Vector2(0, 130));
    RunSeconds(5);
    EXPECT_GT(Shown().front(), 1);
    // Rows lie 50 apart, so no more than one can have its middle on the anchor.
    EXPECT_EQ(
        std::ranges::count_if(Rows(), [](const auto& row) { return std::abs(ScreenPointOf(row).y - CENTER.y) < 0.1f; }),
        1);
}

struct Slot : Scroll::IScrollViewLayoutItem {
    explicit Slot(Vector2 size = {100, 60}) : rect{{0, 0}, size} {}
    Rect GetRect() const override { return rect; }
    // The rectangle is kept by its corner while the helpers place by the centre: a 100 by 60 slot
    // centred on 0, 0 has its corner at -50, -30.
    void SetPosition(Vector2 center) override { rect = {center - rect.Size() / 2, rect.Size()}; }
    Rect rect;
};

TEST(ScrollViewLayoutHelpers, ALineFlowsAgainToWhereItWasAlignedAndKeepsToItsAnchor) {
    const struct {
        std::string helper;
        Vector2 size;
        float anchored;
    } cases[] = {
        {R"("VerticalScrollViewLayoutHelper": {"anchor": "Right")", {44, 130}, 145},
        {R"("HorizontalScrollViewLayoutHelper": {"anchor": "Bottom")", {112, 58}, -147},
    };
    for (const auto& [helper, size, anchored] : cases) {
        SCOPED_TRACE(helper);
        const Handle<SceneObject> page =
            ShowPage(R"("/Line": {"RectTransform": {"size": 300}, )" + helper +
                     R"(, "spacing": [4, 8], "padding": {"left": 5, "right": 5, "top": 3, "bottom": 3}}})")
                ->Find("Line");
        const auto line = page->GetComponent<Scroll::ScrollViewLayoutHelper>();
        Scroll::LayoutItems items;
        for (const Vector2 itemSize : {Vector2(40, 30), Vector2(20, 50), Vector2(30, 20)})
            items.Add(std::make_unique<Slot>(itemSize));
        EXPECT_EQ(line->Alignment(*RectTransform::Of(*page), items), size);
        // The neighbours come in line along the list; across it only the anchor of the whole layout places them.
        const bool isVertical = helper.starts_with(R"("Vertical)");
        const auto along = [isVertical](const Rect& rect) { return isVertical ? rect.y : rect.x; };
        for (int index = 1; index < 3; ++index) {
            EXPECT_EQ(along(line->CalculateNextRect(items, index - 1)), along(items[index]->GetRect())) << index;
            EXPECT_EQ(along(line->CalculatePrevRect(items, index)), along(items[index - 1]->GetRect())) << index;
        }
        const Rect first = items[0]->GetRect();
        EXPECT_EQ(isVertical ? first.XMax() : first.YMin(), anchored);
    }
}

TEST_F(ScrollViewTest, AGridFlowsAgainToWhereItWasAligned) {
    for (const std::string axis : {"Horizontal", "Vertical"}) {
        const Handle<SceneObject> page =
            ShowPage(R"("GridScrollViewLayoutHelper": {"columnCount": 3, "spacing": [4, 8], "axis": ")" + axis + "\"}");
        const auto grid = page->GetComponent<Scroll::ScrollViewLayoutHelper>();
        Scroll::LayoutItems items;
        while (items.Count() < 7) {
            items.Add(std::make_unique<Slot>());
        }
        // Seven slots in three columns need three rows: 3 * (100 + 4) = 312 by 3 * (60 + 8) = 204.
        // The steps below therefore also cross from one row to the next.
        EXPECT_EQ(grid->Alignment(*RectTransform::Of(*page), items), Vector2(312, 204));
        for (int index = 1; index < 7; ++index) {
            EXPECT_EQ(grid->CalculateNextRect(items, index - 1), items[index]->GetRect()) << axis << index;
            EXPECT_EQ(grid->CalculatePrevRect(items, index), items[index - 1]->GetRect()) << axis << index;
        }
    }
}

} // namespace

} // namespace Nivora::UIExtension
