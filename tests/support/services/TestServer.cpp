/*
 * Runs the development server inside the test process and keeps the client pointed at it. The
 * constructor starts the server, notes its port for later starts and applies its settings file to
 * the client. Stored accounts are changed only between a stop and a start, so the server reads
 * them afresh. Incoming requests are gathered under a mutex that the methods reading or clearing
 * them take too.
 */
#include "support/services/TestServer.h"

#include "devserver/Json.h"
#include "devserver/Store.h"

#include "engine/core/Clock.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/storage/Directories.h"
#include "engine/core/storage/Settings.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Encoding.h"
#include "support/engine/ExpectedErrors.h"

#include <algorithm>

namespace Testing {

using namespace Engine;

namespace {

/// VELK_TEST_SERVER_DIR, when set, names a folder that outlasts the test, such as a copy of a registered one.
std::optional<std::filesystem::path> KeptDirectory() {
    const char* kept = std::getenv("VELK_TEST_SERVER_DIR");
    // An empty value counts as unset.
    if (kept == nullptr || *kept == '\0')
        return std::nullopt;
    return std::filesystem::absolute(kept);
}

} // namespace

// Without a kept folder, eight random bytes give a name of 16 hex digits, so that test processes
// side by side do not share one.
TestServer::TestServer(DevServer::Options options)
    : m_Directory(KeptDirectory().value_or(std::filesystem::temp_directory_path() /
                                           ("velk-server-" + ToHex(SecureRandomBytes(8))))),
      m_IsKept(KeptDirectory().has_value()), m_Options(std::move(options)) {
    m_Options.stateDirectory = m_Directory / "server";
    m_Options.onRequest = [this](const DevServer::Request& request, int) {
        const std::scoped_lock lock(m_Mutex);
        m_Requests.push_back(request);
    };
    Start();
    // The port in use goes into the options, so a later Start listens where the client's settings
    // already point.
    m_Options.port = m_Server->Port();
    m_SettingsFile = m_Server->ClientSettingsFile();
    ConfigureClient();
}

TestServer::~TestServer() {
    // First, as the client writes into the directory while it ends.
    ResetProcess();
    // The server lets go of its files before the folder is removed.
    Stop();
    if (m_IsKept)
        return;
    // The error code overload is used because an exception must not leave a destructor.
    std::error_code ignored;
    remove_all(m_Directory, ignored);
}

void TestServer::Start() {
    // emplace first destroys a server that is still running, so Start also works as a restart.
    m_Server.emplace(m_Options);
}

void TestServer::SetStartState(const std::string& name) {
    // The running server goes first: if it throws on the name, the options keep the old one.
    if (m_Server)
        m_Server->SetStartState(name);
    m_Options.startState = name;
}

void TestServer::ChangeStoredAccount(const std::string& userId,
                                     const std::function<void(DevServer::Json& account)>& change) {
    // Server and Store never have the database open together: the server stops first, and the
    // inner block closes the store before Start. If the id is unknown or `change` throws, nothing
    // is written and the server stays stopped.
    Stop();
    {
        DevServer::Store store(m_Options.stateDirectory / "server.sqlite");
        DevServer::Json account = store.ReadAccounts().at(userId);
        change(account);
        store.WriteAccount(userId, account);
    }
    Start();
}

void TestServer::GiveFlags(const std::string& userId, std::initializer_list<Velk::UserFlagType> types) {
    ChangeStoredAccount(userId, [&](DevServer::Json& account) {
        for (const Velk::UserFlagType type : types) {
            const int number = static_cast<int>(type);
            account["data"]["userDataSet"]["userFlags"].push_back(
                {{"userId", userId},
                 {"userFlagId", userId + "-flag" + std::to_string(number)},
                 {"type", number},
                 {"value", true}});
        }
    });
}

void TestServer::MakeTutorialsPending(const std::string& userId, std::initializer_list<Velk::TutorialType> types) {
    ChangeStoredAccount(userId, [&](DevServer::Json& account) {
        DevServer::Json& pending = account["tutorials"];
        // A missing key reads as null here, so it becomes an empty array before it is searched.
        if (!pending.is_array())
            pending = DevServer::Json::array();
        for (const Velk::TutorialType type : types) {
            const DevServer::Json number = static_cast<int>(type);
            // A tutorial already pending is not added twice.
            if (std::ranges::find(pending, number) == pending.end())
                pending.push_back(number);
        }
    });
}

DevServer::Server& TestServer::Running() {
    if (!m_Server)
        throw std::runtime_error("the server is stopped");
    return *m_Server;
}

void TestServer::ConfigureClient() const {
    Settings::Load(m_SettingsFile);
    Directories::SetRoot(m_Directory / "client");
}

void TestServer::RestartClient() {
    // Read before the reset, which does not keep the clock's mode.
    const bool virtualTime = Clock::IsVirtual();
    ResetProcess();
    EndWatchingLog();
    if (virtualTime)
        Clock::UseVirtualTime();
    BeginWatchingLog();
    ConfigureClient();
}

std::vector<DevServer::Request> TestServer::Requests(std::string_view match) const {
    const std::scoped_lock lock(m_Mutex);
    std::vector<DevServer::Request> found;
    std::ranges::copy_if(m_Requests, std::back_inserter(found), [&](const DevServer::Request& request) {
        // An empty `match` is found in every target, so the default returns all requests.
        return request.target.find(match) != std::string::npos;
    });
    return found;
}

std::vector<DevServer::Request> TestServer::RequestsTo(std::string_view path) const {
    std::vector<DevServer::Request> found = Requests(path);
    // The substring search also finds longer paths: for "/api/boot" it returns "/api/boot/top",
    // which is dropped here. This works on a copy, so it needs no lock.
    std::erase_if(found, [&](const DevServer::Request& request) { return request.path != path; });
    return found;
}

void TestServer::ForgetRequests() {
    const std::scoped_lock lock(m_Mutex);
    m_Requests.clear();
    // clear alone keeps the vector's capacity.
    m_Requests.shrink_to_fit();
}

} // namespace Testing
