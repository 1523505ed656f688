/*
 * Checks a paged item list that shows any number of pages with only two page containers. A small
 * list type fills the cells with names; the fixture builds its widget, calls Init once and then
 * feeds it entries through a callback. The tests move between pages by arrow or swipe, let time
 * run and read container positions, cell texts and the reported completions. A page number and a
 * container number differ from the third page on.
 */
#include "outgame/lists/paging/UIItemPageList.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/events/PointerEvent.h"
#include "engine/ui/graphics/Text.h"
#include "support/engine/Frames.h"
#include "support/game/ShowWidget.h"

namespace Velk {

/// Cells that show their entry's name.
class NamedPageList final : public UIItemPageList<Text, std::string> {
public:
    // Holds container numbers, not page numbers, in the order in which the paging finished.
    std::vector<int32_t> completed;

protected:
    // Fills the container that the page falls on. With two containers of eight cells, page 2 gives
    // first = (2 % 2) * 8 = 0, so cells 0 to 7 take entries 16 to 23.
    Routine LoadItem(int32_t page, Action<> onComplete) override {
        const auto inPage = static_cast<std::size_t>(ItemCountInPage());
        const std::size_t first = static_cast<std::size_t>(page % CreatePageNum) * inPage;
        for (std::size_t place = 0; place < inPage; ++place) {
            const std::size_t entry = static_cast<std::size_t>(page) * inPage + place;
            // Cells past the end are blanked, not skipped: the containers are reused, and a
            // skipped cell would keep the text of an earlier page.
            itemList.at(first + place)->SetText(entry < currentItemDataList.size() ? currentItemDataList[entry] : "");
        }
        onComplete();
        // Nothing is awaited here, but the co_return is what makes the function a coroutine, as
        // its return type requires.
        co_return;
    }
    void OnPagingCompleteAction(int32_t container) override { completed.push_back(container); }
};

// The registration lets the widget's JSON name this list as a component.
VELK_REGISTER(NamedPageList) {}

namespace {

using namespace Testing;

struct ItemPageListTest : testing::Test {
    void SetUp() override {
        const auto widget = ShowWidget(R"(
            "RectTransform": {"size": [600, 300]},
            "NamedPageList": {"listArrowLeft": "#./Left", "listArrowRight": "#./Right", "listItemPrefab": "#./Cell",
                              "listPageObjs": ["#./Page0", "#./Page1"]},
            "/Left": {"Button": {}}, "/Right": {"Button": {}},
            "/Cell": {"active": false, "RectTransform": {"size": 100}, "Text": {}},
            "/Page0": {"RectTransform": {}}, "/Page1": {"RectTransform": {}})");
        list = widget->GetComponent<NamedPageList>();
        root = widget;
        list->Init();
    }

    void Show(int count, int32_t page = 0) {
        entries.clear();
        for (int i = 0; i < count; ++i)
            entries.push_back("e" + std::to_string(i));
        // The callback returns a copy of the fixture's entries as they are when the list asks, so
        // they must be filled before SetupItemList.
        list->RegistGetItemListFunc([this] { return entries; });
        list->SetupItemList(page);
        RunFrames(1);
    }
    float PageX(int container) const { return list->Pages()[static_cast<std::size_t>(container)]->LocalPosition().x; }
    bool Arrow(std::string_view name) const { return root->Find(name)->IsActiveSelf(); }
    // Only the way from the first to the second position matters. A negative dx pulls towards the
    // next page, a positive one towards the page before.
    void Swipe(float dx, float dy) {
        PointerEvent event;
        event.position = {500, 300};
        list->OnBeginDrag(event);
        event.position = {500 + dx, 300 + dy};
        list->OnEndDrag(event);
    }

    std::vector<std::string> entries;
    Handle<NamedPageList> list;
    Handle<SceneObject> root;
};

TEST_F(ItemPageListTest, TheCellsStandInAGridOnTwoPagesAndTheDataMakesItsPages) {
    ASSERT_EQ(list->ItemList().size(), 16u);
    // A page holds four columns and two rows: x runs -210, -70, 70, 210 and y runs 150, 0. Cell 7
    // ends the second row, and cell 9 is already the second cell of the other page.
    EXPECT_EQ(list->Cells()[0]->GetTransform()->LocalPosition(), Vector3(-210, 150, 0));
    EXPECT_EQ(list->Cells()[7]->GetTransform()->LocalPosition(), Vector3(210, 0, 0));
    EXPECT_EQ(list->Cells()[9]->Name(), "Cell_09_01");
    EXPECT_EQ(list->Cells()[9]->GetTransform()->Parent(), list->Pages()[1]);
    // One entry over two full pages of 8 opens a third, exactly 16 does not, and an empty list
    // still has one page.
    for (const auto [count, pages] : {std::pair{17, 3}, std::pair{16, 2}, std::pair{0, 1}}) {
        Show(count);
        EXPECT_EQ(list->MaxPage(), pages) << count;
    }
}

// On the virtual clock: a page moves in half a second, and the last page bounces back without a change.
TEST_F(ItemPageListTest, APageMovesInHalfASecondAndTheLastBouncesBack) {
    Show(10);
    EXPECT_FALSE(Arrow("Left"));
    EXPECT_TRUE(Arrow("Right"));
    EXPECT_EQ(list->ItemList()[0]->GetText(), "e0");
    EXPECT_EQ(list->completed, std::vector<int32_t>{0});

    list->OnClickArrowRight();
    // Half of the move's time. The page number has already changed, while the container is still
    // between -450 and its goal at -900.
    RunSeconds(0.25f);
    EXPECT_LT(PageX(0), -450) << "an ease-out is past its middle at half its time";
    EXPECT_GT(PageX(0), -900);
    EXPECT_EQ(list->CurrentPage(), 1);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(PageX(0), -900);
    EXPECT_FLOAT_EQ(PageX(1), 0);
    EXPECT_EQ(list->ItemList()[8]->GetText(), "e8");
    EXPECT_EQ(list->ItemList()[10]->GetText(), "") << "past the data";
    EXPECT_TRUE(Arrow("Left"));
    EXPECT_FALSE(Arrow("Right"));
    EXPECT_EQ(list->completed.back(), 1);

    // There is no page after this one, so the swipe sends the container out to the left by 180 at
    // the farthest and back to 0.
    Swipe(-80, 10);
    RunSeconds(0.25f);
    EXPECT_LT(PageX(1), 0) << "on its way out";
    EXPECT_GT(PageX(1), -181);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(PageX(1), 0) << "and back";
    EXPECT_EQ(list->CurrentPage(), 1);
    EXPECT_EQ(list->completed.back(), 1) << "the bounce reports its own container";
}

TEST_F(ItemPageListTest, AShortOrMostlyUprightSwipeMovesNothingAndASecondTapCutsTheFirstShort) {
    Show(30);
    // The first swipe is too short. The second goes 60 sideways but 70 upright, so it does not
    // count as paging.
    Swipe(-40, 0);
    Swipe(-60, 70);
    RunSeconds(0.6f);
    EXPECT_EQ(list->CurrentPage(), 0);
    list->OnClickArrowRight();
    RunSeconds(0.1f);
    // The second tap comes 0.1 seconds into a move of half a second. It is not swallowed: both
    // taps count, and the list ends on page 2.
    list->OnClickArrowRight();
    RunSeconds(0.6f);
    EXPECT_EQ(list->CurrentPage(), 2);
    EXPECT_FLOAT_EQ(PageX(0), 0) << "page 2 lies in the first container";
    EXPECT_FLOAT_EQ(PageX(1), -900);
    Swipe(70, -10);
    RunSeconds(0.6f);
    EXPECT_EQ(list->CurrentPage(), 1);
}

} // namespace
} // namespace Velk
