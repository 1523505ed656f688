#include "outgame/party/PartyEditScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "data/party/UserPartyModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "devserver/Json.h"
#include "engine/scene/SceneObject.h"
#include "net/session/NetworkManager.h"
#include "outgame/party/PartyEditModel.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// A veteran's account, signed in, with the party editor open on its current party.
struct PartyEditSavingTest : testing::Test {
    PartyEditSavingTest() {
        server.SetStartState("veteran");
        StartScreens();
        SceneObject::Create("Game")->AddComponent<GameManager>();
        userId = SignInNewPlayer();
    }

    void Open() {
        const auto param = Make<PartyEditSceneParam>();
        param->UserId = userId;
        param->OnChangePartyUnit = [this] { ++changes; };
        edit = PushScreen<PartyEditScene>(Value(param));
        SettleNetwork();
        SettleScreens();
        ASSERT_TRUE(edit && edit->Model());
        server.ForgetRequests();
    }

    /// The requests of exactly that path.
    std::vector<DevServer::Request> Sent(const std::string& path) const { return server.RequestsTo(path); }

    /// Runs the save and lets its requests be answered.
    void Save() {
        bool saved = false;
        edit->StartRoutine(edit->SaveParty([&] { saved = true; }));
        ASSERT_TRUE(RunUntilInRealTime([&] {
            SettleNetwork();
            SettleScreens();
            return saved;
        }));
    }

    /// Runs the selection of the party on leaving; whether the party in play changed.
    bool SelectParty() {
        std::optional<bool> changed;
        edit->StartRoutine(edit->SelectPartyRoutine([&](bool result) { changed = result; }));
        EXPECT_TRUE(RunUntilInRealTime([&] {
            SettleNetwork();
            return changed.has_value();
        }));
        return changed.value_or(false);
    }

    /// The saved name of the shown party.
    std::string SavedName() const { return std::string(edit->Model()->InnerModel()->Party()->Name); }

    TestServer server;
    Handle<PartyEditScene> edit;
    std::string userId;
    int changes = 0;
};

TEST_F(PartyEditSavingTest, AChangedUnitIsSavedWholeWithTheNameWhichAloneGoesByTheSimpleEdit) {
    Open();
    const Ptr<PartyEditModel> model = edit->Model();
    // The name alone goes by the simple edit, the units in their order.
    model->SetPartyName("Scouts");
    Save();
    ASSERT_EQ(Sent("/api/party/edit-simply").size(), 1u);
    EXPECT_TRUE(Sent("/api/party/edit").empty());
    const auto simple = DevServer::Json::from_msgpack(Sent("/api/party/edit-simply")[0].body);
    EXPECT_EQ(simple.value("name", ""), "Scouts");
    EXPECT_EQ(simple.value("unit1SwapNo", 0), 1);
    EXPECT_EQ(simple.value("unit2SwapNo", 0), 2);
    EXPECT_EQ(simple.value("unit3SwapNo", 0), 3);
    EXPECT_EQ(SavedName(), "Scouts");
    EXPECT_FALSE(model->IsModified());

    // A leader exchange with a new name sends both in the full edit, so that the exchange is not lost.
    server.ForgetRequests();
    model->SetPartyName("Vanguard");
    model->ExchangeUnits(1, 3);
    const std::string leader = std::string(model->GetUnit(1)->Unit()->UserCharacterId);
    Save();
    EXPECT_TRUE(Sent("/api/party/edit-simply").empty());
    const auto full = Sent("/api/party/edit");
    ASSERT_EQ(full.size(), 1u);
    const auto body = DevServer::Json::from_msgpack(full[0].body);
    EXPECT_EQ(body.value("name", ""), "Vanguard");
    EXPECT_EQ(body.at("userPartyUnitDesigns").size(), 2u) << "the two exchanged units";
    EXPECT_EQ(SavedName(), "Vanguard");
    EXPECT_EQ(std::string(model->InnerModel()->Units().at(0)->UserCharacterId), leader) << "the registry took it";
    EXPECT_FALSE(model->IsModified());
}

TEST_F(PartyEditSavingTest, ARefusedSaveKeepsTheEdits) {
    Open();
    const Ptr<PartyEditModel> model = edit->Model();
    server->Misbehave("/api/party/edit", Fault::Error(DevServer::ErrorType::Notification, "Not now"));
    model->ExchangeUnits(1, 2);
    bool saved = false;
    edit->StartRoutine(edit->SaveParty([&] { saved = true; }));
    ASSERT_TRUE(RunUntilInRealTime([&] {
        SettleNetwork();
        SettleScreens();
        return !Sent("/api/party/edit").empty() && FindUI("Dialog/Frame/Buttons/Submit");
    }));
    Tap(FindUI("Dialog/Frame/Buttons/Submit"));
    ASSERT_TRUE(RunUntilInRealTime([&] {
        SettleNetwork();
        SettleScreens();
        return saved;
    }));
    EXPECT_TRUE(model->IsModified()) << "the exchange is kept for the next save";

    // Leaving then plays nothing of it: the party in play is the one the server holds.
    server.ForgetRequests();
    EXPECT_FALSE(SelectParty());
    EXPECT_TRUE(server.Requests("/api/party/select").empty());
}

TEST_F(PartyEditSavingTest, LeavingOnTheCurrentPartyUnchangedSelectsNothing) {
    Open();
    EXPECT_FALSE(SelectParty());
    EXPECT_TRUE(server.Requests("/api/party/select").empty());

    edit->Model()->ChangePartyNext();
    EXPECT_TRUE(SelectParty()) << "another party becomes the one in play";
    EXPECT_EQ(server.Requests("/api/party/select").size(), 1u);
}

} // namespace
} // namespace Velk
