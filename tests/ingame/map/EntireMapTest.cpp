/*
 * Checks the full-size map, from the window's zoom and movement to the pause menu's screen with
 * fast travel. The first tests use a bare window over a made-up field. The later ones initialise a
 * real mini-map and pass its parameter, with the shared pictures and icons, to the entire map, so
 * changes to the mini-map's icons reach both. Movements advance by frames, so the tests count
 * frames, while pictures are awaited in real time.
 */
#include "actors/party/PlayerUnitSet.h"
#include "data/maps/MapModel.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ingame/map/UIMiniMap.h"
#include "ingame/map/entiremap/EntireMapControllers.h"
#include "ingame/map/entiremap/EntireMapMarkers.h"
#include "ingame/map/entiremap/EntireMapParameter.h"
#include "ingame/map/entiremap/EntireMapWindow.h"
#include "ingame/map/entiremap/UIEntireMap.h"
#include "ingame/map/minimap/MiniMapAreaData.h"
#include "ingame/map/minimap/MiniMapIconController.h"
#include "ingame/map/minimap/MiniMapIconData.h"
#include "ingame/map/minimap/MiniMapImages.h"
#include "ingame/map/minimap/MiniMapSetting.h"
#include "ingame/map/minimap/UIMapIcon.h"
#include "ingame/pause/InGamePauseScene.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Page.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"

namespace Velk {
namespace {

using namespace Testing;

// One map id shared by the parameters and models below; FIELD + 1 stands for a different map.
constexpr std::uint64_t FIELD = 20100000001;

/// A parameter over a field of that size, centred on the origin.
Ptr<EntireMapParameter> FieldOf(Vector2 size, bool isMiniMapReference = false) {
    MiniMapSetting setting;
    setting.SetParam(size, size, {});
    // The field's size reaches the window through this data. Left uninitialised, as in the
    // empty-map test, it gives a zoom of 0.
    const auto images = Make<MiniMapAreaData>();
    images->Initialize(false, setting);
    const auto parameter = Make<EntireMapParameter>();
    parameter->Setup(FIELD, MapType::Field, "", nullptr, images, Make<MiniMapIconData>(), isMiniMapReference);
    return parameter;
}

/// A bare window of that size, with its mover.
struct EntireMapViewport : testing::Test {
    Handle<EntireMapWindow> Window(Vector2 size) {
        // The mover sits on the same object as the window, where the drag and zoom tests reach it
        // through WindowMover.
        const Handle<SceneObject> page =
            ShowPage(R"("/Map": {"RectTransform": {"size": [)" + std::to_string(size.x) + "," + std::to_string(size.y) +
                     R"(]}, "EntireMapWindowMover": {}, "EntireMapWindow": {}})");
        return page->GetComponentInChildren<EntireMapWindow>();
    }

    EntireMapViewport() { StartScreens(); }
};

TEST_F(EntireMapViewport, ZoomBoundsFitTheMapIntoTheWindow) {
    // The rows fit the field into 1200 x 700 less 160 on both axes, taking the larger ratio. For
    // 400 x 200 these are 1040 / 400 = 2.6 and 540 / 200 = 2.7, so 2.7. In the first row the field
    // is widened to 171.43, which gives 6.07; that is cut to 6 and the clamp grows by 6.07 / 6 to
    // match.
    const struct {
        Vector2 window, field;
        bool wholeVisible;
        // In these rows the maximum is the minimum plus 1, but not below 3: 2.7 gives 3.7, while
        // 0.26 gives 3.
        float minimum, maximum;
        Vector2 clamp;
    } CASES[] = {
        // The clamp takes the window's aspect, and a small map is never drawn more than six times over.
        {{1200, 700}, {100, 100}, true, 6, 7, Vector2(1200.0f / 700 * 100, 100) * (1040 / (1200.0f / 700 * 100) / 6)},
        {{1200, 700}, {4000, 4000}, false, 0.26f, 3, {4000, 4000}},
        {{1200, 700}, {400, 200}, false, 2.7f, 3.7f, {400, 200}},
    };
    for (const auto& test : CASES) {
        SCOPED_TRACE(test.field.x);
        const Handle<EntireMapWindow> window = Window(test.window);
        window->Setup(FieldOf(test.field), MapVisualType::Daytime, test.wholeVisible);
        EXPECT_NEAR(window->MinZoomValue(), test.minimum, 0.001f);
        EXPECT_NEAR(window->MaxZoomValue(), test.maximum, 0.001f);
        EXPECT_NEAR(window->FixedFieldRect().width, test.clamp.x, 0.1f);
        EXPECT_NEAR(window->FixedFieldRect().height, test.clamp.y, 0.1f);
        EXPECT_NEAR(window->ZoomValue(), test.minimum, 0.001f) << "a map of its own opens zoomed out";

        // The second setup uses the same window, so a bound worked out from the already adjusted
        // rectangle would show up as a drift.
        window->Setup(FieldOf(test.field), MapVisualType::Night, test.wholeVisible);
        EXPECT_NEAR(window->MinZoomValue(), test.minimum, 0.001f) << "set up again, the same bounds";
    }
}

TEST_F(EntireMapViewport, AnEmptyMapHasNoZoomAndNoNaN) {
    const Handle<EntireMapWindow> window = Window({1200, 700});
    // Both data objects are left without content, so the field has no size to divide by.
    const auto parameter = Make<EntireMapParameter>();
    parameter->Setup(FIELD, MapType::Field, "", nullptr, Make<MiniMapAreaData>(), Make<MiniMapIconData>(), false);
    window->Setup(parameter, MapVisualType::Daytime, true);
    EXPECT_EQ(window->MinZoomValue(), 0);
    EXPECT_FALSE(std::isnan(window->CurrentDrawRect().x));
}

TEST_F(EntireMapViewport, TheZoomButtonGlidesTenFramesAndStopsAtTheBounds) {
    const Handle<EntireMapWindow> window = Window({1200, 700});
    // For this field the bounds are 1.04 and 3. The first tap reaches about 2.48, the second would
    // pass 3 and is held there, and the third would give about 0.87 and is held at 1.04.
    window->Setup(FieldOf({1000, 1000}), MapVisualType::Daytime, false);
    const float minimum = window->MinZoomValue();
    window->OnTapScale();
    // Two frames more than the glide needs, so the mover has come to rest before the zoom is read.
    RunFrames(12);
    EXPECT_FALSE(window->WindowMover()->IsScrolling());
    // 1.5 × 1.25 × 1.125 × … over ten frames.
    EXPECT_NEAR(window->ZoomValue() / minimum, 2.3819f, 0.001f);
    EXPECT_TRUE(window->IsZoomButton());

    window->OnTapScale();
    RunFrames(12);
    EXPECT_EQ(window->ZoomValue(), window->MaxZoomValue());
    EXPECT_FALSE(window->IsZoomButton()) << "at the maximum the button zooms out";
    window->OnTapScale();
    RunFrames(12);
    // About 0.29 times, which is below the minimum.
    EXPECT_EQ(window->ZoomValue(), minimum);
    EXPECT_TRUE(window->IsZoomButton());

    const float zoom = window->ZoomValue();
    // A scale of zero must leave the zoom as it is and not collapse the view.
    window->MoveDrawScale(0);
    EXPECT_EQ(window->ZoomValue(), zoom);
}

TEST_F(EntireMapViewport, ADragGlidesOnAndTheViewKeepsToTheMap) {
    const Handle<EntireMapWindow> window = Window({1200, 700});
    window->Setup(FieldOf({1000, 1000}), MapVisualType::Daytime, false);
    // With the correction on, the view would be pulled back to the map and the distances below
    // would no longer be the mover's alone.
    window->SetEnableCorrectionDrawPos(false);
    // Map units covered per unit of the move vector; the division by the zoom makes a drag cover
    // less of the map when zoomed in.
    const float step = 2 / window->ZoomValue();
    const Vector2 start = window->CurrentDrawRect().Center();
    window->WindowMover()->ForceSetMoveVec({10, 0});
    RunFrames(1);
    // The view moves against the drag, hence the minus sign: dragging the map to the right
    // uncovers what lies to its left.
    EXPECT_NEAR(window->CurrentDrawRect().Center().x - start.x, -10 * step, 0.001f);
    RunFrames(1);
    // The second frame moves 0.8 times as far as the first, so the sum is 10 + 8 = 18.
    EXPECT_NEAR(window->CurrentDrawRect().Center().x - start.x, -18 * step, 0.001f);
    RunFrames(30);
    EXPECT_FALSE(window->WindowMover()->IsMoving());
    // 10 × (1 + 0.8 + … + 0.8^11): the last move is the first of a length of at most 1.
    EXPECT_NEAR(window->CurrentDrawRect().Center().x - start.x, -10 * step * (1 - std::pow(0.8f, 12)) / 0.2f, 0.01f);

    window->SetEnableCorrectionDrawPos(true);
    // Far more than the map's width, so the result depends on the limit alone. UpdateWindow
    // applies the correction directly, without waiting for a frame.
    window->MoveDrawRect({-100000, 0});
    window->UpdateWindow();
    // The margin is a length on the screen and is divided by the zoom to become map units, so the
    // view may pass the field's edge by that much.
    const float allowed = window->FixedFieldRect().XMin() - EntireMapWindow::WINDOW_MARGIN / window->ZoomValue();
    EXPECT_NEAR(window->CurrentDrawRect().x, allowed, 0.001f);
}

TEST_F(EntireMapViewport, AFocusMoveEasesOverTwentyFramesAndAReplacedOneNeverFinishes) {
    const Handle<EntireMapWindow> window = Window({1200, 700});
    window->Setup(FieldOf({1000, 1000}), MapVisualType::Daytime, false);
    // The replaced move would add 10 and the second adds 1, so a final value of 1 shows both that
    // the second finished once and that the first never reported.
    int finished = 0;
    window->FocusPosition({100, 0}, true, {window, [&] { finished += 10; }});
    RunFrames(3);
    window->FocusPosition({-100, 0}, true, {window, [&] { ++finished; }});
    // The first step is taken at once.
    RunFrames(19);
    EXPECT_EQ(finished, 0);
    RunFrames(1);
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(window->CurrentDrawRect().Center().x, -100, 0.001f);
}

/// The pause menu's way: the mini-map's own pictures and icons on the entire map's layout.
struct EntireMap : testing::Test {
    EntireMap() {
        StartScreens();
        const Handle<SceneObject> page = ShowPage(
            R"("/MiniMap": {"template": "UI/New/Map/MiniMap"}, "/EntireMap": {"template": "UI/New/Map/EntireMap"})");
        miniMap = page->GetComponentInChildren<UIMiniMap>();
        controller = page->GetComponentInChildren<EntireMapController>();
        // The test page has no camera of its own, so one is created and marked as the main one
        // before the mini-map is initialised.
        SceneObject::Create("Eye")->AddComponent<Camera>()->isMain = true;
        const auto map = Make<MapModel>();
        map->MapId = FIELD;
        map->Type = MapType::Field;
        // Initialize is a routine that runs on over frames, so the constructor waits for it. The
        // wait uses EXPECT because a fatal assertion cannot be used in a constructor.
        miniMap->StartRoutine(miniMap->Initialize(Make<PlayerUnitSet>(), map, {}));
        EXPECT_TRUE(RunUntil([&] { return miniMap->IsInitalized(); }));
    }

    void Open() {
        // The mini-map stops drawing before the entire map takes over, since both work on the same
        // icon entries and these carry the drawn state.
        miniMap->HideMapImageAndIcon();
        controller->Setup(miniMap->EntireMapParameter());
        RunFrames(2);
    }

    // Returns a snapshot of the widgets enabled at this moment; call it again after frames have
    // run or icons have changed.
    std::vector<Handle<UIEntireMapIcon>> IconsInUse() const {
        std::vector<Handle<UIEntireMapIcon>> used;
        for (const Handle<UIEntireMapIcon>& icon :
             controller->GetComponentInChildren<EntireMapIconController>()->Icons())
            if (icon->EnableIcon())
                used.push_back(icon);
        return used;
    }

    // Initialised before the constructor's body, so the assets are available when the page loads
    // its templates.
    Handle<ResourceManager> assets = StartAssets();
    Handle<UIMiniMap> miniMap;
    Handle<EntireMapController> controller;
};

TEST_F(EntireMap, DrawsTheIconsInViewEdgesIncludedAndGrowsItsPoolOnlyAsNeeded) {
    // Eleven found icons in a row from x = -50 to 50, all in view. With the player's icon they
    // make the 12 expected below; the far one and the unfound one must not add to that.
    for (int icon = 0; icon < 11; ++icon)
        miniMap->AddStaticIcon("", MapIconType::Building, {icon * 10.0f - 50, 0, 20}, true);
    miniMap->AddStaticIcon("", MapIconType::Building, {5000, 0, 0}, true);
    miniMap->AddStaticIcon("", MapIconType::Building, {10, 0, 10}, false);
    Open();
    const auto& pool = controller->GetComponentInChildren<EntireMapIconController>()->Icons();
    // With the player's own icon, which the mini-map always has.
    EXPECT_EQ(IconsInUse().size(), 12u) << "far away and unfound ones stay off";
    EXPECT_EQ(pool.size(), 12u);
    for (const Handle<UIEntireMapIcon>& icon : IconsInUse())
        EXPECT_EQ(icon->GetRectTransform()->SizeDelta(), Vector2(42, 42)) << "half again the template's size";

    // Away and back: the same widgets again.
    const Handle<EntireMapWindow> window = controller->Window();
    window->ForceSetDrawRect({3000, 3000});
    // The correction is turned off before the next frame, which would otherwise bring the view
    // back from 3000 to the map.
    window->SetEnableCorrectionDrawPos(false);
    RunFrames(2);
    EXPECT_TRUE(IconsInUse().empty());
    window->ForceSetDrawRect({0, 0});
    RunFrames(2);
    EXPECT_EQ(IconsInUse().size(), 12u);
    // The pool has not grown, so the icons that came back use widgets from the first showing.
    EXPECT_EQ(pool.size(), 12u);

    // An icon exactly on the edge of the view is drawn.
    const Rect view = window->CurrentDrawRect();
    // Placed exactly at the view's right edge, and with the correction still off the view does not
    // shift before the check.
    const Ptr<MapIconInfo> onEdge = miniMap->AddStaticIcon("", MapIconType::Shrine, {view.XMax(), 0, 0}, true);
    RunFrames(1);
    EXPECT_TRUE(onEdge->IsDrawOnMiniMap());
}

TEST_F(EntireMap, AFilterHidesTheTypesItLeavesOutAndTapsReachTheController) {
    const Ptr<MapIconInfo> target = miniMap->AddStaticIcon("", MapIconType::QuestTarget, {10, 0, 10}, true);
    const Ptr<MapIconInfo> building = miniMap->AddStaticIcon("", MapIconType::Building, {-10, 0, 10}, true);
    Open();
    controller->SetFilter(std::vector<MapIconType>{MapIconType::Building});
    // A widget is matched by the icon entry it shows, because pooled widgets are not tied to one
    // icon.
    const auto shown = [&](const Ptr<MapIconInfo>& info) {
        return std::ranges::any_of(IconsInUse(),
                                   [&](const Handle<UIEntireMapIcon>& icon) { return icon->MapIconInfo() == info; });
    };
    EXPECT_FALSE(shown(target));
    EXPECT_TRUE(shown(building));

    std::vector<Ptr<MapIconInfo>> tapped;
    controller->OnTapIconEvent.Add(controller, [&](const Ptr<MapIconInfo>& info) { tapped.push_back(info); });
    PointerEvent click;
    // Gives an empty handle when no widget shows the icon, so it is asserted before the click is
    // sent.
    const auto widgetOf = [&](const Ptr<MapIconInfo>& info) {
        for (const Handle<UIEntireMapIcon>& icon : IconsInUse())
            if (icon->MapIconInfo() == info)
                return icon;
        return Handle<UIEntireMapIcon>();
    };
    ASSERT_TRUE(widgetOf(building));
    widgetOf(building)->OnPointerClick(click);
    EXPECT_EQ(tapped, std::vector<Ptr<MapIconInfo>>{building});

    // A second setup must not add a second tap listener; if it did, the next click would be noted
    // twice and the size would be 3.
    controller->Setup(miniMap->EntireMapParameter());
    RunFrames(1);
    ASSERT_TRUE(widgetOf(building));
    widgetOf(building)->OnPointerClick(click);
    EXPECT_EQ(tapped.size(), 2u) << "set up again, taps are forwarded once";
}

TEST_F(EntireMap, ShowsTheFieldPictureWhereItOverlapsTheView) {
    Open();
    const auto& images = controller->GetComponentInChildren<EntireMapImageController>()->Images();
    const auto shownImages = [&] {
        return std::ranges::count_if(images, [](const Handle<UIMapImage>& image) { return image->EnableImage(); });
    };
    // The picture is not there right after opening, so the test waits in real time and not for a
    // fixed number of frames.
    EXPECT_TRUE(RunUntilInRealTime([&] { return shownImages() == 1; }));

    // A view that only touches the picture's edge shows none of it.
    const Rect field = miniMap->ImageData()->CurrentFieldRect();
    const Handle<EntireMapWindow> window = controller->Window();
    window->SetEnableCorrectionDrawPos(false);
    // Takes the view's centre: half a view to the right of the field's edge puts the view's left
    // edge exactly on it. With an edge at 500 and a view 200 wide, the centre would be 600 and the
    // view would start at 500.
    window->ForceSetDrawRect({field.XMax() + window->CurrentDrawRect().width / 2, 0});
    RunFrames(1);
    EXPECT_EQ(shownImages(), 0);
}

// Renders a screenshot for a person to look at; the one thing checked is that a picture appears.
// The icons differ in type and lie on several sides of the centre so that the placement can be
// judged.
TEST_F(EntireMap, LookAtTheField) {
    OffScreen screen;
    miniMap->AddStaticIcon("", MapIconType::QuestTarget, {40, 0, 60}, true);
    miniMap->AddStaticIcon("", MapIconType::Shrine, {-30, 0, 20}, true);
    miniMap->AddStaticIcon("", MapIconType::Building, {25, 0, -35}, true);
    miniMap->AddStaticIcon("", MapIconType::Building, {90, 0, -70}, true);
    Open();
    EXPECT_TRUE(RunUntilInRealTime([&] {
        const auto& images = controller->GetComponentInChildren<EntireMapImageController>()->Images();
        return std::ranges::any_of(images, [](const Handle<UIMapImage>& image) { return image->EnableImage(); });
    }));
    RunSeconds(1);
    screen.Screenshot("entire-map");
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

using namespace Testing;

/// Notes the fast-travel events that reach the pause screen.
struct FastTravelLog : AppGameScene {
    // Keeps the very icon entry sent with the event, so a test can compare it with the one that
    // was tapped. Returning a value is part of the handler's form.
    bool OnFastTravel(const Value& param) {
        teleports.push_back(param.As<Ptr<MapIconInfo>>());
        return true;
    }
    std::vector<Ptr<MapIconInfo>> teleports;
};

// This registration ties the pause scene's event to OnFastTravel; without it the pushed screen
// would receive nothing and the list would stay empty.
VELK_REGISTER(FastTravelLog) {
    VELK_SCENE_EVENT(InGamePauseScene::Event::FastTravel, OnFastTravel);
}

/// The pause menu's map over the mini-map's own data.
struct PauseEntireMap : testing::Test {
    PauseEntireMap() {
        StartScreens();
        const Handle<SceneObject> page = ShowPage(
            R"("/MiniMap": {"template": "UI/New/Map/MiniMap"}, "/Pause": {"template": "UI/New/Map/PauseEntireMap"})");
        miniMap = page->GetComponentInChildren<UIMiniMap>();
        // Inactive objects are included in the search because the pause layout need not be active
        // before it is set up.
        entireMap = page->GetComponentInChildren<UIEntireMap>(Inactive::Include);
        SceneObject::Create("Eye")->AddComponent<Camera>()->isMain = true;
    }

    // May be called again in one test to switch to another map type. The assertion returns from
    // this method alone, so after a failed wait the calling test still goes on.
    void Initialize(MapType type) {
        const auto map = Make<MapModel>();
        map->MapId = FIELD;
        map->Type = type;
        map->Name = "Greenway Field";
        miniMap->StartRoutine(miniMap->Initialize(Make<PlayerUnitSet>(), map, {}));
        ASSERT_TRUE(RunUntil([&] { return miniMap->IsInitalized(); }));
    }

    void Open() {
        // Same order as in the EntireMap fixture: the mini-map gives up drawing before its
        // parameter is handed over.
        miniMap->HideMapImageAndIcon();
        entireMap->SetupByIngamePause(miniMap->EntireMapParameter());
        RunFrames(2);
    }

    Handle<SceneObject> Part(std::string_view path) const { return entireMap->GetSceneObject()->Find(path); }
    Handle<Button> TravelButton() const { return Part("Travel")->GetComponent<Button>(); }

    Handle<ResourceManager> assets = StartAssets();
    Handle<UIMiniMap> miniMap;
    Handle<UIEntireMap> entireMap;
};

TEST_F(PauseEntireMap, StaysHiddenUntilSetUpAndShowsTheMapsNameWithoutAFloorOnAField) {
    // Visibility is controlled through this group's alpha, so the screen can be checked as hidden
    // while its component is already reachable.
    const Handle<CanvasGroup> group = entireMap->GetComponent<CanvasGroup>();
    EXPECT_EQ(group->Alpha(), 0);
    Initialize(MapType::Field);
    Open();
    EXPECT_TRUE(entireMap->IsFinishedSetup());
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_TRUE(group->Interactable());
    EXPECT_EQ(Part("Header/Title")->GetComponent<Text>()->GetText(), "Greenway Field");
    EXPECT_EQ(Part("Header/Floor/Count")->GetComponent<Text>()->GetText(), "");
    // A field has no floors, so the floor part is switched off and not just left with an empty
    // text.
    EXPECT_FALSE(Part("Header/Floor")->IsActiveSelf());
    EXPECT_FALSE(TravelButton()->Interactable());

    entireMap->ChangeShowMap(FIELD + 1);
    EXPECT_FALSE(entireMap->IsFinishedSetup()) << "another map stops the drawing";
}

TEST_F(PauseEntireMap, OnceThePauseMenusMapIsGoneTheMiniMapDrawsItsPictureAndIconsAgain) {
    Initialize(MapType::Field);
    const Ptr<MapIconInfo> shrine = miniMap->AddStaticIcon("", MapIconType::Shrine, {10, 0, 10}, true);
    const auto widgetsInUse = [&] {
        const auto& icons = miniMap->GetComponentInChildren<MiniMapIconController>()->Icons();
        return std::ranges::count_if(icons, [](const Handle<UIMiniMapIcon>& icon) { return icon->EnableIcon(); });
    };
    const auto picturesShown = [&] {
        const auto& images = miniMap->GetComponentInChildren<MiniMapImageController>()->Images();
        return std::ranges::count_if(images, [](const Handle<UIMapImage>& image) { return image->EnableImage(); });
    };
    // The first picture must have arrived before the counts are taken, or the comparison at the
    // end would have no valid starting point.
    ASSERT_TRUE(RunUntilInRealTime([&] { return picturesShown() == 1; }));
    ASSERT_EQ(widgetsInUse(), 2) << "the shrine and the player";
    miniMap->Hide();
    Open();
    ASSERT_TRUE(shrine->IsDrawOnMiniMap()) << "the pause menu's map draws it";

    // The entire map goes while the shared entries are still marked as drawn. The mini-map must
    // then assign its own widgets anew and not take that mark as a sign that they are already in
    // place.
    Destroy(entireMap->GetSceneObject());
    miniMap->Show();
    RunFrames(2);
    EXPECT_EQ(widgetsInUse(), 2);
    EXPECT_EQ(picturesShown(), 1);
}

TEST_F(PauseEntireMap, ATeleportTapMovesTheFocusAndOffersTravelOnlyWhileFastTravelIsOn) {
    Initialize(MapType::Dungeon);
    const Ptr<MapIconInfo> shrine = miniMap->AddStaticIcon("", MapIconType::Shrine, {10, 0, 0}, true);
    const Ptr<MapIconInfo> warp =
        miniMap->AddDungeonTeleportIcon("", true, MapIconType::DungeonFloorWarp, nullptr, {20, 0, 30});
    const Ptr<MapIconInfo> hidden =
        miniMap->AddDungeonTeleportIcon("", false, MapIconType::DungeonFloorWarp, nullptr, {-20, 0, 30});
    Open();

    entireMap->OnTapIcon(shrine);
    EXPECT_FALSE(entireMap->CurrentTeleport()) << "a shrine is no travel point";
    EXPECT_FALSE(Part("Map/Window/Contents/Focus")->IsActiveSelf());

    entireMap->OnTapIcon(warp);
    EXPECT_EQ(entireMap->CurrentTeleport(), warp);
    EXPECT_TRUE(Part("Map/Window/Contents/Focus")->IsActiveSelf());
    EXPECT_TRUE(TravelButton()->Interactable());
    // A focus move eases over twenty frames, so 21 bring the view to rest. The icon's world z of
    // 30 becomes y on the map.
    RunFrames(21);
    EXPECT_NEAR(entireMap->Window()->CurrentDrawRect().Center().x, 20, 0.01f);
    EXPECT_NEAR(entireMap->Window()->CurrentDrawRect().Center().y, 30, 0.01f);

    // The switch is static and not part of one parameter, so the map is opened again to be set up
    // under the new value. The teleport can still be chosen afterwards; just the button is
    // refused.
    EntireMapParameter::SetActiveFastTravel(false);
    Open();
    entireMap->OnTapIcon(warp);
    EXPECT_EQ(entireMap->CurrentTeleport(), warp);
    EXPECT_FALSE(TravelButton()->Interactable());
    (void)hidden;
}

TEST_F(PauseEntireMap, TravelAsksThePauseScreenToWarpOnlyToAFoundTeleportInADungeon) {
    const Handle<FastTravelLog> log = PushScreen<FastTravelLog>();
    Initialize(MapType::Dungeon);
    const Ptr<MapIconInfo> warp =
        miniMap->AddDungeonTeleportIcon("", true, MapIconType::DungeonFloorWarp, nullptr, {20, 0, 30});
    const Ptr<MapIconInfo> hidden =
        miniMap->AddDungeonTeleportIcon("", false, MapIconType::DungeonFloorWarp, nullptr, {-20, 0, 30});
    Open();
    entireMap->OnTravel();
    EXPECT_TRUE(log->teleports.empty()) << "nothing chosen yet";

    // Selects the teleport directly instead of by a tap, so that OnTravel itself has to refuse one
    // that is not found.
    entireMap->OnSelectTeleportPoint(hidden.As<MapIconDungeonTeleport>());
    entireMap->OnTravel();
    EXPECT_TRUE(log->teleports.empty()) << "a teleport not found yet";

    entireMap->OnTapIcon(warp);
    entireMap->OnTravel();
    EXPECT_EQ(log->teleports, std::vector{warp});

    // The same mini-map is initialised again as a field, and the count staying at 1 shows that no
    // further event was sent.
    Initialize(MapType::Field);
    Open();
    entireMap->OnTravel();
    EXPECT_EQ(log->teleports.size(), 1u) << "a field has no travel";
}

TEST_F(PauseEntireMap, TheFocusMarkerKeepsItsScreenSizeAtEveryZoomAndPulsesBetween40And60) {
    Initialize(MapType::Field);
    Open();
    entireMap->SetFocusPosition({0, 0});
    const Handle<UIEntireMapFocusIcon> focus = entireMap->GetComponentInChildren<UIEntireMapFocusIcon>();
    // Both start outside the expected range on the opposite side, so the first frame's size
    // replaces them.
    float smallest = 100, largest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames(1);
        const float size = focus->GetRectTransform()->SizeDelta().x;
        smallest = std::min(smallest, size);
        largest = std::max(largest, size);
        const float zoom = entireMap->Window()->ZoomValue();
        // The marker lies inside the zoomed contents, so its own scale must be the inverse of the
        // zoom: at a zoom of 2 it would be 0.5.
        EXPECT_NEAR(focus->GetTransform()->LocalScale().x * zoom, 1, 0.0001f);
    }
    EXPECT_NEAR(smallest, 40, 0.5f);
    EXPECT_NEAR(largest, 60, 0.5f);
}

TEST_F(PauseEntireMap, LookAtTheFieldInThePauseMenu) {
    OffScreen screen;
    Initialize(MapType::Field);
    miniMap->AddStaticIcon("", MapIconType::QuestTarget, {40, 0, 60}, true);
    miniMap->AddStaticIcon("", MapIconType::Building, {-50, 0, -30}, true);
    Open();
    // Focuses the building's position, x = -50 and z = -30, so the picture shows the marker and
    // the icon together.
    entireMap->SetFocusPosition({-50, -30});
    EXPECT_TRUE(RunUntilInRealTime([&] {
        const auto& images = entireMap->GetComponentInChildren<EntireMapImageController>()->Images();
        return std::ranges::any_of(images, [](const Handle<UIMapImage>& image) { return image->EnableImage(); });
    }));
    RunSeconds(1);
    screen.Screenshot("pause-entire-map");
}

TEST(EntireMapUserMarkerCursor, EasesToItsEndOverFiveFramesThenReports) {
    StartScreens();
    const Handle<SceneObject> page =
        ShowPage(R"("/Cursor": {"RectTransform": {"size": 10}, "EntireMapUserMarkerCursor": {}})");
    const Handle<EntireMapUserMarkerCursor> cursor = page->GetComponentInChildren<EntireMapUserMarkerCursor>();
    int finished = 0;
    cursor->AnimPosition({}, {100, 0, 0}, {cursor, [&] { ++finished; }});
    // The first place is read before any frame, as the call itself takes the first step. Four
    // frames then complete the five places.
    std::vector<float> places{cursor->GetTransform()->LocalPosition().x};
    for (int frame = 0; frame < 4; ++frame) {
        RunFrames(1);
        places.push_back(cursor->GetTransform()->LocalPosition().x);
    }
    // After the first step the distance left shrinks to 0.4 of itself per frame: 38, 15.2, 6.08,
    // 2.432, 0.9728. The callback has therefore fired when the cursor reads 99.0272, not exactly
    // 100.
    const std::vector<float> expected{62, 84.8f, 93.92f, 97.568f, 99.0272f};
    for (std::size_t index = 0; index < expected.size(); ++index)
        EXPECT_NEAR(places[index], expected[index], 0.001f) << index;
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(cursor->IsAnimating());
}

} // namespace
} // namespace Velk
