#include "app/systemui/UIManager.h"
#include "journeys/runner/ClientHost.h"
#include "journeys/runner/Steps.h"
#include "support/Figure.h"
#include "support/engine/Frames.h"

#include <sys/resource.h>

namespace Journeys {
namespace {

// The road as a player walks it, through the whole client against the development server in this process: the
// figures count the server's work too, alike for both sides of a ratio.

/// A new player registers in France by mouse, as in the first-quest journey, and stands in the home town.
constexpr std::string_view REGISTER = R"steps(
wait scene TitleScene within 180
tap object Tap
wait scene SelectCountryDialogScene
tap object Body/Fr
tap object DialogBase_W920_H626_CountryList(Clone)/Frame/Buttons/Ok
wait scene GlobalStartupConfirmDialogScene
tap object Body/Birth/Open
wait scene GlobalAgeInputPopScene
# Ten years before the blank entry, which stands fifteen years back: an adult.
drag object Pickers/Years 0 -460
drag object Pickers/Months 0 138
wait seconds 2
tap object UIAgeInputPopWindow_TOS(Clone)/Frame/Buttons/Submit
wait scene GlobalStartupConfirmDialogScene
wait object Body/Birth/Check/Mark
tap object Body/Terms/Open
wait scene GlobalTermsConfirmDialogScene
drag object DialogBase_W920_H626_TOS(Clone)/Frame/Body/Message 0 300
drag object DialogBase_W920_H626_TOS(Clone)/Frame/Body/Message 0 300
tap object DialogBase_W920_H626_TOS(Clone)/Frame/Buttons/Submit
wait scene GlobalStartupConfirmDialogScene
tap object Body/PrivacyPolicy/Open
wait scene GlobalPrivacyPolicyConfirmDialogScene
drag object DialogBase_W920_H626_PP(Clone)/Frame/Body/Message 0 300
drag object DialogBase_W920_H626_PP(Clone)/Frame/Body/Message 0 300
tap object DialogBase_W920_H626_PP(Clone)/Frame/Buttons/Submit
wait scene GlobalStartupConfirmDialogScene
tap object Body/Tracking/Open
wait scene AppTrackTransparencyConfirmDialogScene
tap object DialogBase_W920_H626_ATT_Optin(Clone)/Frame/Buttons/Cancel
wait scene GlobalStartupConfirmDialogScene
tap object Body/IpAnalysis/Open
wait scene IpAnalysisConfirmDialogScene
tap object DialogBase_W920_H626_Analysis(Clone)/Frame/Buttons/Submit
wait scene GlobalStartupConfirmDialogScene
tap object DialogBase_W920_H626_CheckList_Global(Clone)/Frame/Buttons/Submit
wait scene HomeTopScene within 120
)steps";

/// From the home menu into the first quest's field, until its enemies stand there.
constexpr std::string_view ENTER_QUEST = R"steps(
tap text "Quest"
wait scene RankQuestSelectScene
tap text "Meadow Patrol (SAMPLE)"
tap text "Set Out"
wait scene 20100000001 within 60
wait enemies 3 within 30
)steps";

/// The quest-start banner comes and goes; until then play takes no pause.
constexpr std::string_view BANNER = R"steps(
wait text "Quest Start" within 20
wait no text "Quest Start" within 20
)steps";

/// From the fight, by the pause menu's retire, home again.
constexpr std::string_view RETIRE = R"steps(
press Escape
wait scene InGamePauseScene
tap text "Retire"
wait scene QuestRetireConfirmScene
tap text "Retire"
wait scene QuestRetireBonusScene within 30
tap text "Back to Home"
wait scene HomeTopScene within 60
)steps";

/// Frames that the fight runs before its frame is measured: the enemies come at the player and hit it.
constexpr int FIGHT_WARM_UP_FRAMES = 300;

void Walk(Host& host, std::string_view steps) {
    for (const Step& step : ParseJourney(steps).steps) {
        try {
            RunStep(host, step);
        } catch (const JourneyError& error) {
            throw JourneyError(step.text + ": " + error.what() + "\n" + DescribeScreen());
        }
    }
}

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The processor time that the steps take.
double ProcessorSecondsOf(Host& host, std::string_view steps) {
    const double before = ProcessorSeconds();
    Walk(host, steps);
    return ProcessorSeconds() - before;
}

VELK_BENCHMARK(Road) {
    ClientHost host({});
    host.SetUsesMouse(true);
    host.EnsureStarted();
    Walk(host, REGISTER);
    // The first trip fills the caches that the measured one finds.
    Walk(host, ENTER_QUEST);
    Walk(host, BANNER);
    Walk(host, RETIRE);

    double entering = 0;
    Bench::Profiled("entering", [&] { entering = ProcessorSecondsOf(host, ENTER_QUEST); });
    Walk(host, BANNER);
    for (int frame = 0; frame < FIGHT_WARM_UP_FRAMES; ++frame)
        host.RunFrame();
    Bench::ReportNoAllocation("a steady frame of the fight, headless (three units, three enemies, HUD)",
                              [&] { host.RunFrame(); });
    Walk(host, RETIRE);

    // A warm start, up to the loading tips that come where a new player's title would.
    const double before = ProcessorSeconds();
    Bench::Profiled("warm start", [&] {
        host.Restart();
        if (!Testing::RunUntilWithNetwork(
                [] { return Velk::UIManager::IsValid() && Velk::UIManager::I()->IsShowLoadingTips(); }, 120,
                [&host] { return host.RunFrame(); }))
            throw std::runtime_error("the warm start did not reach the loading tips");
    });
    const double warmStart = ProcessorSeconds() - before;
    Bench::ReportRatio("entering the first quest from a warm cache, against a warm start: processor time", entering,
                       warmStart, 2);
}

} // namespace
} // namespace Journeys
