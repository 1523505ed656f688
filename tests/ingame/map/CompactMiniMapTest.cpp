/*
 * Checks that the compact mini-map gives a widget to each icon added to it and takes it back when
 * the icon is cleared. A small page wires the map to its image and icon controllers, and the test
 * counts the enabled widgets after each change.
 */
#include "ingame/map/minimap/CompactMiniMap.h"
#include "actors/party/PlayerUnitSet.h"
#include "data/maps/MapModel.h"
#include "ingame/map/minimap/MiniMapIconData.h"
#include "ingame/map/minimap/UIMapIcon.h"
#include "support/engine/Frames.h"
#include "support/engine/Page.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

TEST(CompactMiniMaps, ShowEveryVisibleIconAsItIsAddedAndDropTheClearedOnes) {
    StartScreens();
    const Handle<SceneObject> page = ShowPage(R"("/Map": {
        "RectTransform": {"size": 200},
        "MiniMapWindow": {"m_MapImagesTrans": "#Images", "m_MapIconsTrans": "#Icons"},
        "UICompactMiniMap": {"m_MapImageController": "#Images", "m_CompactMapIconController": "#Icons"},
        "/Images": {"RectTransform": {"size": 0}, "MiniMapImageController": {}},
        "/Icons": {"RectTransform": {"size": 0}, "CompactMiniMapIconController": {"m_MapIconPrefab": "UI/Map/MiniMapIcon"}}
    })");
    const Handle<UICompactMiniMap> map = page->GetComponentInChildren<UICompactMiniMap>();
    const auto dungeon = Make<MapModel>();
    dungeon->Type = MapType::Dungeon;
    map->Initialize(Make<PlayerUnitSet>(), {10, 0, 10}, dungeon);
    // Counts enabled widgets and not the list's size, as the list may also hold widgets that are
    // not in use.
    const auto inUse = [&] {
        const auto& icons = page->GetComponentInChildren<CompactMiniMapIconController>()->Icons();
        return std::ranges::count_if(icons, [](const Handle<UIMiniMapIcon>& icon) { return icon->EnableIcon(); });
    };
    // This icon is both far away and not found, so it would be missing from the count if either
    // were tested.
    const Ptr<MapIconInfo> far = map->AddStaticIcon("", MapIconType::DungeonFloorWarp, {500, 0, 500}, false);
    map->AddStaticIcon("", MapIconType::GimmickLockDoor, {12, 0, 10}, true);
    EXPECT_EQ(inUse(), 3) << "the player, and both icons: no distance or found test";
    far->Clear();
    RunFrames(1);
    EXPECT_EQ(inUse(), 2);
    // This takes effect without a frame and removes the player's icon as well, so the count drops
    // to zero.
    map->RemoveAllMapIcon();
    EXPECT_EQ(inUse(), 0);
    EXPECT_TRUE(map->IconData()->MapIconInfoList().empty());
}

} // namespace
} // namespace Velk
