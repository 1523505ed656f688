/*
 * Opens the mini-map widget on a field and checks which icons get a widget, where it stands, and
 * how the picture turns with the camera. Tests hold on to the icon infos that the mini-map hands
 * out, change them or move the player, and then step frames, because widgets are brought up to
 * date as frames run. An info is matched to its widget by identity. The dungeon picture test at
 * the end stands apart from the shared fixture and compares captured pixels instead.
 */
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerParameter.h"
#include "data/maps/MapModel.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "ingame/map/UIMiniMap.h"
#include "ingame/map/minimap/MiniMapAreaData.h"
#include "ingame/map/minimap/MiniMapIconController.h"
#include "ingame/map/minimap/MiniMapIconData.h"
#include "ingame/map/minimap/MiniMapImages.h"
#include "ingame/map/minimap/MiniMapWindow.h"
#include "ingame/map/minimap/UIMapIcon.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Page.h"
#include "support/game/RegisteredCharacters.h"
#include "support/game/ScreenTest.h"
#include "support/game/ShowWidget.h"
#include "support/services/Assets.h"

namespace Velk {
namespace {

using namespace Testing;

constexpr std::uint64_t FIELD = 20100000001;

struct MiniMap : testing::Test {
    MiniMap() {
        StartScreens();
        const Handle<SceneObject> page = ShowPage(R"("/MiniMap": {"template": "UI/New/Map/MiniMap"})");
        miniMap = page->GetComponentInChildren<UIMiniMap>();
        const Handle<SceneObject> eye = SceneObject::Create("Eye");
        camera = eye->AddComponent<Camera>();
        camera->isMain = true;
    }

    // Starts the mini-map over with a new field map, so a test may call it more than once. The
    // set-up is a routine that needs frames to finish; a few more run afterwards so that tests
    // begin from a settled state. The assertion inside ends only this method, not the test that
    // called it.
    void Open(std::vector<Ptr<GimmickModel>> gimmicks = {}, Ptr<PlayerUnitSet> party = Make<PlayerUnitSet>()) {
        const auto map = Make<MapModel>();
        map->MapId = FIELD;
        map->Type = MapType::Field;
        const Routine setup = miniMap->Initialize(std::move(party), map, std::move(gimmicks));
        miniMap->StartRoutine(setup);
        ASSERT_TRUE(RunUntil([&] { return miniMap->IsInitalized(); }));
        RunFrames(3);
    }

    // The controller's list also holds widgets that show nothing at the moment; only the enabled
    // ones count as in use.
    std::vector<Handle<UIMiniMapIcon>> IconsInUse() const {
        std::vector<Handle<UIMiniMapIcon>> used;
        for (const Handle<UIMiniMapIcon>& icon : miniMap->GetComponentInChildren<MiniMapIconController>()->Icons())
            if (icon->EnableIcon())
                used.push_back(icon);
        return used;
    }

    // Null when the icon has no widget, which the tests read as "not shown on the mini-map".
    Handle<UIMiniMapIcon> WidgetOf(const Ptr<MapIconInfo>& info) const {
        for (const Handle<UIMiniMapIcon>& icon : IconsInUse())
            if (icon->MapIconInfo() == info)
                return icon;
        return nullptr;
    }

    // Initialised before the constructor's body runs, so the assets are ready by the time the page
    // is built from its template.
    Handle<ResourceManager> assets = StartAssets();
    Handle<UIMiniMap> miniMap;
    Handle<Camera> camera;
};

TEST_F(MiniMap, ShowsTheFieldPictureAroundThePlayerAndCullsOrPinsIconsByTheirLevel) {
    Open();
    // The two enemies stand half a unit on either side of the reach of 100, so this one shows and
    // the next is culled.
    const Ptr<MapIconInfo> nearEnemy = miniMap->AddStaticIcon("", MapIconType::Enemy, {0, 0, 99.5f}, true);
    const Ptr<MapIconInfo> farEnemy = miniMap->AddStaticIcon("", MapIconType::Enemy, {0, 0, 100.5f}, true);
    // Far out of reach and not found, yet it shows: a quest target is pinned to the rim instead of
    // being culled.
    const Ptr<MapIconInfo> farTarget = miniMap->AddStaticIcon("", MapIconType::QuestTarget, {300, 0, 400}, false);
    // Well within reach, about 28 units away, so only its not being found keeps it hidden.
    const Ptr<MapIconInfo> unfound = miniMap->AddStaticIcon("", MapIconType::Shrine, {20, 0, 20}, false);
    RunFrames(2);

    EXPECT_TRUE(WidgetOf(nearEnemy));
    EXPECT_FALSE(WidgetOf(farEnemy));
    EXPECT_FALSE(WidgetOf(unfound));
    const Handle<UIMiniMapIcon> pinned = WidgetOf(farTarget);
    ASSERT_TRUE(pinned);
    EXPECT_TRUE(pinned->IsOuterMode());
    // The target lies 500 units away in the direction (0.6, 0.8). Pinned at a radius of 100 that
    // gives (60, 80), with the world's z as the map's y.
    EXPECT_TRUE(IsNear(pinned->GetTransform()->LocalPosition(), Vector3(60, 80, 0), 0.01f));

    // The field's pictures load on the workers, so they show after some real time.
    const auto shownImages = [&] {
        const auto& images = miniMap->GetComponentInChildren<MiniMapImageController>()->Images();
        return std::ranges::count_if(images, [](const Handle<UIMapImage>& image) { return image->EnableImage(); });
    };
    EXPECT_TRUE(RunUntilInRealTime([&] { return shownImages() == 1; })) << shownImages();
}

TEST_F(MiniMap, InOneFrameAClearedIconLosesItsWidgetAndItsPlaceAndAMovedOneIsCulledWhereItNowStands) {
    Open();
    const Handle<SceneObject> walker = SceneObject::Create("Walker");
    walker->GetTransform()->SetPosition({0, 0, 150});
    const Ptr<MapIconInfo> moving = miniMap->AddDynamicIcon("", false, MapIconType::Building, walker->GetTransform());
    // Added as not found, so without this call the distance would not be what hides it.
    moving->Found();
    const Ptr<MapIconInfo> cleared = miniMap->AddStaticIcon("", MapIconType::Building, {10, 0, 10}, true);
    const Ptr<MapIconInfo> kept = miniMap->AddStaticIcon("", MapIconType::Building, {-10, 0, 10}, true);
    RunFrames(1);
    ASSERT_TRUE(WidgetOf(cleared));
    ASSERT_TRUE(WidgetOf(kept));
    EXPECT_FALSE(WidgetOf(moving));

    // Both changes come before the same single frame, so that frame has to drop one icon and cull
    // the other anew without either upsetting the icon that stays.
    cleared->Clear();
    walker->GetTransform()->SetPosition({0, 0, 50});
    RunFrames(1);
    EXPECT_FALSE(WidgetOf(cleared));
    // The mark that the icon is drawn must go with its widget, besides its place in the list.
    EXPECT_FALSE(cleared->IsDrawOnMiniMap());
    const auto& list = miniMap->IconData()->MapIconInfoList();
    EXPECT_EQ(std::ranges::find(list, cleared), list.end());
    EXPECT_TRUE(WidgetOf(kept));
    const Handle<UIMiniMapIcon> walking = WidgetOf(moving);
    ASSERT_TRUE(walking);
    EXPECT_TRUE(IsNear(walking->GetTransform()->LocalPosition(), Vector3(0, 50, 0), 0.01f));
}

/// A party of one player, whom the mini-map follows.
struct Walker {
    Walker() { party->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr)); }

    // The order of the members matters: the player registers with this manager as it is made, and
    // the party must exist when the constructor adds the player to it.
    Handle<CharacterManager> registry = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    Handle<Character> player = RegisteredCharacter(*registry, "Player", Vector3::Zero(), Make<PlayerParameter>());
    Ptr<PlayerUnitSet> party = Make<PlayerUnitSet>();
};

TEST_F(MiniMap, AStillIconHasAWidgetInEveryFrameThatThePlayerWalksWithinItsReachAndInNoOther) {
    Walker walker;
    Open({}, walker.party);
    // Buildings reach 100 units on a field; some stand just beyond the reach of a point of the walk.
    struct Place {
        Vector3 position;
        bool found;
    };
    // The first leg runs along z = 0 and the way back between z = 80 and 120, so places come into
    // reach on different legs. The one at z = 180 is reached only on the way back. The one at z =
    // -99.9 is in reach for a single step, at x = -1.5: at x = 5 it is already about 100.02 away.
    // The one at x = -400 is in reach from the very first step, 80 units away.
    const std::vector<Place> places{
        {{0, 0, 60}, true},     {{0, 0, 100.01f}, true}, {{150, 0, 99.99f}, true}, {{-220, 0, 30}, true},
        {{260, 0, -80}, true},  {{40, 0, 180}, true},    {{-90, 0, -40}, true},    {{120, 0, 20}, false},
        {{305, 0, 0.5f}, true}, {{-400, 0, 0}, true},    {{0, 0, -99.9f}, true},   {{75, 0, 70}, true},
    };
    std::vector<Ptr<MapIconInfo>> icons;
    for (const Place& place : places)
        icons.push_back(miniMap->AddStaticIcon("", MapIconType::Building, place.position, place.found));

    // Out and back along x, with a turn north in the middle, by uneven steps.
    std::vector<Vector3> walk;
    for (float x = -320; x <= 320; x += 6.5f)
        walk.push_back({x, 0, 0});
    for (float z = 0; z <= 120; z += 11)
        walk.push_back({320, 0, z});
    // The way back bows north, from z = 80 at its ends to z = 120 at x = 0, so it does not merely
    // repeat the first leg's distances.
    for (float x = 320; x >= -320; x -= 9.25f)
        walk.push_back({x, 0, 120 - std::abs(x) / 8});
    for (const Vector3 step : walk) {
        walker.player->GetTransform()->SetPosition(step);
        RunFrames(1);
        for (std::size_t index = 0; index < places.size(); ++index) {
            // What should show is worked out afresh at every step from the distance alone, so an
            // icon shown a frame late or kept a frame too long fails here. The reach itself is
            // excluded: exactly 100 units away counts as out.
            const Vector2 apart = Vector2(step.x, step.z) - icons[index]->CurrentDrawPosition();
            const bool inReach = places[index].found && apart.SqrMagnitude() < 100 * 100;
            ASSERT_EQ(static_cast<bool>(WidgetOf(icons[index])), inReach)
                << "icon " << index << " with the player at " << step.x << ", " << step.z;
        }
    }
}

TEST_F(MiniMap, AChangeToAStillIconThatThePlayerStandsAwayFromShowsInTheNextFrame) {
    // The player stands at the origin and does not move, so only the change itself can bring the icon in.
    const struct {
        const char* change;
        Vector3 position;
        bool found;
        std::function<void(MapIconInfo&)> make;
        bool shown;
    } cases[]{
        {"found", {10, 0, 10}, false, [](MapIconInfo& icon) { icon.Found(); }, true},
        {"moved within reach",
         {400, 0, 0},
         true,
         [](MapIconInfo& icon) { icon.UpdateIconParameter({30, 0, -20}, {}); },
         true},
        {"moved out of reach",
         {30, 0, 0},
         true,
         [](MapIconInfo& icon) { icon.UpdateIconParameter({0, 0, 130}, {}); },
         false},
        {"released by another display",
         {10, 0, -10},
         true,
         [](MapIconInfo& icon) { icon.SetIsDrawOnMiniMap(false); },
         true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.change);
        Open();
        const Ptr<MapIconInfo> icon = miniMap->AddStaticIcon("", MapIconType::Shrine, each.position, each.found);
        // Marked as drawn before the first frame, the icon gets no widget of its own here until
        // the change lets go of the mark.
        if (std::string_view(each.change) == "released by another display")
            icon->SetIsDrawOnMiniMap(true);
        RunFrames(3);
        // The icon must start in the opposite state, or the check after the change would pass
        // without the change doing anything.
        ASSERT_NE(static_cast<bool>(WidgetOf(icon)), each.shown);
        each.make(*icon);
        RunFrames(1);
        EXPECT_EQ(static_cast<bool>(WidgetOf(icon)), each.shown);
    }

    Open();
    // Out of reach, this icon has no widget to lose, so its end has to be noticed by other means
    // than a widget in use.
    const Ptr<MapIconInfo> far = miniMap->AddStaticIcon("", MapIconType::Shrine, {500, 0, 0}, true);
    RunFrames(3);
    far->Clear();
    RunFrames(1);
    const auto& list = miniMap->IconData()->MapIconInfoList();
    EXPECT_EQ(std::ranges::find(list, far), list.end()) << "a far icon that ends leaves the list at the next frame";
}

TEST_F(MiniMap, TurnsWithTheCameraSoThatWhatLiesAheadIsUp) {
    Open();
    miniMap->SetRotateMiniMap(true);
    // A yaw of 90 degrees turns the camera from north (+z) to east (+x), so the icons' layer has
    // to turn a quarter the other way.
    camera->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
    RunFrames(2);
    const Handle<RectTransform> icons =
        RectTransform::Of(*miniMap->GetComponentInChildren<MiniMapIconController>()->GetSceneObject());
    // A point to the east, where the camera looks, shows above the centre.
    const Vector3 east = icons->LocalRotation() * Vector3(10, 0, 0);
    EXPECT_TRUE(IsNear(east, Vector3(0, 10, 0), 0.001f));
}

// Checks no picture by itself; it leaves two screenshots to look at, one with north up and one
// turned by 60 degrees.
TEST_F(MiniMap, LookNorthUpAndTurning) {
    OffScreen screen;
    Open();
    miniMap->AddStaticIcon("", MapIconType::QuestTarget, {40, 0, 60}, true);
    miniMap->AddStaticIcon("", MapIconType::Enemy, {-30, 0, 20}, true);
    miniMap->AddStaticIcon("", MapIconType::Enemy, {25, 0, -35}, true);
    miniMap->AddStaticIcon("", MapIconType::Building, {300, 0, 0}, true);
    miniMap->AddStaticIcon("", MapIconType::QuestStartPoint, {0, 0, 0}, true);
    RunSeconds(1);
    screen.Screenshot("minimap-north-up");
    miniMap->SetRotateMiniMap(true);
    camera->GetTransform()->SetRotation(Quaternion::Euler(0, 60, 0));
    RunSeconds(1);
    screen.Screenshot("minimap-turning");
}

// The picture of a dungeon area that is only visible keeps its own graphic under the lock-state material: a faint grey
// shape of it; unlocked, the same material draws it as it is.
TEST(DungeonMapImages, AnOnlyVisibleAreaShowsAsAFaintGreyShapeAndAnUnlockedOneAsItIs) {
    OffScreen screen(64, 64);
    const Handle<SceneObject> area = ShowWidget(R"("template": "UI/Map/MapImageDungeon")");
    const Handle<UIMapImage> image = area->GetComponent<UIMapImage>();
    const Handle<Image> graphic = area->GetComponent<Image>();
    const Handle<Image> picture = area->GetTransform()->Find("Picture")->GetComponent<Image>();
    picture->SetEnabled(false);
    // The graphic's own colour before any lock state is applied, against which both states are
    // measured below.
    const Color32 plain = screen.Capture().At(32, 32);
    // A dungeon area's picture takes its own graphic for the lock state when it is set up.
    const auto info = Make<MapAreaImageInfo>(Vector2(), Vector2(100, 100), 0.0f);
    // Set before the image is set up, since the set-up reads the info.
    info->LockState = MapAreaLockState::OnlyVisible;
    image->SetMapImage(true, 1, info, {});
    struct Drawn {
        float isUnlocked;
        Color32 centre;
    };
    // Applies a lock state, then returns the material's unlock value and the pixel in the middle.
    // Without a material the value is -1, which matches neither state, so the checks fail instead
    // of reading through null.
    const auto draw = [&](MapAreaLockState state) {
        image->ChangeMapImage(state, true);
        const Ptr<Material>& material = graphic->GetMaterial();
        EXPECT_TRUE(material && material->GetShader() == Shader::Find(UIMapImage::UI_MAP_IMAGE_DUNGEON_SHADER));
        picture->SetEnabled(false); // the graphic alone
        return Drawn{material ? material->GetFloat(PropertyId("_IsUnlocked")) : -1, screen.Capture().At(32, 32)};
    };
    const Drawn onlyVisible = draw(MapAreaLockState::OnlyVisible);
    EXPECT_EQ(onlyVisible.isUnlocked, 0);
    EXPECT_NEAR(onlyVisible.centre.r, onlyVisible.centre.b, 3) << "grey";
    // The subtraction is done in int, so a dark reference colour cannot wrap round to a large
    // value.
    EXPECT_LT(onlyVisible.centre.b, plain.b - 20) << "and fainter than the area's own colour";
    const Drawn unlocked = draw(MapAreaLockState::Unlocked);
    EXPECT_EQ(unlocked.isUnlocked, 1);
    EXPECT_TRUE(IsColor(unlocked.centre, Color(plain))) << "as it is";
}

} // namespace
} // namespace Velk
