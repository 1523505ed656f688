/*
 * Checks the HUD markers over a unit's two companions: who gets one, how opaque it is and when it
 * is drawn. Tests hand units to the marker manager, move companions or the camera, and step frames
 * so that the markers update. Two states must be kept apart: the helpers count a marker as in use
 * while its object is active, whereas a marker that is merely not drawn keeps its target and has
 * its canvas disabled. Opacity follows the squared distance between camera and marker point.
 */
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/party/PlayerUnit.h"
#include "actors/players/PlayerParameter.h"
#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "ingame/hud/UIOpmonMarker.h"
#include "ingame/hud/UIOpmonMarkerManager.h"
#include "support/engine/Frames.h"
#include "support/game/StatusWindowStage.h"

namespace Velk {
namespace {

using namespace Testing;

/// The HUD's companion markers, a camera at head height at the origin looking along +z, and a unit whose two
/// companions stand in front of it. A companion's marker follows its root bone, two units above its feet.
struct OpmonMarkersTest : testing::Test {
    void SetUp() override {
        eye = SceneObject::Create("Eye");
        // The height of 2 equals that of the root bone above the feet, so the vertical difference
        // is zero for companions on the ground. The squared distances in the tests are then simply
        // x² + z².
        eye->GetTransform()->SetPosition({0, 2, 0});
        eye->AddComponent<Camera>()->isMain = true;
        markers =
            Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("UI/New/InGameMain/UIOpmonMarkerManager")))
                ->GetComponent<UIOpmonMarkerManager>();
        ASSERT_TRUE(markers);
        unit = Unit("Left", "Right");
    }

    Handle<Character> Companion(const std::string& name, Vector3 position) {
        return WindowedCharacter(*registry, name, position, nullptr, Make<PlayerParameter>());
    }
    // Both companions stand ahead of the camera at a squared distance of 2² + 6² = 40, well beyond
    // the fade range. A test that needs another distance moves them itself.
    Ptr<PlayerUnit> Unit(const std::string& left, const std::string& right) {
        return Make<PlayerUnit>(1, nullptr, Companion("Player", {0, 0, 0}), Companion(left, {-2, 0, 6}),
                                Companion(right, {2, 0, 6}));
    }
    /// The active markers' targets, in marker order.
    std::vector<Handle<Character>> Marked() const {
        std::vector<Handle<Character>> targets;
        for (const Handle<UIOpmonMarker>& marker : markers->Markers())
            if (marker->GetSceneObject()->IsActiveSelf())
                targets.push_back(marker->Target());
        return targets;
    }
    // Inactive markers are passed over even if they still name the companion, so null means that
    // the companion is not marked now.
    Handle<UIOpmonMarker> MarkerOf(const Handle<Character>& companion) const {
        for (const Handle<UIOpmonMarker>& marker : markers->Markers())
            if (marker->GetSceneObject()->IsActiveSelf() && marker->TargetIs(companion))
                return marker;
        return nullptr;
    }

    Handle<CharacterManager> registry = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    Handle<SceneObject> eye;
    Handle<UIOpmonMarkerManager> markers;
    Ptr<PlayerUnit> unit;
};

TEST(OpmonMarkerFade, TransparentNearTheCameraAndOpaqueFrom18AndAQuarterSquared) {
    EXPECT_EQ(UIOpmonMarker::AlphaAt(4), 0) << "2 units away";
    EXPECT_EQ(UIOpmonMarker::AlphaAt(6), 0);
    EXPECT_FLOAT_EQ(UIOpmonMarker::AlphaAt(12.125f), 0.5f);
    EXPECT_FLOAT_EQ(UIOpmonMarker::AlphaAt(18.25f), 1);
    EXPECT_GT(UIOpmonMarker::AlphaAt(100), 1) << "no upper clamp";
}

TEST_F(OpmonMarkersTest, EachCompanionOfTheUnitGetsAMarkerThatFadesWithDistanceAndHidesBehindTheCamera) {
    markers->ChangeUnit(unit, nullptr);
    EXPECT_EQ(Marked(), (std::vector{unit->OptionMonsterLeft, unit->OptionMonsterRight})) << "left, then right";
    struct Case {
        Vector3 position;
        // Compared for drawn rows alone. In the last two rows the value plays no part.
        float alpha;
        bool drawn;
    };
    // The third row is the boundary: the companion is level with the camera, neither ahead nor
    // behind, and must count as not in front.
    const Case cases[] = {
        {{0, 0, 2}, 0, true},                 // squared distance 4
        {{0, 0, std::sqrt(18.25f)}, 1, true}, // opaque
        {{3, 0, 0}, 1, false},                // beside: not in front
        {{0, 0, -3}, 1, false},               // behind
    };
    const Handle<Character> left = unit->OptionMonsterLeft;
    // Looked up once and kept, so the loop also shows that the same marker recovers or hides as
    // its companion moves, without being replaced.
    const Handle<UIOpmonMarker> marker = MarkerOf(left);
    ASSERT_TRUE(marker);
    const Handle<Image> image = marker->GetSceneObject()->GetComponentInChildren<Image>();
    const Handle<Canvas> canvas = marker->GetSceneObject()->GetComponent<Canvas>();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.position.z);
        // The qualified name selects the Component version of GetTransform instead of one that
        // Character may declare itself.
        left->Component::GetTransform()->SetPosition(test.position);
        RunFrames();
        EXPECT_EQ(canvas->IsEnabled(), test.drawn);
        EXPECT_TRUE(marker->TargetIs(left)) << "the target is kept";
        if (test.drawn)
            EXPECT_NEAR(image->GetColor().a, test.alpha, 1e-4f);
    }
    // Moved back in front of the camera first, since the last case left it behind. Otherwise the
    // canvas would be disabled already and the inactive companion would prove nothing.
    left->Component::GetTransform()->SetPosition({0, 0, 8});
    left->GetSceneObject()->SetActive(false);
    RunFrames();
    EXPECT_FALSE(canvas->IsEnabled()) << "not drawn while the companion is out of sight";
    left->GetSceneObject()->SetActive(true);
    RunFrames();
    EXPECT_TRUE(canvas->IsEnabled());
}

// The companion stays put while the camera moves and turns, so this fails if a marker updates
// merely when its companion has moved.
TEST_F(OpmonMarkersTest, AMarkerOfACompanionStandingStillFollowsTheCamera) {
    markers->ChangeUnit(unit, nullptr);
    const Handle<Character> left = unit->OptionMonsterLeft;
    left->Component::GetTransform()->SetPosition({0, 0, 2});
    RunFrames();
    const Handle<UIOpmonMarker> marker = MarkerOf(left);
    ASSERT_TRUE(marker);
    const Handle<Image> image = marker->GetSceneObject()->GetComponentInChildren<Image>();
    const Handle<Canvas> canvas = marker->GetSceneObject()->GetComponent<Canvas>();
    EXPECT_EQ(image->GetColor().a, 0) << "squared distance 4";
    // The camera is now at z = -3 and the companion at z = 2, so the squared distance is 5² = 25.
    // The expected alpha is about 1.55, which shows that the image colour keeps values above 1.
    eye->GetTransform()->SetPosition({0, 2, -3});
    RunFrames();
    EXPECT_NEAR(image->GetColor().a, UIOpmonMarker::AlphaAt(25), 1e-4f) << "the camera stepped back";
    // A turn on the spot leaves the distance at 25, so the viewing direction alone must disable
    // the canvas.
    eye->GetTransform()->SetEulerAngles({0, 180, 0});
    RunFrames();
    EXPECT_FALSE(canvas->IsEnabled()) << "the camera turned away";
    eye->GetTransform()->SetEulerAngles({0, 0, 0});
    RunFrames();
    EXPECT_TRUE(canvas->IsEnabled());
}

TEST_F(OpmonMarkersTest, MarkersAreReusedAcrossUnitAndCompanionChanges) {
    markers->ChangeUnit(unit, nullptr);
    const Ptr<PlayerUnit> other = Unit("OtherLeft", "OtherRight");
    // The second argument is the unit being left. Its two markers have to be freed before the new
    // companions are registered, or the list would grow to 4.
    markers->ChangeUnit(other, unit);
    EXPECT_EQ(Marked(), (std::vector{other->OptionMonsterLeft, other->OptionMonsterRight}));
    EXPECT_EQ(markers->Markers().size(), 2u) << "the first unit's markers were freed and reused";

    const Handle<Character> replaced = other->OptionMonsterRight;
    const Handle<Character> newcomer = Companion("Newcomer", {1, 0, 5});
    // The manager follows the current unit, so this call alone is enough to mark the newcomer. The
    // replaced companion keeps its marker until it is unregistered.
    other->SetOptionMonster(newcomer, OptionMonsterStandType::Right, false);
    EXPECT_TRUE(MarkerOf(newcomer)) << "the new companion of that side is marked";
    markers->UnregisterOpmon(replaced);
    EXPECT_FALSE(MarkerOf(replaced)) << "the replaced one goes with its removal";
    // The newcomer was marked while both older markers were still in use, so a third had to be
    // made. Freeing one deactivates it but leaves it in the list.
    EXPECT_EQ(markers->Markers().size(), 3u);

    unit->SetOptionMonster(Companion("Ignored", {0, 0, 5}), OptionMonsterStandType::Left, false);
    EXPECT_EQ(Marked().size(), 2u) << "the unit left behind is no longer followed";
    markers->RegisterOpmon(nullptr);
    markers->UnregisterOpmon(unit->OptionMonsterRight);
    EXPECT_EQ(Marked().size(), 2u) << "none and a companion without a marker are ignored";
}

TEST_F(OpmonMarkersTest, AMarkerWhoseCompanionIsGoneServesTheNextOne) {
    // As at the end of a quest: the field and its companions go, the HUD stays for the next quest's unit.
    for (int quest = 0; quest < 3; ++quest) {
        SCOPED_TRACE(quest);
        const Ptr<PlayerUnit> next = Unit("Left" + std::to_string(quest), "Right" + std::to_string(quest));
        markers->Register(next);
        EXPECT_EQ(Marked(), (std::vector{next->OptionMonsterLeft, next->OptionMonsterRight}));
        EXPECT_EQ(markers->Markers().size(), 2u) << "no marker is made while one waits for a companion that is gone";
        // Destroyed without any unregister call, so a marker has to notice by itself that its
        // target is gone. Without that, the three rounds would pile up 6 markers instead of
        // staying at 2.
        DestroyImmediately(next->OptionMonsterLeft->GetSceneObject());
        DestroyImmediately(next->OptionMonsterRight->GetSceneObject());
    }
}

} // namespace
} // namespace Velk
