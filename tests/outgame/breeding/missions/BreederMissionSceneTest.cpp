#include "outgame/breeding/missions/BreederMissionScene.h"

#include "app/shell/GameManager.h"
#include "engine/scene/SceneObject.h"
#include "outgame/breeding/missions/BreederMissionRewardDialogScene.h"
#include "outgame/breeding/missions/BreederRankScenes.h"
#include "presentation/effects/EffectManager.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/PlayingEffects.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/NewPlayer.h"
#include "support/services/TestServer.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// A veteran's missions over the built content, less the bundles named: the first finished mission's claim takes the
/// breeder two classes up.
struct BreederMissionClaim {
    explicit BreederMissionClaim(std::set<std::string> absentBundles) {
        server.SetStartState("veteran");
        StartScreens();
        SceneObject::Create("Game")->AddComponent<GameManager>();
        SceneObject::Create("Effects")->AddComponent<EffectManager>();
        SignInNewPlayer();
        assets = StartAssets(std::move(absentBundles));
        scene = PushScreen<BreederMissionScene>();
        SettleScreensAndNetwork();
    }

    /// Claims the first finished mission, and runs on until the rewards of the classes reached are shown; whether the
    /// emblem's change burst on the way.
    bool ClaimAcrossTheClasses() {
        Tap(FindUI("Missions/Viewport/Content/BreederMissionRow(Clone)/Receive"));
        EXPECT_TRUE(RunUntil([] { return TopScreen().Is<BreederMissionRewardDialogScene>(); }, 10));
        SettleScreens();
        Tap(FindUI("DialogBase_W920_H494_BreederMissionReward(Clone)/Frame/Buttons/Ok"));
        bool burst = false;
        EXPECT_TRUE(RunUntil(
            [&burst] {
                burst = burst || !PlayingEffectPositions().empty();
                return TopScreen().Is<BreederMissionRankupRewardDialogScene>();
            },
            20))
            << "the claim runs on to the class reached";
        return burst;
    }

    TestServer server;
    OffScreen screen;
    Handle<ResourceManager> assets;
    Handle<BreederMissionScene> scene;
};

TEST(BreederMissionSceneTest, TheEmblemOfAClassReachedBurstsWithItsEffect) {
    BreederMissionClaim claim({});
    ASSERT_TRUE(claim.scene);
    EXPECT_TRUE(claim.ClaimAcrossTheClasses());
}

// An emblem picture or an effect that cannot be fetched is left out, and the claim goes on to the class reached
// without a word in the log.
TEST(BreederMissionSceneTest, AnEmblemOrEffectThatFailsToLoadIsLeftOutAndTheClaimGoesOn) {
    BreederMissionClaim claim({"breedermissionemblem", "uibreedermission_emblem_change"});
    ASSERT_TRUE(claim.scene);
    EXPECT_FALSE(claim.ClaimAcrossTheClasses());
    EXPECT_TRUE(claim.scene);
}

} // namespace
} // namespace Velk
