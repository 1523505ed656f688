/*
 * Checks when a title's tile shows its new mark and when it counts as new. A tile is set up with a
 * selectable entry around the user's record and then follows that entry's selection. The mark and
 * the new state are separate answers: selecting clears the second at once, the first only when the
 * selection moves on.
 */
#include "outgame/lists/emblems/EmblemViewModel.h"

#include "data/social/EmblemRecords.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

struct EmblemViewModelTest : ::testing::Test {
    EmblemViewModelTest() { Store<EmblemModel>(R"({"EmblemId": 1, "ImageId": 7, "Text": "Tamer"})"); }

    // Each call makes a fresh record and entry, so the seen state of one tile cannot reach
    // another.
    static Ptr<SelectableItem<UserEmblemModel>> Entry(bool isNew, bool isOpen) {
        const auto record = Record<UserEmblemModel>(R"({"UserEmblemId": "e", "EmblemId": 1, "IsNew": )" +
                                                    std::string(isNew ? "true" : "false") + R"(, "IsOpen": )" +
                                                    std::string(isOpen ? "true" : "false") + "}");
        return Make<SelectableItem<UserEmblemModel>>(record);
    }
};

TEST_F(EmblemViewModelTest, ANewTitleKeepsItsMarkWhileSelectedFirstButCountsAsSeenAndLosesItAtTheNextChange) {
    const auto item = Entry(true, true);
    const auto tile = Make<EmblemViewModel>();
    tile->Setup(item);
    EXPECT_TRUE(tile->IsSet());
    EXPECT_EQ(tile->EmblemText(), "Tamer");
    EXPECT_TRUE(tile->ShowsNewMark());
    EXPECT_TRUE(tile->IsNew()) << "shown unselected, it has not been looked at";

    // The steps must run in this order: the mark goes only on the change that follows the first
    // selection.
    item->Select();
    EXPECT_TRUE(tile->HighLight());
    EXPECT_TRUE(tile->ShowsNewMark()) << "the mark stays while it is selected";
    EXPECT_FALSE(tile->IsNew()) << "but it counts as seen";
    item->UnSelect();
    EXPECT_FALSE(tile->ShowsNewMark());
    EXPECT_FALSE(tile->IsNew());
}

TEST_F(EmblemViewModelTest, ANotObtainedTitleTheEmptyEntryAndTheSetTitleShowNoNewMark) {
    const auto locked = Make<EmblemViewModel>();
    locked->Setup(Entry(true, false));
    EXPECT_TRUE(locked->NotGet());
    EXPECT_FALSE(locked->ShowsNewMark());

    const auto empty = Make<EmblemViewModel>();
    // An entry around null stands for having no title.
    empty->Setup(Make<SelectableItem<UserEmblemModel>>(nullptr));
    EXPECT_FALSE(empty->IsSet());
    EXPECT_FALSE(empty->ShowsNewMark());

    const auto set = Make<EmblemViewModel>();
    set->Setup(Entry(true, true));
    // The entry is new and obtained, so only being the organized title can hide its mark here.
    set->UpdateOrganizedEmblem(true);
    EXPECT_TRUE(set->Organized());
    EXPECT_FALSE(set->ShowsNewMark());
    EXPECT_FALSE(set->IsNew());
}

} // namespace
} // namespace Velk
