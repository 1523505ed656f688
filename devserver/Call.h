#pragma once

#include "devserver/Accounts.h"
#include "devserver/Messages.h"
#include "devserver/SampleData.h"
#include "devserver/ServerClock.h"

namespace DevServer {

/// What an endpoint works with while it answers one request.
struct Call {
    const Request& request;
    /// The decoded body of a POST.
    Json body;
    const SampleData& samples;
    const std::filesystem::path& assetRoot;
    /// Holds the keys that the client was given.
    const std::filesystem::path& stateDirectory;
    Accounts& accounts;
    const ServerClock& clock;
    /// The server's settings by name (GameService::Set); what an endpoint changes here is kept with its answer.
    Json& settings;
    /// The owner of the bearer token; always there for an endpoint that asks for one.
    Json* account = nullptr;
    /// The endpoint's document becomes the body, unless the endpoint sets one itself.
    Answer answer;

    /// A text of the body; empty when it is absent.
    std::string Text(const char* member) const { return body.value(member, ""); }
    int QueryNumber(const char* name) const { return std::stoi(request.query.at(name)); }
    Json& Data() const { return account->at("data"); }
    /// The server's time, in Unix seconds.
    std::int64_t Now() const { return clock.Now(); }

    /// Ends the call with a notice for the player, named in messages.json, unless the condition holds.
    void Require(bool condition, const char* message) const;
};

/// Thrown to end a call with an error.
struct Refusal {
    Answer answer;
};

inline void Call::Require(bool condition, const char* message) const {
    if (!condition)
        throw Refusal{Answer::Error(ErrorType::Notification, samples.messages.at(message))};
}

enum class Access {
    Anyone = 0,
    Bearer = 1
};

struct Endpoint {
    std::string_view method;
    std::string_view path;
    Access access;
    Json (*answer)(Call& call);
};

/// None for an endpoint that the server does not answer.
const Endpoint* FindEndpoint(const Request& request);

} // namespace DevServer
