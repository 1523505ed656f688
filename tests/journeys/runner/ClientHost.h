#pragma once

#include "app/shell/ClientApp.h"
#include "engine/core/Log.h"
#include "engine/window/Screen.h"
#include "journeys/runner/JourneyClock.h"
#include "journeys/runner/Steps.h"
#include "support/services/TestServer.h"

#include <deque>

namespace Journeys {

/// The whole client, off screen and on virtual time, against a development server of its own: what journeys drive.
/// It starts at the first call that needs it.
class ClientHost final : public Host {
public:
    /// `shots` is empty when screenshots are not wanted; `server` sets up the development server, such as the sample
    /// data it serves.
    explicit ClientHost(std::filesystem::path shots, DevServer::Options server = {});
    ~ClientHost() override;

    Testing::TestServer& Server() override { return m_Server; }
    bool RunFrame() override;
    void Restart() override;
    void RestartFresh() override;
    void StopClient() override { Stop(); }
    std::filesystem::path DataDirectory() const override;
    std::filesystem::path ClientSettingsFile() const override { return m_Settings; }
    void EnsureStarted();
    void SetLanguage(std::string code) override { m_Language = std::move(code); }
    void ResizeWindow(int width, int height) override;
    std::filesystem::path ShotDirectory() const override { return m_Shots; }
    void MoveServerClock(std::int64_t seconds) override;

    /// The requests and the log since the client last started, the newest last.
    std::string DescribeHistory();

private:
    void Start();
    void Remember(const Engine::EngineLog::Entry& entry);
    void Stop();

    std::filesystem::path m_Shots;
    /// Before the server, which reads it.
    JourneyClock m_Clock;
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

} // namespace Journeys
