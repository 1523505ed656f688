#include "devserver/Store.h"

#include "devserver/GameService.h"
#include "devserver/Server.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Encoding.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace DevServer;

namespace {

/// The game service alone, on a state directory of its own, started and ended as the test says.
struct StoreTest : testing::Test {
    ~StoreTest() override {
        service.reset();
        std::filesystem::remove_all(directory);
    }

    void Start(int exitAtWrite = 0) {
        service.reset();
        service = std::make_unique<GameService>(directory, Options::DefaultContentDirectory(),
                                                Options::DefaultAssetRoot(), exitAtWrite);
    }

    Answer Post(const std::string& path, const Json& body, const std::string& idempotencyKey,
                const std::string& authorization = {}) {
        return PostTo(*service, path, body, idempotencyKey, authorization);
    }

    static Answer PostTo(GameService& to, const std::string& path, const Json& body, const std::string& idempotencyKey,
                         const std::string& authorization) {
        Request request{.method = "POST", .path = path, .target = path};
        request.headers.Set("Idempotency-Key", idempotencyKey);
        if (!authorization.empty())
            request.headers.Set("Authorization", authorization);
        request.body = Pack(body);
        return to.Respond(request);
    }

    Answer Register(const std::string& idempotencyKey) {
        return Post("/api/user/register", {{"appCountry", 1}}, idempotencyKey);
    }

    /// The one account's money, and whether it has cleared the sample's first quest.
    std::pair<int, bool> Progress() const {
        const auto accounts = Store(directory / "server.sqlite").ReadAccounts();
        EXPECT_EQ(accounts.size(), 1u);
        const Json& account = accounts.begin()->second;
        const int money = account.at("data").at("userDataSet").at("userAttribute").value("money", 0);
        const Json cleared = account.value("quests", Json::object()).value("cleared", Json::array());
        return {money, std::ranges::count(cleared, Json(QUEST_A)) == 1};
    }

    /// The whole stored document of the one account in that state directory.
    static Json OneAccount(const std::filesystem::path& stateDirectory) {
        const auto accounts = Store(stateDirectory / "server.sqlite").ReadAccounts();
        EXPECT_EQ(accounts.size(), 1u);
        return accounts.empty() ? Json() : accounts.begin()->second;
    }

    static constexpr int QUEST_A = 100200001;

    std::size_t AccountCount() const { return Store(directory / "server.sqlite").ReadAccounts().size(); }

    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("velk-store-" + Engine::ToHex(Engine::SecureRandomBytes(8)));
    std::unique_ptr<GameService> service;
};

TEST_F(StoreTest, AnAnswerGivenUnderAKeyIsGivenAgainAfterARestart) {
    std::filesystem::create_directories(directory);
    Start();
    const Answer first = Register("first");
    ASSERT_EQ(first.status, 200);

    Start();
    const Answer again = Register("first");
    EXPECT_EQ(again.status, first.status);
    EXPECT_EQ(again.contentType, first.contentType);
    EXPECT_EQ(again.body, first.body);
    EXPECT_EQ(AccountCount(), 1u);
    EXPECT_NE(Register("second").body, first.body);
    EXPECT_EQ(AccountCount(), 2u);
}

TEST_F(StoreTest, AnOlderServersAccountsAreTakenInOnce) {
    std::filesystem::create_directories(directory);
    WriteJson(directory / "accounts.json", {{"a1", {{"userId", "a1"}, {"data", Json::object()}}}});
    Start();
    EXPECT_EQ(AccountCount(), 1u);
    EXPECT_FALSE(exists(directory / "accounts.json"));
    EXPECT_TRUE(exists(directory / "accounts.json.imported"));
    Start();
    EXPECT_EQ(AccountCount(), 1u);
}

// A registration writes the new account, the count of registrations, its answer and the commit. A server killed after
// any of them comes back with the account made once or not at all, and answers the client's resend as it answered the
// first time.
TEST_F(StoreTest, AServerKilledAtAnyWriteOfARequestKeepsItWholeOrNotAtAll) {
    constexpr int WRITES_OF_A_REGISTRATION = 4;
    std::filesystem::create_directories(directory);
    for (int write = 1; write <= WRITES_OF_A_REGISTRATION; ++write) {
        const std::string key = "kill-" + std::to_string(write);
        const std::size_t before = AccountCount();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Start(write);
            Register(key);
            std::_Exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), EXIT_FAILURE) << "the server was not ended at write " << write;

        const bool committed = write == WRITES_OF_A_REGISTRATION;
        EXPECT_EQ(AccountCount(), before + (committed ? 1 : 0)) << "after write " << write;
        Start();
        const Answer resent = Register(key);
        EXPECT_EQ(resent.status, 200);
        EXPECT_EQ(AccountCount(), before + 1) << "after the resend of write " << write;
        EXPECT_EQ(Register(key).body, resent.body);
        EXPECT_EQ(AccountCount(), before + 1);
    }
}

/// The map enemy ids of the floor that an entry's answer placed.
void CollectMapEnemyIds(const Json& node, std::vector<std::int64_t>& ids) {
    if (node.is_object()) {
        if (node.contains("mapEnemyId") && node.contains("enemyId"))
            ids.push_back(node.at("mapEnemyId"));
        for (const auto& [name, value] : node.items())
            CollectMapEnemyIds(value, ids);
    } else if (node.is_array()) {
        for (const Json& value : node)
            CollectMapEnemyIds(value, ids);
    }
}

// A clear writes the credited account, its answer and the commit. Killed after any of them, the server comes back with
// the account as it was before the clear or as an unbroken clear leaves it, the quest credited once or not at all; the
// client's resend is then answered as an unbroken server answers the first time, and credits once.
TEST_F(StoreTest, AServerKilledAtAnyWriteOfAClearCreditsTheQuestOnceOrNotAtAll) {
    constexpr int WRITES_OF_A_CLEAR = 3;
    const std::filesystem::path unbroken = std::filesystem::path(directory) += "-unbroken";
    for (int write = 1; write <= WRITES_OF_A_CLEAR; ++write) {
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
        Start();
        const std::string token = Register("register").headers.at("authorization");
        const Answer entered = Post("/api/quest/enter", {{"questId", QUEST_A}}, "enter", token);
        ASSERT_EQ(entered.status, 200);
        std::vector<std::int64_t> enemies;
        CollectMapEnemyIds(Json::from_msgpack(entered.body), enemies);
        ASSERT_FALSE(enemies.empty());
        Json clear = {{"interactions", Json::array()}, {"questClearOption", Json::object()}};
        for (const std::int64_t enemy : enemies)
            clear["interactions"].push_back({{"type", 1}, {"id", enemy}});
        const auto [moneyBefore, clearedBefore] = Progress();
        ASSERT_FALSE(clearedBefore);
        const Json accountBefore = OneAccount(directory);

        // The same clear on a copy of the state that no kill breaks: the answer and the account to expect.
        service.reset();
        std::filesystem::remove_all(unbroken);
        std::filesystem::copy(directory, unbroken, std::filesystem::copy_options::recursive);
        const Answer expected = [&] {
            GameService whole(unbroken, Options::DefaultContentDirectory(), Options::DefaultAssetRoot());
            return PostTo(whole, "/api/quest/clear", clear, "clear", token);
        }();
        ASSERT_EQ(expected.status, 200);
        const Json accountCleared = OneAccount(unbroken);
        std::filesystem::remove_all(unbroken);
        ASSERT_NE(accountCleared, accountBefore);

        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Start(write);
            Post("/api/quest/clear", clear, "clear", token);
            std::_Exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), EXIT_FAILURE) << "the server was not ended at write " << write;

        const bool committed = write == WRITES_OF_A_CLEAR;
        const auto [moneyAfterKill, clearedAfterKill] = Progress();
        EXPECT_EQ(clearedAfterKill, committed) << "after write " << write;
        if (!committed)
            EXPECT_EQ(moneyAfterKill, moneyBefore) << "after write " << write;
        EXPECT_EQ(OneAccount(directory), committed ? accountCleared : accountBefore) << "after write " << write;

        Start();
        const Answer resent = Post("/api/quest/clear", clear, "clear", token);
        EXPECT_EQ(resent.status, expected.status) << "the resend after write " << write;
        EXPECT_EQ(resent.body, expected.body) << "the resend after write " << write;
        const auto [money, cleared] = Progress();
        EXPECT_TRUE(cleared);
        EXPECT_GT(money, moneyBefore);
        if (committed)
            EXPECT_EQ(money, moneyAfterKill);
        EXPECT_EQ(OneAccount(directory), accountCleared) << "after the resend of write " << write;
        EXPECT_EQ(Post("/api/quest/clear", clear, "clear", token).body, resent.body);
        EXPECT_EQ(OneAccount(directory), accountCleared);
    }
}

// A draw writes the charged and credited account, its answer and the commit. Killed after any of them, the server
// comes back with the draw and its charge both there or neither; the client's resend with the same token and key then
// gets the first answer of a server that was never broken, and pays once.
TEST_F(StoreTest, AServerKilledAtAnyWriteOfADrawKeepsTheDrawAndItsChargeTogether) {
    constexpr int WRITES_OF_A_DRAW = 3;
    const Json lot = {{"gachaHandleId", 102}, {"currentAmount", 0}, {"requiredAmount", 300}, {"token", "ten"}};
    const auto orbsAndCharacters = [](const Json& account) {
        const Json& items = account.at("data").at("userDataSet").at("userGeneralItemDataSet");
        return std::pair{items.at("currentGold").value("gold", -1),
                         items.value("userCharacters", Json::array()).size()};
    };
    const std::filesystem::path unbroken = std::filesystem::path(directory) += "-unbroken";
    for (int write = 1; write <= WRITES_OF_A_DRAW; ++write) {
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
        Start();
        service->SetStartState("veteran");
        const std::string token = Register("register").headers.at("authorization");
        const Json accountBefore = OneAccount(directory);
        const auto [orbsBefore, charactersBefore] = orbsAndCharacters(accountBefore);

        service.reset();
        std::filesystem::remove_all(unbroken);
        std::filesystem::copy(directory, unbroken, std::filesystem::copy_options::recursive);
        const Answer expected = [&] {
            GameService whole(unbroken, Options::DefaultContentDirectory(), Options::DefaultAssetRoot());
            return PostTo(whole, "/api/gacha/lot", lot, "lot", token);
        }();
        ASSERT_EQ(expected.status, 200);
        const Json accountDrawn = OneAccount(unbroken);
        std::filesystem::remove_all(unbroken);
        ASSERT_EQ(orbsAndCharacters(accountDrawn).first, orbsBefore - 300);

        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Start(write);
            Post("/api/gacha/lot", lot, "lot", token);
            std::_Exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), EXIT_FAILURE) << "the server was not ended at write " << write;

        const bool committed = write == WRITES_OF_A_DRAW;
        const auto [orbsAfterKill, charactersAfterKill] = orbsAndCharacters(OneAccount(directory));
        EXPECT_EQ(orbsAfterKill, committed ? orbsBefore - 300 : orbsBefore) << "after write " << write;
        EXPECT_EQ(charactersAfterKill, committed ? orbsAndCharacters(accountDrawn).second : charactersBefore)
            << "after write " << write;
        EXPECT_EQ(OneAccount(directory), committed ? accountDrawn : accountBefore) << "after write " << write;

        Start();
        const Answer resent = Post("/api/gacha/lot", lot, "lot", token);
        EXPECT_EQ(resent.status, expected.status) << "the resend after write " << write;
        EXPECT_EQ(resent.body, expected.body) << "the resend after write " << write;
        EXPECT_EQ(OneAccount(directory), accountDrawn) << "paid and credited once after the resend of write " << write;
    }
}

} // namespace
