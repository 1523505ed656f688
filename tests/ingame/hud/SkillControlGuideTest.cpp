/*
 * Drives the skill guide by raising change events on the steerable attack of a party member and
 * reading whether the guide's object is active. The guide is built over a party whose members
 * already have their attack modules, and it reacts to the current unit. Its clip ends the display
 * with no further event. Release cuts the link, after which events leave the guide hidden.
 */
#include "ingame/hud/SkillControlGuide.h"

#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/control/ControllableAttack.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/engine/Frames.h"
#include "support/engine/Page.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

/// The HUD's own guide layout on a page, over a party of two units that can steer their attacks.
struct SkillGuide : testing::Test {
    // The guide comes last because it needs both the instantiated layout and a filled party. Each
    // player gets its fields and then its attack module before its unit joins the party.
    SkillGuide() {
        StartScreens();
        for (int no = 1; no <= 2; ++no) {
            const Handle<Character> player = SceneObject::Create("Player")->AddComponent<Character>();
            player->InitFields();
            player->Optional().ControllableAttack.Attach(Make<ControllableAttack>());
            party->AddUnit(Make<PlayerUnit>(no, nullptr, player, nullptr, nullptr));
        }
        const Handle<SceneObject> page = ShowPage(R"("/Slot": {"RectTransform": {"anchor": "Fill"}})");
        const Handle<SceneObject> layout =
            Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("UI/New/InGameMain/SkillControlGuide")),
                        page->GetTransform());
        guide = Make<SkillControlGuide>(layout, party);
    }

    // Dereferences the module unchecked. This holds for the units made in the constructor, which
    // attaches one to each player.
    static ControllableAttack& AttackOf(const Ptr<PlayerUnit>& unit) {
        return *unit->Player->Optional().ControllableAttack.Module();
    }
    bool Shown() const { return guide->Guide()->IsActiveSelf(); }

    // The initializer runs before the constructor body, which adds units to this party at once.
    Ptr<PlayerUnitSet> party = Make<PlayerUnitSet>();
    Ptr<SkillControlGuide> guide;
};

TEST_F(SkillGuide, ShowsOverTheCurrentUnitWhileItsAttackCanBeSteeredAndHidesAfterItsClip) {
    ASSERT_TRUE(guide->Guide());
    EXPECT_FALSE(Shown()) << "hidden at first";
    const Ptr<PlayerUnit> current = party->Current();
    ASSERT_TRUE(current);
    // Does not assume which of the two units starts as the current one; it takes whichever is not.
    const Ptr<PlayerUnit> other = party->Units().at(0) == current ? party->Units().at(1) : party->Units().at(0);
    AttackOf(other).OnChangeActive(true, false);
    EXPECT_FALSE(Shown()) << "only the current unit speaks";
    AttackOf(current).OnChangeActive(true, false);
    EXPECT_TRUE(Shown());
    // Long enough for the clip to end. No event is sent meanwhile, so the guide has to hide
    // itself.
    RunSeconds(1.9);
    EXPECT_FALSE(Shown()) << "gone when its clip has ended";
    AttackOf(current).OnChangeActive(false, true);
    EXPECT_TRUE(Shown()) << "the move guide";
    guide->Release();
    AttackOf(current).OnChangeActive(false, false);
    // The move guide was still showing at the release. It has to be gone before the last event, or
    // the final check could not tell an old display from a new one.
    RunSeconds(1.9);
    EXPECT_FALSE(Shown());
    AttackOf(current).OnChangeActive(true, false);
    EXPECT_FALSE(Shown()) << "released: no longer followed";
}

TEST_F(SkillGuide, AFinishedQuestsUnitsAreFreedThoughTheGuideLives) {
    std::vector<Weak<PlayerUnit>> units;
    // The loop takes references, so the weak pointers are all that the test adds. A strong copy
    // left here would keep the units alive and defeat the check.
    for (const Ptr<PlayerUnit>& unit : party->Units())
        units.emplace_back(unit);
    // Drops the fixture's own reference. If the guide held the party or a unit strongly, the weak
    // pointers below would still be set.
    party = nullptr;
    for (const Weak<PlayerUnit>& unit : units)
        EXPECT_FALSE(unit) << "the guide holds its units weakly";
    // Release is called with the units already freed, so it has to cope with expired ones.
    guide->Release();
}

} // namespace
} // namespace Velk
