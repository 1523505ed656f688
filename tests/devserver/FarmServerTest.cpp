#include "devserver/Store.h"
#include "support/game/ServiceTest.h"

using namespace DevServer;

namespace {

// The veteran's farm has three slots: mount1 in slot 1, mount2 in slot 2 and slot 3 free.
struct FarmServerTest : Testing::ServiceTest {
    FarmServerTest() {
        Start();
        service->SetStartState("veteran");
        userId = Register().at("data").at("userDataSet").at("userAttribute").at("userId");
    }

    std::string Id(const std::string& monster) const { return userId + "-" + monster; }
    static Json Slot(int no, const std::string& target) { return {{"no", no}, {"targetId", target}}; }
    Answer Assign(Json slots) { return Send("POST", "/api/farm/assign", {{"slots", std::move(slots)}}); }

    /// The monster of each stored slot, by its number.
    std::map<int, std::string> StoredSlots() const {
        std::map<int, std::string> held;
        const Json slots = Store(directory / "server.sqlite")
                               .ReadAccounts()
                               .at(userId)
                               .at("data")
                               .at("userDataSet")
                               .at("userFarmAssignDataSet")
                               .at("userMountMonsters");
        for (const Json& slot : slots)
            held[slot.at("no").get<int>()] = slot.at("userMountMonsterId").get<std::string>();
        return held;
    }

    std::string userId;
};

TEST_F(FarmServerTest, AssignsFreesAndMovesAMonsterBetweenSlots) {
    const Json answer = Call("POST", "/api/farm/assign", {{"slots", {Slot(3, Id("mount3"))}}});
    const Json& answered = answer.at("userFarmAssignDataSet").at("userMountMonsters");
    ASSERT_EQ(answered.size(), 3u) << "every slot, the ones not named too";
    EXPECT_EQ(answered.at(2).at("userMountMonsterId"), Id("mount3"));
    EXPECT_TRUE(answer.at("userFarm").is_object());
    EXPECT_TRUE(answer.at("farmMotions").is_array());
    EXPECT_EQ(StoredSlots(), (std::map<int, std::string>{{1, Id("mount1")}, {2, Id("mount2")}, {3, Id("mount3")}}));

    // mount1 moves to slot 2, whose monster goes; slot 1 is left empty behind it.
    Call("POST", "/api/farm/assign", {{"slots", {Slot(2, Id("mount1"))}}});
    EXPECT_EQ(StoredSlots(), (std::map<int, std::string>{{1, ""}, {2, Id("mount1")}, {3, Id("mount3")}}));

    // Two slots swap their monsters in one request; an empty id frees a slot.
    Call("POST", "/api/farm/assign", {{"slots", {Slot(2, Id("mount3")), Slot(3, Id("mount1")), Slot(1, "")}}});
    EXPECT_EQ(StoredSlots(), (std::map<int, std::string>{{1, ""}, {2, Id("mount3")}, {3, Id("mount1")}}));
}

TEST_F(FarmServerTest, RefusesAnUnknownSlotOrMonsterAndChangesNothing) {
    const std::map<int, std::string> before = StoredSlots();
    const struct {
        Json slots;
        const char* what;
    } refused[] = {
        {{Slot(4, Id("mount3"))}, "a slot the farm does not have"},
        {{Slot(3, "someone-else-mount1")}, "a monster of another player"},
        {{Slot(3, Id("mount99"))}, "a monster the player does not have"},
        {{Slot(1, ""), Slot(3, Id("mount3")), Slot(2, Id("mount3"))}, "one monster in two slots"},
        {{Slot(3, ""), Slot(3, Id("mount3"))}, "one slot twice"},
        {{{{"targetId", Id("mount3")}}}, "a slot without its number"},
    };
    for (const auto& [slots, what] : refused) {
        EXPECT_NE(Assign(slots).status, 200) << what;
        EXPECT_EQ(StoredSlots(), before) << what;
    }
}

} // namespace
