#include "support/game/ServiceTest.h"

using namespace DevServer;

namespace {

using RefusalServerTest = Testing::ServiceTest;

// A request that the rules refuse is answered with a notice for the player, in the player's words, whichever
// endpoint refuses it: each refusal's text is in messages.json.
TEST_F(RefusalServerTest, ARefusalIsANoticeForThePlayer) {
    constexpr int NOTIFICATION = static_cast<int>(ErrorType::Notification);
    Start();
    Register();
    Call("POST", "/api/quest/enter", {{"questId", 100200001}});
    const std::pair<std::string, Json> refused[] = {
        {"/api/mount-monster/change-name", {{"userMountMonsterId", "nobody's"}, {"name", "Rex"}}},
        {"/api/sns/register-facebook-account", {{"token", ""}}},
        {"/api/quest/complete-boss-round", {{"currentRound", 0}}},
        {"/api/quest/activate-challenge-mission", {{"challengeMissionGimmickId", 0}}},
        {"/api/tutorial/complete", {{"tutorialTypes", "all"}}},
    };
    for (const auto& [path, body] : refused) {
        const Answer answer = Send("POST", path, body);
        EXPECT_EQ(answer.status, 422) << path;
        const Json error = Json::from_msgpack(answer.body, true, false);
        EXPECT_EQ(error.value("type", -1), NOTIFICATION) << path << ": " << error.dump();
    }
}

} // namespace
