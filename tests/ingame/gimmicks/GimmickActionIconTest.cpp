/*
 * Drives the gimmick HUD icon from the player's side and checks which of its views show. The
 * fixture builds the icon and its three views from a JSON prefab, then a player whose
 * ObjectInteraction module is told which gimmick is entered or left. The icon catches up during
 * frames, so a test changes the situation, runs a few frames and then reads the visibility.
 * Gimmick ids matter as well as icon kinds, because the icon's subscription to a gimmick's action
 * is kept by id.
 */
#include "ingame/gimmicks/hud/GimmickActionIcon.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/OptionalModule.h"
#include "actors/movement/ObjectInteraction.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "app/shell/GameManager.h"
#include "engine/content/Resources.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "support/engine/Frames.h"

namespace Velk {
namespace {

using namespace Testing;

/// An actionable gimmick of any icon.
class IconGimmick final : public ActionableGimmickObject {
public:
    void ExecuteAction(const Handle<Character>&) override {}
    std::string GetActionName() const override { return "Move"; }
    Velk::GimmickIconType GetGimmickIconType() const override { return icon; }

    GimmickIconType icon = GimmickIconType::NextFloor;
};

/// The action icon with its labelled view and the views of boxes and pick-ups, over a player who faces +z.
VELK_REGISTER(IconGimmick) {}

struct GimmickActionIconTest : testing::Test {
    GimmickActionIconTest() {
        // The "#" values refer to the child objects listed below them. The numbers in m_IconType
        // tie an animation view to an icon kind: the tests expect Box for a TreasureBox gimmick
        // and Pickup for a CollectPickup one.
        Resources::Add("Test/GimmickIcon.json", R"({
            "UIGimmickIcon": {"m_ValidView": "#Valid", "m_ValidAnimationViews": ["#Box", "#Pickup"]},
            "/Valid": {"CanvasGroup": {}, "UIGimmickValidView": {}},
            "/Box": {"CanvasGroup": {}, "UIGimmickValidAnimationView": {"m_IconType": 5}},
            "/Pickup": {"CanvasGroup": {}, "UIGimmickValidAnimationView": {"m_IconType": 3}}
        })");
        icon = Instantiate(Resources::Load<SceneObject>("Test/GimmickIcon"))->GetComponent<UIGimmickIcon>();
        valid = icon->GetTransform()->Find("Valid")->GetComponent<UIGimmickValidView>();
        box = icon->GetTransform()->Find("Box")->GetComponent<UIGimmickValidAnimationView>();
        pickup = icon->GetTransform()->Find("Pickup")->GetComponent<UIGimmickValidAnimationView>();
        const Handle<SceneObject> actor = SceneObject::Create("Player");
        actor->AddComponent<CharacterController>();
        player = actor->AddComponent<Character>();
        player->InitFields();
        // StandAt fetches this module from the player and calls it without a check, so it has to
        // be attached before a test starts.
        player->Optional().ObjectInteraction.Attach(Make<ObjectInteraction>());
        characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
        // The eye stays at the origin like the player, so the gimmicks made by At, at z 1, lie
        // ahead of both.
        SceneObject::Create("Eye")->AddComponent<Camera>()->isMain = true;
    }

    // Makes a gimmick one unit ahead of the origin. The caller picks the id, and two gimmicks may
    // share one on purpose.
    Handle<IconGimmick> At(GimmickIconType type, uint64_t id) {
        const Handle<IconGimmick> gimmick = SceneObject::Create("Gimmick")->AddComponent<IconGimmick>();
        gimmick->icon = type;
        gimmick->SetId(id);
        gimmick->GetTransform()->SetPosition({0, 0, 1});
        return gimmick;
    }

    /// Stands the player at the gimmick, leaving the last one.
    void StandAt(const Handle<IconGimmick>& gimmick) {
        const Ptr<ObjectInteraction> interaction = player->GetModule<ObjectInteraction>();
        if (m_At)
            interaction->OnExitObject(m_At);
        // Stored even when null, so that a later call does not report leaving the same gimmick
        // twice.
        m_At = gimmick;
        if (gimmick)
            interaction->OnEnterObject(gimmick);
    }

    // Initialised before the constructor body runs, which already adds the player's unit to this
    // manager's set.
    Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    Handle<UIGimmickIcon> icon;
    Handle<UIGimmickValidView> valid;
    Handle<UIGimmickValidAnimationView> box;
    Handle<UIGimmickValidAnimationView> pickup;
    Handle<Character> player;

private:
    // The gimmick entered last, empty until the first StandAt.
    Handle<IconGimmick> m_At;
};

TEST_F(GimmickActionIconTest, ViewsStartHiddenAndABoxShowsOnlyOnceItCanAct) {
    RunFrames(3);
    EXPECT_FALSE(valid->IsVisible());
    EXPECT_FALSE(box->IsVisible());
    const Handle<IconGimmick> chest = At(GimmickIconType::TreasureBox, 7);
    chest->SetCanAction(false);
    StandAt(chest);
    RunFrames(3);
    EXPECT_FALSE(box->IsVisible());
    // The player does not leave and enter again: the change of the flag alone has to bring the
    // view up within the next frames.
    chest->SetCanAction(true);
    RunFrames(3);
    EXPECT_TRUE(box->IsVisible());
    EXPECT_FALSE(pickup->IsVisible());
    EXPECT_EQ(icon->CurrentValidAnimationView(), box);
}

// A NextFloor gimmick matches neither animation view, so the label alone is checked for it. Moving
// on to the pick-up adds the pick-up's view, and standing at nothing hides both.
TEST_F(GimmickActionIconTest, FromAWarpToAPickupTheLabelStaysWhileThePickupsViewShows) {
    StandAt(At(GimmickIconType::NextFloor, 1));
    RunFrames(3);
    EXPECT_TRUE(valid->IsVisible());
    // No frame runs between leaving the warp and entering the pick-up, so the icon's frame updates
    // do not meet a moment without a gimmick.
    StandAt(At(GimmickIconType::CollectPickup, 2));
    RunFrames(3);
    EXPECT_TRUE(valid->IsVisible()) << "only no gimmick, or one without an icon, hides the label";
    EXPECT_TRUE(pickup->IsVisible());
    StandAt(nullptr);
    RunFrames(3);
    EXPECT_FALSE(valid->IsVisible());
    EXPECT_FALSE(pickup->IsVisible());
}

TEST_F(GimmickActionIconTest, TwoGimmicksOfOneIdKeepOneSubscriptionAndAPauseHidesEverything) {
    const Handle<IconGimmick> first = At(GimmickIconType::CollectPickup, 9);
    StandAt(first);
    RunFrames(2);
    EXPECT_EQ(first->onAction.Count(), 1u);
    // A different object with the same id 9. The icon compares ids, so the count stays 1 on the
    // first object and 0 on this one; the id 10 below does get a subscription.
    const Handle<IconGimmick> twin = At(GimmickIconType::CollectPickup, 9);
    StandAt(twin);
    RunFrames(2);
    EXPECT_EQ(first->onAction.Count(), 1u) << "the same id: the old subscription stays";
    EXPECT_EQ(twin->onAction.Count(), 0u);
    const Handle<IconGimmick> other = At(GimmickIconType::CollectPickup, 10);
    StandAt(other);
    RunFrames(2);
    EXPECT_EQ(other->onAction.Count(), 1u);

    // The game manager is created only now, so the frames before ran without one. The player still
    // stands at a pick-up, which leaves the pause as the reason for the hidden view.
    const Handle<GameManager> game = SceneObject::Create("Game")->AddComponent<GameManager>();
    game->Pause();
    RunFrames(3);
    EXPECT_FALSE(pickup->IsVisible());
}

} // namespace
} // namespace Velk
