/*
 * Sends one server a long random sequence of requests from three accounts and keeps its own ledger
 * of what each should hold. Before a request the walk works out from the ledger and the server's
 * price tables whether it must be served and what it would change. After the answer it reads the
 * accounts back from the database and compares them with the ledgers. A ledger moves only when a
 * request with a new key is answered with 200, so resends and reused keys must leave the accounts
 * as they were.
 */
#include "devserver/Server.h"
#include "devserver/Store.h"
#include "support/game/ServiceTest.h"

#include <map>
#include <random>
#include <set>

using namespace DevServer;

namespace {

constexpr int MOUNT_MONSTER = 6;
constexpr int MATERIAL = 10;
// The status of a mount monster that was sold: its record stays in the account, and Held leaves it
// out.
constexpr int DELETED = 1;
// An upper bound on the calls: a step whose request has nothing to work on is skipped, not drawn
// again.
constexpr int STEPS = 400;
// Fixed, so that a failing step comes back on the next run. Changed start states or tables can
// still lead to another walk.
constexpr std::uint32_t SEED = 20260615;
constexpr const char* SELL = "/api/bag/sell";
constexpr const char* TRADE = "/api/character-shop/trade";

/// What an account holds that the walk's calls change.
struct Holdings {
    std::int64_t money = 0;
    /// Material stacks by record id.
    std::map<std::string, std::int64_t> stacks;
    /// Mount monsters that are not sold, by record id.
    std::set<std::string> mounts;
    /// Characters by their kind.
    std::set<std::int64_t> characters;

    // Compares all four members, so a member added here is checked at once: Held must fill it and
    // the walk must keep it up to date.
    bool operator==(const Holdings&) const = default;
};

/// The prices of the server's own tables: the master rows of materials and mount monsters, and the character shop's
/// offers for money.
struct Tables {
    std::map<std::int64_t, std::int64_t> materialPrices;
    std::map<std::int64_t, std::int64_t> mountPrices;
    /// Offer id to its one character and price.
    std::map<std::string, std::pair<std::int64_t, std::int64_t>> offers;

    // Read from the content directory, so a changed price needs no change here. A file without one
    // of the expected lists throws, and the fixture is not built.
    Tables() {
        const std::filesystem::path content = Options::DefaultContentDirectory();
        const Json materials = ReadJson(content / "master/materials.json");
        // A row without a price is kept at 0, so that the walk's lookup with at() finds it instead
        // of throwing.
        for (const Json& row : materials.at("dataSet").at("materials"))
            materialPrices[row.at("materialId")] = row.value("price", std::int64_t{0});
        const Json mounts = ReadJson(content / "master/mount-monsters.json");
        for (const Json& row : mounts.at("dataSet").at("mountMonsters"))
            mountPrices[row.at("mountMonsterId")] = row.value("price", std::int64_t{0});
        const Json shop = ReadJson(content / "character-shop.json");
        // Only money offers of exactly one character are kept, because the walk books a trade as
        // one character gained and one price paid. An offer of two characters would not fit that.
        for (const Json& shelf : shop.at("shelves"))
            for (const Json& offer : shelf.at("characterShopItems"))
                if (offer.value("isMoneyPayment", false) && offer.at("playableCharacterIds").size() == 1)
                    offers[offer.at("characterShopItemId")] = {offer.at("playableCharacterIds").at(0),
                                                               offer.value("price", std::int64_t{0})};
    }
};

/// A request as the walk sent it, to send again.
struct Sent {
    std::string path;
    Json body;
    // The idempotency key, "walk-17" for the request made at step 17. A resend keeps the old key,
    // which is how the walk tells it from a new request.
    std::string key;
    std::string token;
};

/// Three accounts take a seeded walk of sales, trades, resends, reused keys and forged numbers. After every call each
/// account holds its start plus what the tables say the served calls gave and took, and nothing else.
struct ConservationWalkServerTest : Testing::ServiceTest {
    struct Player {
        std::string userId;
        std::string token;
        // The account's ledger. It changes only after a served new request, never from what the
        // database shows.
        Holdings expected;
        // Stack record id to material id, filled once on joining. A stack sold down to nothing
        // stays here, so the walk can still try to sell from it.
        std::map<std::string, std::int64_t> stackKinds;
        std::map<std::string, std::int64_t> mountKinds;
        // Mount monsters marked as favourites on joining: their sale must be refused.
        std::set<std::string> favourites;
    };

    // The start state is set before Register, since it shapes the account that is made. The token
    // is copied straight after, because the walk later finds a request's owner by it.
    void Join(const char* state) {
        service->SetStartState(state);
        Player player;
        player.userId = Register().at("userId");
        player.token = token;
        const Json account = StoredAccount(player.userId);
        player.expected = Held(account);
        const Json& items = Items(account);
        for (const Json& stack : items.value("userMaterials", Json::array()))
            player.stackKinds[stack.at("userMaterialId")] = stack.at("materialId");
        // Sold mount monsters are entered too, unlike in Held, so the walk may pick one and expect
        // a refusal.
        for (const Json& mount : items.value("userMountMonsters", Json::array())) {
            player.mountKinds[mount.at("userMountMonsterId")] = mount.at("mountMonsterId");
            if (mount.value("isFavorite", false))
                player.favourites.insert(mount.at("userMountMonsterId"));
        }
        players.push_back(std::move(player));
    }

    // Returns a reference into the account, which must outlive its use.
    static const Json& Items(const Json& account) {
        return account.at("data").at("userDataSet").at("userGeneralItemDataSet");
    }

    static Holdings Held(const Json& account) {
        const Json& items = account.at("data").at("userDataSet").at("userGeneralItemDataSet");
        Holdings held{.money = account.at("data").at("userDataSet").at("userAttribute").value("money", 0LL)};
        // A stack at 0 keeps its entry here and in the ledger. Selling 5 of 5 leaves the id with
        // 0, which does not equal a map without the id.
        for (const Json& stack : items.value("userMaterials", Json::array()))
            held.stacks[stack.at("userMaterialId")] = stack.value("count", std::int64_t{0});
        for (const Json& mount : items.value("userMountMonsters", Json::array()))
            if (mount.value("status", 0) != DELETED)
                held.mounts.insert(mount.at("userMountMonsterId"));
        for (const Json& character : items.value("userCharacters", Json::array()))
            held.characters.insert(character.at("playableCharacterId").get<std::int64_t>());
        return held;
    }

    // Takes key and token from the request rather than from the fixture, so a request of an
    // earlier step goes out again exactly as it was, in its sender's name.
    Answer Send(const Sent& sent) {
        Request request{.method = "POST", .path = sent.path, .target = sent.path};
        request.headers.Set("Idempotency-Key", sent.key);
        request.headers.Set("Authorization", sent.token);
        request.body = Pack(sent.body);
        return service->Respond(request);
    }

    /// No count below zero and no record held twice, by one account or by two.
    void CheckRecords(const std::map<std::string, Json>& accounts, int step) const {
        // The lists whose records carry an id of their own. Arrays not named here are checked for
        // their counts alone.
        static constexpr std::pair<const char*, const char*> KEYS[] = {
            {"userCharacters", "userCharacterId"},         {"userWeapons", "userWeaponId"},
            {"userAccessories", "userAccessoryId"},        {"userMountMonsters", "userMountMonsterId"},
            {"userOptionMonsters", "userOptionMonsterId"}, {"userMaterials", "userMaterialId"},
        };
        // One set for all players, so an id shared by two accounts shows up as well. The list's
        // name goes before the id, which keeps equal ids in different lists apart.
        std::set<std::string> owned;
        for (const Player& player : players) {
            for (const auto& [list, records] : Items(accounts.at(player.userId)).items()) {
                if (!records.is_array())
                    continue;
                const auto key =
                    std::ranges::find(KEYS, list, [](const auto& each) { return std::string(each.first); });
                for (const Json& record : records) {
                    // Read as a double: -0.5 read as a whole number would become 0 and pass.
                    if (record.is_object() && record.contains("count"))
                        EXPECT_GE(record.at("count").get<double>(), 0) << "step " << step << ": " << record.dump();
                    if (key != std::end(KEYS))
                        EXPECT_TRUE(owned.insert(list + "/" + record.value(key->second, "")).second)
                            << "step " << step << ": " << record.value(key->second, "") << " is held twice";
                }
            }
        }
    }

    Tables tables;
    std::vector<Player> players;
    // New requests that were answered with 200, the stock from which resends and reused keys are
    // drawn. A resend is not added again.
    std::vector<Sent> served;
    // Every choice draws from this one generator, so one more draw anywhere changes all the steps
    // after it.
    std::mt19937 random{SEED};
};

TEST_F(ConservationWalkServerTest, ASeededWalkOverThreeAccountsConservesWhatEachHolds) {
    Start();
    for (const char* state : {"veteran", "veteran", "mid-game"})
        Join(state);
    // An index from 0 to size - 1. The size must be at least 1, as 0 - 1 wraps round to the
    // largest value.
    const auto pick = [&](std::size_t size) { return std::uniform_int_distribution<std::size_t>(0, size - 1)(random); };
    int calls = 0;
    int servedCalls = 0;
    int refusedCalls = 0;
    for (int step = 0; step < STEPS; ++step) {
        Player& player = players[pick(players.size())];
        // A copy to try the request on. It becomes the owner's ledger only if the server answers
        // 200.
        Holdings expected = player.expected;
        Sent sent{.key = "walk-" + std::to_string(step), .token = player.token};
        // Hides the fixture's list of the same name, which is why the list is written as
        // this->served below.
        bool served = false;
        switch (pick(6)) {
        case 0: { // a sale of some of a stack, perhaps more than is held
            if (player.stackKinds.empty())
                continue;
            auto stack = player.stackKinds.begin();
            std::advance(stack, pick(player.stackKinds.size()));
            const std::int64_t held = expected.stacks[stack->first];
            // From 0 to two more than is held: with 5 held, 0 to 7, of which 0, 6 and 7 must be
            // refused.
            const std::int64_t count = static_cast<std::int64_t>(pick(static_cast<std::size_t>(held) + 3));
            sent.path = SELL;
            sent.body = {{"userGeneralItems", {{{"type", MATERIAL}, {"id", stack->first}, {"count", count}}}}};
            served = count >= 1 && count <= held;
            if (served) {
                expected.stacks[stack->first] -= count;
                expected.money += count * tables.materialPrices.at(stack->second);
            }
            break;
        }
        case 1: { // a sale of a mount monster, sold already perhaps, or a favourite
            auto mount = player.mountKinds.begin();
            std::advance(mount, pick(player.mountKinds.size()));
            sent.path = SELL;
            sent.body = {{"userGeneralItems", {{{"type", MOUNT_MONSTER}, {"id", mount->first}, {"count", 1}}}}};
            // The ledger decides whether the monster is still there, since mountKinds never loses
            // an entry.
            served = expected.mounts.contains(mount->first) && !player.favourites.contains(mount->first);
            if (served) {
                expected.mounts.erase(mount->first);
                expected.money += tables.mountPrices.at(mount->second);
            }
            break;
        }
        case 2: { // a trade in the character shop, perhaps of a character held or beyond the money
            auto offer = tables.offers.begin();
            std::advance(offer, pick(tables.offers.size()));
            const auto [character, price] = offer->second;
            sent.path = TRADE;
            sent.body = {{"characterShopItemId", offer->first}};
            // Money equal to the price is enough: the trade then leaves 0.
            served = !expected.characters.contains(character) && expected.money >= price;
            if (served) {
                expected.characters.insert(character);
                expected.money -= price;
            }
            break;
        }
        case 3: { // a served call sent again, as after a lost answer
            if (this->served.empty())
                continue;
            // Replaces the token too, so the sender may be another player than the one drawn for
            // this step.
            sent = this->served[pick(this->served.size())];
            break;
        }
        case 4: { // a served call's key with another body
            if (this->served.empty())
                continue;
            sent = this->served[pick(this->served.size())];
            // Only this copy is changed. The request in the list stays as it was served and can
            // still be resent properly.
            sent.body["forged"] = step;
            break;
        }
        default: { // a count that is not a whole number
            if (player.stackKinds.empty())
                continue;
            sent.path = SELL;
            sent.body = {
                {"userGeneralItems", {{{"type", MATERIAL}, {"id", player.stackKinds.begin()->first}, {"count", 0.5}}}}};
            break;
        }
        }
        // A call sent again or with a reused key is its first sender's, and changes nothing.
        const bool fresh = sent.key == "walk-" + std::to_string(step);
        // Dereferenced without a check, because every token in a request was taken from one of
        // these players.
        Player& owner = *std::ranges::find(players, sent.token, &Player::token);
        const Answer answer = Send(sent);
        ++calls;
        const std::string what = "step " + std::to_string(step) + ": " + sent.path + " " + sent.body.dump();
        if (fresh) {
            // Compares two truths, so it catches a request wrongly refused as well as one wrongly
            // served.
            EXPECT_EQ(answer.status == 200, served) << what;
            if (answer.status == 200) {
                owner.expected = expected;
                this->served.push_back(sent);
                ++servedCalls;
            } else {
                ++refusedCalls;
            }
        } else {
            EXPECT_EQ(answer.status, sent.body.contains("forged") ? 409 : 200) << what;
        }
        // Opens the database file anew after each call, so the comparison is with what was saved
        // and not with what the service holds in memory.
        const std::map<std::string, Json> accounts = Store(directory / "server.sqlite").ReadAccounts();
        // All accounts, not just the sender's, so a change booked to the wrong player is found.
        // The first difference ends the walk, as the ledger would be off from there on.
        for (const Player& each : players)
            ASSERT_EQ(Held(accounts.at(each.userId)), each.expected) << what;
        CheckRecords(accounts, step);
    }
    // Guards against a walk that proves little: with 400 steps, more than 40 new requests must be
    // served and more than 40 refused. Resends and reused keys count towards neither.
    EXPECT_GE(calls, 300);
    EXPECT_GT(servedCalls, STEPS / 10);
    EXPECT_GT(refusedCalls, STEPS / 10);
}

} // namespace
