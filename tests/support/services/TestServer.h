#pragma once

#include "data/account/AccountEnums.h"
#include "devserver/Server.h"

#include <functional>
#include <initializer_list>

namespace Testing {

using DevServer::Answer;
using DevServer::Fault;

/// The development server in the test's own process, with the client's settings pointing at it and a fresh data
/// directory. Destroying it resets the process. With VELK_TEST_SERVER_DIR set, its folder is that one, whose
/// accounts and keys it keeps, and it stays when the server goes.
///
///     TestServer server;
///     server->Misbehave("/api/boot/top", Fault::Status(502), 2);
///
/// The network takes real time: wait with RunUntilInRealTime.
class TestServer {
public:
    /// The state directory and the listener for requests are the fixture's.
    explicit TestServer(DevServer::Options options = {});
    ~TestServer();

    /// Throws while it is stopped.
    DevServer::Server* operator->() { return &m_Server.value(); }
    /// Throws a runtime_error that says so while it is stopped.
    DevServer::Server& Running();

    /// It comes back on the same port, with its accounts.
    void Stop() { m_Server.reset(); }
    void Start();
    /// Later registrations start in that state, also after the server stops and starts again; throws, naming it, on
    /// an unknown one.
    void SetStartState(const std::string& name);
    /// Changes the stored account as `change` says: the server stops, the account is written, and it starts again on
    /// the same port, as a state the server's own rules reach would be.
    void ChangeStoredAccount(const std::string& userId, const std::function<void(DevServer::Json& account)>& change);
    /// Gives the account those release flags.
    void GiveFlags(const std::string& userId, std::initializer_list<Velk::UserFlagType> types);
    /// Makes those tutorials pending on the account, as the events that release them would; the server serves a
    /// tutorial's own calls only while it is pending.
    void MakeTutorialsPending(const std::string& userId, std::initializer_list<Velk::TutorialType> types);
    /// Resets the process as if the client had ended and started again with the same data directory. The clock stays
    /// virtual or real, as it was.
    void RestartClient();

    /// The requests so far whose path and query contain `match`.
    std::vector<DevServer::Request> Requests(std::string_view match = {}) const;
    /// The requests so far of exactly that path, whatever their query.
    std::vector<DevServer::Request> RequestsTo(std::string_view path) const;
    /// Drops the requests so far, so that a long test holds no more memory as it goes on.
    void ForgetRequests();
    /// Holds everything that the server and the client write.
    const std::filesystem::path& Directory() const { return m_Directory; }

private:
    void ConfigureClient() const;

    std::filesystem::path m_Directory;
    bool m_IsKept = false;
    std::filesystem::path m_SettingsFile;
    DevServer::Options m_Options;
    mutable std::mutex m_Mutex;
    std::vector<DevServer::Request> m_Requests;
    std::optional<DevServer::Server> m_Server;
};

} // namespace Testing
