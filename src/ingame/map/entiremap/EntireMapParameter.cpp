/*
 * Gathers what an entire map needs to open, and the settings of a scripted move of its view, into
 * plain objects. The loader builds fresh area and icon data from generation data and passes them
 * to Setup. Setup stores them and turns on the fast travel flag, which all parameters share.
 */
#include "ingame/map/entiremap/EntireMapParameter.h"

#include "data/maps/MapGenerateRecords.h"
#include "engine/core/ProcessReset.h"
#include "ingame/map/minimap/MiniMapAreaData.h"
#include "ingame/map/minimap/MiniMapIconData.h"

namespace Velk {
namespace {

bool canFastTravel = false;
// The flag belongs to no parameter object, so clearing it needs a hook of its own.
const ProcessReset reset([] { canFastTravel = false; });

} // namespace

void EntireMapParameter::Setup(uint64_t mapId, Velk::MapType mapType, std::string mapName,
                               Ptr<Velk::FreeWalkQuestGroupModel> freeWalkQuestGroupModel,
                               Ptr<MiniMapAreaData> imageDatabase, Ptr<MiniMapIconData> iconDatabase,
                               bool isMiniMapRef) {
    m_MapId = mapId;
    m_MapType = mapType;
    m_MapName = std::move(mapName);
    m_FreeWalkQuestGroupModel = std::move(freeWalkQuestGroupModel);
    m_ImageData = std::move(imageDatabase);
    m_IconData = std::move(iconDatabase);
    m_IsMiniMapReference = isMiniMapRef;
    // Each Setup switches fast travel back on, so a caller that wants it off has to call
    // SetActiveFastTravel(false) afterwards.
    canFastTravel = true;
}

void EntireMapParameter::SetActiveFastTravel(bool active) {
    canFastTravel = active;
}

bool EntireMapParameter::CanFastTravel() {
    return canFastTravel;
}

Ptr<EntireMapParameter> EntireMapParameterLoader::SetupParameter(const Ptr<MapGenerateInfoModel>& mapGenerateInfo,
                                                                 const MiniMapSetting& setting,
                                                                 Ptr<FreeWalkQuestGroupModel> group) {
    // Without generation info or a map the parameter is still built, with id 0, MapType::None and
    // an empty name, and is treated as no dungeon.
    const Ptr<MapModel> map = mapGenerateInfo ? mapGenerateInfo->Map : nullptr;
    const bool isDungeon = map && map->IsDungeon();
    const auto images = Make<MiniMapAreaData>();
    images->Initialize(isDungeon, setting);
    const auto icons = Make<MiniMapIconData>();
    std::vector<Ptr<GimmickModel>> gimmicks;
    if (mapGenerateInfo)
        gimmicks.assign(mapGenerateInfo->Gimmicks.begin(), mapGenerateInfo->Gimmicks.end());
    icons->Initialize(isDungeon, gimmicks);
    const auto parameter = Make<EntireMapParameter>();
    // The final false makes the window open at its minimum zoom around the origin instead of on
    // the player.
    parameter->Setup(map ? map->MapId : 0, map ? map->Type : MapType::None, map ? std::string(map->Name) : "",
                     std::move(group), images, icons, false);
    return parameter;
}

// The three setters share Speed, Interpolate and onFinished, so the latest call decides those.
// Each leaves the other setters' targets as they were, which matters when one object is reused.
void EntireMapMoverParameter::SetFreePositionParamter(Vector2 position, float speed, bool interpolate,
                                                      Action<> callback) {
    FocusFreePosition = position;
    Speed = speed;
    Interpolate = interpolate;
    onFinished = std::move(callback);
}

void EntireMapMoverParameter::SetFocusIconParameter(int32_t gimmickLocalId, float speed, bool focusPlayer,
                                                    bool interpolate, Action<> callback) {
    FocusGimmickLocalId = gimmickLocalId;
    Speed = speed;
    FocusPlayerFlag = focusPlayer;
    Interpolate = interpolate;
    onFinished = std::move(callback);
}

void EntireMapMoverParameter::SetZoomParameter(float zoomHorMeter, float speed, bool interpolate, Action<> callback) {
    ZoomHorMeter = zoomHorMeter;
    Speed = speed;
    Interpolate = interpolate;
    onFinished = std::move(callback);
}

} // namespace Velk
