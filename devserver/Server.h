#pragma once

#include "devserver/GameService.h"
#include "devserver/Listener.h"

#include <mutex>

namespace DevServer {

struct Options {
    /// The repository's content/server, and the asset host's files of this build.
    static std::filesystem::path DefaultContentDirectory();
    static std::filesystem::path DefaultAssetRoot();

    /// Holds the certificate authority, the accounts, the client's keys and its settings file.
    std::filesystem::path stateDirectory;
    std::filesystem::path contentDirectory = DefaultContentDirectory();
    std::filesystem::path assetRoot = DefaultAssetRoot();
    /// 0 takes any free port.
    int port = 0;
    CertificateFlaw certificateFlaw = CertificateFlaw::None;
    /// How long a kept-alive connection may wait for its next request before the server closes it.
    std::chrono::seconds idleTimeout{60};
    /// Above 0, the process ends at once after that many writes to the stored state, as a kill would: for tests of
    /// what a server ended in the middle of a request leaves behind.
    int exitAtWrite = 0;
    /// When set, later registrations start in this state of content/server/start-states; otherwise in the one last
    /// chosen in the state directory, or in "road".
    std::string startState;
    /// The source of the server's clock, in Unix seconds; the system's when empty. The server adds to it how far
    /// its clock was moved on.
    ServerClock::Source clock;
    /// Hears of every request with the status of its answer, on the connection's thread.
    std::function<void(const Request& request, int status)> onRequest;
};

/// Stands in for the game server and the asset host for as long as it lives. When the constructor returns it is
/// listening, and the client's settings file is written.
class Server {
public:
    explicit Server(Options options);

    int Port() const { return m_Listener.Port(); }
    int ConnectionCount() const { return m_Listener.ConnectionCount(); }
    /// "https://127.0.0.1:port"
    std::string BaseUrl() const;
    /// The file for the client's `--config`.
    std::filesystem::path ClientSettingsFile() const;

    /// Applies the fault to the next `times` requests whose path and query contain `match`. Faults that match the
    /// same request take their turns in the order they were given.
    void Misbehave(std::string match, Fault fault, int times = 1);
    /// Forgets the faults not yet applied.
    void Behave();
    void PostSubNotification(std::string text) { m_Service.PostSubNotification(std::move(text)); }
    /// Later registrations start in that state; throws, naming it, on an unknown one.
    void SetStartState(const std::string& name) { m_Service.SetStartState(name); }
    /// A setting from now on, such as "seed" (GameService::Set); throws, naming it, on an unknown one.
    void Set(const std::string& name, Json value) { m_Service.Set(name, std::move(value)); }
    /// The roster's room friend opens its room and invites the players; leaves it.
    void InviteToFriendRoom() { m_Service.InviteToFriendRoom(); }
    void LeaveFriendRoom() { m_Service.LeaveFriendRoom(); }
    void SetMoney(std::int64_t money) { m_Service.SetMoney(money); }
    void SetCharacterExp(std::int64_t experience) { m_Service.SetCharacterExp(experience); }
    void GiveFlag(std::string_view name) { m_Service.GiveFlag(name); }
    /// The clock of every answer and header moves on by so many seconds, for good; throws on a move back.
    void MoveClock(std::int64_t seconds) { m_Service.MoveClock(seconds); }
    /// Unix seconds.
    std::int64_t Now() const { return m_Service.Now(); }

private:
    struct PlannedFault {
        std::string match;
        Fault fault;
        int times;
    };

    Delivery Handle(const Request& request);
    Fault TakeFault(const Request& request);
    void WriteClientSettings() const;

    Options m_Options;
    CertificateAuthority m_Authority;
    GameService m_Service;
    std::mutex m_Mutex;
    std::vector<PlannedFault> m_Faults;
    Listener m_Listener;
};

} // namespace DevServer
