/*
 * Joins the certificate authority, the service and the listener into one local HTTPS server, and
 * writes the settings file with which a client finds and trusts it. The listener passes each
 * request to Handle, which takes a planned fault if one matches, gets or makes the answer and
 * returns both. The planned faults are shared between callers and guarded by a mutex.
 */
#include "devserver/Server.h"

#include "devserver/Accounts.h"
#include "devserver/ClientKeys.h"
#include "devserver/Mutations.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Encoding.h"

#include <fmt/format.h>

namespace DevServer {
namespace {

// The path is made absolute so that a later change of working directory does not move it. Only a
// directory created here is restricted to its owner; an existing one keeps its permissions.
Options WithPrivateStateDirectory(Options options) {
    options.stateDirectory = absolute(options.stateDirectory);
    if (create_directories(options.stateDirectory))
        permissions(options.stateDirectory, std::filesystem::perms::owner_all);
    return options;
}

} // namespace

std::filesystem::path Options::DefaultContentDirectory() {
    return VELK_SERVER_CONTENT;
}

std::filesystem::path Options::DefaultAssetRoot() {
    return VELK_ASSET_HOST_ROOT;
}

// The authority and the service read m_Options while being built, so it must be declared before
// them in the class. The settings are written last, since they need the authority's pin and root
// file.
Server::Server(Options options)
    : m_Options(WithPrivateStateDirectory(std::move(options))), m_Authority(m_Options.stateDirectory),
      m_Service(m_Options.stateDirectory, m_Options.contentDirectory, m_Options.assetRoot, m_Options.exitAtWrite,
                m_Options.clock),
      m_Listener(
          m_Options.port, m_Options.idleTimeout, m_Authority, m_Options.certificateFlaw,
          [this](const Request& request) { return Handle(request); }, [this] { return m_Service.Now(); }) {
    if (!m_Options.startState.empty())
        m_Service.SetStartState(m_Options.startState);
    WriteClientSettings();
}

std::string Server::BaseUrl() const {
    return fmt::format("https://127.0.0.1:{}", Port());
}

std::filesystem::path Server::ClientSettingsFile() const {
    return m_Options.stateDirectory / "client.json";
}

void Server::WriteClientSettings() const {
    const std::string host = fmt::format("127.0.0.1:{}", Port());
    Json settings = ReadJson(m_Options.contentDirectory / "client-settings.json");
    // The content's "network" member is replaced whole, while "http" keeps its other members.
    settings["network"] = {{"apiHost", host},
                           {"masterDataHost", host},
                           {"assetHost", host},
                           {"toolHost", host},
                           {"pins", Json::array({m_Authority.Pin()})}};
    settings["http"]["trustedRoots"] = Json::array({m_Authority.RootFile()});
    settings["keys"] = ClientKeys(m_Options.stateDirectory);
    WriteJson(ClientSettingsFile(), settings);
}

void Server::Misbehave(std::string match, Fault fault, int times) {
    const std::scoped_lock lock(m_Mutex);
    m_Faults.push_back({std::move(match), std::move(fault), times});
}

void Server::Behave() {
    const std::scoped_lock lock(m_Mutex);
    m_Faults.clear();
}

Fault Server::TakeFault(const Request& request) {
    const std::scoped_lock lock(m_Mutex);
    for (PlannedFault& planned : m_Faults) {
        // The earliest planned fault whose text occurs in the target wins. Planned with "/api/bag"
        // and 2 times, it strikes two requests to /api/bag/sell; the third finds times at 0 and
        // passes on to later entries.
        if (planned.times > 0 && request.target.find(planned.match) != std::string::npos) {
            --planned.times;
            return planned.fault;
        }
    }
    return {};
}

Delivery Server::Handle(const Request& request) {
    Fault fault = TakeFault(request);
    Answer answer;
    if (fault.kind == Fault::Kind::Replace) {
        answer = fault.answer;
    } else if (fault.kind == Fault::Kind::Random) {
        answer.body = Mutations::RandomDocument(fault.seed);
    } else {
        // Replace and Random never reach the service, so such requests change nothing there.
        // Mutate does: the request takes effect and only the body of a 200 answer without a file
        // is altered.
        answer = m_Service.Respond(request);
        if (fault.kind == Fault::Kind::Mutate && answer.status == 200 && answer.file.empty())
            answer.body = Mutations::Mutate(answer.body, fault.seed);
    }
    // The callback runs before the answer is moved into the delivery.
    if (m_Options.onRequest)
        m_Options.onRequest(request, answer.status);
    return {std::move(answer), std::move(fault)};
}

} // namespace DevServer
