/*
 * Checks list, paging and button widgets as a screen uses them: markup describes the page, a view
 * model is bound to it, and simulated input drives it. The fixture builds the page, fills the rows
 * and binds the context; the tests then drag, tap or change the model and look at the text under a
 * screen point or at what the model received. Rows are numbered by their index, so the text found
 * tells which row is in place. Motions and layout take time, so most checks follow a few frames or
 * seconds.
 */
#include "app/binding/VelkViewModel.h"
#include "app/binding/lists/ListBinders.h"
#include "app/widgets/buttons/UIExtendedButton.h"
#include "app/widgets/dropdown/DropdownViewModel.h"
#include "app/widgets/dropdown/UIDropdown.h"
#include "app/widgets/gestures/SwipeHandler.h"
#include "app/widgets/paging/ArrayPager.h"
#include "app/widgets/paging/UIContentFixedScroll.h"
#include "support/engine/Page.h"
#include "support/engine/Player.h"

#include <gtest/gtest.h>

namespace Velk {

namespace {

using namespace Testing;

// Screen y grows upward, so a drag with positive y pushes the content up and brings later rows
// into view.
constexpr Vector2 CENTER{640, 360};

// Stands for one row; its text is its number, which the row template shows through the path
// "Name".
struct RowModel : VelkViewModel {
    explicit RowModel(int number) { m_Name.Set(std::to_string(number)); }

    Property<std::string> m_Name{this, "Name"};
};

// Records what the widgets send. The event and property names are the paths that the markup in the
// tests binds to, so a renamed member needs its markup changed too.
struct PageModel : VelkViewModel {
    VELK_EVENT(Bottom) { ++bottoms; }
    VELK_EVENT(Hold, const Ptr<RowModel>& row) { held.push_back(row->m_Name.Get()); }
    VELK_EVENT(Repeat) { ++repeats; }
    VELK_EVENT(SetUp, int count) { setUps.push_back(count); }

    Collection<RowModel> m_Rows{this, "Rows"};
    Property<int> m_Index{this, "Index"};
    int bottoms = 0;
    int repeats = 0;
    std::vector<std::string> held;
    std::vector<int> setUps;
};

class BoundListsTest : public testing::Test {
protected:
    // Builds a page from a shared row template plus the given members. The template is inactive
    // because lists only copy it, and its height of 100 is the unit behind the scroll positions in
    // the tests.
    void Show(const std::string& members, int rows = 0) {
        page = ShowPage(R"("ContextBinder": {}, "/Row": {"active": false, "RectTransform": {"size": [200, 100]},
            "ContextBinder": {}, "UIDrumrollViewContentBindingItem": {},
            "/Label": {"Text": {}, "LineBreakRuleBinder": {"path": "Name"}}}, )" +
                        members);
        // Filling comes before binding, so the widgets meet a complete collection. Rows already in
        // the model count toward the total.
        while (model->m_Rows.Count() < rows) {
            model->m_Rows.Add(Make<RowModel>(model->m_Rows.Count()));
        }
        page->GetComponent<ContextBinder>()->SetContext(model);
        RunFrames(2);
    }

    // Wraps the components in a list 350 high at the centre of the page. Its top edge is at 360 +
    // 175 = 535, so a point at 530 hits whichever row is topmost.
    void ShowList(const std::string& components, int rows) {
        Show(R"("/List": {"RectTransform": {"size": [200, 350]}, "HitArea": {},
            "/Content": {"RectTransform": {"anchor": "TopEdge"}}, "ScrollRect": {"content": "#Content"}, )" +
                 components + "}",
             rows);
        list = page->GetComponentInChildren<UIScrollViewContent>();
    }

    // Returns the first label in hierarchy order that covers the point. An empty string means a
    // label without text, while "none" means that no label is there.
    std::string TextAt(Vector2 point) const {
        for (const Handle<Text>& label : page->GetComponentsInChildren<Text>()) {
            if (label->GetRectTransform()->ContainsScreenPoint(point, nullptr)) {
                return label->GetText();
            }
        }
        return "none";
    }

    Ptr<PageModel> model = Make<PageModel>();
    Handle<SceneObject> page;
    Handle<UIScrollViewContent> list;
};

TEST_F(BoundListsTest, AListFollowsDragsAndItsCollection) {
    constexpr Vector2 TOP{640, 530};
    ShowList(R"("UIScrollViewContent": {}, "UIScrollViewContentBinder": {"path": "Rows", "itemPrefab": "#Row"},
        "ScrollViewContentPageBottomCommand": {"path": "Bottom"})",
             8);
    EXPECT_EQ(TextAt(TOP), "0");
    Drag(CENTER, CENTER + Vector2(0, 260), 20);
    EXPECT_EQ(TextAt(TOP), "2");
    // Eight rows share five elements: 350 can show parts of at most five rows of 100, and elements
    // are reused as the list moves.
    EXPECT_EQ(list->GetScrollRect()->Content()->ChildCount(), 5);
    EXPECT_EQ(model->bottoms, 0);
    // Together the drags cover 260 + 190 = 450, the whole travel of 800 - 350, so this one reaches
    // the bottom.
    Drag(CENTER, CENTER + Vector2(0, 190), 20);
    EXPECT_GT(model->bottoms, 0);

    const Vector2 position = list->GetScrollPosition();
    // Appending leaves the scroll position alone, whereas inserting at the front, below, takes the
    // list back to its start.
    model->m_Rows.Add(Make<RowModel>(8));
    EXPECT_EQ(list->GetScrollPosition(), position);
    EXPECT_EQ(TextAt(TOP), "4");
    model->m_Rows.Insert(0, Make<RowModel>(-1));
    EXPECT_EQ(TextAt(TOP), "-1");
}

// An index brings its row to the top as near as the list's ends allow: a short list stays at its start, with no row
// scrolled out of view, and a long one stops where its last row meets the bottom.
TEST_F(BoundListsTest, AnIndexScrollsAVirtualListNoFurtherThanItsEnds) {
    constexpr Vector2 TOP{640, 530};
    // Two rows fill 200 of 350, so there is nowhere to scroll and MoveTo(1) must leave the
    // position at 0.
    ShowList(R"("UIScrollViewContent": {}, "UIScrollViewContentBinder": {"path": "Rows", "itemPrefab": "#Row"})", 2);
    list->MoveTo(1);
    RunFrames(2);
    EXPECT_EQ(list->GetScrollPosition().y, 0);
    EXPECT_EQ(TextAt(TOP), "0");
    for (int row = 2; row < 8; ++row)
        model->m_Rows.Add(Make<RowModel>(row));
    RunFrames(2);
    list->MoveTo(7);
    RunFrames(2);
    EXPECT_EQ(list->GetScrollPosition().y, 800 - 350) << "eight rows of 100 in a viewport of 350";
    // Two rows of 100 lie above row 2, well short of the limit of 450, so the position is exact.
    // It is already set when MoveTo returns.
    list->MoveTo(2);
    EXPECT_EQ(list->GetScrollPosition().y, 200);
}

// A list's set-up completes with the number of its items, each time its elements are laid out again: so a screen
// learns when a list that its collection refilled is in place.
TEST_F(BoundListsTest, AListTellsTheCountOfEachSetUpOfItsElements) {
    ShowList(R"("UIScrollViewContent": {}, "UIScrollViewContentBinder": {"path": "Rows", "itemPrefab": "#Row"},
        "CompleteIntCommand": {"path": "SetUp"})",
             3);
    EXPECT_EQ(model->setUps, (std::vector<int>{3})) << "bound with three rows";
    // No frame separates these calls, so each change must report its own set-up: 0 for the
    // clearing and 2 for the whole range, not one per row.
    model->m_Rows.Clear();
    model->m_Rows.AddRange(std::vector<Ptr<RowModel>>{Make<RowModel>(7), Make<RowModel>(8)});
    EXPECT_EQ(model->setUps, (std::vector<int>{3, 0, 2})) << "emptied, then refilled at once";
    model->m_Rows.Add(Make<RowModel>(9));
    EXPECT_EQ(model->setUps.size(), 3u) << "a row appended keeps the elements and the scroll where they are";
}

TEST_F(BoundListsTest, ALongPressOnARowHandsTheScreenThatRowOnly) {
    // This test brings its own template, since a row needs a button to be pressed. The caret in
    // "^Hold" leaves the row's context for the page's, where the event is declared.
    Show(R"("/Held": {"active": false, "RectTransform": {"size": [200, 60]}, "Image": {}, "ContextBinder": {},
            "UIScrollViewContentBindingItem": {}, "UIExtendedButton": {}, "ExtendedButtonLongTapEventCommandContext": {"path": "^Hold"},
            "/Label": {"Text": {}, "LineBreakRuleBinder": {"path": "Name"}}},
        "/List": {"RectTransform": {"size": [200, 350]}, "/Content": {"RectTransform": {"anchor": "TopEdge"}},
            "ScrollRect": {"content": "#Content"}, "UIScrollViewContent": {},
            "UIScrollViewContentBinder": {"path": "Rows", "itemPrefab": "#Held"}})",
         4);
    const auto rowAt = [&](int index) {
        return page->GetComponentInChildren<UIScrollViewContent>()->GetElement(index);
    };
    // The presses of 0.3 and 0.7 seconds lie on either side of the time that makes a long press.
    LongTap(rowAt(2)->GetRectTransform()->GetSceneObject(), 0.3);
    EXPECT_TRUE(model->held.empty()) << "Too short";
    LongTap(rowAt(2)->GetRectTransform()->GetSceneObject(), 0.7);
    LongTap(rowAt(0)->GetRectTransform()->GetSceneObject(), 0.7);
    EXPECT_EQ(model->held, (std::vector<std::string>{"2", "0"}));
}

TEST_F(BoundListsTest, ARestrainedListDrawsTheRowsThatComeInOverTheOthers) {
    ShowList(
        R"("UIScrollViewContent": {}, "UIScrollViewContentIndexRestraintBinder": {"path": "Rows", "itemPrefab": "#Row"})",
        12);
    // Later siblings are drawn over earlier ones, so the last child is the row on top.
    const auto drawnLast = [&] {
        const Handle<RectTransform> content = list->GetScrollRect()->Content();
        return content->GetChild(content->ChildCount() - 1)
            ->GetSceneObject()
            ->GetComponentInChildren<Text>()
            ->GetText();
    };
    // At a scroll of just under 300 the viewport ends just under 650, inside row 6, the last to
    // come in.
    Drag(CENTER, CENTER + Vector2(0, 300), 20);
    EXPECT_EQ(drawnLast(), "6");
    // Going back, low rows enter at the top. They must become first among the siblings, under the
    // rest, so the smallest number is expected in front.
    Drag(CENTER, CENTER - Vector2(0, 200), 20);
    const Handle<RectTransform> content = list->GetScrollRect()->Content();
    std::vector<int> numbers;
    for (int child = 0; child < content->ChildCount(); ++child)
        numbers.push_back(
            std::stoi(content->GetChild(child)->GetSceneObject()->GetComponentInChildren<Text>()->GetText()));
    EXPECT_EQ(numbers.front(), std::ranges::min(numbers)) << "Drawn under the others";
    EXPECT_LT(numbers.front(), 2);
}

TEST_F(BoundListsTest, AListSurvivesANarrowViewportAndShrinking) {
    ShowList(R"("UIScrollViewContent": {"autoAdjustConstraintCount": true})", 0);
    // Narrower than the row's 200, so no whole column fits; the adjusted count must still be 1.
    list->GetScrollRect()->GetRectTransform()->SetSize(0, 50);
    std::vector<int> shown;
    list->Setup(
        page->Find("Row")->GetComponent<UIScrollViewContentBindingItem>(), 100, {},
        [&](int index, const auto&) { shown.push_back(index); }, 98);
    EXPECT_EQ(list->ConstraintCount(), 1);
    // The five elements stay within the 100 items: starting from 98 would run past the end, so the
    // window is 95 to 99.
    EXPECT_EQ(shown, (std::vector{95, 96, 97, 98, 99}));

    shown.clear();
    list->ChangeElementCount(2);
    list->RefreshView();
    list->Clear();
    list->RefreshView();
    // After the shrink no index above 1 may be asked for, not even by the refresh after Clear. The
    // maximum needs a non-empty list, so the first refresh must have called back.
    EXPECT_EQ(std::ranges::max(shown), 1);
}

TEST_F(BoundListsTest, ADrumrollSnapsAndWritesItsIndex) {
    ShowList(R"("UIScrollViewContent": {}, "UIDrumrollViewContent": {},
        "UIDrumrollContentBinder": {"path": "Rows", "itemPrefab": "#Row"}, "UIDrumrollContentIndexBinder": {"path": "Index"})",
             30);
    // The drag ends between rows; the following second lets the list snap and write the index it
    // settles on.
    Drag(CENTER, CENTER + Vector2(0, 280), 20);
    RunSeconds(1);
    EXPECT_EQ(model->m_Index.Get(), 2);
    EXPECT_NEAR(list->GetScrollPosition().y, 240, 0.01f);
    // The selected row is enlarged and its neighbour is not.
    EXPECT_NEAR(list->GetElement(2)->GetRectTransform()->LocalScale().x, 1.2f, 0.001f);
    EXPECT_EQ(list->GetElement(1)->GetRectTransform()->LocalScale().x, 1);

    // The binding also works the other way: the model moves the list to 20, and one wheel step
    // then writes 21 back.
    model->m_Index.Set(20);
    RunSeconds(1);
    TurnWheel(CENTER, 1);
    RunSeconds(1);
    EXPECT_EQ(model->m_Index.Get(), 21);
    EXPECT_EQ(TextAt(CENTER), "21");
}

TEST_F(BoundListsTest, ALoopViewPagesRoundItsRing) {
    // One cell width left of the centre; three cells of 200 fill the view of 600.
    constexpr Vector2 LEFT{440, 360};
    Show(R"("/Loop": {"RectTransform": {"size": [600, 100]}, "HitArea": {}, "SwipeHandler": {},
        "UILoopScrollViewIndexSetter": {"path": "Index"}, "UILoopScrollViewBinder": {"path": "Rows", "itemPrefab": "#Row"},
        "UILoopScrollView": {"viewPort": "#.", "offset": 100,
            "onIndexChanged": [{"target": "#.:UILoopScrollViewIndexSetter", "method": "OnIndexChanged"}]}})",
         6);
    const auto loop = page->GetComponentInChildren<UILoopScrollView>();
    // The swipe is wired here by hand, as the markup does not connect the handler to the loop.
    loop->GetComponent<SwipeHandler>()->onSwipeRight.Add(loop, [loop](float) { loop->GotoPreviousPage(); });
    EXPECT_EQ(TextAt(LEFT), "0");
    Drag(CENTER, CENTER + Vector2(150, 0));
    RunSeconds(3);
    // A page is three rows, so going back from 0 wraps to 3 among the six, with 4 at the centre.
    EXPECT_EQ(TextAt(LEFT) + TextAt(CENTER), "34");
    EXPECT_EQ(model->m_Index.Get(), 3);

    loop->Grab({-180, 0});
    // Row 5 stood at 840 and is pulled to 660, where its 200 width covers the centre.
    EXPECT_EQ(TextAt(CENTER), "5");
    // Finishing the swipe turns one page on: 3 + 3 = 6, which wraps to 0.
    loop->GrabSwipe(-1);
    RunSeconds(3);
    EXPECT_EQ(TextAt(LEFT), "0");
    loop->Set(5);
    // Row 5 is followed by row 0, so the ring closes inside the view. Four elements are enough for
    // three visible cells and one in motion.
    EXPECT_EQ(TextAt(LEFT) + TextAt(CENTER), "50");
    EXPECT_EQ(loop->GetTransform()->ChildCount(), 4);
}

TEST_F(BoundListsTest, TheFrameworksScrollViewShowsAFilledCollectionAtOnce) {
    Show(R"("/Cell": {"RectTransform": {"size": [200, 100]}, "ContextBinder": {}, "ScrollViewBinderItem": {},
            "/Label": {"Text": {}, "LineBreakRuleBinder": {"path": "Name"}}},
        "/List": {"RectTransform": {"size": [200, 300]}, "/Content": {"RectTransform": {"anchor": "Top", "size": 200}},
            "VerticalScrollViewLayoutHelper": {}, "ScrollView": {"content": "#Content"},
            "ScrollViewBinder": {"path": "Rows", "_itemPrefab": "#Cell"}})",
         9);
    // The view of 300 spans 210 to 510, so the second row, from 310 to 410, holds the centre.
    EXPECT_EQ(TextAt(CENTER), "1");
}

// A list laid out by its content's layout group scrolls its indexed row to the top, as near as its ends allow, and
// waits for a row that its collection has not made yet.
TEST_F(BoundListsTest, AnIndexScrollsItsRowToTheTopOfAPlainList) {
    // Set before any row exists, so the binder has to hold on to the index until the fifth row
    // arrives.
    model->m_Index.Set(4);
    Show(R"("/List": {"RectTransform": {"size": [200, 300]}, "RectMask": {}, "HitArea": {},
            "ScrollRect": {"content": "#Content"}, "ScrollRectIndexBinder": {"path": "Index"},
            "/Content": {"RectTransform": {"anchor": "TopEdge"},
                "VerticalLayoutGroup": {"childControlWidth": true, "childForceExpandWidth": true},
                "SizeFitter": {"verticalFit": "Preferred"}, "ContextCollectionBinder": {"path": "Rows", "prefab": "#Row"}}})");
    const Handle<ScrollRect> scroll = page->GetComponentInChildren<ScrollRect>();
    ASSERT_TRUE(scroll);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1) << "no row yet";
    for (int i = 0; i < 10; ++i)
        model->m_Rows.Add(Make<RowModel>(i));
    RunFrames(2);
    // Ten rows of 100 in a viewport of 300 travel 700; the fifth row's top lies 400 down.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - 400.0f / 700, 1e-3f);
    // Row 9 begins 900 down, but the travel is only 700, so the position stops at 0, which is the
    // bottom; 1 is the top.
    model->m_Index.Set(9);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-3f) << "the last row can rise no further than the end";
    model->m_Index.Set(0);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-3f);
}

TEST_F(BoundListsTest, ADropdownPicksClosesAndMayBeEmpty) {
    page = ShowPage(R"("ContextBinder": {}, "/Item": {"active": false, "RectTransform": {"size": 40}, "HitArea": {},
            "/Mark": {"Image": {}}, "/Name": {"Text": {}}, "UIDropdownItem": {"mark": "#Mark", "label": "#Name"}},
        "/Drop": {"RectTransform": {}, "HitArea": {}, "/Caption": {"Text": {}},
            "/List": {"RectTransform": {"at": [0, -150]}, "VerticalLayoutGroup": {}},
            "UIDropdown": {"listRoot": "#List", "itemRoot": "#List", "prefabItemDropdown": "#Item", "buttonText": "#Caption"},
            "UIDropdownBinder": {"path": "Dropdown"}, "UIDropdownSelectionChangeCommand": {"path": "SelectChange"}})");
    const auto choice = Make<DropdownViewModel<int>>();
    page->GetComponent<ContextBinder>()->SetContext(choice);
    // The caption exists but has no text before Setup; the predicate then picks 60 as the first
    // selection.
    EXPECT_EQ(TextAt(CENTER), "");
    choice->Setup({30, 60, 120}, {}, [](int rate) { return rate == 60; });
    EXPECT_EQ(TextAt(CENTER), "60");

    Tap(page->Find("Drop"));
    // A tap away from the dropdown closes its list and leaves the choice as it was.
    TapAt({10, 10});
    EXPECT_FALSE(page->Find("Drop/List")->IsActiveSelf());
    Tap(page->Find("Drop"));
    // The third child is the third option, 120.
    Tap(page->Find("Drop/List")->GetTransform()->GetChild(2));
    EXPECT_EQ(choice->CurrentSelection(), 120);
    EXPECT_EQ(TextAt(CENTER), "120");
}

TEST_F(BoundListsTest, APagerTurnsAfterAQuarterOfItsWidth) {
    Show(
        R"("/Next": {"RectTransform": {"at": [400, 0]}, "Image": {}, "Button": {"onClick": [{"target": "#Pager:UIContentFixedScroll", "method": "OnNextPanel"}]}},
        "/Pager": {"RectTransform": {"size": 400}, "HitArea": {},
            "/Content": {"RectTransform": {"anchor": "Left", "size": [1360, 400]}, "/A": {}, "/B": {}, "/C": {}},
            "UIContentFixedScroll": {"content": "#Content", "btnNext": "#Next"}})");
    // Three panels of 400 in 1360 leave two gaps of 80, so one page step is 480.
    const Handle<RectTransform> content = RectTransform::Of(*page->Find("Pager/Content"));
    // A quarter of 400 is 100. Pulling right on the first page springs back, 80 is too little, and
    // 140 turns the page.
    for (const auto& [drag, rest] : {std::pair{200.0f, 0.0f}, {-80.0f, 0.0f}, {-140.0f, -480.0f}}) {
        Drag(CENTER, CENTER + Vector2(drag, 0));
        RunSeconds(0.5);
        EXPECT_EQ(content->AnchoredPosition().x, rest) << drag;
    }
    Tap(page->Find("Next"));
    RunSeconds(0.5);
    EXPECT_EQ(content->AnchoredPosition().x, -960);
    // On the last panel there is nothing further to show, so the button hides itself.
    EXPECT_FALSE(page->Find("Next")->IsActiveSelf());
}

TEST_F(BoundListsTest, AToggleGroupReportsOffBeforeOnAndWritesItsIndex) {
    Show(R"("/Tabs": {"/A": {"UIToggleObject": {}},
        "/B": {"RectTransform": {}, "Image": {}, "UIToggleObject": {}, "Button": {"onClick": [{"target": "#.:UIToggleObject", "method": "On"}]}},
        "UIToggleGroup": {"toggles": ["#A:UIToggleObject", "#B:UIToggleObject"]}, "UIToggleGroupBidirectionalBinder": {"path": "Index"}})");
    const auto group = page->GetComponentInChildren<UIToggleGroup>();
    std::vector<std::pair<int, bool>> changes;
    // Added after the page is shown, so the group's first activation is not recorded. The old
    // toggle must report off before the new one reports on.
    group->onChangeToggle.Add([&](int index, bool isOn) { changes.emplace_back(index, isOn); });
    Tap(page->Find("Tabs/B"));
    EXPECT_EQ(changes, (decltype(changes){{0, false}, {1, true}}));
    EXPECT_EQ(model->m_Index.Get(), 1);
    model->m_Index.Set(0);
    EXPECT_EQ(group->CurrentActiveIndex(), 0);
}

TEST_F(BoundListsTest, AHeldButtonRepeatsFasterUntilReleased) {
    Show(
        R"("/Plus": {"RectTransform": {}, "Image": {}, "LongTapRepeatEventHandler": {"intervalCurve": [[0, 0.5, 0, 0], [1, 0.2, 0, 0]]},
        "UIExtendedButton": {"onLongTap": [{"target": "#.:LongTapRepeatEventHandler", "method": "OnLongTap"}],
            "onPointerUp": [{"target": "#.:LongTapRepeatEventHandler", "method": "OnPointerUp"}]},
        "LongTapRepeatEventCommand": {"path": "Repeat"}})");
    // Released before the long press begins, so no repeat may come, even in the two seconds after.
    LongTap(page->Find("Plus"), 0.4);
    RunSeconds(2);
    EXPECT_EQ(model->repeats, 0);
    LongTap(page->Find("Plus"), 1.55);
    // Waiting on after the release shows that pointer-up ends the repeats; otherwise the count
    // would go past 3. The curve shortens the interval from 0.5 to 0.2.
    RunSeconds(2);
    EXPECT_EQ(model->repeats, 3);
}

TEST(ArrayPagerTest, WrapsBothWaysAndMayBeEmpty) {
    const auto pager = Make<ArrayPager<int>>(std::vector{1, 2, 3, 4, 5}, 2);
    std::vector<int> shown;
    // Registering reports the current page at once, which is the first "1, 2" in the result.
    pager->AddOnPaging([&](std::span<const int> items) { shown.insert(shown.end(), items.begin(), items.end()); });
    pager->Prev();
    pager->Next();
    // Five items in twos make three pages, so target 4 wraps to page 1, holding 3 and 4. Prev from
    // the first page had given the short last one, just 5.
    pager->GoToTargetPage(4);
    EXPECT_EQ(shown, (std::vector{1, 2, 5, 1, 2, 3, 4}));

    const auto empty = Make<ArrayPager<int>>(std::vector<int>(), 2);
    // With no items there are no pages to wrap around, and paging must still leave an empty page.
    empty->Prev();
    EXPECT_TRUE(empty->GetCurrentPageItems().empty());
}

} // namespace

} // namespace Velk
