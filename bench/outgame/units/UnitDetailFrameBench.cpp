/*
 * Checks that steady frames of the unit detail, the model viewer, the profile and the weapon popup
 * allocate nothing. Each benchmark builds its own veteran, pushes a screen, lets it settle and
 * only then counts, so the work of opening is left out of the figure. Where a screen might not
 * have opened, the top screen's type is checked first, as the count would otherwise describe
 * whatever screen lay beneath.
 */
#include "app/root/GameCommonScene.h"
#include "data/boot/DataSets.h"
#include "data/equipment/WeaponRecords.h"
#include "data/party/UserPartyModel.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/party/PartyEditModel.h"
#include "outgame/profile/ProfileScene.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "outgame/units/modelviewer/FullModelViewerScenes.h"
#include "outgame/units/unitdetail/PartyUnitDetailScene.h"
#include "outgame/units/unitdetail/PartyUnitDetailViewModel.h"
#include "outgame/units/unitdetail/ProfilePartyUnitDetailScene.h"
#include "support/Figure.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NewPlayer.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

/// A veteran signed in, with the records and assets that a unit's detail shows.
struct Veteran {
    // The start state must be set before the sign-in, and the master data and assets are loaded
    // before the first scene is pushed.
    Veteran() {
        server.SetStartState("veteran");
        Testing::StartScreens();
        userId = Testing::SignInNewPlayer();
        using enum FixedDataType;
        Testing::LoadMasterData({MountMonster, Weapon, Accessory, PlayableCharacter, Character, PassiveSkill,
                                 PlayerSkill, OptionMonster, OptionMonsterSkill, Monster, CharacterProfile,
                                 PlayerTapSkill, PlayerStepSkill, Hate});
        assets = Testing::StartAssets();
        Testing::PushScreen<GameCommonScene>();
    }

    // The server and the off-screen target come first, so they exist before the constructor's body
    // uses them and outlive the asset handle.
    Testing::TestServer server;
    Testing::OffScreen screen;
    std::string userId;
    Handle<ResourceManager> assets;
};

VELK_BENCHMARK(UnitDetailFrames) {
    Veteran veteran;
    const auto param = Make<PartyUnitDetailScene::Parameter>();
    param->model = Make<PartyEditModel>(Make<PartyEditInfoModel>(veteran.userId, 0));
    Testing::PushScreen<PartyUnitDetailScene>(Value(param));
    Testing::SettleScreens();
    Bench::ReportNoAllocation("a steady frame of a party unit's detail", [] { Testing::RunFrames(1); });
    // The tab is switched on the view model of the screen already open. The second that follows
    // keeps the change of tab out of the ability tab's figure.
    Testing::TopScreen().As<PartyUnitDetailScene>()->ViewModel()->SetTab(PartyUnitDetailViewModel::Tab::Ability);
    Testing::RunSeconds(1);
    Bench::ReportNoAllocation("a steady frame of a party unit's ability tab", [] { Testing::RunFrames(1); });

    // The viewer is pushed on top of the detail with the first unit of the signed-in user's
    // current party.
    const Ptr<UserPartyUnitModel> unit = UserManager::I()->My()->GetCurrentParty()->GetPartyUnitByNo(1);
    Testing::PushScreen<FullModelViewerSceneUnit>(Value(unit));
    Testing::SettleScreens();
    // The press point is worked out from the gesture area's place on the screen, so it is read
    // after the viewer has settled.
    const Vector2 point = Testing::ScreenPointOf(Testing::FindUI("Gestures"));
    Testing::FingerDown(point);
    // The press is taken up in these frames, so the measured ones show a finger already held down.
    Testing::RunFrames(2);
    Bench::ReportNoAllocation("a steady frame of the model viewer under a held finger", [] { Testing::RunFrames(1); });
    Testing::FingerUp(point);
}

VELK_BENCHMARK(ProfileUnitDetailFrame) {
    Veteran veteran;
    const auto param = Make<ProfilePartyUnitDetailScene::Parameter>();
    param->UserPartyUnitModel = UserManager::I()->My()->GetCurrentParty()->GetPartyUnitByNo(1);
    Testing::PushScreen<ProfilePartyUnitDetailScene>(Value(param));
    Testing::SettleScreens();
    Bench::ReportNoAllocation("a steady frame of the profile's unit detail", [] { Testing::RunFrames(1); });
}

VELK_BENCHMARK(ProfileFrame) {
    Veteran veteran;
    Testing::PushScreen<ProfileScene>();
    // The wait covers network traffic as well as the screens, and the check below then tells
    // whether the profile is on top.
    Testing::SettleScreensAndNetwork();
    if (!Testing::TopScreen().As<ProfileScene>())
        throw std::runtime_error("the profile did not open");
    Testing::RunSeconds(1);
    Bench::ReportNoAllocation("a steady frame of the profile", [] { Testing::RunFrames(1); });
}

VELK_BENCHMARK(DetailPopupFrame) {
    Veteran veteran;
    // The sword comes from the weapon master data that the veteran loaded. Without it there would
    // be nothing to build the popup's parameter from.
    const Ptr<WeaponModel> sword = Database::I().GetDefaultWeapon(WeaponType::Sword);
    if (!sword)
        throw std::runtime_error("the master data has no default sword");
    const auto param = Make<DetailPopParameterWeapon>();
    param->SetInfo(Make<SimpleWeaponInfo>(sword));
    Testing::PushScreen<PartyDetailPopupSceneWeapon>(Value(param));
    Testing::SettleScreens();
    if (!Testing::TopScreen().As<PartyDetailPopupSceneWeapon>())
        throw std::runtime_error("the weapon's detail did not open");
    Testing::RunSeconds(1);
    // The weapon's model spins all the while.
    Bench::ReportNoAllocation("a steady frame of an open weapon detail", [] { Testing::RunFrames(1); });
}

} // namespace
} // namespace Velk
