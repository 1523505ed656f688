#pragma once

#include "data/maps/MapModel.h"
#include "engine/math/Vector2.h"

namespace Velk {

class MiniMapAreaData;
class MiniMapIconData;
class MiniMapSetting;
struct FreeWalkQuestGroupModel;
struct MapGenerateInfoModel;

/// What an entire map shows: one map's area pictures and icons. The mini-map owns one over its own data.
class EntireMapParameter final : public Object {
public:
    /// Also offers fast travel again.
    void Setup(uint64_t mapId, Velk::MapType mapType, std::string mapName,
               Ptr<Velk::FreeWalkQuestGroupModel> freeWalkQuestGroupModel, Ptr<MiniMapAreaData> imageDatabase,
               Ptr<MiniMapIconData> iconDatabase, bool isMiniMapRef);
    /// Whether any entire map offers fast travel, for the whole run.
    static void SetActiveFastTravel(bool active);
    static bool CanFastTravel();

    uint64_t MapId() const { return m_MapId; }
    Velk::MapType MapType() const { return m_MapType; }
    const std::string& MapName() const { return m_MapName; }
    const Ptr<Velk::FreeWalkQuestGroupModel>& FreeWalkQuestGroupModel() const { return m_FreeWalkQuestGroupModel; }
    const Ptr<MiniMapAreaData>& ImageData() const { return m_ImageData; }
    const Ptr<MiniMapIconData>& IconData() const { return m_IconData; }
    /// The data is the in-game mini-map's own: the view opens on the player.
    bool IsMiniMapReference() const { return m_IsMiniMapReference; }

private:
    uint64_t m_MapId = 0;
    Velk::MapType m_MapType = Velk::MapType::None;
    std::string m_MapName;
    Ptr<Velk::FreeWalkQuestGroupModel> m_FreeWalkQuestGroupModel;
    Ptr<MiniMapAreaData> m_ImageData;
    Ptr<MiniMapIconData> m_IconData;
    bool m_IsMiniMapReference = false;
};

/// Builds an entire map of a map that is not the one being played, from its generation data.
namespace EntireMapParameterLoader {
Ptr<EntireMapParameter> SetupParameter(const Ptr<MapGenerateInfoModel>& mapGenerateInfo, const MiniMapSetting& setting,
                                       Ptr<FreeWalkQuestGroupModel> group);
} // namespace EntireMapParameterLoader

/// A scripted move of an entire map's view.
class EntireMapMoverParameter final : public Object {
public:
    void SetFreePositionParamter(Vector2 position, float speed, bool interpolate, Action<> callback);
    void SetFocusIconParameter(int32_t gimmickLocalId, float speed, bool focusPlayer, bool interpolate,
                               Action<> callback);
    void SetZoomParameter(float zoomHorMeter, float speed, bool interpolate, Action<> callback);

    Vector2 FocusFreePosition;
    bool FocusPlayerFlag = false;
    int32_t FocusGimmickLocalId = 0;
    /// Map units visible across the window.
    float ZoomHorMeter = 0;
    float Speed = 0;
    bool Interpolate = false;
    Action<> onFinished;
};

} // namespace Velk
