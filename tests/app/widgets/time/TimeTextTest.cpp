#include "app/widgets/time/TimeText.h"
#include "support/game/ShowWidget.h"
#include "support/game/Texts.h"

namespace Velk {
namespace {

using namespace Testing;

TEST(TimeText, WritesDurations) {
    using enum TimeFormatType;
    const std::tuple<TimeSpan, TimeFormatType, const char*> cases[] = {
        {{1, 23, 0, 0}, MultiUnit, "1d"}, {{2, 0, 9}, MultiUnit, "2h"},     {{2, 5, 0}, None, "2h5m"},
        {{0, 5, 0}, MultiUnit, "5m0s"},   {{0, 5, 9}, SingleUnit, "5m"},    {{26, 3, 9}, HH_MM_SS, "02:03:09"},
        {{1, 3, 9}, MM_SS, "03:09"},      {{-1, -2, 0}, MultiUnit, "Done"}, {{0, 0, 0}, MM_SS, "Done"}};
    LoadTexts();
    for (const auto& [span, format, text] : cases)
        EXPECT_EQ(TimeSpanExtension::GetText(span, ZeroTimeType::Complete, format), text);
    EXPECT_EQ(TimeSpanExtension::GetZeroString(ZeroTimeType::Zero), "0s");
}

} // namespace
} // namespace Velk
