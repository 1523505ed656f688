/*
 * Drives a notification badge through its view model and compares both the published flags and the
 * text that the real layout draws. The template is shown first and given the view model as
 * context; each case then changes that one view model and runs a frame before anything is read.
 * Since the cases share it, each also has to undo the one before.
 */
#include "data/boot/CommonResourceModel.h"
#include "engine/ui/graphics/Text.h"
#include "framework/binding/binders/ContextBinder.h"
#include "outgame/notifications/UINotificationBadgeViewModel.h"
#include "support/game/ShowWidget.h"

using namespace Velk;
using namespace Testing;

namespace {

/// What the badge's layout shows: nothing, "!", a number or "99+".
std::string Drawn(const Handle<SceneObject>& badge) {
    // Gives the text of the first active mark, so the result is empty when none of the three is
    // active.
    for (const char* mark : {"Mark/Exclamation", "Mark/Count/Number", "Mark/Count/Overflow"}) {
        const Handle<SceneObject> node = badge->Find(mark);
        if (node->IsActiveInHierarchy())
            return node->GetComponent<Text>()->GetText();
    }
    return "";
}

Ptr<BadgeModel> Record(bool enable, int count) {
    const auto badge = Make<BadgeModel>();
    badge->Enable = enable;
    badge->Count = count;
    return badge;
}

} // namespace

TEST(Badge, ShowsAnExclamationMarkOrACountThatOverflowsAbove99) {
    const Handle<SceneObject> badge = ShowWidget(R"("template": "UI/New/Notification/Badge")");
    const auto viewModel = Make<UINotificationBadgeViewModel>();
    badge->GetComponent<ContextBinder>()->SetContext(viewModel);
    EXPECT_EQ(Drawn(badge), "");

    struct Case {
        std::function<void()> setup;
        bool enabled, exclamation, number;
        std::string drawn;
    };
    // A count of 0 stays in number mode but turns the badge off. An enabled record with count 0
    // becomes an exclamation mark, and one with 150 becomes "99+". A null or disabled record
    // counts as number mode, turned off, even when the record holds 5.
    const Case cases[] = {
        {[&] { viewModel->SetupNumber(3); }, true, false, true, "3"},
        {[&] { viewModel->SetupNumber(99); }, true, false, true, "99"},
        {[&] { viewModel->SetupNumber(100); }, true, false, true, "99+"},
        {[&] { viewModel->SetupNumber(0); }, false, false, true, ""},
        {[&] { viewModel->SetupExclamation(true); }, true, true, false, "!"},
        {[&] { viewModel->SetupExclamation(false); }, false, false, false, ""},
        {[&] { viewModel->Setup(Record(true, 0)); }, true, true, false, "!"},
        {[&] { viewModel->Setup(Record(true, 150)); }, true, false, true, "99+"},
        {[&] { viewModel->Setup(nullptr); }, false, false, true, ""},
        {[&] { viewModel->Setup(Record(false, 5)); }, false, false, true, ""},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        cases[i].setup();
        // Lets the bindings carry the new values into the layout before Drawn reads it.
        RunFrames(1);
        EXPECT_EQ(viewModel->IsEnabled(), cases[i].enabled) << i;
        EXPECT_EQ(viewModel->IsExclamation(), cases[i].exclamation) << i;
        EXPECT_EQ(viewModel->IsNumber(), cases[i].number) << i;
        EXPECT_EQ(Drawn(badge), cases[i].drawn) << i;
    }
    viewModel->SetupNumber(0);
    EXPECT_EQ(viewModel->Count(), 0);
    EXPECT_FALSE(viewModel->IsOverflow());
}
