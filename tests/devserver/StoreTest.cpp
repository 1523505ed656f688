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

    Answer Register(const std::string& idempotencyKey) {
        Request request{.method = "POST", .path = "/api/user/register", .target = "/api/user/register"};
        request.headers.Set("Idempotency-Key", idempotencyKey);
        request.body = Pack({{"appCountry", 1}});
        return service->Respond(request);
    }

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

// A registration writes the new account, its answer and the commit. A server killed after any of them comes back
// with the account made once or not at all, and answers the client's resend as it answered the first time.
TEST_F(StoreTest, AServerKilledAtAnyWriteOfARequestKeepsItWholeOrNotAtAll) {
    constexpr int WRITES_OF_A_REGISTRATION = 3;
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

} // namespace
