#include "journeys/runner/ClientHost.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/random/Random.h"
#include "engine/core/time/WallClock.h"
#include "engine/window/Platform.h"
#include "support/engine/ExpectedErrors.h"

namespace Journeys {
namespace {

constexpr std::string_view ASSET_PATH = "/assets/";
constexpr std::uint64_t JOURNEY_SEED = 20261229;

/// The server reads the journey's clock.
DevServer::Options ReadingTheClock(DevServer::Options options, const JourneyClock& clock) {
    options.clock = [&clock] { return clock.ServerSource(); };
    return options;
}

/// VELK_JOURNEY_CONFIG names the settings of a server of its own, such as a velk-devserver that a trial kills.
std::filesystem::path ClientSettings(Testing::TestServer& server) {
    if (const char* config = std::getenv("VELK_JOURNEY_CONFIG"); config != nullptr && *config != '\0')
        return std::filesystem::absolute(config);
    return server->ClientSettingsFile();
}

} // namespace

ClientHost::ClientHost(std::filesystem::path shots, DevServer::Options server)
    : m_Shots(std::move(shots)), m_Server(ReadingTheClock(std::move(server), m_Clock)),
      m_Settings(ClientSettings(m_Server)) {
    // Until the client starts, a journey can announce the errors that its start will log.
    Testing::BeginWatchingLog();
}

ClientHost::~ClientHost() {
    Stop();
}

bool ClientHost::RunFrame() {
    if (!m_Client)
        return false;
    const bool running = m_Client->Step();
    m_Clock.Follow(Engine::Clock::UnscaledTime());
    return running;
}

void ClientHost::MoveServerClock(std::int64_t seconds) {
    Host::MoveServerClock(seconds);
    m_Clock.Move(seconds);
}

void ClientHost::Restart() {
    Stop();
    Start();
}

void ClientHost::RestartFresh() {
    Stop();
    m_Device += 1;
    Start();
}

std::filesystem::path ClientHost::DataDirectory() const {
    const std::string device = std::to_string(m_Device);
    if (const char* data = std::getenv("VELK_JOURNEY_DATA"); data != nullptr && *data != '\0')
        return std::filesystem::absolute(m_Device == 1 ? std::string(data) : data + ("-" + device));
    return m_Server.Directory() / ("client-" + device);
}

void ClientHost::EnsureStarted() {
    if (!m_Client)
        Start();
}

void ClientHost::ResizeWindow(int width, int height) {
    m_WindowSize = {width, height};
    if (m_Client)
        Engine::Screen::SetResolution(width, height);
}

std::string ClientHost::DescribeHistory() {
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

void ClientHost::Start() {
    // Shutting down the last client reset the process: the clocks, the log's listeners and the settings.
    Engine::Clock::UseVirtualTime();
    Engine::WallClock::SetSource([this] { return m_Clock.UtcNow(); });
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
        .touch = IsTouchOnly(),
    });
    m_Client->Start();
}

void ClientHost::Remember(const Engine::EngineLog::Entry& entry) {
    constexpr std::size_t KEPT_ENTRIES = 40;
    if (m_Log.size() == KEPT_ENTRIES)
        m_Log.pop_front();
    // Requests and answers come with their headers and bodies; their first line says enough.
    m_Log.push_back(entry.Text.substr(0, entry.Text.find('\n')));
    NoteLogEntry(m_Log.back());
}

void ClientHost::Stop() {
    if (m_Client) {
        m_Clock.Follow(Engine::Clock::UnscaledTime());
        m_Client->Shutdown();
        m_Client.reset();
        m_Clock.EndRun();
    }
    Testing::EndWatchingLog();
}

} // namespace Journeys
