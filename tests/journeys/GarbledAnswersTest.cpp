// The first run with one garbled answer from the server: its values changed after it was served ("mutate"), or
// random MessagePack in place of it ("random"), on each request of the way from the boot into play in turn.

#include "engine/core/Clock.h"
#include "engine/ui/graphics/Text.h"
#include "journeys/runner/ClientHost.h"
#include "journeys/runner/FirstRun.h"
#include "support/engine/ExpectedErrors.h"
#include "support/game/ScreenTest.h"

#include <gtest/gtest.h>

namespace Journeys {
namespace {

using namespace Engine;

/// The requests of the first run, in the order in which it makes them.
constexpr std::string_view REQUESTS[] = {
    "/api/boot/asset-bundle", "/api/boot/top", "/api/data/load", "/api/boot/app-age",
    "/api/user/register",     "/api/tip/list", "/api/farm/top",
};
constexpr int MUTATE_SEEDS = 5;
constexpr int RANDOM_SEEDS = 3;
/// How long the client may take, after the step that was under way when the answer came, to show where it stands.
constexpr double SETTLING_SECONDS = 60;

/// Words that only the decoder's own messages hold ("BootTopResponse.FixedDataHashList: Expected a map but found
/// a text").
constexpr std::string_view DECODER_WORDS[] = {"Expected a", "but found", "Response."};

bool IsInPlay() {
    return static_cast<bool>(Testing::FindUI("UIHomeTop(Clone)"));
}

std::string DecoderTextInView() {
    for (const Handle<Text>& label : Testing::LabelsInView())
        for (const std::string_view words : DECODER_WORDS)
            if (label->GetText().find(words) != std::string::npos)
                return label->GetText();
    return {};
}

struct Case {
    std::string_view request;
    std::string fault;
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const std::string_view request : REQUESTS) {
        for (int seed = 1; seed <= MUTATE_SEEDS; ++seed)
            cases.push_back({request, "mutate " + std::to_string(seed)});
        for (int seed = 1; seed <= RANDOM_SEEDS; ++seed)
            cases.push_back({request, "random " + std::to_string(seed)});
    }
    return cases;
}

class GarbledAnswer : public ::testing::TestWithParam<Case> {};

/// Walks the first run while the answer waits to be garbled; from the step after it came on, the client must have
/// gone on into play or be showing a dialog with a way forward within the settling time, and never say what its
/// decoder said.
TEST_P(GarbledAnswer, EndsInPlayOrInADialogWithAWayForward) {
    const Case& garbled = GetParam();
    ClientHost host({});
    host.SetPointer(Journeys::Host::Pointer::Mouse);
    Testing::AllowErrors();
    RunStep(host, ParseJourney("fail " + std::string(garbled.request) + " " + garbled.fault).steps.at(0));
    host.EnsureStarted();

    std::optional<double> garbledAt;
    std::string stopped;
    for (const Step& step : ParseJourney(REGISTER_IN_FRANCE).steps) {
        try {
            RunStep(host, step);
        } catch (const JourneyError& error) {
            stopped = step.text + ": " + error.what();
        }
        if (!garbledAt && !host.Server().Requests(garbled.request).empty())
            garbledAt = Clock::UnscaledTime();
        ASSERT_EQ(DecoderTextInView(), "") << "after " << step.text;
        if (IsAlertWithAWayForward())
            return;
        if (!stopped.empty())
            break;
    }
    ASSERT_TRUE(garbledAt) << "the first run never asked for " << garbled.request;
    const double settled = *garbledAt + SETTLING_SECONDS;
    while (!IsInPlay() && !IsAlertWithAWayForward() && Clock::UnscaledTime() < settled && host.RunFrame()) {
    }
    EXPECT_EQ(DecoderTextInView(), "");
    EXPECT_TRUE(IsInPlay() || IsAlertWithAWayForward())
        << "neither in play nor in a dialog" << (stopped.empty() ? "" : " (" + stopped + ")") << "\n"
        << DescribeScreen();
}

INSTANTIATE_TEST_SUITE_P(FirstRun, GarbledAnswer, ::testing::ValuesIn(Cases()), [](const auto& info) {
    constexpr std::string_view API = "/api/";
    std::string name = std::string(info.param.request.substr(API.size())) + "_" + info.param.fault;
    std::ranges::replace_if(name, [](char letter) { return !std::isalnum(static_cast<unsigned char>(letter)); }, '_');
    return name;
});

} // namespace
} // namespace Journeys
