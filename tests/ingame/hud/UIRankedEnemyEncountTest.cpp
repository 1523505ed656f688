/*
 * Checks how banners for ranked enemies are queued and how they drive the in-game manager's
 * encounter situation. Meeting an enemy activates the situation and queues a unit; the banner
 * plays the queue one by one and ends the situation when nothing is left. Other situations can
 * hold the queue back or empty it.
 */
#include "ingame/hud/UIRankedEnemyEncount.h"

#include "data/enemies/EnemyUnitModel.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameSituationManager.h"
#include "support/engine/Frames.h"
#include "support/engine/Page.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

/// The HUD's own banner layout on a page, under an in-game manager's situations.
struct RankedBanner : testing::Test {
    RankedBanner() {
        StartScreens();
        // The manager is created before the banner's Setup, which is not handed one as an
        // argument.
        manager = SceneObject::Create("InGame")->AddComponent<InGameManager>();
        const Handle<SceneObject> page = ShowPage(R"("/Slot": {"RectTransform": {"anchor": "Fill"}})");
        layout = Instantiate(
            Handle<SceneObject>(Resources::Load<SceneObject>(std::string("UI/") + UIRankedEnemyEncount::ASSETPATH)),
            page->GetTransform());
        banner = layout->GetComponent<UIRankedEnemyEncount>();
        banner->Setup();
    }

    static Ptr<EnemyUnitModel> Enemy(EnemySize size) {
        const auto unit = Make<EnemyUnitModel>();
        unit->EnemySize = size;
        return unit;
    }

    /// As the in-game scene does for each enemy met.
    void Meet(EnemySize size) {
        // The situation goes on before the unit is queued, because queueing a small enemy ends it
        // at once; in the reverse order it would be switched on again after that end.
        manager->Situation()->Activate(InGameSituation::RankedEnemyEncount);
        banner->Queueing(Enemy(size));
    }

    bool Announcing() const { return manager->Situation()->IsActive(InGameSituation::RankedEnemyEncount); }
    bool Shown(const std::string& name) const {
        const Handle<Transform> found = layout->GetTransform()->Find(name);
        return found && found->GetSceneObject()->IsActiveSelf();
    }

    Handle<InGameManager> manager;
    Handle<SceneObject> layout;
    Handle<UIRankedEnemyEncount> banner;
};

TEST_F(RankedBanner, TwoLargeEnemiesPlayTheLargeBannerTwiceAndTheSituationEndsAfterTheSecond) {
    ASSERT_TRUE(banner);
    Meet(EnemySize::Large);
    Meet(EnemySize::Large);
    EXPECT_TRUE(Shown("Large"));
    EXPECT_FALSE(Shown("Medium"));
    // The first banner has already left the queue and is playing, so two meetings leave a count of
    // one.
    EXPECT_EQ(banner->QueuedCount(), 1U);
    // One banner takes less than 2.3 s and two take longer, so the second is playing here and is
    // over after another 2.3 s.
    RunSeconds(2.3);
    EXPECT_TRUE(Announcing()) << "the second banner plays";
    EXPECT_EQ(banner->QueuedCount(), 0U);
    RunSeconds(2.3);
    EXPECT_FALSE(Announcing());
}

TEST_F(RankedBanner, ASmallEnemyEndsAtOnceABossHoldsTheQueueAndAWipeOutDropsIt) {
    Meet(EnemySize::Small);
    EXPECT_FALSE(Announcing()) << "no banner for a small enemy";

    manager->Situation()->Activate(InGameSituation::BossEncount);
    Meet(EnemySize::Giant);
    EXPECT_EQ(banner->QueuedCount(), 1U) << "held while the boss is met";
    // The queue moves on within this call; no frame runs before the count is read.
    manager->Situation()->Deactivate(InGameSituation::BossEncount);
    EXPECT_EQ(banner->QueuedCount(), 0U) << "the situation's end lets it play";
    EXPECT_TRUE(Shown("Giant"));
    RunSeconds(2.3);
    EXPECT_FALSE(Announcing());

    manager->Situation()->Activate(InGameSituation::FirstEncountMountMonster);
    // With two enemies at least one is still waiting even if the first could play, so the zero
    // count below shows that the wipe-out emptied the queue.
    Meet(EnemySize::Medium);
    Meet(EnemySize::ExtraLarge);
    manager->Situation()->Activate(InGameSituation::AnnihilationPlayer);
    EXPECT_EQ(banner->QueuedCount(), 0U);
    EXPECT_FALSE(Announcing());
}

} // namespace
} // namespace Velk
