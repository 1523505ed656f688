#include "outgame/tutorial/dialogs/TutorialDialog.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

Ptr<TutorialDialogData> Pages(int count) {
    const auto data = Make<TutorialDialogData>();
    for (int page = 0; page < count; ++page)
        data->tutorials.push_back({nullptr, "page " + std::to_string(page)});
    return data;
}

/// "B" for a shown back button ("b" when it cannot be pressed), "N" for next, "S" for submit.
std::string Footer(const TutorialDialogViewModel& view) {
    std::string footer;
    if (view.IsBackButton())
        footer += view.IsInteractableBackButton() ? "B" : "b";
    if (view.IsNextButton())
        footer += "N";
    if (view.IsSubmitButton())
        footer += "S";
    return footer;
}

TEST(TutorialDialogViewModel, TurnsThreePagesAndAsksForTheFooterOnlyWhenAnEndIsEnteredOrLeft) {
    const auto view = Make<TutorialDialogViewModel>();
    int refreshes = 0;
    const auto owner = Make<TutorialDialogData>();
    view->OnUpdateFooter.Add(owner, [&refreshes] { ++refreshes; });
    view->Setup(Pages(3));
    EXPECT_EQ(view->Text(), "page 0");
    EXPECT_EQ(Footer(*view), "bN");

    // Each step: the button pressed, the page and footer after it, and whether the footer was refreshed.
    struct Step {
        bool next;
        int page;
        const char* footer;
        int refreshed;
    };
    const Step steps[] = {
        {true, 1, "BN", 1},  // 0 -> 1
        {true, 2, "BS", 1},  // 1 -> 2
        {true, 2, "BS", 1},  // next on the last page stays, and still refreshes
        {false, 1, "BN", 1}, // 2 -> 1
        {false, 0, "bN", 1}, // 1 -> 0
        {false, 0, "bN", 0}, // back on page 0 changes and refreshes nothing
    };
    for (const Step& step : steps) {
        refreshes = 0;
        step.next ? view->OnNextPage() : view->OnBackPage();
        EXPECT_EQ(view->NowPage(), step.page) << "after " << (step.next ? "next" : "back");
        EXPECT_EQ(Footer(*view), step.footer) << "on page " << step.page;
        EXPECT_EQ(refreshes, step.refreshed) << "on page " << step.page;
    }
}

TEST(TutorialDialogViewModel, OnePageShowsOnlySubmitAndNoAssetOrNoPagesShowNothing) {
    const auto view = Make<TutorialDialogViewModel>();
    view->Setup(Pages(1));
    EXPECT_EQ(Footer(*view), "S");
    EXPECT_EQ(view->Text(), "page 0");

    const auto empty = Make<TutorialDialogViewModel>();
    empty->Setup(nullptr);
    EXPECT_EQ(empty->NowPage(), -1);
    empty->Setup(Pages(0));
    EXPECT_EQ(empty->NowPage(), -1) << "no page is ever shown";
    empty->OnNextPage();
    EXPECT_EQ(empty->NowPage(), -1);
}

TEST(TutorialDialogViewModel, CompleteTellsThatTheDialogIsDone) {
    const auto view = Make<TutorialDialogViewModel>();
    int done = 0;
    const auto owner = Make<TutorialDialogData>();
    view->OnComplete.Add(owner, [&done] { ++done; });
    view->Setup(Pages(2));
    view->Complete();
    EXPECT_EQ(done, 1);
}

} // namespace
} // namespace Velk
