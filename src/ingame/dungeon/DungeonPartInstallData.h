#pragma once

#include "data/RecordsFwd.h"
#include "data/dungeons/DungeonEnums.h"
#include "data/gimmicks/GimmickEnums.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Asset.h"

namespace Engine {
class SubtractiveRandom;
}

namespace Velk {

class DungeonPartData;
struct DungeonChallengeMissionModel;
struct DungeonPartInstallationModel;
struct GeneralItemModel;
struct GimmickModel;
struct MapEnemyGroupModel;

/// Where one gate of an installed part leads: a gate of the part in the area of that id.
struct DungeonGateConnectData final : Object {
    DungeonGateConnectData() = default;
    explicit DungeonGateConnectData(int32_t gateNo) : GateNo(gateNo) {}
    DungeonGateConnectData(int32_t gateNo, int32_t partnerPartNo, int32_t partnerGateNo)
        : GateNo(gateNo), PartnerPartNo(partnerPartNo), PartnerGateNo(partnerGateNo) {}

    /// The three numbers are all 0 or more.
    bool IsValid() const { return GateNo >= 0 && PartnerPartNo >= 0 && PartnerGateNo >= 0; }
    std::string ToString() const override;

    int32_t GateNo = 0;
    /// The area of the part on the other side; -1 when unset.
    int32_t PartnerPartNo = -1;
    int32_t PartnerGateNo = -1;
    DungeonDoorType DoorType = DungeonDoorType::Normal;
};

/// The three rooms of the challenge mission that a part belongs to, by area id (-1 when unset).
struct DungeonChallengeMissionPartData final : Object {
    /// "TransRoomPartNo: {0}, RewardRoomPartNo: {1}", for the logs.
    std::string ToString() const override;

    int32_t TaskRoomPartNo = -1;
    int32_t TransRoomPartNo = -1;
    int32_t RewardRoomPartNo = -1;
    Ptr<DungeonChallengeMissionModel> Details;
};

/// One installed part of a floor as the client keeps it: which part stands where, its area id, its gates' partners
/// and what it holds.
class DungeonPartInstallData final : public Object {
public:
    /// Fills the record from the server's installation.
    void SetupPartInstallation(const DungeonPartInstallationModel& installation);
    /// `length` unconnected gates, numbered in order.
    void ResetGateConnect(int32_t length);
    void SetPosition(Vector3 position) { Position = position; }
    void SetAngleY(int32_t angleY) { AngleY = angleY; }
    void SetAreaId(int32_t areaId) { AreaId = areaId; }
    void SetPartData(uint64_t partId, int32_t visualId, int32_t eventId, std::string partName);

    bool IsValid() const;
    bool IsValidGateConnects() const;
    std::string ToStringGateConnects() const;
    void LogDetail() const;

    uint64_t PartId = 0;
    int32_t VisualId = 0;
    int32_t EventId = 0;
    std::string PartName;
    /// Unique on the floor: the partners name it, and it is the scene id of the part's gimmick ids.
    int32_t AreaId = 0;
    std::vector<Ptr<DungeonGateConnectData>> GateConnects;
    Vector3 Position;
    /// 0, 90, 180 or 270.
    int32_t AngleY = 0;
    /// The boss round of the installation; 0 without one.
    int32_t layoutNo = 0;
    std::vector<Ptr<MapEnemyGroupModel>> EnemyGroups;
    std::vector<Ptr<GimmickModel>> GimmickList;
    Ptr<DungeonChallengeMissionPartData> ChallengeMissionPartData;
};

/// An installation as the authoring tools keep it, checked before the tools hand it on.
class DungeonEditPartInstallData final : public Object {
public:
    uint64_t PartId() const { return m_PartId; }
    const std::string& PartName() const { return m_PartName; }
    int32_t AreaId() const { return m_AreaId; }
    int32_t VisualId() const { return m_VisualId; }
    int32_t EventId() const { return m_EventId; }
    const std::vector<Ptr<DungeonGateConnectData>>& GateConnects() const { return m_GateConnects; }
    void SetPartId(uint64_t partId) { m_PartId = partId; }
    void SetPartName(std::string partName) { m_PartName = std::move(partName); }
    void SetAreaId(int32_t areaId) { m_AreaId = areaId; }
    void UpdateAreaId(int32_t areaId) { m_AreaId = areaId; }
    void SetVisualId(int32_t visualId) { m_VisualId = visualId; }
    void SetEventId(int32_t eventId) { m_EventId = eventId; }
    void SetGateConnects(std::vector<Ptr<DungeonGateConnectData>> connects) { m_GateConnects = std::move(connects); }
    /// Takes the part's id, name and visual; a connection list of another length than the part's gates becomes one
    /// unconnected entry per gate.
    void SetupPartInfo(const DungeonPartData& partData);
    bool IsEqualPartInfo(const DungeonEditPartInstallData& other) const;
    bool IsEqualPositionInfo(const DungeonEditPartInstallData& other) const;
    /// Logs the first fault it finds.
    bool IsValid() const;
    std::string ToString() const override;

    Vector3 Position;
    int32_t AngleY = 0;

private:
    uint64_t m_PartId = 0;
    int32_t m_VisualId = 0;
    int32_t m_EventId = 0;
    std::string m_PartName;
    int32_t m_AreaId = -1;
    std::vector<Ptr<DungeonGateConnectData>> m_GateConnects;
};

/// A treasure box of a floor and what it holds.
struct DungeonTreasureBoxItemData final : Object {
    uint64_t GimmickId = 0;
    std::vector<Ptr<GeneralItemModel>> Contents;
};

/// The installation records of one floor layout.
class DungeonGenerateAutoAdditionalData final : public Object {
public:
    /// Takes the records of `other` whose area id is that one, in order.
    void Copy(const DungeonGenerateAutoAdditionalData& other, int32_t areaId);
    /// Shares the list of `other`.
    void Copy(const Ptr<DungeonGenerateAutoAdditionalData>& other) { m_InstallDataList = other->m_InstallDataList; }
    /// The groups of every record, their pop points moved by the record's area transform, in record order.
    std::vector<Ptr<MapEnemyGroupModel>> CreateMapEnemyGroupModels() const;

    const std::vector<Ptr<DungeonPartInstallData>>& InstallDataList() const { return *m_InstallDataList; }
    std::vector<Ptr<DungeonPartInstallData>>& InstallDataList() { return *m_InstallDataList; }

private:
    std::shared_ptr<std::vector<Ptr<DungeonPartInstallData>>> m_InstallDataList =
        std::make_shared<std::vector<Ptr<DungeonPartInstallData>>>();
};

/// The look of a floor's generated doors, by the stage's visual preset.
class DungeonGenerateAutoVisualPresetData : public Asset {
public:
    int32_t Id = 1;
    /// The door shape in generated door asset names.
    int32_t DoorFormId = 1;

private:
    VELK_REFLECT(DungeonGenerateAutoVisualPresetData);
};

/// One door that the floor generates for a gate of a mission room.
struct DungeonDoorGimmickModelWrapper {
    Ptr<GimmickModel> model;
    /// The door's local gimmick id: 101001 for the part's first door template.
    int32_t doorId = 0;
    DungeonDoorType doorType = DungeonDoorType::Normal;
};

/// The gimmick records of the parts of an auto-generated floor: the parts' fixed gimmicks, the server's gimmicks in
/// template slots drawn with the floor's generator, and doors for the gates of mission rooms.
class DungeonPartInstallDataGeneratedAutoGimmickConstructor final {
public:
    static constexpr int32_t DOOR_LOCAL_ID_BASE = 101001;

    DungeonPartInstallDataGeneratedAutoGimmickConstructor(std::vector<Ptr<DungeonPartInstallData>> installDataList,
                                                          std::vector<Ptr<DungeonPartData>> partDataList)
        : m_InstallDataList(std::move(installDataList)), m_PartDataList(std::move(partDataList)) {}

    /// The installation's gimmicks placed in the world.
    std::vector<Ptr<GimmickModel>> CreateGimmicks(
        const DungeonPartInstallData& installData, const Ptr<DungeonPartData>& partData,
        Engine::SubtractiveRandom& random, const Ptr<DungeonGenerateAutoVisualPresetData>& visualPresetData) const;
    /// The same in the part's own space.
    std::vector<Ptr<GimmickModel>> CreateUseGimmickListInPart(
        const DungeonPartInstallData& installData, const Ptr<DungeonPartData>& partData,
        Engine::SubtractiveRandom& random, const Ptr<DungeonGenerateAutoVisualPresetData>& visualPresetData) const;
    std::vector<DungeonDoorGimmickModelWrapper> CreateDoorGimmickModels(
        const DungeonPartInstallData& installData, const Ptr<DungeonPartData>& partData,
        const Ptr<DungeonGenerateAutoVisualPresetData>& visualPresetData) const;
    static void ConnectDoorIdsToGimmick(GimmickModel& gimmickModel,
                                        const std::vector<DungeonDoorGimmickModelWrapper>& doorGimmicks,
                                        const Ptr<DungeonChallengeMissionPartData>& missionData);
    /// The installed parts of that category and detail, in installation order; category None and detail None match
    /// everything.
    std::vector<Ptr<DungeonPartData>> FindPartData(DungeonPartCategory category,
                                                   DungeonPartCategoryDetail categoryDetail) const;
    Ptr<DungeonPartData> FindPartDataFirst(DungeonPartCategory category,
                                           DungeonPartCategoryDetail categoryDetail) const;
    Ptr<DungeonPartInstallData> FindInstallData(uint64_t partId) const;

    static bool IsEssentialGimmickType(GimmickType type);
    static bool IsNeededDoorGimmickType(GimmickType type);

private:
    int32_t WarpDestination(const DungeonPartInstallData& installData, const DungeonPartData& partData,
                            int32_t templateToWarpId) const;
    int32_t FindAreaOfPart(DungeonPartCategory category, DungeonPartCategoryDetail detail) const;

    std::vector<Ptr<DungeonPartInstallData>> m_InstallDataList;
    std::vector<Ptr<DungeonPartData>> m_PartDataList;
};

} // namespace Velk
