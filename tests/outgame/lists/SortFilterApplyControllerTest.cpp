/*
 * Checks when a list screen gets its sort and filter director and when it is told to apply it, by
 * opening and closing screens around a list that counts those two calls. The controller hands over
 * the director and asks for one apply as the list opens, whether it is pushed or reached by a
 * change. After that it asks again only when the sort and filter dialog over the list closes.
 * SettleScreens has to run before the counters are read after a closing or a change, so that the
 * transition is done.
 */
#include "outgame/lists/sortfilter/SortFilterApplyController.h"
#include "outgame/lists/sortfilter/SortFilterConfig.h"
#include "outgame/lists/sortfilter/SortFilterDialogScene.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "support/engine/Frames.h"
#include "support/game/SampleScreens.h"

namespace Velk {
namespace {

using namespace Testing;

/// A list screen that counts what the controller asks of it.
class ListScreen final : public SampleScreen, public IHasSortFilterApplyCollection {
public:
    std::vector<std::string> OptionSortKeys() const override { return {"Id"}; }
    std::string DefaultSort() const override { return "Obtaining"; }
    Ptr<SortFilterDirector> Director() const override { return m_Director; }
    std::string KeyName() const override { return "SampleList"; }
    bool CheckEmpty(const Ptr<SortFilterDirector>&) override { return false; }
    void SetDirector(Ptr<SortFilterDirector> director) override {
        m_Director = std::move(director);
        ++directorsGiven;
    }
    void ApplySortFilter() override {
        // Checked inside the call, because the order matters: a director given after the apply
        // would leave the same final counts.
        EXPECT_TRUE(m_Director) << "a list applies only with its director";
        ++applied;
    }
    void Toggle() override {}

    int applied = 0;
    int directorsGiven = 0;

private:
    Ptr<SortFilterDirector> m_Director;
};

VELK_REGISTER(ListScreen) {}

struct SortFilterApplyControllerTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        AddSampleLayout("List");
        AddSampleLayout("Other");
    }
};

TEST_F(SortFilterApplyControllerTest, AListGetsItsDirectorOnceOpenAndAppliesAgainOnlyWhenTheDialogOverItCloses) {
    const Handle<ListScreen> list = PushScreen<ListScreen>(Value(SampleScreenParam{.name = "List"}));
    EXPECT_EQ(list->directorsGiven, 1);
    EXPECT_EQ(list->applied, 1);

    // A popup, so the list stays open beneath it and is uncovered when the popup completes.
    PushScreen<SampleScreen>(Value(SampleScreenParam{.name = "Other", .isPopup = true}));
    TopScreen()->Complete();
    SettleScreens();
    EXPECT_EQ(list->applied, 1) << "another screen closing over it changes nothing";

    // Opening the dialog alone must not apply anything; the count moves from 1 to 2 only once it
    // has completed.
    AppGameSceneManager::I()->Dispatch("OPEN_SORT_FILTER_DIALOG");
    SettleScreens();
    ASSERT_TRUE(TopScreen().As<SortFilterDialogScene>());
    EXPECT_EQ(list->applied, 1);
    TopScreen()->Complete();
    SettleScreens();
    EXPECT_EQ(TopScreen(), Handle<AppGameScene>(list)) << "the dialog has closed";
    EXPECT_EQ(list->applied, 2);
    EXPECT_EQ(list->directorsGiven, 1) << "it keeps its director";
}

TEST_F(SortFilterApplyControllerTest, AListReachedByAChangeIsSetUpLikeAPushedOne) {
    const Handle<SampleScreen> other = PushScreen<SampleScreen>(Value(SampleScreenParam{.name = "Other"}));
    const Handle<ListScreen> list =
        AppGameSceneManager::I()->Change<ListScreen>(*other, Value(SampleScreenParam{.name = "List"}));
    SettleScreens();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->directorsGiven, 1);
    EXPECT_EQ(list->applied, 1);
}

} // namespace
} // namespace Velk
