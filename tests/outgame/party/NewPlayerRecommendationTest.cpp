#include "combat/status/UnitStatusCalculator.h"
#include "data/boot/DataSets.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "net/endpoints/BootApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/party/PartyEditModel.h"
#include "outgame/party/recommend/PartyRecommendor.h"
#include "outgame/units/status/UIGenericStatus.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"
#include "support/services/MasterData.h"
#include "support/services/NewPlayer.h"
#include "support/services/TestServer.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

// A new player of the road owns three characters, each with a mount monster and a weapon of its mount type: the party
// screen shows each unit with the status that play gives it, and the recommendation of the party editing's tutorial
// rides each character on its mount, with its weapon.
TEST(NewPlayerRecommendation, RidesEachCharacterOnItsMountWithItsWeapon) {
    TestServer server;
    StartScreens();
    const std::string userId = SignInNewPlayer();
    using enum FixedDataType;
    LoadMasterData({PlayableCharacter, Character, MountMonster, OptionMonster, Weapon, Accessory, PlayerSkill, Monster,
                    Hate, MasterPartialData});
    // The boot's master data carries the combat power's coefficients; they are given back when the test ends, as the
    // other tests of the party screens run without them.
    const auto boot = NetworkManager::I()->Request(Make<BootRegisteredInfoApi>());
    ASSERT_TRUE(RunUntilInRealTime([&] { return boot->Completed(); }));
    Database::I().SetCombatPowerCoefficient(boot->GetValue()->BootMasterDataSet->CombatPowerCoefficient);
    struct Restore {
        ~Restore() { Database::I().SetCombatPowerCoefficient(nullptr); }
    } restore;
    const auto model = Make<PartyEditModel>(Make<PartyEditInfoModel>(userId, 1));
    for (const Ptr<PartyEditUnitModel>& unit : model->Units()) {
        ASSERT_TRUE(unit->Status());
        EXPECT_GT(unit->Status()->BattlePower(), 0) << "unit " << unit->Unit()->No;
        const Ptr<UnitStatusCalculator> inPlay = UnitStatusCalculator::Calc(*unit->Unit());
        EXPECT_EQ(unit->Status()->Hp(), inPlay->Hp) << "unit " << unit->Unit()->No;
        EXPECT_EQ(unit->Status()->PhysicalAttack(), inPlay->Atk) << "unit " << unit->Unit()->No;
    }
    ASSERT_TRUE(model->SetRecommendedParty(PartyRecommendor::Condition()));
    for (const Ptr<PartyEditUnitModel>& unit : model->Units()) {
        const Ptr<UserPartyUnitModel>& recommended = unit->Unit();
        EXPECT_FALSE(std::string(recommended->UserCharacterId).empty());
        EXPECT_FALSE(std::string(recommended->UserMountMonsterId).empty()) << "unit " << recommended->No;
        EXPECT_FALSE(std::string(recommended->UserWeaponId).empty()) << "unit " << recommended->No;
    }
}

} // namespace
} // namespace Velk
