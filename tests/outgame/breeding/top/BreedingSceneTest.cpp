#include "outgame/breeding/top/BreedingScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "data/battle/BattleRecords.h"
#include "data/boot/FixedDataRecords.h"
#include "data/breeding/BreedingRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "engine/scene/SceneObject.h"
#include "net/endpoints/UserApis.h"
#include "net/masterdata/DataLoadApi.h"
#include "net/session/NetworkManager.h"
#include "outgame/breeding/BreedingModels.h"
#include "outgame/breeding/parents/BreedingConfirmDialogScene.h"
#include "outgame/breeding/parents/BreedingMountMonsterAssign.h"
#include "outgame/breeding/parents/BreedingMountMonsterAssignScene.h"
#include "outgame/breeding/top/BreedingViewModel.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/NetworkTest.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

// In the veteran's stock: mount1 is a grade-1 male, mount4 a grade-1 female, mount5 a grade-2 male and mount21 a
// favourite grade-1 male.

/// A veteran's account, signed in, with the mount monsters' master data.
struct BreedingSceneTest : testing::Test {
    BreedingSceneTest() {
        server.SetStartState("veteran");
        StartScreens();
        SceneObject::Create("Game")->AddComponent<GameManager>();
        SceneObject::Create("Network")->AddComponent<NetworkManager>();
        const auto answer = NetworkManager::I()->Request(Make<UserRegisterApi>());
        EXPECT_TRUE(RunUntilInRealTime([&] { return answer->Completed(); }));
        userId = answer->GetValue()->UserDataSet->UserAttribute->UserId;
        SignIn(userId);
        const auto load = Make<DataLoadApi>();
        load->Param->DataType = FixedDataType::MountMonster;
        const auto master = NetworkManager::I()->Request(load);
        EXPECT_TRUE(RunUntilInRealTime([&] { return master->Completed(); }));
        if (master->Succeeded() && master->GetValue()->DataSet)
            master->GetValue()->DataSet->UpdateDatabase();
        // The boot data's, which this account does not fetch.
        const auto coefficients = Make<CombatPowerCoefficientModel>();
        coefficients->HpCoefficient = 1;
        coefficients->Correction = 1;
        Database::I().SetCombatPowerCoefficient(coefficients);
    }

    std::string Id(const std::string& monster) const { return userId + "-" + monster; }

    Handle<BreedingScene> Open(Ptr<BreedingScene::Parameter> param = Make<BreedingScene::Parameter>()) {
        const auto breeding = PushScreen<BreedingScene>(Value(param));
        Settle();
        server.ForgetRequests();
        return breeding;
    }

    void Settle() {
        EXPECT_TRUE(RunUntilInRealTime([] {
            SettleNetwork();
            SettleScreens();
            return !AppGameSceneManager::I()->IsBusy();
        }));
        SettleScreens();
    }

    void StartBreeding() {
        AppGameSceneManager::I()->Dispatch(BreedingScene::Events::OnStartBreeding);
        Settle();
    }

    TestServer server;
    OffScreen screen;
    std::string userId;
};

TEST_F(BreedingSceneTest, OpensWithBothSidesEmptyAndEachSideOpensTheChoiceForItsGender) {
    const auto breeding = Open();
    ASSERT_TRUE(breeding);
    EXPECT_FALSE(breeding->ViewModel()->FusionButtonInteractable()) << "nothing to breed yet";
    EXPECT_TRUE(FindUIText("Tap to choose"));
    EXPECT_TRUE(FindUIText("Male"));
    EXPECT_TRUE(FindUIText("Female"));
    screen.Screenshot("breeding-empty");

    const std::pair<const char*, Breeding::Location> sides[] = {{"Male/Choose", Breeding::Location::Left},
                                                                {"Female/Choose", Breeding::Location::Right}};
    for (const auto& [button, location] : sides) {
        Tap(FindUI(button));
        Settle();
        ASSERT_TRUE(TopScreen().As<BreedingMountMonsterAssignScene>()) << button;
        const auto assign =
            static_cast<const SceneManagement::GameScene&>(*TopScreen()).Param().As<Ptr<BreedingMountMonsterAssign>>();
        ASSERT_TRUE(assign) << button;
        EXPECT_EQ(assign->GetLocation(), location) << button;
        EXPECT_EQ(assign->Model(), breeding->SoloController()) << "the choice seats into the screen's breeding";
        Tap(FindUI("Bar/Left/Back"));
        Settle();
        EXPECT_TRUE(TopScreen().As<BreedingScene>()) << button;
    }
}

TEST_F(BreedingSceneTest, APresetPairIsShownAndGoesStraightToTheConfirmation) {
    const auto breeding = Open(BreedingScene::Parameter::Breeding(Id("mount1"), Id("mount4")));
    ASSERT_TRUE(breeding);
    EXPECT_TRUE(breeding->GetSceneUITransitionConfig().SkipOpen);
    EXPECT_EQ(breeding->ViewModel()->LeftTarget()->Model(), breeding->SoloController()->LeftUserMountMonster());
    EXPECT_TRUE(breeding->ViewModel()->LeftTarget()->HasModel());
    EXPECT_TRUE(breeding->ViewModel()->RightTarget()->HasModel());
    EXPECT_TRUE(breeding->ViewModel()->FusionButtonInteractable());
    EXPECT_TRUE(TopScreen().As<BreedingConfirmDialogScene>());
    EXPECT_EQ(breeding->SoloController()->UserState(), FriendBreedingUserState::WaitAcceptMonster);
}

TEST_F(BreedingSceneTest, AFavouriteParentIsRefusedByItsNameAndThePairStays) {
    const auto breeding = Open(BreedingScene::Parameter::Breeding(Id("mount21"), Id("mount4")));
    ASSERT_TRUE(breeding);
    EXPECT_FALSE(breeding->GetSceneUITransitionConfig().SkipOpen) << "a favourite opens the screen as usual";
    const std::string name = breeding->SoloController()->LeftUserMountMonster()->GetName();
    EXPECT_TRUE(FindUIText(name + " is a favorite and cannot be bred."));
    EXPECT_FALSE(TopScreen().As<BreedingConfirmDialogScene>());
    EXPECT_TRUE(breeding->ViewModel()->LeftTarget()->HasModel());
}

TEST_F(BreedingSceneTest, ABreedingSendsThePairAndEmptiesBothSidesWhileAFailedOneKeepsThem) {
    const auto breeding = Open(BreedingScene::Parameter::Breeding(Id("mount1"), Id("mount4")));
    ASSERT_TRUE(breeding);
    StartBreeding();
    const auto sent = server.Requests("/api/breeding/complete");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].body.find(Id("mount1")), std::string::npos);
    EXPECT_NE(sent[0].body.find(Id("mount4")), std::string::npos);
    ASSERT_TRUE(breeding->LastBornResult());
    EXPECT_FALSE(std::string(breeding->LastBornResult()->UserMountMonsterId).empty());
    EXPECT_FALSE(breeding->ViewModel()->LeftTarget()->HasModel()) << "the parents gave way to the egg";
    EXPECT_FALSE(breeding->ViewModel()->RightTarget()->HasModel());
    EXPECT_FALSE(breeding->SoloController()->IsApiRunning());

    // A male a grade above the female: the server refuses the pair.
    const auto refused = Open(BreedingScene::Parameter::Breeding(Id("mount5"), Id("mount4")));
    ASSERT_TRUE(refused);
    StartBreeding();
    EXPECT_EQ(server.Requests("/api/breeding/complete").size(), 1u);
    EXPECT_FALSE(refused->LastBornResult());
    EXPECT_TRUE(refused->ViewModel()->LeftTarget()->HasModel()) << "the pair stays for another try";
    EXPECT_TRUE(refused->ViewModel()->RightTarget()->HasModel());
}

} // namespace
} // namespace Velk
