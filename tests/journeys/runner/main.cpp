// velk-journey FILE [--shots DIR] [--census]: plays a journey through the whole client, off screen, on virtual time,
// against a development server of its own and a fresh data directory.

#include "app/shell/ClientApp.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/random/Random.h"
#include "engine/core/storage/Directories.h"
#include "engine/window/Platform.h"
#include "engine/window/Screen.h"
#include "journeys/runner/Steps.h"
#include "support/engine/ExpectedErrors.h"
#include "support/game/TestServer.h"

#include <deque>
#include <gtest/gtest.h>
#include <iostream>

namespace Journeys {
namespace {

constexpr std::string_view ASSET_PATH = "/assets/";
constexpr std::uint64_t JOURNEY_SEED = 20261229;

class ClientHost final : public Host {
public:
    explicit ClientHost(std::filesystem::path shots)
        : m_Shots(std::move(shots)), m_Settings(m_Server->ClientSettingsFile()) {
        // Until the client starts, a journey can announce the errors that its start will log.
        Testing::BeginWatchingLog();
    }
    ~ClientHost() override { Stop(); }

    Testing::TestServer& Server() override { return m_Server; }

    bool RunFrame() override { return m_Client && m_Client->Step(); }

    void Restart() override {
        Stop();
        Start();
    }

    void RestartFresh() override {
        Stop();
        m_Device += 1;
        Start();
    }

    void StopClient() override { Stop(); }

    std::filesystem::path DataDirectory() const override {
        return m_Server.Directory() / ("client-" + std::to_string(m_Device));
    }

    void EnsureStarted() {
        if (!m_Client)
            Start();
    }

    void SetLanguage(std::string code) override { m_Language = std::move(code); }

    void ResizeWindow(int width, int height) override {
        m_WindowSize = {width, height};
        if (m_Client)
            Engine::Screen::SetResolution(width, height);
    }

    std::filesystem::path ShotDirectory() const override { return m_Shots; }

    /// The requests and the log since the client last started, the newest last.
    std::string DescribeHistory() {
        std::string history = "Requests since the start:";
        int downloads = 0;
        for (const DevServer::Request& request : Requests("")) {
            // Bundles come by the hundred and say little by their hashes.
            if (request.target.starts_with(ASSET_PATH))
                ++downloads;
            else
                history += " " + request.target;
        }
        history += "\n(and " + std::to_string(downloads) + " downloads of bundles)";
        if (const std::string pending = DescribePending(*this); !pending.empty())
            history += "\n" + pending;
        history += "\nThe log's last entries:";
        for (const std::string& entry : m_Log)
            history += "\n  " + entry;
        return history;
    }

private:
    void Start() {
        // Shutting down the last client reset the process: the clocks, the log's listeners and the settings.
        Engine::Clock::UseVirtualTime();
        // The same seed at every start, so that the same journey plays out the same way.
        Engine::Random::Seed(JOURNEY_SEED);
        if (m_HasStarted)
            Testing::BeginWatchingLog();
        m_HasStarted = true;
        m_Log.clear();
        Engine::EngineLog::OnEntry().Add([this](const Engine::EngineLog::Entry& entry) { Remember(entry); });
        if (!m_Language.empty())
            Engine::Platform::OverrideSystemLanguage(m_Language);
        CountRequestsFromNow();
        m_Client.emplace(Velk::ClientOptions{
            .config = m_Settings,
            .dataDir = DataDirectory(),
            .width = m_WindowSize.width,
            .height = m_WindowSize.height,
            .headless = true,
        });
        m_Client->Start();
    }

    void Remember(const Engine::EngineLog::Entry& entry) {
        constexpr std::size_t KEPT_ENTRIES = 40;
        if (m_Log.size() == KEPT_ENTRIES)
            m_Log.pop_front();
        // Requests and answers come with their headers and bodies; their first line says enough.
        m_Log.push_back(entry.Text.substr(0, entry.Text.find('\n')));
        NoteLogEntry(m_Log.back());
    }

    void Stop() {
        if (m_Client) {
            m_Client->Shutdown();
            m_Client.reset();
        }
        Testing::EndWatchingLog();
    }

    std::filesystem::path m_Shots;
    Testing::TestServer m_Server;
    /// The server writes it once, and it stays while the server is stopped.
    std::filesystem::path m_Settings;
    std::optional<Velk::ClientApp> m_Client;
    std::string m_Language;
    Engine::ScreenResolution m_WindowSize{1280, 720};
    /// Each device has a data directory of its own.
    int m_Device = 1;
    std::deque<std::string> m_Log;
    bool m_HasStarted = false;
};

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
