#include "actors/party/PlayerUnitSet.h"
#include "data/maps/MapModel.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "ingame/map/UIMiniMap.h"
#include "ingame/map/minimap/MiniMapIconController.h"
#include "ingame/map/minimap/MiniMapIconData.h"
#include "ingame/map/minimap/MiniMapImages.h"
#include "ingame/map/minimap/MiniMapWindow.h"
#include "ingame/map/minimap/UIMapIcon.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Page.h"
#include "support/game/Assets.h"
#include "support/game/ScreenTest.h"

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

    void Open(std::vector<Ptr<GimmickModel>> gimmicks = {}) {
        const auto map = Make<MapModel>();
        map->MapId = FIELD;
        map->Type = MapType::Field;
        const Routine setup = miniMap->Initialize(Make<PlayerUnitSet>(), map, std::move(gimmicks));
        miniMap->StartRoutine(setup);
        ASSERT_TRUE(RunUntil([&] { return miniMap->IsInitalized(); }));
        RunFrames(3);
    }

    std::vector<Handle<UIMiniMapIcon>> IconsInUse() const {
        std::vector<Handle<UIMiniMapIcon>> used;
        for (const Handle<UIMiniMapIcon>& icon : miniMap->GetComponentInChildren<MiniMapIconController>()->Icons())
            if (icon->EnableIcon())
                used.push_back(icon);
        return used;
    }

    Handle<UIMiniMapIcon> WidgetOf(const Ptr<MapIconInfo>& info) const {
        for (const Handle<UIMiniMapIcon>& icon : IconsInUse())
            if (icon->MapIconInfo() == info)
                return icon;
        return nullptr;
    }

    Handle<ResourceManager> assets = StartAssets();
    Handle<UIMiniMap> miniMap;
    Handle<Camera> camera;
};

TEST_F(MiniMap, ShowsTheFieldPictureAroundThePlayerAndCullsOrPinsIconsByTheirLevel) {
    Open();
    const Ptr<MapIconInfo> nearEnemy = miniMap->AddStaticIcon("", MapIconType::Enemy, {0, 0, 99.5f}, true);
    const Ptr<MapIconInfo> farEnemy = miniMap->AddStaticIcon("", MapIconType::Enemy, {0, 0, 100.5f}, true);
    const Ptr<MapIconInfo> farTarget = miniMap->AddStaticIcon("", MapIconType::QuestTarget, {300, 0, 400}, false);
    const Ptr<MapIconInfo> unfound = miniMap->AddStaticIcon("", MapIconType::Shrine, {20, 0, 20}, false);
    RunFrames(2);

    EXPECT_TRUE(WidgetOf(nearEnemy));
    EXPECT_FALSE(WidgetOf(farEnemy));
    EXPECT_FALSE(WidgetOf(unfound));
    const Handle<UIMiniMapIcon> pinned = WidgetOf(farTarget);
    ASSERT_TRUE(pinned);
    EXPECT_TRUE(pinned->IsOuterMode());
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
    moving->Found();
    const Ptr<MapIconInfo> cleared = miniMap->AddStaticIcon("", MapIconType::Building, {10, 0, 10}, true);
    const Ptr<MapIconInfo> kept = miniMap->AddStaticIcon("", MapIconType::Building, {-10, 0, 10}, true);
    RunFrames(1);
    ASSERT_TRUE(WidgetOf(cleared));
    ASSERT_TRUE(WidgetOf(kept));
    EXPECT_FALSE(WidgetOf(moving));

    cleared->Clear();
    walker->GetTransform()->SetPosition({0, 0, 50});
    RunFrames(1);
    EXPECT_FALSE(WidgetOf(cleared));
    EXPECT_FALSE(cleared->IsDrawOnMiniMap);
    const auto& list = miniMap->IconData()->MapIconInfoList();
    EXPECT_EQ(std::ranges::find(list, cleared), list.end());
    EXPECT_TRUE(WidgetOf(kept));
    const Handle<UIMiniMapIcon> walking = WidgetOf(moving);
    ASSERT_TRUE(walking);
    EXPECT_TRUE(IsNear(walking->GetTransform()->LocalPosition(), Vector3(0, 50, 0), 0.01f));
}

TEST_F(MiniMap, TurnsWithTheCameraSoThatWhatLiesAheadIsUp) {
    Open();
    miniMap->SetRotateMiniMap(true);
    camera->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
    RunFrames(2);
    const Handle<RectTransform> icons =
        RectTransform::Of(*miniMap->GetComponentInChildren<MiniMapIconController>()->GetSceneObject());
    // A point to the east, where the camera looks, shows above the centre.
    const Vector3 east = icons->LocalRotation() * Vector3(10, 0, 0);
    EXPECT_TRUE(IsNear(east, Vector3(0, 10, 0), 0.001f));
}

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

} // namespace
} // namespace Velk
