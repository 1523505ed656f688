#include "app/root/GameCommonScene.h"
#include "app/shell/GameManager.h"
#include "data/boot/DataSets.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "outgame/units/abilitychange/ChangeAbilityTopScene.h"
#include "outgame/units/trainingstage/SkillTrainingSceneController.h"
#include "presentation/effects/EffectManager.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NewPlayer.h"
#include "support/services/TestServer.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// The ability change over the built stage, whose monster the test can swap for one of another mount type.
struct TrainingStageAssetsTest : ::testing::Test {
    TrainingStageAssetsTest() {
        server.SetStartState("veteran");
        StartScreens();
        SceneObject::Create("Game")->AddComponent<GameManager>();
        SceneObject::Create("Effects")->AddComponent<EffectManager>();
        userId = SignInNewPlayer();
        using enum FixedDataType;
        LoadMasterData({MountMonster, PlayableCharacter, Character, Monster, PassiveSkill});
        assets = StartAssets();
        PushScreen<GameCommonScene>();
    }

    TestServer server;
    OffScreen screen;
    std::string userId;
    Handle<ResourceManager> assets;
};

TEST_F(TrainingStageAssetsTest, AStageWithoutTheCameraPointOfAMountTypeLeavesTheCameraAndStillShowsTheMonster) {
    const auto param = Make<ChangeAbilityTopScene::Parameter>();
    param->InitialSelectUserMonsterId = userId + "-mount19";
    const auto top = PushScreen<ChangeAbilityTopScene>(Value(param));
    SettleScreens();
    const Handle<SkillTrainingSceneController> stage = top->SceneController();
    ASSERT_TRUE(stage && stage->Monster()) << "the stage shows the first monster";
    const Ptr<UserMountMonsterModel> first = top->Model()->TargetMountMonster();

    const auto& monsters = *top->Model()->MountMonsters();
    const auto other =
        std::find_if(monsters.begin(), monsters.end(), [&](const auto& item) { return item->Model != first; });
    ASSERT_NE(other, monsters.end());
    const MountMonsterModel& master = *(*other)->Model->MountMonster();
    ASSERT_NE(master.MountType, first->MountMonster()->MountType) << "the sample's two monsters stand apart";

    // The stage loses the other monster's camera point.
    const TypeInfo& type = TypeOf<SkillTrainingSceneController>();
    auto nodes = type.FindField("m_CameraNodes")->Get(*stage).As<std::vector<Handle<Transform>>>();
    const auto mountIndex = static_cast<std::size_t>(master.MountType) - 1;
    ASSERT_LT(mountIndex, nodes.size());
    nodes[mountIndex] = nullptr;
    type.FindField("m_CameraNodes")->Set(*stage, Value(nodes));

    const Vector3 cameraBefore = stage->GetCamera()->GetTransform()->Position();
    ExpectWarning("The training stage has no node for mount type");
    top->Model()->MountMonsters()->Select(*other);
    ASSERT_TRUE(RunUntil([&] { return stage->CurrentUserMountMonster() == (*other)->Model && stage->Monster(); }))
        << "the other monster is shown all the same";
    RunSeconds(1);
    EXPECT_FALSE(stage->IsCameraMoving());
    EXPECT_EQ(stage->GetCamera()->GetTransform()->Position(), cameraBefore) << "the camera stays where it stood";
}

} // namespace
} // namespace Velk
