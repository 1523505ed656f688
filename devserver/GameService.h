#pragma once

#include "devserver/Json.h"
#include "devserver/Messages.h"
#include "devserver/ServerClock.h"

#include <memory>

namespace DevServer {

/// Answers the API and the asset host's requests, apart from any connection. Any thread may call it.
class GameService {
public:
    /// `exitAtWrite` above 0 ends the process after that many writes to the stored state, as a kill would. The clock
    /// reads the system's time unless `clock` gives another.
    GameService(const std::filesystem::path& stateDirectory, const std::filesystem::path& contentDirectory,
                std::filesystem::path assetRoot, int exitAtWrite = 0, ServerClock::Source clock = {});
    ~GameService();

    Answer Respond(const Request& request);
    /// Later registrations start in that state of content/server/start-states; throws, naming it, on an unknown one.
    /// Kept in the state directory, as every setting is.
    void SetStartState(const std::string& name);
    /// A setting from now on: "seed", a whole number that starts the draws of later registrations. Throws, naming
    /// it, on an unknown setting or a value it does not take.
    void Set(const std::string& name, Json value);
    /// The roster's room friend opens its room and invites the players; leaves it.
    void InviteToFriendRoom();
    void LeaveFriendRoom();
    /// Every player now holds exactly so many coins, as a journey sets up a price just out of reach.
    void SetMoney(std::int64_t money);
    /// Every player now holds exactly so much character experience in its pool, as a journey sets up a level-up.
    void SetCharacterExp(std::int64_t experience);
    /// Every player now holds the user flag of that name, as a journey opens a feature to a player short of it;
    /// throws, naming it, on a name that release-rules.json does not know.
    void GiveFlag(std::string_view name);
    /// The server's time, in Unix seconds, which every answer reads.
    std::int64_t Now() const;
    /// Moves the server's clock on by so many seconds, for good; throws on a move back.
    void MoveClock(std::int64_t seconds);
    /// Attaches a notice to the next successful answer to a player.
    void PostSubNotification(std::string text);

private:
    class Api;

    Answer ServeAsset(const Request& request) const;

    std::filesystem::path m_AssetRoot;
    std::unique_ptr<Api> m_Api;
};

} // namespace DevServer
