#include "outgame/profile/titles/TitleSettingViewModel.h"

#include "data/social/EmblemRecords.h"
#include "outgame/lists/emblems/EmblemViewModel.h"
#include "support/engine/ExpectedErrors.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

// An answered title whose master record is missing is left out of the tiles, with one line in the log; a list of
// such titles alone reads as empty.
TEST(TitleSettingViewModelTest, ATitleThatTheMasterDataLacksIsLeftOut) {
    Store<EmblemModel>(R"({"EmblemId": 1, "Name": "Monster Tamer"})");
    const auto known = Record<UserEmblemModel>(R"({"UserEmblemId": "a", "EmblemId": 1, "IsOpen": true})");
    const auto unknown = Record<UserEmblemModel>(R"({"UserEmblemId": "b", "EmblemId": 404, "IsOpen": true})");
    const auto viewModel = Make<TitleSettingViewModel>();

    ExpectWarning("The title 404 names a record that the master data lacks");
    viewModel->Setup({unknown, known});
    ASSERT_EQ(viewModel->Tiles().size(), 2u) << "the empty tile and the known title";
    EXPECT_EQ(viewModel->Tiles()[1]->Model(), known);
    EXPECT_FALSE(viewModel->IsUnSelect());

    ExpectWarning("The title 404 names a record that the master data lacks");
    viewModel->Setup({unknown});
    EXPECT_TRUE(viewModel->Tiles().empty());
    EXPECT_TRUE(viewModel->IsUnSelect()) << "the empty state";
}

} // namespace
} // namespace Velk
