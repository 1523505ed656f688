#pragma once

#include "devserver/GameService.h"

#include <functional>
#include <gtest/gtest.h>

namespace Testing {

/// The development server's game service alone, on a state directory of its own, answering what the test hands it
/// without a network. After a registration the requests carry that player's token.
class ServiceTest : public testing::Test {
protected:
    ServiceTest();
    ~ServiceTest() override;

    /// Starts the service, again on the same directory if it ran; `clock` as GameService takes it.
    void Start(DevServer::ServerClock::Source clock = {});
    /// Each with an idempotency key of its own; a path may end in a query.
    DevServer::Answer Send(const std::string& method, const std::string& path,
                           const DevServer::Json& body = DevServer::Json::object());
    /// The answer's document, which must be a success.
    DevServer::Json Call(const std::string& method, const std::string& path,
                         const DevServer::Json& body = DevServer::Json::object());
    /// Registers a player, whose token later requests carry, and returns the stored account.
    DevServer::Json Register();
    /// The account as the store keeps it.
    DevServer::Json StoredAccount(const std::string& userId) const;
    /// Changes the stored account while the service is down, then starts it again on the clock it had.
    void ChangeStored(const std::string& userId, const std::function<void(DevServer::Json& account)>& change);
    /// Gives the account a user flag by its type, as a release would.
    void GiveFlag(const std::string& userId, int type);
    /// Makes a tutorial pending on the account by its type, as the event that releases it would; the service answers
    /// a tutorial's own calls only while it is pending.
    void MakeTutorialPending(const std::string& userId, int type);

    const std::filesystem::path directory;
    /// The content that the service serves; the repository's when empty.
    std::filesystem::path contentDirectory;
    std::unique_ptr<DevServer::GameService> service;
    std::string token;

private:
    DevServer::ServerClock::Source m_Clock;
};

} // namespace Testing
