#include "app/root/GameCommonScene.h"
#include "data/boot/DataSets.h"
#include "data/party/UserPartyModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "outgame/party/PartyEditModel.h"
#include "outgame/units/modelviewer/FullModelViewerScenes.h"
#include "outgame/units/unitdetail/PartyUnitDetailScene.h"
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

    const Ptr<UserPartyUnitModel> unit = UserManager::I()->My()->GetCurrentParty()->GetPartyUnitByNo(1);
    Testing::PushScreen<FullModelViewerSceneUnit>(Value(unit));
    Testing::SettleScreens();
    const Vector2 point = Testing::ScreenPointOf(Testing::FindUI("Gestures"));
    Testing::FingerDown(point);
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

} // namespace
} // namespace Velk
