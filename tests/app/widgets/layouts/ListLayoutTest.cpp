/*
 * Checks a position cache that follows a list through its events, and a layout that places items
 * along such a list. The list changes its own storage first and then raises the event of the end
 * that changed, and the cache or layout built over it has to keep up through those events.
 * Expected positions are summed afresh from the list, so they share no state with the cache. The
 * layout tests load a small page, fill the list with ten equal elements and hand it over with
 * Setup before they ask for positions.
 */
#include "app/widgets/layouts/UIListLayout.h"
#include "support/engine/Page.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

struct Element : Object, IUILayoutElement {
    explicit Element(float extent) : extent(extent) {}
    float Width() const override { return extent; }
    float Height() const override { return extent; }
    float extent;
};

/// A list whose elements are told by their extent; it raises the events of its ends.
struct ElementList : Object, IUILayoutElementList {
    int Count() const override { return static_cast<int>(elements.size()); }
    Ptr<IUILayoutElement> Get(int index) const override { return elements.at(index); }

    void AddLast(float extent) {
        elements.push_back(Make<Element>(extent));
        OnAddLast(elements.back());
    }
    void AddFirst(float extent) {
        elements.push_front(Make<Element>(extent));
        OnAddFirst(elements.front());
    }
    void RemoveLast() {
        // The element is held here before it leaves the deque, so that the handlers still receive
        // a live one.
        const Ptr<IUILayoutElement> last = elements.back();
        elements.pop_back();
        OnRemoveLast(last);
    }
    void RemoveFirst() {
        const Ptr<IUILayoutElement> first = elements.front();
        elements.pop_front();
        OnRemoveFirst(first);
    }

    std::deque<Ptr<IUILayoutElement>> elements;
};

/// Element i is i % 7 + 1 long, so that no two neighbours' sums agree by chance.
float ExtentOf(int i) {
    return static_cast<float>(i % 7 + 1);
}

/// Where element `index` starts when every slot is its extent and the spacing.
float ExpectedStart(const ElementList& list, int index, float spacing) {
    float start = 0;
    for (int i = 0; i < index; ++i)
        start += list.Get(i)->Height() + spacing;
    // With an index equal to the count this is the whole length, the spacing after the last
    // element included: extents 1, 2 and 3 with spacing 2 give 12.
    return start;
}

void ExpectEveryPosition(const UIListLayoutPositionCache& cache, const ElementList& list, float spacing) {
    // A failed ASSERT returns from this helper only and the calling test goes on; here it keeps
    // the loop from reading a cache of another length.
    ASSERT_EQ(cache.Count(), list.Count());
    for (int i = 0; i < list.Count(); ++i)
        ASSERT_FLOAT_EQ(cache.Get(i), ExpectedStart(list, i, spacing)) << i;
    EXPECT_FLOAT_EQ(cache.Size(), ExpectedStart(list, list.Count(), spacing));
}

TEST(ListLayoutCache, KeepsEveryPositionThroughAddsAndRemovesAtBothEnds) {
    constexpr float SPACING = 2;
    const auto list = Make<ElementList>();
    // 127 elements still fit one block; the 128th, added below, opens the second.
    for (int i = 0; i < 127; ++i)
        list->AddLast(ExtentOf(i));
    const auto cache = Make<UIListLayoutPositionCache>(list, SPACING, ListLayoutDirection::Down);
    EXPECT_EQ(cache->BlockCount(), 1);
    ExpectEveryPosition(*cache, *list, SPACING);

    list->AddLast(5);
    EXPECT_EQ(cache->BlockCount(), 2);
    ExpectEveryPosition(*cache, *list, SPACING);

    // The first block is full, so elements put in front of it open a third, and the start of every
    // older element shifts.
    for (int i = 0; i < 10; ++i)
        list->AddFirst(ExtentOf(i + 3));
    EXPECT_EQ(cache->BlockCount(), 3);
    ExpectEveryPosition(*cache, *list, SPACING);

    // The last block held nothing but the 128th element and goes away with it.
    list->RemoveLast();
    EXPECT_EQ(cache->BlockCount(), 2);
    ExpectEveryPosition(*cache, *list, SPACING);

    // Twelve removals take the ten added in front and then two of the original elements, so they
    // cross a block boundary and leave 125.
    for (int i = 0; i < 12; ++i)
        list->RemoveFirst();
    ExpectEveryPosition(*cache, *list, SPACING);
    for (int i = 0; i < 300; ++i)
        list->AddLast(ExtentOf(i));
    ExpectEveryPosition(*cache, *list, SPACING);

    while (list->Count() > 0)
        list->RemoveLast();
    // An emptied cache keeps one block rather than none.
    EXPECT_EQ(cache->BlockCount(), 1);
    EXPECT_EQ(cache->Count(), 0);
    EXPECT_EQ(cache->Size(), 0);
}

TEST(ListLayoutCache, MeasuresTheSideOfItsDirection) {
    struct Wide : Object, IUILayoutElement {
        float Width() const override { return 30; }
        float Height() const override { return 10; }
    };
    const auto list = Make<ElementList>();
    // Filling the deque directly raises no event, which does no harm here because both caches are
    // built afterwards.
    list->elements = {Make<Wide>(), Make<Wide>()};
    EXPECT_EQ(Make<UIListLayoutPositionCache>(list, 0, ListLayoutDirection::Right)->Size(), 60);
    EXPECT_EQ(Make<UIListLayoutPositionCache>(list, 0, ListLayoutDirection::Up)->Size(), 20);
}

class ListLayoutTest : public ::testing::Test {
protected:
    /// A layout of ten elements of 40, with its item, in a viewport of 100.
    Handle<UIListLayout> Show(const std::string& settings) {
        // The settings are spliced in between the braces of UIListLayout, so they have to be bare
        // JSON members without braces of their own.
        const Handle<SceneObject> page =
            ShowPage(R"("/View": {"RectTransform": {"size": [200, 100]}, "UILayoutViewport": {},
            "/List": {"RectTransform": {"anchor": "TopEdge"}, "UIListLayout": {)" +
                     settings + R"(}},
            "/Item": {"RectTransform": {"size": [200, 40]}}})");
        item = page->Find("View/Item")->GetComponent<RectTransform>();
        const auto layout = page->GetComponentInChildren<UIListLayout>();
        for (int i = 0; i < 10; ++i)
            list->AddLast(40);
        layout->Setup(list);
        return layout;
    }

    Ptr<ElementList> list = Make<ElementList>();
    Handle<RectTransform> item;
};

TEST_F(ListLayoutTest, ADownwardListFromTheTopStartsBelowItsPadding) {
    const auto layout =
        Show(R"("direction": "Down", "pivot": "Top", "paddingFirst": 8, "paddingLast": 4, "spacing": 2)");
    EXPECT_FALSE(layout->IsReversePosition());
    // Ten slots of 40 + 2 make 420 and the paddings add 12, so the spacing counts after the last
    // element too.
    EXPECT_EQ(layout->Size(), 432);
    EXPECT_EQ(layout->GetRectTransform()->SizeDelta().y, 432);
    EXPECT_EQ(layout->GetAnchoredPosition(0), Vector2(0, -8));
    // 8 + 3 * 42 = 134, negative because y grows upwards and the list runs down from its top edge.
    EXPECT_EQ(layout->GetAnchoredPosition(3), Vector2(0, -134));

    layout->ApplyPosition(*item, 3);
    EXPECT_EQ(item->AnchorMin().y, 1);
    EXPECT_EQ(item->Pivot().y, 1);
    EXPECT_EQ(item->AnchoredPosition(), Vector2(0, -134));
    // The rect starts at its lower edge, -134 - 40, and its width of 40 is the element's, not the
    // 200 of the item.
    EXPECT_EQ(layout->GetElementRect(3), Rect(0, -174, 40, 40));

    // Both ends of the range are inclusive: elements 0, 1 and 2 start at 8, 50 and 92, all within
    // the view's 100.
    EXPECT_EQ(layout->CalcVisibleRange({200, 100}), std::pair(0, 2));
    layout->GetRectTransform()->SetAnchoredPosition({0, 130});
    EXPECT_EQ(layout->CalcVisibleRange({200, 100}), std::pair(3, 5));

    // The layout hears of the new element through the list's event and grows by one slot of 42
    // without another Setup.
    list->AddLast(40);
    EXPECT_EQ(layout->GetRectTransform()->SizeDelta().y, 474);
}

TEST_F(ListLayoutTest, ADownwardListFromTheBottomIsReversed) {
    const auto layout = Show(R"("direction": "Down", "pivot": "Bottom", "paddingFirst": 8, "paddingLast": 4)");
    EXPECT_TRUE(layout->IsReversePosition());
    // The length is 412, so measured from the bottom the first element's upper edge lies at 412 -
    // 8 = 404. The item is placed by its lower edge, 40 further down.
    EXPECT_EQ(layout->GetAnchoredPosition(0), Vector2(0, 404));
    layout->ApplyPosition(*item, 0);
    EXPECT_EQ(item->AnchoredPosition(), Vector2(0, 364));
    EXPECT_EQ(item->AnchorMax().y, 0);
}

TEST_F(ListLayoutTest, FindsTheElementThatHoldsAPosition) {
    const auto layout = Show(R"("direction": "Right", "pivot": "Left")");
    EXPECT_EQ(layout->GetRectTransform()->SizeDelta().x, 400);
    // Each element covers 40, so 100 falls in element 2, which runs from 80 to 120, and the edge
    // at 120 still belongs to it. A position past the end gives the last element, 9.
    EXPECT_EQ(layout->FindGreaterThanOrEqual(100, 0), 2);
    EXPECT_EQ(layout->FindGreaterThanOrEqual(120, 0), 2);
    EXPECT_EQ(layout->FindGreaterThanOrEqual(1000, 0), 9);
    // A start index outside the list, 20 here and -1 below, gives 9 as well.
    EXPECT_EQ(layout->FindGreaterThanOrEqual(0, 20), 9);
    EXPECT_EQ(layout->FindLessThanOrEqual(100, 9), 2);
    EXPECT_EQ(layout->FindLessThanOrEqual(100, -1), 9);
}

TEST(ListLayout, AnEmptyListSeesNothing) {
    const auto layout =
        ShowPage(R"("/List": {"RectTransform": {}, "UIListLayout": {}})")->GetComponentInChildren<UIListLayout>();
    // Before Setup the layout has no list, and after it one without elements. No element may be
    // read in either case, as Get throws on an index the deque lacks.
    EXPECT_EQ(layout->CalcVisibleRange({100, 100}), std::pair(0, 0));
    layout->Setup(Make<ElementList>());
    EXPECT_EQ(layout->CalcVisibleRange({100, 100}), std::pair(0, 0));
}

} // namespace
} // namespace Velk
