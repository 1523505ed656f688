/*
 * Checks when a companion's name window shows and how the controller reuses its windows. The
 * fixture sets up a main camera, a player and a controller that makes windows from a small prefab
 * under a page's rectangle. A test registers companions with the controller, moves the companion,
 * the player or the camera, and runs a frame before it reads the result, since visibility is
 * worked out as frames run.
 */
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/companions/OptionMonsterParameter.h"
#include "actors/players/PlayerParameter.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/statuswindows/OpmonStatusWindowController.h"
#include "ingame/statuswindows/UIOpmonStatusWindow.h"
#include "support/engine/Frames.h"
#include "support/engine/Page.h"
#include "support/game/StatusWindowStage.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

/// Companion name windows over a page, a player at the origin and a camera behind it looking along +z.
struct OpmonStatusWindows : testing::Test {
    void SetUp() override {
        eye = SceneObject::Create("Eye");
        eye->GetTransform()->SetPosition({0, 3, -8});
        eye->AddComponent<Camera>()->isMain = true;
        Resources::Add("OpmonWindow.json", R"({"RectTransform": {"size": [160, 30]}, "CanvasGroup": {},
            "UIOpmonStatusWindow": {"characterName": "#Name", "canvasGroup": "#."}, "/Name": {"Text": {}}})");
        const Handle<SceneObject> page = ShowPage(R"("/Windows": {"RectTransform": {"anchor": "Fill"}})");
        // The window component of the loaded resource serves as the prefab, and the page's
        // full-size rectangle is where the windows go.
        controller->Initialize(Resources::Load<SceneObject>("OpmonWindow")->GetComponent<UIOpmonStatusWindow>(),
                               RectTransform::Of(*page->Find("Windows")));
        player = WindowedCharacter(*registry, "Player", {0, 0, 0}, nullptr, Make<PlayerParameter>());
    }

    Handle<Character> Companion(Vector3 position, const std::string& nickname = "Sprig") {
        // The nickname is pasted into the JSON as it is, so it must not contain quotes or
        // backslashes. An empty one is allowed and gives a companion without a name.
        const auto record = Record<UserOptionMonsterModel>(R"({"Name": ")" + nickname + R"("})");
        return WindowedCharacter(*registry, "Companion", position, nullptr,
                                 OptionMonsterParameter::CreateFrom(record, 0, OptionMonsterStandType::Left,
                                                                    UnitColorType::Single, OpmonType::Own));
    }
    Handle<UIOpmonStatusWindow> WindowOf(const Handle<Character>& companion) const {
        // Gives null when no window belongs to the companion; Shown takes a null handle as not
        // shown.
        for (const Handle<UIOpmonStatusWindow>& window : controller->Windows())
            if (window->Owner() == companion)
                return window;
        return nullptr;
    }
    static bool Shown(const Handle<UIOpmonStatusWindow>& window) {
        // A window counts as shown when it is visible and its canvas group is fully opaque, so one
        // that is still partly faded does not pass.
        return window && window->IsVisible() && window->GetSceneObject()->GetComponent<CanvasGroup>()->Alpha() == 1;
    }

    Handle<CharacterManager> registry = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    Ptr<OpmonStatusWindowController> controller = Make<OpmonStatusWindowController>();
    Handle<SceneObject> eye;
    Handle<Character> player;
};

TEST_F(OpmonStatusWindows, ANameShowsBetweenTwoAndTenUnitsOnTheGroundOnScreenAndWithoutATarget) {
    // A place for the companion and whether its name should show there; the text goes into the
    // trace so that a failure tells which case it was.
    struct Case {
        const char* name;
        Vector3 position;
        bool shown;
    };
    // Distance is measured on the ground: {1, 6, 0} is about 6.1 units away in space but 1 on the
    // ground, below the minimum of 2. Ten units exactly is already too far. The last two cases are
    // in range, at 5 and 9 units on the ground, and are hidden because the camera at z = -8,
    // looking along +z, does not see them.
    const Case cases[] = {
        {"1.5 units away", {1.5f, 0, 0}, false},   {"5 units ahead", {0, 0, 5}, true},
        {"exactly 10 units", {0, 0, 10}, false},   {"1 unit away, 6 above", {1, 6, 0}, false},
        {"far above the view", {0, 40, 5}, false}, {"behind the camera", {0, 0, -9}, false},
    };
    const Handle<Character> companion = Companion({0, 0, 5});
    controller->RegisterTargetCharacter(player, companion);
    const Handle<UIOpmonStatusWindow> window = WindowOf(companion);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->IsVisible()) << "a new window starts hidden";
    EXPECT_EQ(window->GetSceneObject()->Find("Name")->GetComponent<Text>()->GetText(), "Sprig");
    // One window goes through all the cases in turn, so it has to show and hide again and not just
    // start in the right state.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        companion->Component::GetTransform()->SetPosition(test.position);
        RunFrames();
        EXPECT_EQ(Shown(window), test.shown);
    }

    // Back to a place where the name shows, so that setting and clearing the target is the one
    // thing that changes in the next checks.
    companion->Component::GetTransform()->SetPosition({0, 0, 5});
    RunFrames();
    ASSERT_TRUE(Shown(window));
    controller->SetPlayerTarget(Handle<ITargetable>(companion));
    RunFrames();
    EXPECT_FALSE(Shown(window)) << "the player has a target";
    controller->UnSetPlayerTarget();
    RunFrames();
    EXPECT_TRUE(Shown(window));

    // The companion stands still while the camera turns away and back, and while the player walks off.
    eye->GetTransform()->SetEulerAngles({0, 180, 0});
    RunFrames();
    EXPECT_FALSE(Shown(window)) << "the camera turned away";
    eye->GetTransform()->SetEulerAngles({0, 0, 0});
    RunFrames();
    EXPECT_TRUE(Shown(window));
    // The camera and the companion stay where they are, so the name is still on screen and the
    // distance alone hides it.
    player->Component::GetTransform()->SetPosition({0, 0, -8});
    RunFrames();
    EXPECT_FALSE(Shown(window)) << "13 units from the player";
}

TEST_F(OpmonStatusWindows, FreedWindowsAreReusedAndTheListOnlyGrowsUntilCleared) {
    const Handle<Character> first = Companion({0, 0, 5});
    const Handle<Character> second = Companion({2, 0, 5});
    controller->RegisterTargetCharacter(player, first);
    controller->RegisterTargetCharacter(player, second);
    controller->UnregisterTargetCharacter(first);
    controller->UnregisterTargetCharacter(second);
    // The repeated call must not free the window a second time. If it counted as a third free
    // window, the three registrations below would be served without a new one and the list would
    // stay at two.
    controller->UnregisterTargetCharacter(second);
    ASSERT_EQ(controller->Windows().size(), 2u);
    // A freed window stays in the list with its object switched off, ready for the next companion.
    EXPECT_FALSE(controller->Windows()[0]->GetSceneObject()->IsActiveSelf());

    // The nameless companion is registered last, after the two free windows are taken, so it gets
    // the new one at index 2.
    for (const Handle<Character>& companion : {Companion({-2, 0, 5}), Companion({1, 0, 6}), Companion({-1, 0, 7}, "")})
        controller->RegisterTargetCharacter(player, companion);
    EXPECT_EQ(controller->Windows().size(), 3u) << "both free windows are reused and one is made";
    RunFrames();
    const Handle<UIOpmonStatusWindow> unnamed = controller->Windows()[2];
    EXPECT_FALSE(unnamed->GetSceneObject()->Find("Name")->IsActiveSelf()) << "no nickname, no name";
    EXPECT_TRUE(Shown(unnamed)) << "shown all the same";

    // Clear empties the list even though three companions are still registered.
    controller->Clear();
    EXPECT_TRUE(controller->Windows().empty());
}

} // namespace
} // namespace Velk
