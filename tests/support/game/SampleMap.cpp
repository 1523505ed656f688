/*
 * Brings up a map manager from a minimal generate info and runs frames until it is ready.
 */
#include "support/game/SampleMap.h"

#include "data/maps/MapGenerateRecords.h"
#include "support/engine/Frames.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>
#include <string>

using namespace Engine;
using namespace Velk;

namespace Testing {

Handle<MapManager> StartSampleMap(MapType type, const Handle<SceneObject>& host) {
    const Handle<MapManager> map = (host ? host : SceneObject::Create("Map"))->AddComponent<MapManager>();
    // The type goes into the record as its number.
    const std::string info = R"({"Map": {"MapId": 1, "Type": )" + std::to_string(static_cast<int>(type)) + "}}";
    map->StartRoutine(map->Initialize(Record<MapGenerateInfoModel>(info), nullptr, false));
    // If the wait fails, the test is marked failed but the map is still returned.
    EXPECT_TRUE(RunUntil([map] { return map->Initialized(); })) << "the map never became ready";
    return map;
}

} // namespace Testing
