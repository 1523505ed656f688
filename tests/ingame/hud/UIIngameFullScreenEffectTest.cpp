/*
 * Tests two HUD effects that react to a character's state. The full-screen effect watches the hit
 * points of the current unit and turns its pinch object on when they are low, moving its watch
 * whenever Setup names another unit or none. The lock effect tints a group of graphics and shows a
 * cover while a skill is locked, driven through a controller. Each has its own fixture, one with
 * the real layout and one with a small page from JSON. Results are read straight after each call,
 * without running frames.
 */
#include "ingame/hud/UIIngameFullScreenEffect.h"

#include "actors/character/Character.h"
#include "actors/party/PlayerUnit.h"
#include "app/tint/UIGraphicsColorContainer.h"
#include "combat/status/CharacterStatus.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "ingame/hud/UILockStatusEffect.h"
#include "support/engine/Frames.h"
#include "support/engine/Page.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

constexpr int MAX_HP = 1000;

// Makes a new character on each call, so two units can be watched and changed independently. The
// hit points are set last, because the status object they belong to comes from SetParameter.
Ptr<PlayerUnit> UnitAt(int hp) {
    const Handle<Character> player = SceneObject::Create("Player")->AddComponent<Character>();
    player->InitFields();
    player->SetParameter(Make<CharacterStatus>(MAX_HP, 10, 10, 10, ElementalType::None, 10, 10, 0, 0, 0, 0, 0, 0, 0, 0,
                                               0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                         nullptr, nullptr);
    player->Status()->SetHp(hp);
    return Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr);
}

/// The HUD's own full-screen effect layout, on a page.
struct FullScreenEffect : testing::Test {
    FullScreenEffect() {
        StartScreens();
        const Handle<SceneObject> page = ShowPage(R"("/Slot": {"RectTransform": {"anchor": "Fill"}})");
        const Handle<SceneObject> layout =
            Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("UI/New/InGameMain/UIIngameFullScreenEffect")),
                        page->GetTransform());
        effect = layout->GetComponent<UIIngameFullScreenEffect>();
        pinch = layout->GetTransform()->Find("Pinch")->GetSceneObject();
    }
    bool Pinched() const { return pinch->IsActiveSelf(); }

    Handle<UIIngameFullScreenEffect> effect;
    Handle<SceneObject> pinch;
};

TEST_F(FullScreenEffect, PulsesFromAFifthOfTheHitPointsDownAndFollowsTheCurrentUnit) {
    ASSERT_TRUE(effect);
    const Ptr<PlayerUnit> unit = UnitAt(MAX_HP);
    effect->Setup(unit);
    EXPECT_FALSE(Pinched());
    // A fifth of 1000 is 200, and the limit itself counts as low: 201 is off and 200 is on. Zero
    // stays on, so a fallen unit keeps the effect, and healing to 900 ends it.
    const std::pair<int, bool> steps[] = {{201, false}, {200, true}, {201, false}, {10, true}, {0, true}, {900, false}};
    for (const auto& [hp, pinched] : steps) {
        unit->Player->Status()->SetHp(hp);
        EXPECT_EQ(Pinched(), pinched) << hp;
    }
    // A unit change looks at the new unit at once, and the old one is no longer watched.
    const Ptr<PlayerUnit> low = UnitAt(150);
    effect->Setup(low);
    EXPECT_TRUE(Pinched());
    // Full hit points would switch the effect off if the old unit were still watched, so staying
    // on proves the link was cut.
    unit->Player->Status()->SetHp(1000);
    EXPECT_TRUE(Pinched()) << "the unit left is not watched";
    effect->Setup(nullptr);
    EXPECT_FALSE(Pinched());
    // 100 lies below the limit, so a watch left over from the last unit would turn the effect on
    // here.
    low->Player->Status()->SetHp(100);
    EXPECT_FALSE(Pinched()) << "no unit, nothing watched";
}

/// A lock effect over two tinted squares, with a cover.
struct LockEffect : testing::Test {
    // The cover's image is not disabled in the page, yet the test expects it off before any lock,
    // so the effect itself has to hide it at the start.
    LockEffect() {
        StartScreens();
        const Handle<SceneObject> page = ShowPage(R"("/Frame": {
            "RectTransform": {"size": 100},
            "/A": {"RectTransform": {"size": 40}, "Image": {}, "UIGraphicsColorContainer": {}},
            "/B": {"RectTransform": {"size": 40}, "Image": {}, "UIGraphicsColorContainer": {}},
            "/Cover": {"RectTransform": {"size": 100}, "Image": {"color": "#000000A0"}},
            "UILockStatusEffect": {"effectImage": "#Cover", "colorContainer": ["#A", "#B"], "lockColor": "#FF0000"}
        })");
        frame = page->GetTransform()->Find("Frame")->GetSceneObject();
        effect = frame->GetComponent<UILockStatusEffect>();
        square = frame->GetTransform()->Find("A")->GetSceneObject()->GetComponent<Image>();
        cover = frame->GetTransform()->Find("Cover")->GetSceneObject()->GetComponent<Image>();
    }
    Handle<SceneObject> frame;
    Handle<UILockStatusEffect> effect;
    Handle<Image> square;
    Handle<Image> cover;
};

TEST_F(LockEffect, TintsAndCoversOnTheFirstLockOnlyAndTheFirstUnlockUndoesIt) {
    ASSERT_TRUE(effect);
    const Color before = square->GetColor();
    EXPECT_FALSE(cover->IsEnabled());
    const auto controller = Make<UILockStatusEffectController>(UILockStatusEffectController::Param{.Skill = effect});
    controller->LockSkill();
    // Locks are not counted. A second lock changes nothing, and above all it must not take the red
    // tint for the original colour, or the unlock below could not restore it.
    controller->LockSkill();
    EXPECT_TRUE(cover->IsEnabled());
    // The tint replaces red, green and blue but keeps the graphic's own alpha.
    EXPECT_EQ(square->GetColor(), Color(1, 0, 0, before.a));
    controller->UnLockSkill();
    EXPECT_FALSE(effect->IsLocking());
    EXPECT_FALSE(cover->IsEnabled());
    EXPECT_EQ(square->GetColor(), before) << "one unlock undoes the one tint";
    // Another unlock with nothing locked must be harmless, as must a lock of a different kind;
    // this controller was given just the skill effect.
    controller->UnLockSkill();
    controller->LockPartyChange();
    EXPECT_FALSE(effect->IsLocking()) << "the other locks have no effect here";
}

} // namespace
} // namespace Velk
