#include "devserver/GameService.h"

#include "devserver/BreederMissionEndpoints.h"
#include "devserver/Call.h"
#include "devserver/Draws.h"
#include "devserver/FriendBreedingEndpoints.h"
#include "devserver/FriendRoom.h"
#include "devserver/MonsterIndexEndpoints.h"
#include "devserver/PresentEndpoints.h"
#include "devserver/Releases.h"
#include "devserver/Store.h"
#include "devserver/TradeShopEndpoints.h"

#include <fmt/format.h>
#include <mutex>

namespace DevServer {
namespace {

constexpr int BAD_REQUEST = 400;
constexpr int UNAUTHORIZED = 401;
constexpr int NOT_FOUND = 404;
constexpr int CONFLICT = 409;
/// The setting that keeps how far the clock has been moved on.
constexpr const char* CLOCK_OFFSET = "clockOffset";
constexpr std::string_view REGISTRATION = "/api/user/register";

/// A setting that Set takes, from outside; the others have calls of their own.
struct Setting {
    std::string_view name;
    bool (*isValid)(const Json& value);
    /// What `isValid` takes, for the refusal.
    std::string_view values;
};

constexpr Setting SETTINGS[] = {
    {SEED_SETTING, [](const Json& value) { return value.is_number_integer() && value.get<std::int64_t>() >= 0; },
     "a whole number from 0"},
    // Ranking quests are stopped, as for maintenance.
    {"rankingStop", [](const Json& value) { return value.is_boolean(); }, "true or false"},
    // The trade shop's next reload, in seconds since the epoch, while it lies ahead.
    {TRADE_SHOP_RELOAD_SETTING, [](const Json& value) { return value.is_number_integer(); }, "a time in seconds"},
};

/// Throws, naming it, on an endpoint whose flag or tutorial the release rules do not know.
void CheckGates(const ReleaseRules& rules) {
    for (const Endpoint* endpoint : AllEndpoints()) {
        if (!endpoint->release.empty())
            rules.FlagType(endpoint->release);
        if (!endpoint->tutorial.empty())
            rules.TutorialType(endpoint->tutorial);
    }
}

/// An endpoint of a feature that the account has not been given yet, or of a tutorial that is not under way on it,
/// refuses it.
void RequireOpen(const Endpoint& endpoint, const Call& call) {
    const ReleaseRules& rules = call.samples.rules;
    if (!endpoint.release.empty())
        call.Require(HasFlag(*call.account, rules.FlagType(endpoint.release)), "notReleased");
    if (!endpoint.tutorial.empty())
        call.Require(IsPending(*call.account, rules.TutorialType(endpoint.tutorial)), "tutorialNotPending");
}

} // namespace

class GameService::Api {
public:
    Api(const std::filesystem::path& stateDirectory, const std::filesystem::path& contentDirectory,
        std::filesystem::path assetRoot, int exitAtWrite, ServerClock::Source clock)
        : m_StateDirectory(stateDirectory), m_Clock(std::move(clock)), m_Japanese(contentDirectory, assetRoot, "ja"),
          m_English(contentDirectory, assetRoot, "en"), m_AssetRoot(std::move(assetRoot)),
          m_Store(stateDirectory / "server.sqlite", exitAtWrite), m_Accounts(m_Store, stateDirectory / "accounts.json"),
          m_Settings(m_Store.ReadSettings()), m_SavedSettings(m_Settings) {
        // A state that went from the content since it was chosen stops the server here, rather than a registration.
        m_English.startStates.Of(m_Settings.value(START_STATE_SETTING, DEFAULT_START_STATE));
        CheckGates(m_English.rules);
        m_Clock.SetOffset(m_Settings.value(CLOCK_OFFSET, std::int64_t{0}));
    }

    const ServerClock& Clock() const { return m_Clock; }

    void MoveClock(std::int64_t seconds) {
        if (seconds < 0)
            throw std::runtime_error("The server's clock does not go back");
        const std::scoped_lock lock(m_Mutex);
        SetUnlocked(CLOCK_OFFSET, m_Clock.Offset() + seconds);
        m_Clock.SetOffset(m_Clock.Offset() + seconds);
    }

    void SetStartState(const std::string& name) {
        const std::scoped_lock lock(m_Mutex);
        m_English.startStates.Of(name);
        SetUnlocked(START_STATE_SETTING, name);
    }

    void Set(const std::string& name, Json value) {
        const auto setting = std::ranges::find(SETTINGS, name, &Setting::name);
        if (setting == std::end(SETTINGS))
            throw std::runtime_error(fmt::format("The server has no setting {}", name));
        if (!setting->isValid(value))
            throw std::runtime_error(fmt::format("{} is not a value of {}: {}", value.dump(), name, setting->values));
        const std::scoped_lock lock(m_Mutex);
        SetUnlocked(name, std::move(value));
    }

    void OpenFriendRoom(bool isOpen) {
        const std::scoped_lock lock(m_Mutex);
        SetUnlocked(FRIEND_ROOM_SETTING, FriendRoom{.isOpen = isOpen, .changedAt = m_Clock.Now()}.ToJson());
    }

    /// Every player's attribute now holds the value in that member.
    void SetAttribute(const char* member, std::int64_t value) {
        const std::scoped_lock lock(m_Mutex);
        for (auto& [userId, account] : m_Accounts.All().items())
            account["data"]["userDataSet"]["userAttribute"][member] = value;
        m_Store.Begin();
        m_Accounts.Save();
        m_Store.Commit();
    }

    /// Every player now holds the user flag of that name in release-rules.json; throws, naming it, on an unknown one.
    void GiveFlag(std::string_view name) {
        const int type = m_English.rules.FlagType(name);
        const std::scoped_lock lock(m_Mutex);
        for (auto& [userId, account] : m_Accounts.All().items())
            DevServer::GiveFlag(account, type);
        m_Store.Begin();
        m_Accounts.Save();
        m_Store.Commit();
    }

    void SetUnlocked(const std::string& name, Json value) {
        m_Settings[name] = std::move(value);
        m_Store.Begin();
        SaveSettings();
        m_Store.Commit();
    }

    /// A request that repeats an idempotency key gets the first answer again and changes nothing, also after the
    /// server was ended and started again. What a request changes is stored together with its answer, and with a
    /// digest of the request's body: the same key with another body is refused, as a reuse of the key rather than a
    /// repeat. The registration is the one request that a client sends again with its choices made anew (the country,
    /// the consent to tracking), and it gets its first answer whatever it sends.
    Answer RespondOnce(const Request& request) {
        const std::scoped_lock lock(m_Mutex);
        const auto key = request.headers.First("Idempotency-Key");
        const std::string identity =
            key ? request.path + *key + request.headers.First("Authorization").value_or("") : std::string();
        const std::string digest = Digest(request.body);
        if (key) {
            if (std::optional<Store::Given> given = m_Store.FindAnswer(identity)) {
                if (!given->requestDigest.empty() && given->requestDigest != digest && request.path != REGISTRATION)
                    return Answer::Error(ErrorType::Notification, SamplesFor(request).messages.at("requestKeyReused"),
                                         CONFLICT);
                return std::move(given->answer);
            }
        }
        m_Store.Begin();
        try {
            Answer answer = Respond(request);
            if (key)
                m_Store.WriteAnswer(identity, answer, digest);
            m_Store.Commit();
            return answer;
        } catch (...) {
            m_Store.Rollback();
            Discard();
            throw;
        }
    }

    void PostSubNotification(std::string text) {
        constexpr int FARM_UPDATE = 4;
        const std::scoped_lock lock(m_Mutex);
        m_Notices.push_back({{"text", std::move(text)}, {"type", FARM_UPDATE}, {"noticeAt", m_Clock.Now()}});
    }

private:
    const SampleData& SamplesFor(const Request& request) const {
        return request.headers.First("lang") == "0" ? m_Japanese : m_English;
    }

    Answer Respond(const Request& request) {
        const Endpoint* endpoint = FindEndpoint(request);
        if (!endpoint) {
            return Answer::Error(
                ErrorType::Default,
                fmt::format("The development server does not answer {} {}.", request.method, request.path), NOT_FOUND);
        }
        // A refused request changes nothing.
        try {
            return Run(*endpoint, request);
        } catch (const Refusal& refusal) {
            Discard();
            return refusal.answer;
        } catch (const std::exception& error) {
            Discard();
            return Answer::Error(ErrorType::Default, fmt::format("{}: {}", request.path, error.what()), BAD_REQUEST);
        }
    }

    Answer Run(const Endpoint& endpoint, const Request& request) {
        Call call{.request = request,
                  .body = request.body.empty() ? Json::object() : Json::from_msgpack(request.body),
                  .samples = SamplesFor(request),
                  .assetRoot = m_AssetRoot,
                  .stateDirectory = m_StateDirectory,
                  .accounts = m_Accounts,
                  .clock = m_Clock,
                  .settings = m_Settings};
        if (endpoint.access == Access::Bearer) {
            call.account = &Authenticate(request);
            RequireOpen(endpoint, call);
        }

        Json document = endpoint.answer(call);
        m_Accounts.Save();
        SaveSettings();
        if (call.account && !m_Notices.empty())
            document["commonResource"]["subNotifications"] = std::exchange(m_Notices, Json::array());
        if (call.account && call.answer.body.empty())
            AddBadges(document, call);
        if (call.answer.body.empty())
            call.answer.body = Pack(document);
        return std::move(call.answer);
    }

    /// Every answer to the player tells the badges of invitations, of the dictionary and of the breeder missions anew,
    /// beside the badges that the answer gives itself, so that the menus that show them light, and go dark, as soon
    /// as what they count changes; the present box's badge comes with the answers that change or first tell its
    /// count.
    void AddBadges(Json& document, const Call& call) const {
        if (!document.is_object())
            return;
        Json& badges = document["commonResource"]["badges"];
        if (!badges.is_array())
            badges = Json::array();
        badges.push_back(InvitationBadge(m_Settings));
        if (call.account->contains("data")) {
            for (Json& badge : DictionaryBadges(call))
                badges.push_back(std::move(badge));
            badges.push_back(BreederMissionBadge(call));
        }
        if (TellsPresentBadge(call.request.path))
            badges.push_back(PresentBadge(call));
    }

    void SaveSettings() {
        for (const auto& [name, value] : m_Settings.items()) {
            if (!m_SavedSettings.contains(name) || m_SavedSettings[name] != value)
                m_Store.WriteSetting(name, value);
        }
        m_SavedSettings = m_Settings;
    }

    /// Forgets every change since the last answer, so that a refused request leaves the server as it was.
    void Discard() {
        m_Accounts.Discard();
        m_Settings = m_SavedSettings;
    }

    Json& Authenticate(const Request& request) {
        constexpr std::string_view SCHEME = "Bearer ";
        const std::string header = request.headers.First("Authorization").value_or("");
        Json* account =
            header.starts_with(SCHEME) ? m_Accounts.Find("token", Digest(header.substr(SCHEME.size()))) : nullptr;
        if (!account)
            throw Refusal{Answer::Error(ErrorType::DeleteToken, "No account has this token.", UNAUTHORIZED)};
        return *account;
    }

    const std::filesystem::path m_StateDirectory;
    ServerClock m_Clock;
    const SampleData m_Japanese;
    const SampleData m_English;
    const std::filesystem::path m_AssetRoot;

    std::mutex m_Mutex;
    Store m_Store;
    Accounts m_Accounts;
    Json m_Settings;
    Json m_SavedSettings;
    Json m_Notices = Json::array();
};

GameService::GameService(const std::filesystem::path& stateDirectory, const std::filesystem::path& contentDirectory,
                         std::filesystem::path assetRoot, int exitAtWrite, ServerClock::Source clock)
    : m_AssetRoot(std::move(assetRoot)),
      m_Api(std::make_unique<Api>(stateDirectory, contentDirectory, m_AssetRoot, exitAtWrite, std::move(clock))) {}

std::int64_t GameService::Now() const {
    return m_Api->Clock().Now();
}

void GameService::MoveClock(std::int64_t seconds) {
    m_Api->MoveClock(seconds);
}

GameService::~GameService() = default;

Answer GameService::Respond(const Request& request) {
    return request.path.starts_with("/assets/") ? ServeAsset(request) : m_Api->RespondOnce(request);
}

void GameService::SetStartState(const std::string& name) {
    m_Api->SetStartState(name);
}

void GameService::InviteToFriendRoom() {
    m_Api->OpenFriendRoom(true);
}

void GameService::LeaveFriendRoom() {
    m_Api->OpenFriendRoom(false);
}

void GameService::Set(const std::string& name, Json value) {
    m_Api->Set(name, std::move(value));
}

void GameService::SetMoney(std::int64_t money) {
    m_Api->SetAttribute("money", money);
}

void GameService::SetCharacterExp(std::int64_t experience) {
    m_Api->SetAttribute("characterExp", experience);
}

void GameService::GiveFlag(std::string_view name) {
    m_Api->GiveFlag(name);
}

void GameService::PostSubNotification(std::string text) {
    m_Api->PostSubNotification(std::move(text));
}

Answer GameService::ServeAsset(const Request& request) const {
    // Normalising an absolute path leaves no ".." that could climb out of the root.
    const std::filesystem::path file =
        m_AssetRoot / std::filesystem::path(request.path).lexically_normal().relative_path();
    std::error_code unreadable;
    if (!is_regular_file(file, unreadable))
        return {.status = NOT_FOUND, .contentType = "text/plain", .body = "There is no such asset."};
    return {.contentType = "application/octet-stream", .file = file};
}

} // namespace DevServer
