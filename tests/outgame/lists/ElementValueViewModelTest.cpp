/*
 * Checks through the named properties a layout binds to that a second Setup replaces both the
 * element and the value, even with a value of 0.
 */
#include "outgame/lists/icons/ElementValueViewModel.h"

namespace Velk {
namespace {

TEST(ElementValueViewModelTest, ItsLayoutReadsTheElementAndValueOfTheLatestSetUp) {
    const auto viewModel = Make<ElementValueViewModel>();
    viewModel->Setup(ElementalType::Fire, 12);
    viewModel->Setup(ElementalType::Dark, 0);
    EXPECT_EQ(viewModel->GetProperty("Type")->GetValue().As<ElementalType>(), ElementalType::Dark);
    EXPECT_EQ(viewModel->GetProperty("Value")->GetValue().As<int32_t>(), 0);
}

} // namespace
} // namespace Velk
