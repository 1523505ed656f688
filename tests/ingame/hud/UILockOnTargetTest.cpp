/*
 * Tests the lock-on part of the HUD: how the icon path for a monster is chosen, and when the
 * button, the arrows and the locked ring appear. The panel reads its state from the lock-on module
 * of the registered character, and taps and arrow clicks act back on that module. The tests feed
 * the module candidates by hand, run a frame so that the panel catches up, and compare a short
 * string of the visible parts.
 */
#include "ingame/hud/UILockOnTarget.h"

#include "actors/character/Character.h"
#include "actors/targeting/LockOnTargetingSelector.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Graphic.h"
#include "support/engine/Frames.h"
#include "support/engine/Page.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

TEST(UILockOnTargetIcon, AFormAddsItsNumberOnlyWhereSuchABundleExists) {
    // Knows a single bundle, the one for form 2. Id 12 is padded to seven digits; form 2 gets its
    // suffix, while form 3 finds no such bundle and falls back to the plain path. That plain path
    // is returned even though this check denies it.
    const auto exists = [](const std::string& bundle) { return bundle == "ui/monster/icon/m_0000012_2"; };
    const std::pair<int, AssetPath::AssetPathData> cases[] = {
        {0, {"ui/monster/icon/m_0000012", "m_0000012"}},
        {2, {"ui/monster/icon/m_0000012_2", "m_0000012_2"}},
        {3, {"ui/monster/icon/m_0000012", "m_0000012"}},
    };
    for (const auto& [form, path] : cases)
        EXPECT_EQ(UILockOnTarget::IconPath(12, form, exists), path) << "form " << form;
}

/// The HUD's lock-on layout over a player whose own update is off, so that its lock-on module keeps the candidates
/// given to it by hand.
struct UILockOnTargetTest : ScreenTest {
    // The base set-up has to run first, because the page and the layout are built on the screens
    // it prepares. The module is attached before the player is disabled, and one frame then lets
    // the new objects settle.
    void SetUp() override {
        ScreenTest::SetUp();
        const Handle<SceneObject> page = ShowPage(R"("/Slot": {"RectTransform": {"anchor": "Fill"}})");
        const Handle<SceneObject> layout =
            Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("UI/New/InGameMain/UILockOnTarget")),
                        page->GetTransform());
        panel = layout->GetComponent<UILockOnTarget>();
        button = layout->Find("LockOn");
        arrows = layout->Find("Arrows");
        locked = layout->Find("LockOn/Locked");
        player = SceneObject::Create("Player")->AddComponent<Character>();
        lockOn = Make<LockOnTargetingSelector>();
        player->AttachModule(lockOn);
        player->SetEnabled(false);
        RunFrames(1);
    }

    Handle<Character> Candidate(const std::string& name) {
        const Handle<Character> enemy = SceneObject::Create(name)->AddComponent<Character>();
        lockOn->ForceAddLockOnEnemy(enemy);
        return enemy;
    }

    /// "B" when the button shows, "A" when the arrows do, "L" when the locked ring does.
    std::string Shown() const {
        std::string shown;
        if (button->IsActiveInHierarchy())
            shown += "B";
        if (arrows->IsActiveInHierarchy())
            shown += "A";
        if (locked->IsActiveInHierarchy())
            shown += "L";
        return shown;
    }

    Handle<UILockOnTarget> panel;
    Handle<SceneObject> button, arrows, locked;
    Handle<Character> player;
    Ptr<LockOnTargetingSelector> lockOn;
};

TEST_F(UILockOnTargetTest, ShowsTheButtonForCandidatesAndTheArrowsOnlyForSeveralWhileLockedOn) {
    ASSERT_TRUE(panel);
    RunFrames(1);
    EXPECT_EQ(Shown(), "") << "nobody registered";
    panel->RegisterCharacter(player);
    RunFrames(1);
    EXPECT_EQ(Shown(), "") << "no candidates";

    const Color disc = button->GetComponent<Graphic>()->GetColor();
    const Handle<Character> first = Candidate("First");
    RunFrames(1);
    EXPECT_EQ(Shown(), "B") << "one candidate, not locked on";
    EXPECT_EQ(button->Find("Icon")->GetComponent<Graphic>()->GetColor(), (Color{1, 1, 1, 1}))
        << "a lock-on is possible";
    EXPECT_EQ(button->GetComponent<Graphic>()->GetColor(), disc) << "the disc under the icon keeps its colour";

    // A tap toggles: it locks on to the shown candidate when there is no lock, and a second tap
    // further down releases it.
    panel->OnTap();
    RunFrames(1);
    EXPECT_EQ(lockOn->CurrentLockOnEnemy(), first);
    EXPECT_EQ(Shown(), "BL") << "locked on; a single candidate gives no arrows";

    const Handle<Character> second = Candidate("Second");
    RunFrames(1);
    EXPECT_EQ(Shown(), "BAL");
    // The starting index is read rather than assumed. With two candidates a step left reaches the
    // other one from either index, going round the end of the list if need be, and a step right
    // comes back.
    const int index = lockOn->CurrentLockOnIndex();
    panel->OnLeftArrowClick();
    EXPECT_NE(lockOn->CurrentLockOnIndex(), index);
    EXPECT_EQ(lockOn->CurrentLockOnEnemy(), index == 0 ? second : first) << "the lock moves with the index";
    panel->OnRightArrowClick();
    EXPECT_EQ(lockOn->CurrentLockOnIndex(), index);

    panel->OnTap();
    RunFrames(1);
    EXPECT_FALSE(lockOn->IsCurrentLockOn()) << "released by hand";
    EXPECT_EQ(Shown(), "B") << "not locked on: no arrows on the desktop";
    // The index can move without a lock, so stepping and locking are separate states in the
    // module.
    panel->OnLeftArrowClick();
    EXPECT_NE(lockOn->CurrentLockOnIndex(), index) << "the arrows still step the shown candidate";

    // The enemies are destroyed and the module reset, so the panel must cope with a list that
    // empties between two frames while it was showing a candidate.
    Destroy(first->GetSceneObject());
    Destroy(second->GetSceneObject());
    lockOn->Reset();
    RunFrames(1);
    EXPECT_EQ(Shown(), "") << "an empty candidate list hides the button and the arrows at once";
}

TEST_F(UILockOnTargetTest, ANewlyRegisteredPlayerWithoutTheModuleIsForgotten) {
    panel->RegisterCharacter(player);
    Candidate("First");
    RunFrames(1);
    EXPECT_EQ(Shown(), "B");
    // Registering replaces the earlier player completely. The old module still holds its
    // candidate, so the button would stay visible if the panel kept reading from it.
    panel->RegisterCharacter(SceneObject::Create("Other")->AddComponent<Character>());
    RunFrames(1);
    EXPECT_EQ(Shown(), "") << "a character without a lock-on module";
}

} // namespace
} // namespace Velk
