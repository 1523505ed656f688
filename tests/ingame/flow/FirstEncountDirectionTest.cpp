/*
 * Checks how a first-encounter direction ends while play goes on around it. The situation manager
 * reports flag changes to the direction's listener, and the direction passes pauses and the
 * quest's end on to the reticle and remembers whether the party was wiped out. When the lock-on
 * has reported, EndingOf weighs the current flags, the card and that memory to choose between
 * showing the card, having none and skipping it. One test asks EndingOf with hand-set flags; the
 * others run the real manager and reticle.
 */
#include "ingame/flow/FirstEncountDirection.h"

#include "actors/character/Character.h"
#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ingame/flow/InGameSituationManager.h"
#include "outgame/breeding/encounter/UIUnidentifiedEnemySearch.h"
#include "presentation/camera/CameraManager.h"
#include "support/engine/Frames.h"
#include "support/engine/Page.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;
using Ending = FirstEncountDirection::Ending;
using enum InGameSituation;

/// The flags of play, set by hand.
struct Flags final : ISituationCondition {
    bool IsActive(InGameSituation situation) const override { return active.contains(situation); }
    // Fixed at false, so the situation set and the two booleans are all that the table varies.
    bool IsMonitoringUnidentifiedMonster(const Ptr<EnemyParameter>&, const Ptr<EnemyUnitModel>&) const override {
        return false;
    }
    std::set<InGameSituation> active;
};

// Battle and Pause do not cost the card, but a wipe-out, the end of the quest, its result, a merge
// direction or the loss of the encounter flag each do, even with a card at hand.
TEST(FirstEncountDirectionEnding, TheCardPlaysOnlyWhilePlayStaysOnTheEncounter) {
    const struct {
        std::set<InGameSituation> active;
        bool hasCard;
        bool wasAnnihilated;
        Ending ending;
    } cases[] = {
        {{FirstEncountMountMonster}, true, false, Ending::Card},
        {{FirstEncountMountMonster, Battle, Pause}, true, false, Ending::Card},
        {{FirstEncountMountMonster}, false, false, Ending::NoCard},
        {{FirstEncountMountMonster}, true, true, Ending::SkipCard},
        {{FirstEncountMountMonster, AnnihilationPlayer}, true, false, Ending::SkipCard},
        {{FirstEncountMountMonster, QuestComplete}, true, false, Ending::SkipCard},
        {{FirstEncountMountMonster, QuestResult}, true, false, Ending::SkipCard},
        {{FirstEncountMountMonster, MergeDirection}, true, false, Ending::SkipCard},
        {{}, true, false, Ending::SkipCard},
    };
    for (const auto& each : cases) {
        Flags flags;
        flags.active = each.active;
        EXPECT_EQ(FirstEncountDirection::EndingOf(flags, each.hasCard, each.wasAnnihilated), each.ending)
            << each.active.size() << " flags, card " << each.hasCard << ", wiped " << each.wasAnnihilated;
    }
}

/// The reticle of the HUD locking onto a monster while the real situation flags change, as the in-game scene
/// follows them through a direction.
struct FirstEncountDirectionTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        SceneObject::Create("Cameras")->AddComponent<CameraManager>();
        SceneObject::Create("Eye")->AddComponent<Camera>()->isMain = true;
        const Handle<SceneObject> page = ShowPage(R"("/Slot": {"RectTransform": {"anchor": "Fill"}})");
        direction->reticle =
            Instantiate(
                Handle<SceneObject>(Resources::Load<SceneObject>("UI/New/InGameMain/UIUnidentifiedReticleDirection")),
                page->GetTransform())
                ->GetComponent<UIUnidentifiedEnemySearch>();
        direction->target = SceneObject::Create("Monster")->AddComponent<Character>();
        // Ten units straight ahead of the camera, which stays at the origin, so that the reticle
        // has a target in view.
        direction->target->GetTransform()->SetPosition({0, 0, 10});
        direction->listener = {
            direction, [this](const ISituationCondition& condition) { direction->OnUpdateCondition(condition); }};
        // Raised before the listener goes on, so the first condition the direction hears of
        // already holds the encounter.
        situations->Activate(FirstEncountMountMonster);
        situations->AddOnUpdateCondition(direction->listener);
    }

    /// Locks on, runs `during` half a second in, and gives how the direction ends once the lock-on has reported.
    Ending Run(const std::function<void()>& during) {
        bool lockedOn = false;
        direction->reticle->StartLockOnDirection(direction->target, [&] { lockedOn = true; });
        RunSeconds(0.5f);
        during();
        // The lock-on gets ten seconds to report; one that never does fails here rather than
        // hanging the test.
        EXPECT_TRUE(RunUntil([&] { return lockedOn; }, 10));
        situations->RemoveOnUpdateCondition(direction->listener);
        // The flags show only the present, so the remembered wipe-out is handed over beside them.
        return FirstEncountDirection::EndingOf(*situations, true, direction->wasAnnihilated);
    }

    Ptr<InGameSituationManager> situations = Make<InGameSituationManager>();
    Ptr<FirstEncountDirection> direction = Make<FirstEncountDirection>();
};

TEST_F(FirstEncountDirectionTest, AnUndisturbedLockOnEndsWithTheCard) {
    EXPECT_EQ(Run([] {}), Ending::Card);
}

// The party falls for a single frame and is revived: the direction still ends without the card, and so without the
// pause and the encounter request that come with it.
TEST_F(FirstEncountDirectionTest, APartyWipedEvenForAMomentEndsItWithoutTheCard) {
    const Ending ending = Run([this] {
        situations->Activate(AnnihilationPlayer);
        RunFrames(1);
        // The flag is down again by the time the ending is judged, so the skipped card can come
        // only from wasAnnihilated.
        situations->Deactivate(AnnihilationPlayer);
    });
    EXPECT_TRUE(direction->wasAnnihilated);
    EXPECT_EQ(ending, Ending::SkipCard);
}

TEST_F(FirstEncountDirectionTest, ThePauseHoldsTheReticleAndTheQuestsEndFinishesIt) {
    situations->Activate(Pause);
    // No lock-on is running yet: the pause reaches the reticle through the listener alone, within
    // the Activate call.
    EXPECT_TRUE(direction->reticle->IsPaused());
    situations->Deactivate(Pause);
    EXPECT_FALSE(direction->reticle->IsPaused());

    bool lockedOn = false;
    direction->reticle->StartLockOnDirection(direction->target, [&] { lockedOn = true; });
    situations->Activate(Pause);
    RunSeconds(3);
    EXPECT_FALSE(lockedOn) << "paused frames do not count";
    // The pause is still on here, and no frame runs between this call and the check, so the
    // callback has to fire inside Activate.
    situations->Activate(QuestComplete);
    EXPECT_TRUE(lockedOn) << "the quest's end finishes the lock-on at once";
    EXPECT_EQ(FirstEncountDirection::EndingOf(*situations, true, direction->wasAnnihilated), Ending::SkipCard);
}

// Once the direction has taken its listener off, the flags no longer reach the reticle.
TEST_F(FirstEncountDirectionTest, TheListenerComesOffWithTheDirection) {
    situations->RemoveOnUpdateCondition(direction->listener);
    situations->Activate(Pause);
    EXPECT_FALSE(direction->reticle->IsPaused());
}

} // namespace
} // namespace Velk
