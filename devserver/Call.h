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
    /// Ends the call with a notice that names a member of the request, which stands for "{member}" in the message.
    [[noreturn]] void Refuse(const char* message, std::string_view member) const;

    // Every number of a request is read by these. A member that is absent or nil gives the fallback; anything but a
    // whole number that fits 64 bits (a text, a truth value, a fraction) refuses the call, naming the member, rather
    // than being rounded into one.

    /// A number of the body.
    std::int64_t Number(const char* member, std::int64_t fallback) const { return NumberIn(body, member, fallback); }
    /// A number of the body that an int holds, such as an id of the master data; a larger one refuses the call.
    int Int(const char* member, int fallback) const;
    /// A number of an object inside the body, as an entry of a list; the notice names it as `name`, or as `member`.
    std::int64_t NumberIn(const Json& object, const char* member, std::int64_t fallback,
                          std::string_view name = {}) const;
    /// A value that must be a whole number, as an element of a list of ids.
    std::int64_t WholeNumber(const Json& value, std::string_view name) const;

    /// Refuses a list that names one record twice, naming the list: entries are compared by the members of `key`,
    /// or whole when it is empty.
    void RequireDistinct(const Json& list, std::string_view name, std::initializer_list<const char*> key = {}) const;
};

/// A name that the player can be shown by: 1 to `maxLength` UTF-16 units, as the client's inputs count them, valid
/// UTF-8, no control character and not only white space.
bool IsShowableName(std::string_view name, int maxLength);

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
    /// The user flag, by its name in release-rules.json, without which an account is refused; none when empty.
    std::string_view release = {};
    /// The tutorial, by its name there, that the endpoint serves only while it is pending on the account.
    std::string_view tutorial = {};
};

/// None for an endpoint that the server does not answer.
const Endpoint* FindEndpoint(const Request& request);
/// Every endpoint that the server answers.
std::vector<const Endpoint*> AllEndpoints();

} // namespace DevServer
