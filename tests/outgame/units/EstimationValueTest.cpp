/*
 * Checks a pair of previous and next value and the label that follows it. The pair raises its
 * event when the next value really changes, and the label takes over both values at Setup and at
 * later changes, until Dispose cuts the link.
 */
#include "outgame/units/status/EstimationValue.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

TEST(EstimationValue, TellsOfAChangeOnlyAndTheLabelFollowsItUntilDisposed) {
    const auto pair = Make<EstimationValue>();
    int told = 0;
    pair->OnChangeNextValue.Add([&](const Ptr<EstimationValue>&) { ++told; });
    pair->SetPrevValue(10);
    pair->SetNextValue(10);
    EXPECT_EQ(told, 1);
    pair->SetNextValue(10);
    EXPECT_EQ(told, 1) << "the same value again";

    const auto label = Make<EstimationValueViewModel>();
    label->Setup(pair);
    EXPECT_EQ(label->PrevValue(), 10);
    EXPECT_FALSE(label->IsChanged());
    EXPECT_FALSE(label->IsEmpty());
    pair->SetNextValue(12);
    EXPECT_EQ(label->NextValue(), 12);
    EXPECT_TRUE(label->IsChanged());
    pair->SetNextValue(10);
    EXPECT_FALSE(label->IsChanged());
    pair->SetPrevValue(7);
    EXPECT_EQ(label->PrevValue(), 7);
    EXPECT_TRUE(label->IsChanged());

    // After Dispose the label keeps its last value: the pair moves on to 30 and the label stays at
    // 10.
    label->Dispose();
    pair->SetNextValue(30);
    EXPECT_EQ(label->NextValue(), 10) << "no longer followed";
}

TEST(EstimationValue, ALabelWithoutAPairIsEmptyAndStaysSo) {
    const auto label = Make<EstimationValueViewModel>();
    EXPECT_FALSE(label->IsEmpty());
    label->Setup(nullptr);
    EXPECT_TRUE(label->IsEmpty());
    const auto pair = Make<EstimationValue>();
    pair->SetNextValue(4);
    label->Setup(pair);
    // The empty mark set by the null Setup survives a later Setup with a real pair, although the
    // values do arrive.
    EXPECT_TRUE(label->IsEmpty());
    EXPECT_EQ(label->NextValue(), 4);
    EXPECT_TRUE(label->IsChanged());
}

} // namespace
} // namespace Velk
