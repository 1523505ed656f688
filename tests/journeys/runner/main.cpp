// velk-journey FILE [--shots DIR] [--census]: plays a journey through the whole client, off screen, on virtual time,
// against a development server of its own and a fresh data directory.

#include "engine/core/storage/Directories.h"
#include "journeys/runner/ClientHost.h"
#include "journeys/runner/Steps.h"

#include <gtest/gtest.h>
#include <iostream>

namespace Journeys {
namespace {

class JourneyTest : public ::testing::Test {
public:
    JourneyTest(Journey journey, std::filesystem::path shots)
        : m_Journey(std::move(journey)), m_Shots(std::move(shots)) {}

    void TestBody() override {
        ClientHost host(m_Shots);
        for (const Step& step : m_Journey.steps) {
            // Printed first, so that a sanitizer's report follows the step that caused it.
            std::cout << m_Journey.name << ":" << step.line << ": " << step.text << std::endl;
            try {
                if (NeedsClient(step))
                    host.EnsureStarted();
                RunStep(host, step);
            } catch (const JourneyError& error) {
                ADD_FAILURE() << error.what();
            } catch (const std::exception& error) {
                ADD_FAILURE() << "the step threw: " << error.what();
            }
            if (HasFailure()) {
                ADD_FAILURE() << "The journey stopped at line " << step.line << ": " << step.text << "\n"
                              << DescribeScreen() << "\n"
                              << host.DescribeHistory();
                return;
            }
        }
        // What the journey passed through that is still to be written, for whoever walks the road next.
        if (const std::string pending = DescribePending(host); !pending.empty())
            std::cout << m_Journey.name << ": " << pending << std::endl;
    }

private:
    Journey m_Journey;
    std::filesystem::path m_Shots;
};

int Usage(std::ostream& out, int exitCode) {
    out << "Usage: velk-journey FILE [--shots DIR] [--census]; docs/testing.md describes the steps:\n";
    for (const Verb& verb : Verbs())
        out << "  " << verb.usage << "\n";
    return exitCode;
}

} // namespace
} // namespace Journeys

int main(int argc, char** argv) {
    using namespace Journeys;
    if (std::find_if(argv, argv + argc, [](std::string_view argument) { return argument == "--help"; }) != argv + argc)
        return Usage(std::cout, 0);
    testing::InitGoogleTest(&argc, argv);
    std::filesystem::path file;
    std::filesystem::path shots;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--shots" && index + 1 < argc)
            shots = std::filesystem::absolute(argv[++index]);
        else if (argument == "--census")
            Engine::ObjectCensus::Start();
        else if (file.empty() && !argument.starts_with("-"))
            file = argument;
        else
            return Usage(std::cerr, 2);
    }
    if (file.empty())
        return Usage(std::cerr, 2);

    Journey journey;
    try {
        journey = ReadJourney(file);
    } catch (const JourneyError& error) {
        std::cerr << error.what() << "\n";
        return 2;
    }
    Engine::Directories::UseScratchRoots();
    const std::string name = journey.name;
    testing::RegisterTest(
        "Journey", name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
        [journey = std::move(journey), shots]() -> testing::Test* { return new JourneyTest(journey, shots); });
    return RUN_ALL_TESTS();
}
