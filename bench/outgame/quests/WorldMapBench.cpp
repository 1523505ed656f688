/*
 * Lays 60 places out on the world map, moves the focus to one of them and checks that a frame
 * allocates nothing once the map has come to rest.
 */
#include "data/quests/FreeWalkQuestRecords.h"
#include "engine/scene/SceneObject.h"
#include "outgame/quests/worldmap/UIWorldMap.h"
#include "support/Figure.h"
#include "support/engine/Frames.h"
#include "support/engine/Page.h"
#include "support/game/ScreenTest.h"
#include "support/services/ScratchKeys.h"

namespace Velk {
namespace {

constexpr int PLACES = 60;

VELK_BENCHMARK(WorldMapFrame) {
    Testing::StartScreens();
    Testing::UseScratchKeys();
    const auto page = Testing::ShowPage(R"("/Map": {"template": "UI/New/Map/UIWorldMap"})");
    const Handle<UIWorldMap> map = page->GetComponentInChildren<UIWorldMap>();
    if (!map)
        throw std::runtime_error("the layout has no world map");
    std::vector<Ptr<FreeWalkQuestGroupModel>> groups;
    for (int index = 0; index < PLACES; ++index) {
        const auto group = Make<FreeWalkQuestGroupModel>();
        group->MapGroupId = index + 1;
        group->Name = "Place " + std::to_string(index + 1);
        // Ten places to a row, 280 apart, in six rows 300 apart: X runs from -1300 to 1220 and Y
        // from -800 to 700. The focused entry 12 lies at (-740, -500).
        group->X = (index % 10) * 280 - 1300;
        group->Y = (index / 10) * 300 - 800;
        group->IsBadgeEnable = index % 3 == 0;
        groups.push_back(group);
    }
    bool setUp = false;
    map->Setup(groups, -1, [&] { setUp = true; });
    // The focus icon pulses over a place once the map has moved to it.
    bool moved = false;
    map->FocusFreeWalkQuestIcon(groups[12], {}, true, true, [&] { moved = true; });
    // The set-up flag is looked at once, so its callback must have run by now, while the move is
    // given frames to finish.
    if (!setUp || !Testing::RunUntil([&] { return moved; }))
        throw std::runtime_error("the map never settled");
    Bench::ReportNoAllocation("a steady frame of the world map, 60 places and the pulsing focus",
                              [] { Testing::RunFrames(1); });
}

} // namespace
} // namespace Velk
