#include "outgame/breeding/missions/BreederMissionScene.h"

#include "app/shell/GameManager.h"
#include "data/breeding/BreederRecords.h"
#include "data/registry/Database.h"
#include "devserver/Fault.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "framework/scene/SceneEvents.h"
#include "outgame/breeding/missions/BreederMissionRewardDialogScene.h"
#include "outgame/breeding/missions/BreederRankScenes.h"
#include "outgame/quests/directions/UIUnlockBeltDirection.h"
#include "presentation/effects/EffectManager.h"
#include "support/engine/Frames.h"
#include "support/engine/Memory.h"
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
using Nivora::SceneManagement::SceneEventHandlerAttribute;

/// A veteran's missions over the built content, less the bundles named: the first finished mission's claim takes the
/// breeder two classes up.
struct BreederMissionClaim {
    explicit BreederMissionClaim(std::set<std::string> absentBundles, bool open = true) {
        server.SetStartState("veteran");
        StartScreens();
        SceneObject::Create("Game")->AddComponent<GameManager>();
        SceneObject::Create("Effects")->AddComponent<EffectManager>();
        SignInNewPlayer();
        assets = StartAssets(std::move(absentBundles));
        if (open)
            Open();
    }

    void Open() {
        scene = PushScreen<BreederMissionScene>();
        SettleScreensAndNetwork();
    }

    /// Claims the first finished mission, and runs on until the rewards of the classes reached are shown, declining
    /// the download's alert for each picture or effect that fails; whether the emblem's change burst on the way.
    bool ClaimAcrossTheClasses() {
        Tap(FindUI("Missions/Viewport/Content/BreederMissionRow(Clone)/Receive"));
        bool burst = false;
        const auto runUntil = [&](const auto& shown) {
            for (int alerts = 0;; ++alerts) {
                if (!RunUntil(
                        [&] {
                            burst = burst || !PlayingEffectPositions().empty();
                            return shown() || FindUI("Alert(Clone)/Dialog/Frame/Buttons/Cancel");
                        },
                        20))
                    return false;
                if (shown())
                    return true;
                if (alerts == 10)
                    return false;
                ++declinedAlerts;
                Tap(FindUI("Alert(Clone)/Dialog/Frame/Buttons/Cancel"));
            }
        };
        EXPECT_TRUE(runUntil([] { return TopScreen().Is<BreederMissionRewardDialogScene>(); }));
        SettleScreens();
        Tap(FindUI("DialogBase_W920_H494_BreederMissionReward(Clone)/Frame/Buttons/Ok"));
        EXPECT_TRUE(runUntil([] { return TopScreen().Is<BreederRankUpScene>() && TapPromptShown(); }))
            << "the claim runs on to the class reached";
        announced = TextOfUI("Belt/Name");
        TapTheBelt();
        EXPECT_TRUE(runUntil([] { return TopScreen().Is<BreederMissionRankupRewardDialogScene>(); }))
            << "a tap on the class reached opens its rewards";
        return burst;
    }

    static bool TapPromptShown() {
        const Handle<SceneObject> prompt = FindUI("UIBreederMissionClassUp_en(Clone)/Belt/Prompt");
        return prompt && prompt->IsActiveInHierarchy();
    }

    static void TapTheBelt() { Tap(FindUI("UIBreederMissionClassUp_en(Clone)/Tap")); }

    TestServer server;
    OffScreen screen;
    Handle<ResourceManager> assets;
    Handle<BreederMissionScene> scene;
    int declinedAlerts = 0;
    /// The name that the belt of the class reached showed.
    std::string announced;
};

TEST(BreederMissionSceneTest, TheEmblemOfAClassReachedBurstsWithItsEffect) {
    BreederMissionClaim claim({});
    ASSERT_TRUE(claim.scene);
    EXPECT_TRUE(FindUI("Rank/Emblem/Current/Picture")->GetComponent<RawImage>()->GetTexture());
    EXPECT_TRUE(claim.ClaimAcrossTheClasses());
    EXPECT_EQ(claim.declinedAlerts, 0);
}

// The class reached is announced by its name on the belt, with the commentator's call on its way in, and the belt
// stays until a tap: only then do the class's rewards follow.
TEST(BreederMissionSceneTest, TheClassReachedIsAnnouncedByNameAndWaitsForATap) {
    BreederMissionClaim claim({});
    ASSERT_TRUE(claim.scene);
    Tap(FindUI("Missions/Viewport/Content/BreederMissionRow(Clone)/Receive"));
    ASSERT_TRUE(RunUntilWithNetwork([] { return TopScreen().Is<BreederMissionRewardDialogScene>(); }, 20));
    SettleScreens();
    Tap(FindUI("DialogBase_W920_H494_BreederMissionReward(Clone)/Frame/Buttons/Ok"));
    ASSERT_TRUE(RunUntil([] { return TopScreen().Is<BreederRankUpScene>(); }, 20));
    ASSERT_TRUE(RunUntil(BreederMissionClaim::TapPromptShown, 5));
    EXPECT_EQ(TextOfUI("Belt/Name"), "Breeder (SAMPLE)") << "the class reached, two up from the first";

    const Handle<UIUnlockBeltDirection> belt =
        FindUI("UIBreederMissionClassUp_en(Clone)")->GetComponent<UIUnlockBeltDirection>();
    ASSERT_TRUE(belt);
    const std::string voice = SceneEventHandlerAttribute::Resolve(Value(BreederRankUpScene::Event::PlayVoice));
    EXPECT_TRUE(std::ranges::any_of(belt->DelayCallEvents(), [&voice](const auto& event) {
        return event.m_EventName == voice;
    })) << "the belt calls the class-up voice";

    EXPECT_FALSE(RunUntil([] { return !TopScreen().Is<BreederRankUpScene>(); }, 5)) << "the belt waits for a tap";
    if (CountsAllocations()) {
        const std::size_t before = AllocationCount();
        RunFrames(30);
        EXPECT_EQ(AllocationCount(), before) << "the belt at rest allocates nothing";
    }
    BreederMissionClaim::TapTheBelt();
    EXPECT_TRUE(RunUntil([] { return TopScreen().Is<BreederMissionRankupRewardDialogScene>(); }, 5));
}

// Emblem pictures that cannot be fetched are left out: the rank panel shows none, and the claim goes on.
TEST(BreederMissionSceneTest, AnEmblemPictureThatFailsToLoadIsLeftOutAndTheClaimGoesOn) {
    BreederMissionClaim claim({"breedermissionemblem"});
    ASSERT_TRUE(claim.scene);
    const auto picture = [] { return FindUI("Rank/Emblem/Current/Picture")->GetComponent<RawImage>()->GetTexture(); };
    EXPECT_FALSE(picture());
    claim.ClaimAcrossTheClasses();
    EXPECT_EQ(claim.declinedAlerts, 0) << "a picture is only looked for";
    EXPECT_TRUE(claim.scene);
    EXPECT_FALSE(picture());
}

// An emblem change whose effect fails to load is left out: the emblem still changes, no effect is asked to play, and
// the log holds no error.
TEST(BreederMissionSceneTest, AnEmblemEffectThatFailsToLoadIsLeftOutAndTheClaimGoesOn) {
    BreederMissionClaim claim({});
    ASSERT_TRUE(claim.scene);
    EffectManager::I()->TemplateSource = [](const AssetPath::AssetPathData& path) -> EffectManager::TemplateLoad {
        return Future<Ptr<SceneObject>>::FromError(Exception("No such effect: " + path.AssetName));
    };
    EXPECT_FALSE(claim.ClaimAcrossTheClasses());
    EXPECT_EQ(claim.declinedAlerts, 0);
    EXPECT_TRUE(claim.scene);
}

// Answers without their lists read as empty ones: a breeder with no missions listed sees the board empty, and classes
// ahead that the server leaves out show an empty class list.
TEST(BreederMissionSceneTest, AbsentMissionAndRankListsCountAsEmpty) {
    BreederMissionClaim board({}, /*open=*/false);
    board.server->Misbehave("/api/breeder-mission/list", Fault::Replace(DevServer::Answer::FromJson(R"json({
        "userBreederRank": {"totalRankPoint": 40, "nextRequiredTotalRankPoint": 100,
            "breederRank": {"rank": 1, "name": "Hatchling (SAMPLE)", "iconId": 1, "requiredTotalRankPoint": 0,
                "nextRequiredRankPoint": 100}}})json")));
    board.Open();
    ASSERT_TRUE(board.scene) << "the board stays open";
    ASSERT_TRUE(board.scene->ViewModel());
    EXPECT_FALSE(FindUI("Missions/Viewport/Content/BreederMissionRow(Clone)"));
    EXPECT_FALSE(board.scene->ViewModel()->CanReceive());
    EXPECT_TRUE(FindUIText("Hatchling (SAMPLE)"));

    board.server->Misbehave("/api/breeder-mission/rank-list", Fault::Replace(DevServer::Answer::FromJson("{}")));
    Tap(FindUI("Rank/ClassInfo"));
    EXPECT_TRUE(RunUntilWithNetwork([] { return TopScreen().Is<BreederRankListScene>(); }, 5));
    SettleScreens();
    EXPECT_FALSE(FindUI("BreederRankRow(Clone)")) << "no classes ahead";
}

// A class list the server refuses leaves the board free again: its message shows, no list opens, and the board is not
// left busy, so a later tap can ask again.
TEST(BreederMissionSceneTest, ARefusedClassListLeavesTheBoardFree) {
    BreederMissionClaim board({});
    ASSERT_TRUE(board.scene);
    ASSERT_FALSE(board.scene->IsBusy());
    board.server->Misbehave("/api/breeder-mission/rank-list",
                            Fault::Error(DevServer::ErrorType::Notification, "Not now."));
    Tap(FindUI("Rank/ClassInfo"));
    SettleScreensAndNetwork();
    EXPECT_TRUE(FindUIText("Not now."));
    EXPECT_FALSE(TopScreen().Is<BreederRankListScene>());
    Tap(FindUI("Buttons/Submit"));
    SettleScreensAndNetwork();
    EXPECT_FALSE(board.scene->IsBusy()) << "the failed request clears the flag it set";
    Tap(FindUI("Rank/ClassInfo"));
    EXPECT_TRUE(RunUntilWithNetwork([] { return TopScreen().Is<BreederRankListScene>(); }, 5))
        << "a second tap asks again";
}

// A mission that closes shows the time it has left, counted from the server's clock; one that never closes shows
// none.
TEST(BreederMissionSceneTest, OnlyAMissionThatClosesShowsTheTimeItHasLeft) {
    BreederMissionClaim board({}, /*open=*/false);
    // The boot data's line past which an end counts as none, as the sample server's boot data gives it.
    Database::I().SetUnlimitedExpireAtThreshold(DateTime::FromUnixSeconds(4102444800));
    board.Open();
    ASSERT_TRUE(board.scene);
    RunFrames(2);
    const auto shown = FindAllUI("BreederMissionRow(Clone)/TimeLeft");
    ASSERT_EQ(shown.size(), 1u) << "the veteran has one mission that closes, two days and two hours from the start";
    EXPECT_EQ(TextOfUI("BreederMissionRow(Clone)/TimeLeft/Left"), "2d");
    for (const Ptr<BreederMissionListItemViewModel>& row : board.scene->ViewModel()->CurrentMissionList()) {
        if (!row->HasExpire())
            continue;
        EXPECT_EQ(row->Model()->BreederMissionId, 104);
        EXPECT_GT(row->RemainUpdateTime(), TimeSpan::FromHours(49));
        EXPECT_LE(row->RemainUpdateTime(), TimeSpan::FromHours(50));
    }
}

} // namespace
} // namespace Velk
