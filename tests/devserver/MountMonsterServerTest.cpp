/*
 * Sends the client's own typed rename requests through its network layer to the server and checks
 * the monster that comes back, for the farm's route and for the tutorial's. The fixture registers
 * a player first, and the ids of that player's monsters are built from the user id it keeps.
 */
#include "data/monsters/UserMountMonsterModel.h"
#include "net/endpoints/farm/MountMonsterApis.h"
#include "net/endpoints/tutorial/TutorialFarmApis.h"
#include "support/services/NetworkTest.h"

using namespace Velk;

namespace {

struct MountMonsterServerTest : Testing::NetworkTest {
    MountMonsterServerTest() : userId(Register()) {}

    // Gives null if the request fails. Without a name the parameter is left unset rather than set
    // to an empty string, which is the request that clears a name.
    Ptr<UserMountMonsterModel> Rename(const std::string& monsterId, std::optional<std::string> name) {
        const auto api = Make<MountMonsterChangeNameApi>();
        api->Param->UserMountMonsterId = monsterId;
        if (name)
            api->Param->Name = *name;
        const auto answer = network->Request(api, true);
        EXPECT_TRUE(Testing::RunUntilInRealTime([&] { return answer->Completed(); }));
        return answer->Succeeded() ? answer->GetValue()->UserMountMonster : nullptr;
    }

    std::string userId;
};

// The in-game rename: a name is kept, and a request without one takes the name away again.
TEST_F(MountMonsterServerTest, RenamesAMonsterAndARequestWithoutANameClearsIt) {
    const Ptr<UserMountMonsterModel> named = Rename(userId + "-mount2", "Pip");
    ASSERT_TRUE(named);
    EXPECT_EQ(std::string(named->UserMountMonsterId), userId + "-mount2");
    EXPECT_EQ(std::string(named->Name), "Pip");
    const Ptr<UserMountMonsterModel> cleared = Rename(userId + "-mount2", std::nullopt);
    ASSERT_TRUE(cleared);
    EXPECT_TRUE(cleared->Name.IsAbsent());

    server.MakeTutorialsPending(userId, {TutorialType::FarmBreed});
    // This request carries no monster id, only the tutorial's type; the server finds the monster.
    const auto tutorial = Make<TutorialMountMonsterChangeNameApi>();
    tutorial->Param->TutorialType = TutorialType::FarmBreed;
    tutorial->Param->Name = "Ash";
    const auto answer = Await(network->Request(tutorial, true));
    ASSERT_TRUE(answer && answer->UserMountMonster);
    EXPECT_EQ(std::string(answer->UserMountMonster->Name), "Ash");
}

TEST_F(MountMonsterServerTest, AMonsterThePlayerDoesNotHaveIsRefused) {
    const auto api = Make<MountMonsterChangeNameApi>();
    // The player's own monster ids begin with userId, so this one cannot be among them.
    api->Param->UserMountMonsterId = "someone-else-mount1";
    api->Param->Name = "Pip";
    const auto answer = network->Request(api, true);
    TakeAlert();
    EXPECT_FALSE(answer->Succeeded());
}

} // namespace
