#include "outgame/breeding/top/BreedingScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "data/account/ProgressRecords.h"
#include "data/battle/BattleRecords.h"
#include "data/boot/FixedDataRecords.h"
#include "data/breeding/BreedingRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "engine/scene/SceneObject.h"
#include "net/endpoints/farm/BreedingApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/breeding/BreedingModels.h"
#include "outgame/breeding/parents/BreedingConfirmDialogScene.h"
#include "outgame/breeding/parents/BreedingConfirmViewModel.h"
#include "outgame/breeding/parents/BreedingMountMonsterAssign.h"
#include "outgame/breeding/parents/BreedingMountMonsterAssignScene.h"
#include "outgame/breeding/result/BreedingResultScene.h"
#include "outgame/breeding/top/BreedingViewModel.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/MasterData.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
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
        userId = SignInNewPlayer();
        LoadMasterData({FixedDataType::MountMonster});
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

TEST_F(BreedingSceneTest, ARefusedBreedingKeepsThePairForAnotherTry) {
    // A male a grade above the female: the server refuses the pair.
    const auto breeding = Open(BreedingScene::Parameter::Breeding(Id("mount5"), Id("mount4")));
    ASSERT_TRUE(breeding);
    // The refused preview is told over the confirmation, which stays without a child.
    Tap(FindUI("Buttons/Submit"));
    Settle();
    const auto confirm = TopScreen().As<BreedingConfirmDialogScene>();
    ASSERT_TRUE(confirm);
    EXPECT_FALSE(confirm->ViewModel()->BreedMonsterActive());
    Tap(FindUI("Buttons/Submit"));
    Settle();
    // The refused breeding is told the same way.
    Tap(FindUI("Buttons/Submit"));
    Settle();
    EXPECT_TRUE(TopScreen().As<BreedingScene>());
    EXPECT_EQ(server.Requests("/api/breeding/complete").size(), 1u);
    EXPECT_FALSE(breeding->LastBornResult());
    EXPECT_TRUE(breeding->ViewModel()->LeftTarget()->HasModel());
    EXPECT_TRUE(breeding->ViewModel()->RightTarget()->HasModel());
    EXPECT_FALSE(breeding->SoloController()->IsApiRunning());
}

TEST_F(BreedingSceneTest, TheConfirmationShowsThePreviewedChildAndItsOkBreedsThePair) {
    const auto breeding = Open(BreedingScene::Parameter::Breeding(Id("mount1"), Id("mount4")));
    ASSERT_TRUE(breeding);
    const auto confirm = TopScreen().As<BreedingConfirmDialogScene>();
    ASSERT_TRUE(confirm);
    ASSERT_TRUE(confirm->ViewModel());
    EXPECT_EQ(confirm->ViewModel()->LeftName(), breeding->SoloController()->LeftUserMountMonster()->GetName());
    EXPECT_EQ(confirm->ViewModel()->RightName(), breeding->SoloController()->RightUserMountMonster()->GetName());
    EXPECT_TRUE(confirm->ViewModel()->BreedMonsterActive()) << "the preview named the child";
    EXPECT_FALSE(confirm->ViewModel()->IsBreedElement()) << "the veteran knows the child's kind";
    EXPECT_TRUE(FindUIText("Breed this pair?"));
    screen.Screenshot("breeding-confirm");

    const auto male = breeding->SoloController()->LeftUserMountMonster();
    const auto female = breeding->SoloController()->RightUserMountMonster();
    Tap(FindUI("Buttons/Submit"));
    Settle();
    ASSERT_TRUE(TopScreen().As<BreedingResultScene>()) << "the result follows the breeding";
    const auto shown =
        static_cast<const SceneManagement::GameScene&>(*TopScreen()).Param().As<Ptr<BreedingResultScene::Parameter>>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Result, breeding->LastBornResult());
    EXPECT_EQ(shown->Parents, (std::vector{male, female})) << "the parents as they were, the male first";
    ASSERT_EQ(server.Requests("/api/breeding/complete").size(), 1u);
    EXPECT_TRUE(breeding->LastBornResult());
    EXPECT_FALSE(breeding->ViewModel()->LeftTarget()->HasModel());
}

TEST_F(BreedingSceneTest, CancellingTheConfirmationGoesBackToTheChoiceWithThePairKept) {
    const auto breeding = Open(BreedingScene::Parameter::Breeding(Id("mount1"), Id("mount4")));
    ASSERT_TRUE(TopScreen().As<BreedingConfirmDialogScene>());
    Tap(FindUI("Buttons/Cancel"));
    Settle();
    EXPECT_TRUE(TopScreen().As<BreedingScene>());
    EXPECT_EQ(breeding->SoloController()->UserState(), FriendBreedingUserState::WaitMonsterSelect);
    EXPECT_TRUE(breeding->ViewModel()->LeftTarget()->HasModel());
    EXPECT_TRUE(server.Requests("/api/breeding/complete").empty());
}

TEST_F(BreedingSceneTest, TwoDifferentSpecialParentsPairOnlyOnceTheirKindMayBeBred) {
    Database::I().SetDiviravParentMountMonsterIds(WireArray<int64_t>{501, 502});
    Database::I().SetRivadurParentMountMonsterIds(WireArray<int64_t>{601, 602});
    struct Case {
        int64_t left, right;
        bool divirav, rivadur, allowed;
    };
    const Case cases[] = {
        {501, 502, false, false, false}, {501, 502, true, false, true},  {501, 501, false, false, true},
        {501, 7, false, false, true},    {601, 602, true, false, false}, {601, 602, false, true, true},
        {501, 601, false, false, true},
    };
    for (const Case& c : cases) {
        // The veteran holds both flags; each case sets them as it needs.
        const auto flag = [](UserFlagType type, bool on) {
            const Ptr<UserFlagModel> held =
                Database::I().UserFlags().Find([type](const Ptr<UserFlagModel>& each) { return each->Type == type; });
            if (held) {
                held->Value = on;
                return;
            }
            const std::string id = std::to_string(static_cast<int>(type));
            Store<UserFlagModel>(R"({"UserFlagId": "f)" + id + R"(", "Type": )" + id + R"(, "Value": )" +
                                 (on ? "true" : "false") + "}");
        };
        flag(UserFlagType::BreedDivirav, c.divirav);
        flag(UserFlagType::BreedRivadur, c.rivadur);
        Breeding breeding(Make<FarmBreedingDataSetModel>());
        const auto male = Make<UserMountMonsterModel>();
        male->UserMountMonsterId = "male";
        male->MountMonsterId = c.left;
        const auto female = Make<UserMountMonsterModel>();
        female->UserMountMonsterId = "female";
        female->MountMonsterId = c.right;
        breeding.SelectLeftMountMonster(male);
        breeding.SelectRightMountMonster(female);
        EXPECT_EQ(BreedingConfirmDialogScene::IsAllowedParents(breeding), c.allowed)
            << c.left << " with " << c.right << ", Divirav " << c.divirav << ", Rivadur " << c.rivadur;
    }
}

TEST(BreedingConfirmViewModelTest, ANewChildShowsTwoOfItsPossibleElementsAndAKnownOneNone) {
    BreedingPreviewResponse answer;
    answer.IsNew = true;
    answer.ElementalTypes = {ElementalType::Fire, ElementalType::Water, ElementalType::Wind};
    BreedingConfirmViewModel model;
    model.Setup(nullptr, nullptr, Make<BreedingPreviewMonster>(answer), nullptr, true);
    EXPECT_TRUE(model.BreedMonsterActive());
    EXPECT_TRUE(model.IsBreedElement());
    EXPECT_TRUE(model.IsMultiElement());
    EXPECT_EQ(model.BreedElementalType1(), ElementalType::Fire);
    EXPECT_EQ(model.BreedElementalType2(), ElementalType::Water);

    answer.ElementalTypes = {};
    model.Setup(nullptr, nullptr, Make<BreedingPreviewMonster>(answer), nullptr, true);
    EXPECT_FALSE(model.IsBreedElement()) << "a new child without elements shows none";

    answer.IsNew = false;
    answer.ElementalTypes = {ElementalType::Fire};
    model.Setup(nullptr, nullptr, Make<BreedingPreviewMonster>(answer), nullptr, true);
    EXPECT_FALSE(model.IsBreedElement()) << "a known child shows its kind, not elements";

    model.Setup(nullptr, nullptr, nullptr, nullptr, true);
    EXPECT_FALSE(model.BreedMonsterActive()) << "a failed preview hides the child";
    model.Dispose();
}

} // namespace
} // namespace Velk
