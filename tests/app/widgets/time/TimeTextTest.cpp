/*
 * Checks how time spans are written as text and how a widget counts down to a target. The
 * countdown reads the game manager's server time, so the test first sets a target without a
 * manager, then creates one, sets its clock and lets frames pass.
 */
#include "app/shell/GameManager.h"
#include "app/widgets/time/UIRemainTime.h"
#include "net/session/ServerTime.h"
#include "support/game/ShowWidget.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

using namespace Testing;

TEST(TimeText, WritesDurations) {
    using enum TimeFormatType;
    // Three numbers are hours, minutes and seconds, and a fourth in front is days. The clock
    // formats drop what they have no place for: 26 hours show as 02, and 1:03:09 as 03:09. Zero
    // and negative spans give the closing word in either format.
    const std::tuple<TimeSpan, TimeFormatType, const char*> cases[] = {
        {{1, 23, 0, 0}, MultiUnit, "1d"}, {{2, 0, 9}, MultiUnit, "2h"},     {{2, 5, 0}, None, "2h5m"},
        {{0, 5, 0}, MultiUnit, "5m0s"},   {{0, 5, 9}, SingleUnit, "5m"},    {{26, 3, 9}, HH_MM_SS, "02:03:09"},
        {{1, 3, 9}, MM_SS, "03:09"},      {{-1, -2, 0}, MultiUnit, "Done"}, {{0, 0, 0}, MM_SS, "Done"}};
    LoadTexts();
    for (const auto& [span, format, text] : cases)
        EXPECT_EQ(TimeSpanExtension::GetText(span, ZeroTimeType::Complete, format), text);
    EXPECT_EQ(TimeSpanExtension::GetZeroString(ZeroTimeType::Zero), "0s");
}

TEST(UIRemainTime, CountsDownOnTheServersClockAndCompletesOncePerTarget) {
    LoadTexts();
    const Handle<SceneObject> widget =
        ShowWidget(R"("Text": {}, "UIRemainTime": {"m_TargetText": "#.", "m_TimeFormatType": "MM_SS"})");
    const auto countdown = widget->GetComponent<UIRemainTime>();
    int completions = 0;
    countdown->OnComplete.Add([&] { ++completions; });
    const DateTime now(2026, 4, 1, 12);
    countdown->SetTime(now.AddSeconds(2.5));
    EXPECT_EQ(widget->GetComponent<Text>()->GetText(), "") << "Nothing counts without the application manager";

    SceneObject::Create("GameManager")->AddComponent<GameManager>();
    GameManager::I()->GetServerTime()->Set(now);
    RunFrames();
    // Fractions are cut off, so a little under 2.5 seconds reads as 2.
    EXPECT_EQ(widget->GetComponent<Text>()->GetText(), "00:02");
    RunSeconds(1);
    EXPECT_EQ(widget->GetComponent<Text>()->GetText(), "00:01");
    EXPECT_EQ(completions, 0);
    RunSeconds(1.5);
    EXPECT_EQ(widget->GetComponent<Text>()->GetText(), "Done");
    // The extra second past the target would reveal a completion raised on every frame.
    RunSeconds(1);
    EXPECT_EQ(completions, 1);

    // The clock stands about 3.5 seconds after the start, so this target has passed and completion
    // comes within the call, before another frame.
    countdown->SetTime(now.AddSeconds(1));
    EXPECT_EQ(completions, 2) << "A target in the past completes at once";
    EXPECT_TRUE(countdown->IsInvokedComplete());
}

} // namespace
} // namespace Velk
