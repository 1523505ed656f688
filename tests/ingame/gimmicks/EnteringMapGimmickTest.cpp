/*
 * Checks the two uses of an entering-map record: finding the dungeon entrance in the scene that
 * has the same point id, and making the start point at which a player arrives. EnteringMapRecord
 * supplies the record for both, and Entrance puts matching or other entrances into the scene.
 */
#include "ingame/gimmicks/entrances/EnteringMapGimmick.h"

#include "data/gimmicks/GimmickModel.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "ingame/dungeon/DungeonPerformances.h"
#include "ingame/map/MapStartPoint.h"
#include "support/engine/Frames.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

Ptr<GimmickModel> EnteringMapRecord(int32_t pointId) {
    const auto model = Make<GimmickModel>();
    model->GimmickId = 20100000002000001;
    model->AreaId = 4;
    model->GimmickType = GimmickType::EnteringMap;
    model->RelativePosition = {1, 2, 3};
    model->RelativeRotation = {0, 90, 0};
    // The point id is spliced into the JSON text, since the gimmick reads it from Param and not
    // from a field of the model.
    model->Param = R"({"PointId": )" + std::to_string(pointId) + R"(, "FadeParamName": "Clearing"})";
    return model;
}

Handle<DungeonEntrance> Entrance(int32_t pointId) {
    const Handle<DungeonEntrance> entrance =
        SceneObject::Create("Entrance" + std::to_string(pointId))->AddComponent<DungeonEntrance>();
    entrance->m_PointId = pointId;
    return entrance;
}

TEST(EnteringMapGimmick, FindsTheEntranceOfItsPointAmongTheScenesAndNoneWithoutOne) {
    Resources::Add("EnteringMap.json", R"({"EnteringMapGimmickSetting": {"m_GimmickObject": "#"},
        "EnteringMapGimmickObject": {}})");
    // An entrance with another point is created first, so a search that took whichever entrance it
    // met first would fail.
    Entrance(1);
    const Handle<DungeonEntrance> second = Entrance(2);
    const Handle<SceneObject> gimmick = Instantiate(Resources::Load<SceneObject>("EnteringMap"));
    const Handle<EnteringMapGimmickObject> object = gimmick->GetComponent<EnteringMapGimmickObject>();
    EXPECT_FALSE(object->FindEntrance()) << "without its record";

    gimmick->GetComponent<EnteringMapGimmickSetting>()->SetGimmickModel(EnteringMapRecord(2));
    EXPECT_EQ(object->FindEntrance(), second);
    // The same object gets a second record after a successful search, so this also shows that the
    // earlier entrance is not kept as the answer.
    gimmick->GetComponent<EnteringMapGimmickSetting>()->SetGimmickModel(EnteringMapRecord(7));
    EXPECT_FALSE(object->FindEntrance()) << "no entrance has point 7";
}

TEST(EnteringMapGimmick, ItsRecordGivesTheArrivalStartPoint) {
    const Ptr<MapStartPoint> point = MapStartPoint::CreateByEnteringMap(*EnteringMapRecord(1));
    EXPECT_EQ(point->GimmickId(), 20100000002000001u);
    EXPECT_EQ(point->AreaId(), 4);
    EXPECT_EQ(point->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(point->Rotation(), Vector3(0, 90, 0));
    // The Param text has no WarpId, so the start point's value stays 0.
    EXPECT_EQ(point->Param()->WarpId, 0);
    EXPECT_EQ(point->Param()->FadeParamName, "Clearing");
}

} // namespace
} // namespace Velk
