/*
 * Turns the server's installation records of dungeon parts into run-time records, and builds an
 * area's gimmicks from these records and the part templates. CreateGimmicks drives the building:
 * it has CreateUseGimmickListInPart choose and copy templates, which also makes doors and writes
 * their ids into the gimmicks that need them, and then gives the copies their area and placement.
 * Templates belong to shared part data, so they are cloned before anything is changed. The random
 * generator is passed in and advanced by the shuffle, so the order in which areas are built
 * affects the outcome. The edit records and their checks stand apart from this path.
 */
#include "ingame/dungeon/DungeonPartInstallData.h"

#include "app/utility/diagnostics/VelkLog.h"
#include "data/dungeons/DungeonInstallationRecords.h"
#include "data/gimmicks/GimmickModel.h"
#include "data/gimmicks/GimmickParams.h"
#include "data/maps/MapGenerateRecords.h"
#include "engine/core/format/Format.h"
#include "engine/core/random/SubtractiveRandom.h"
#include "ingame/dungeon/DungeonPartData.h"
#include "ingame/dungeon/DungeonUtils.h"
#include "ingame/gimmicks/GimmickSetting.h"
#include "ingame/gimmicks/doors/DoorGimmick.h"

namespace Velk {

VELK_REGISTER(DungeonGenerateAutoVisualPresetData) {
    VELK_FIELDS(Id, DoorFormId);
}

namespace {

constexpr uint64_t GIMMICK_ID_SCENE_MULTIPLIER = 1000000;

// Gives each area a block of a million ids: area 3 with local id 12 becomes 3000012. Blocks stay
// apart as long as local ids lie between 0 and 999999. The product is taken in 64 bits because
// area 2148 would already overflow 32.
uint64_t AreaGimmickId(int32_t areaId, int32_t localId) {
    return static_cast<uint64_t>(static_cast<int64_t>(areaId) * static_cast<int64_t>(GIMMICK_ID_SCENE_MULTIPLIER) +
                                 localId);
}

/// A copy of the template whose parameter is the template's own, decoded afresh and changed by `edit`.
template <class TParam, class TEdit>
Ptr<GimmickModel> CopyWithParam(const GimmickModel& source, TEdit edit) {
    const Ptr<GimmickModel> copy = const_cast<GimmickModel&>(source).Clone<GimmickModel>();
    if (const Ptr<TParam> parsed = copy->GetParam<TParam>(true)) {
        // The parameter is cloned as well, so that the edit lands on an object of the copy's own
        // and not on one that a template may share. Without a parameter the copy is returned
        // unedited.
        const Ptr<TParam> param = parsed->template Clone<TParam>();
        edit(*param);
        copy->SetParam(param);
    }
    return copy;
}

/// The server's parameter text in place of the template's; text that does not decode is kept and warned of.
void TakeParamText(GimmickModel& model, const std::string& text) {
    // The text is stored before the trial decoding, which is why it stays after a failure.
    // Catching the error here lets the area's other gimmicks still be built.
    model.Param = text;
    try {
        model.GetParam(true);
    } catch (const std::exception& error) {
        VELK_LOG_WARNING(VelkLog::Gimmick(), "[Dungeon] The parameter of gimmick {0} does not decode: {1}",
                         model.GimmickId, error.what());
    }
}

} // namespace

// Gate connections

std::string DungeonGateConnectData::ToString() const {
    return Format("gateNo: {0}, partnerPartNo: {1}, partnerGateNo: {2}", GateNo, PartnerPartNo, PartnerGateNo);
}

std::string DungeonChallengeMissionPartData::ToString() const {
    return Format("TransRoomPartNo: {0}, RewardRoomPartNo: {1}", TransRoomPartNo, RewardRoomPartNo);
}

// Installation records

void DungeonPartInstallData::SetupPartInstallation(const DungeonPartInstallationModel& installation) {
    // Lists are replaced and the mission data is cleared, so a record can be set up again without
    // keeping connections or rooms of its earlier installation.
    SetPartData(installation.DungeonPartId, installation.VisualId, installation.EventId, installation.DungeonPartName);
    AreaId = installation.AreaId;
    GateConnects.clear();
    // A null connection leaves no entry, so the list can be shorter than the installation's.
    for (const Ptr<DungeonGateConnectionModel>& connection : installation.GateConnections)
        if (connection)
            GateConnects.push_back(
                Make<DungeonGateConnectData>(connection->GateNo, connection->PartnerAreaId, connection->PartnerGateNo));
    Position = installation.Position;
    AngleY = installation.AngleY;
    layoutNo = installation.BossBattle ? installation.BossBattle->Round : 0;
    // Copies the lists, not the models: the groups and gimmicks stay shared with the installation,
    // and a change to one shows in both.
    EnemyGroups.assign(installation.MapEnemyGroups.begin(), installation.MapEnemyGroups.end());
    GimmickList.assign(installation.Gimmicks.begin(), installation.Gimmicks.end());
    // Null marks an area without a challenge mission; WarpDestination and ConnectDoorIdsToGimmick
    // choose their path by it.
    ChallengeMissionPartData = nullptr;
    if (const Ptr<DungeonPartChallengeMissionModel>& mission = installation.ChallengeMission) {
        ChallengeMissionPartData = Make<DungeonChallengeMissionPartData>();
        // The part numbers here are area ids, so they compare directly with AreaId and
        // PartnerPartNo.
        ChallengeMissionPartData->TaskRoomPartNo = mission->TaskRoomAreaId;
        ChallengeMissionPartData->TransRoomPartNo = mission->TransRoomAreaId;
        ChallengeMissionPartData->RewardRoomPartNo = mission->RewardRoomAreaId;
        ChallengeMissionPartData->Details = mission->ChallengeMissionDetail;
    }
}

// Makes index and gate number agree: length 3 gives gates 0, 1 and 2. A length of zero or less
// leaves the list empty.
void DungeonPartInstallData::ResetGateConnect(int32_t length) {
    GateConnects.clear();
    for (int32_t gate = 0; gate < length; ++gate)
        GateConnects.push_back(Make<DungeonGateConnectData>(gate));
}

void DungeonPartInstallData::SetPartData(uint64_t partId, int32_t visualId, int32_t eventId, std::string partName) {
    PartId = partId;
    VisualId = visualId;
    EventId = eventId;
    PartName = std::move(partName);
}

// An empty list passes, since a part without gates has nothing to connect. A null entry or a
// negative number fails, so a listed gate must have a partner.
bool DungeonPartInstallData::IsValidGateConnects() const {
    return std::ranges::all_of(GateConnects, [](const Ptr<DungeonGateConnectData>& connection) {
        return connection && connection->GateNo >= 0 && connection->PartnerPartNo >= 0 &&
               connection->PartnerGateNo >= 0;
    });
}

bool DungeonPartInstallData::IsValid() const {
    // Area 0 and event 0 are ordinary values, while part id 0 and visual id 0 mean that nothing
    // was set.
    return PartId != 0 && VisualId >= 1 && EventId >= 0 && !PartName.empty() && AreaId >= 0 && IsValidGateConnects();
}

std::string DungeonPartInstallData::ToStringGateConnects() const {
    std::string text;
    for (const Ptr<DungeonGateConnectData>& connection : GateConnects)
        text += Format("[{0}] ", connection ? connection->ToString() : std::string("null"));
    return text;
}

void DungeonPartInstallData::LogDetail() const {
    VELK_LOG_INFO(VelkLog::Gimmick(),
                  "PartId: {0}, VisualId: {1}, EventId: {2}, PartName: {3}, AreaId: {4}, GateConnects: {5}", PartId,
                  VisualId, EventId, PartName, AreaId, ToStringGateConnects());
}

// The authoring tools' records

void DungeonEditPartInstallData::SetupPartInfo(const DungeonPartData& partData) {
    m_PartId = partData.Id();
    m_PartName = partData.Name();
    const Ptr<DungeonPartModelData>& model = partData.ModelData();
    // Without a model both ids fall to 0, and a visual id of 0 then fails IsValid.
    m_VisualId = model ? model->VisualId() : 0;
    m_EventId = model ? model->EventId() : 0;
    const std::size_t gates = model ? model->Gates().size() : 0;
    // Connections are rebuilt only when the number of gates changes, so partners set earlier
    // outlive a refresh. Going from 4 gates to 4 keeps them, even for another part; going from 4
    // to 3 discards them all.
    if (m_GateConnects.size() != gates) {
        m_GateConnects.clear();
        for (std::size_t gate = 0; gate < gates; ++gate)
            m_GateConnects.push_back(Make<DungeonGateConnectData>(static_cast<int32_t>(gate)));
    }
}

// Leaves out placement and gate connections: two records that differ only in their partners are
// equal here.
bool DungeonEditPartInstallData::IsEqualPartInfo(const DungeonEditPartInstallData& other) const {
    return m_PartId == other.m_PartId && m_PartName == other.m_PartName && m_AreaId == other.m_AreaId &&
           m_VisualId == other.m_VisualId && m_EventId == other.m_EventId;
}

bool DungeonEditPartInstallData::IsEqualPositionInfo(const DungeonEditPartInstallData& other) const {
    const Vector3 delta = Position - other.Position;
    return delta.x * delta.x + delta.y * delta.y + delta.z * delta.z < 1e-5f && AngleY == other.AngleY;
}

std::string DungeonEditPartInstallData::ToString() const {
    std::string connects;
    for (const Ptr<DungeonGateConnectData>& connect : m_GateConnects)
        connects += (connects.empty() ? "" : ", ") + (connect ? connect->ToString() : std::string("null"));
    return Format("PartId: {0}, PartName: {1}, AreaId: {2}, VisualId: {3}, EventId: {4}, GateConnects: [{5}]", m_PartId,
                  m_PartName, m_AreaId, m_VisualId, m_EventId, connects);
}

bool DungeonEditPartInstallData::IsValid() const {
    // Logs the whole record with the message. The checks return at the first failure, so one call
    // reports one problem.
    const auto fault = [this](const char* message) {
        VELK_LOG_ERROR(VelkLog::Gimmick(), message, ToString());
        return false;
    };
    if (m_PartId == 0)
        return fault("[Dungeon] 不正なパーツID ... {0}");
    if (m_VisualId < 1)
        return fault("[Dungeon] 不正なVisualID ... {0}");
    if (m_EventId < 0)
        return fault("[Dungeon] 不正なEventID ... {0}");
    if (m_PartName.empty())
        return fault("[Dungeon] 不正なPartName ... {0}");
    if (m_AreaId < 0)
        return fault("[Dungeon] 不正なAreaID ... {0}");
    // A null entry passes this loop but not the next check: with one entry empty, the rest cannot
    // cover every gate number.
    for (const Ptr<DungeonGateConnectData>& connect : m_GateConnects)
        if (connect && (connect->GateNo < 0 || connect->PartnerPartNo < 0 || connect->PartnerGateNo < 0))
            return fault("[Dungeon] 不正なGateConnect ... {0}");
    // Entries may stand in any order, but each number from 0 to size - 1 must occur. With gates 0,
    // 2 and 2, gate 1 is missing, so duplicates fail here too, and all missing numbers go into one
    // message.
    std::string missing;
    for (int32_t gate = 0; gate < static_cast<int32_t>(m_GateConnects.size()); ++gate)
        if (std::ranges::none_of(m_GateConnects, [gate](const Ptr<DungeonGateConnectData>& connect) {
                return connect && connect->GateNo == gate;
            }))
            missing += (missing.empty() ? "" : ",") + std::to_string(gate);
    if (!missing.empty()) {
        VELK_LOG_ERROR(VelkLog::Gimmick(),
                       "[Dungeon] GateConnectに設定されていないGateNoがあります。GateNo: [{0}] ... {1}", missing,
                       ToString());
        return false;
    }
    return true;
}

// A layout's records

void DungeonGenerateAutoAdditionalData::Copy(const DungeonGenerateAutoAdditionalData& other, int32_t areaId) {
    // Makes a new list instead of clearing the old one, which another holder of the shared pointer
    // may still use. The records put in it are the other layout's own objects, not copies.
    m_InstallDataList = std::make_shared<std::vector<Ptr<DungeonPartInstallData>>>();
    for (const Ptr<DungeonPartInstallData>& record : other.InstallDataList())
        if (record && record->AreaId == areaId)
            m_InstallDataList->push_back(record);
}

std::vector<Ptr<MapEnemyGroupModel>> DungeonGenerateAutoAdditionalData::CreateMapEnemyGroupModels() const {
    std::vector<Ptr<MapEnemyGroupModel>> groups;
    for (const Ptr<DungeonPartInstallData>& record : *m_InstallDataList) {
        if (!record)
            continue;
        for (const Ptr<MapEnemyGroupModel>& group : record->EnemyGroups) {
            if (!group)
                continue;
            // Updates the points inside the record's own groups with the area's position and
            // angle. The returned groups are those same objects, so the record sees the change as
            // well.
            for (const Ptr<MapEnemyPopPointModel>& point : group->MapEnemyPopPoints)
                if (point)
                    point->UpdateAreaTransform(record->Position, record->AngleY);
            groups.push_back(group);
        }
    }
    return groups;
}

// Generated gimmicks

bool DungeonPartInstallDataGeneratedAutoGimmickConstructor::IsEssentialGimmickType(GimmickType type) {
    // The same two types have a case of their own in CreateUseGimmickListInPart, so a change here
    // needs one there.
    return type == GimmickType::DamageArea || type == GimmickType::DungeonFloorWarp;
}

// These are the types whose parameters list door ids. Placing one makes the part's doors too, and
// ConnectDoorIdsToGimmick has a branch for each.
bool DungeonPartInstallDataGeneratedAutoGimmickConstructor::IsNeededDoorGimmickType(GimmickType type) {
    return type == GimmickType::DungeonChallengeMission || type == GimmickType::DungeonAnnihilation;
}

// None in either argument matches anything: None with RewardTransStrongEnemy selects by the detail
// alone. Parts without model data are left out, and the rest keep the order of the part list.
std::vector<Ptr<DungeonPartData>> DungeonPartInstallDataGeneratedAutoGimmickConstructor::FindPartData(
    DungeonPartCategory category, DungeonPartCategoryDetail categoryDetail) const {
    std::vector<Ptr<DungeonPartData>> found;
    for (const Ptr<DungeonPartData>& part : m_PartDataList) {
        if (!part || !part->ModelData())
            continue;
        const DungeonPartModelData& model = *part->ModelData();
        if ((category == DungeonPartCategory::None || model.Category() == category) &&
            (categoryDetail == DungeonPartCategoryDetail::None || model.CategoryDetail() == categoryDetail))
            found.push_back(part);
    }
    return found;
}

Ptr<DungeonPartData> DungeonPartInstallDataGeneratedAutoGimmickConstructor::FindPartDataFirst(
    DungeonPartCategory category, DungeonPartCategoryDetail categoryDetail) const {
    const std::vector<Ptr<DungeonPartData>> found = FindPartData(category, categoryDetail);
    return found.empty() ? nullptr : found.front();
}

// When a part is installed in several areas, the first record in the list answers for it.
Ptr<DungeonPartInstallData> DungeonPartInstallDataGeneratedAutoGimmickConstructor::FindInstallData(
    uint64_t partId) const {
    for (const Ptr<DungeonPartInstallData>& record : m_InstallDataList)
        if (record && record->PartId == partId)
            return record;
    return nullptr;
}

// Goes from a kind to the first part of that kind, then to that part's first installation and its
// area. If either step finds nothing the result is -1; later parts of the same kind are not tried.
int32_t DungeonPartInstallDataGeneratedAutoGimmickConstructor::FindAreaOfPart(DungeonPartCategory category,
                                                                              DungeonPartCategoryDetail detail) const {
    if (const Ptr<DungeonPartData> part = FindPartDataFirst(category, detail))
        if (const Ptr<DungeonPartInstallData> record = FindInstallData(part->Id()))
            return record->AreaId;
    return -1;
}

// Links a reward room and its trans room both ways. With mission data naming trans room 4 and
// reward room 5, a warp in a Reward part leads to 4 and one in a Trans part to 5. Without mission
// data, only the strong enemy rooms look up their counterpart by kind. Other parts keep the
// template's target.
int32_t DungeonPartInstallDataGeneratedAutoGimmickConstructor::WarpDestination(
    const DungeonPartInstallData& installData, const DungeonPartData& partData, int32_t templateToWarpId) const {
    // The part must have model data; CreateUseGimmickListInPart checks this before it calls.
    const DungeonPartModelData& model = *partData.ModelData();
    const Ptr<DungeonChallengeMissionPartData>& mission = installData.ChallengeMissionPartData;
    int32_t area = -1;
    if (model.Category() == DungeonPartCategory::Reward) {
        if (mission)
            return mission->TransRoomPartNo;
        if (model.CategoryDetail() == DungeonPartCategoryDetail::RewardStrongEnemy)
            area = FindAreaOfPart(DungeonPartCategory::Trans, DungeonPartCategoryDetail::RewardTransStrongEnemy);
    } else if (model.Category() == DungeonPartCategory::Trans) {
        if (mission)
            return mission->RewardRoomPartNo;
        if (model.CategoryDetail() == DungeonPartCategoryDetail::RewardTransStrongEnemy)
            area = FindAreaOfPart(DungeonPartCategory::Reward, DungeonPartCategoryDetail::RewardStrongEnemy);
    }
    // Area 0 is a real destination, so only a negative result falls back to the template.
    return area >= 0 ? area : templateToWarpId;
}

// Sorts the templates into those placed at once and those that wait as candidates for the server's
// list. The server decides which types appear and how often, while the part decides where they can
// stand. A part without model data gives an empty list.
std::vector<Ptr<GimmickModel>> DungeonPartInstallDataGeneratedAutoGimmickConstructor::CreateUseGimmickListInPart(
    const DungeonPartInstallData& installData, const Ptr<DungeonPartData>& partData, Engine::SubtractiveRandom& random,
    const Ptr<DungeonGenerateAutoVisualPresetData>& visualPresetData) const {
    std::vector<Ptr<GimmickModel>> result;
    std::vector<Ptr<GimmickModel>> candidates;
    if (!partData || !partData->ModelData())
        return result;
    const DungeonPartModelData& model = *partData->ModelData();
    for (const Ptr<GimmickModel>& gimmick : partData->Gimmicks()) {
        if (!gimmick)
            continue;
        const auto localId = static_cast<int32_t>(gimmick->GimmickId);
        switch (gimmick->GimmickType) {
        case GimmickType::StartPoint: {
            // WarpDestination also answers with area ids, so a warp whose ToWarpId is 5 names the
            // start point of area 5.
            const Ptr<GimmickModel> copy = CopyWithParam<StartPointGimmickParamModel>(
                *gimmick, [&](StartPointGimmickParamModel& param) { param.WarpId = installData.AreaId; });
            // Two areas may use the same part and so the same local id; the area id keeps their
            // gimmicks apart.
            copy->GimmickId = AreaGimmickId(installData.AreaId, localId);
            result.push_back(copy);
            break;
        }
        case GimmickType::DungeonWarpInFloor: {
            const Ptr<GimmickModel> copy = CopyWithParam<DungeonWarpInFloorGimmickParamModel>(
                *gimmick, [&](DungeonWarpInFloorGimmickParamModel& param) {
                    param.ToWarpId = WarpDestination(installData, *partData, param.ToWarpId);
                });
            copy->GimmickId = AreaGimmickId(installData.AreaId, localId);
            result.push_back(copy);
            break;
        }
        // Placed whatever the server lists, and with the template's own id.
        case GimmickType::DamageArea:
        case GimmickType::DungeonFloorWarp:
            result.push_back(gimmick->Clone<GimmickModel>());
            break;
        case GimmickType::Door:
            // Only a boss path places its door template directly. Elsewhere the template is passed
            // over here and serves as a position for CreateDoorGimmickModels.
            if (model.Type() == DungeonPartType::Path && model.Category() == DungeonPartCategory::Boss)
                result.push_back(gimmick->Clone<GimmickModel>());
            break;
        default:
            candidates.push_back(gimmick);
            break;
        }
    }
    // Returning before the shuffle leaves the random generator untouched, so such an area does not
    // shift the results of those built after it.
    if (installData.GimmickList.empty() || candidates.empty())
        return result;
    // Decides which of several places of one type is taken.
    DungeonUtils::ShuffleList(candidates, random);
    for (const Ptr<GimmickModel>& server : installData.GimmickList) {
        if (!server)
            continue;
        // Searches from the back, and the pick is erased, so a place is used once. If the
        // candidates' types are X, Y, X and the server asks for X three times, it gets index 2,
        // then index 0, and the third request is passed over.
        const auto slot = std::find_if(candidates.rbegin(), candidates.rend(), [&](const Ptr<GimmickModel>& candidate) {
            return candidate->GimmickType == server->GimmickType;
        });
        if (slot == candidates.rend())
            continue;
        const Ptr<GimmickModel> chosen = *slot;
        // A reverse iterator's base points one past its element, so the iterator is advanced first
        // to erase the element itself. The pointer is copied out beforehand because the erase
        // invalidates the slot.
        candidates.erase(std::next(slot).base());
        const Ptr<GimmickModel> copy = chosen->Clone<GimmickModel>();
        // The template supplies the place and the server the id, used as it is without the area
        // block. Empty server text keeps the template's parameter.
        copy->GimmickId = server->GimmickId;
        if (!server->Param.empty())
            TakeParamText(*copy, server->Param);
        result.push_back(copy);
        if (!IsNeededDoorGimmickType(server->GimmickType))
            continue;
        const std::vector<DungeonDoorGimmickModelWrapper> doors =
            CreateDoorGimmickModels(installData, partData, visualPresetData);
        for (const DungeonDoorGimmickModelWrapper& door : doors)
            result.push_back(door.model);
        // The copy is already in the result, but the list holds the same object, so the door ids
        // written now reach it.
        ConnectDoorIdsToGimmick(*copy, doors, installData.ChallengeMissionPartData);
    }
    return result;
}

// Builds a closed or open door for each door template of the part. Door n takes its type from
// entry n of GateConnects, by position and not by gate number, so templates and connections have
// to be in the same order. Other templates do not advance the index.
std::vector<DungeonDoorGimmickModelWrapper> DungeonPartInstallDataGeneratedAutoGimmickConstructor::
    CreateDoorGimmickModels(const DungeonPartInstallData& installData, const Ptr<DungeonPartData>& partData,
                            const Ptr<DungeonGenerateAutoVisualPresetData>& visualPresetData) const {
    std::vector<DungeonDoorGimmickModelWrapper> doors;
    if (!partData || !partData->ModelData())
        return doors;
    const DungeonPartModelData& model = *partData->ModelData();
    const Ptr<DungeonChallengeMissionPartData>& mission = installData.ChallengeMissionPartData;
    const int32_t doorFormId = visualPresetData ? visualPresetData->DoorFormId : 1;
    int32_t index = 0;
    for (const Ptr<GimmickModel>& gimmick : partData->Gimmicks()) {
        if (!gimmick || gimmick->GimmickType != GimmickType::Door)
            continue;
        const auto door = Make<GimmickModel>();
        door->GimmickId = AreaGimmickId(installData.AreaId, DOOR_LOCAL_ID_BASE + index);
        door->GimmickType = GimmickType::Door;
        door->RelativePosition = gimmick->RelativePosition;
        door->RelativeRotation = gimmick->RelativeRotation;
        const auto param = Make<DoorGimmickParamModel>();
        // Open is the starting value: a door beyond the last connection stays open and of the
        // Normal type.
        param->IsDefaultOpen = true;
        param->GateIndex = index;
        DungeonDoorType doorType = DungeonDoorType::Normal;
        if (index < static_cast<int32_t>(installData.GateConnects.size())) {
            // An entry must not be null here; SetupPartInstallation adds none for a null
            // connection.
            const DungeonGateConnectData& connection = *installData.GateConnects[static_cast<std::size_t>(index)];
            doorType = connection.DoorType;
            // Applies only on the task room's side. With task room 2, trans room 4 and reward room
            // 5, the door from 2 to 4 starts closed as a reward door, whatever type the connection
            // had. Seen from area 4, the same link keeps its own type.
            const bool towardsReward = mission && installData.AreaId == mission->TaskRoomPartNo &&
                                       (connection.PartnerPartNo == mission->RewardRoomPartNo ||
                                        connection.PartnerPartNo == mission->TransRoomPartNo);
            if (towardsReward) {
                param->IsDefaultOpen = false;
                doorType = DungeonDoorType::ChallengeMissionReward;
            } else if (doorType != DungeonDoorType::Normal) {
                param->IsDefaultOpen = false;
            }
        }
        // The name depends on the door type, so it can be made only after the connection has
        // settled that type.
        param->AssetName =
            DoorGimmickSetting::CreatePrefabName(model.VisualId(), doorFormId, doorType, 1, 0, model.Category());
        door->SetParam(param);
        GimmickModelExtensions::UpdateAreaTransform(*door, installData.Position, installData.AngleY);
        // The wrapper carries the local id, not the area-wide one in GimmickId.
        // ConnectDoorIdsToGimmick writes this local number into the parameters.
        doors.push_back({door, DOOR_LOCAL_ID_BASE + index, doorType});
        ++index;
    }
    return doors;
}

void DungeonPartInstallDataGeneratedAutoGimmickConstructor::ConnectDoorIdsToGimmick(
    GimmickModel& gimmickModel, const std::vector<DungeonDoorGimmickModelWrapper>& doorGimmicks,
    const Ptr<DungeonChallengeMissionPartData>& missionData) {
    if (gimmickModel.GimmickType == GimmickType::DungeonChallengeMission) {
        // Without mission data the parameter keeps the door ids and settings that it came with.
        if (!missionData)
            return;
        const auto param = gimmickModel.GetParam<DungeonChallengeMissionGimmickParamModel>(true);
        if (!param)
            return;
        // Both lists are emptied first, so no id from the parameter's text stays beside the new
        // doors. Each door then goes into exactly one list, by its type.
        param->DoorIds = WireArray<int32_t>::Empty();
        param->RewardDoorIds = WireArray<int32_t>::Empty();
        for (const DungeonDoorGimmickModelWrapper& door : doorGimmicks)
            (door.doorType == DungeonDoorType::ChallengeMissionReward ? param->RewardDoorIds : param->DoorIds)
                .push_back(door.doorId);
        // Without details, the difficulty, mission id and limits from the parameter's text stand.
        if (const Ptr<DungeonChallengeMissionModel>& details = missionData->Details) {
            param->Difficulty = details->Difficulty;
            param->MissionId = details->ChallengeMissionId;
            param->TimeLimit = details->TimeLimit;
            param->FailBrokenStatusHolderObjectCount = details->FailBrokenStatusHolderObjectCount;
        }
        gimmickModel.SetParam(param);
    } else if (gimmickModel.GimmickType == GimmickType::DungeonAnnihilation) {
        const auto param = gimmickModel.GetParam<DungeonAnnihilationGimmickParamModel>(true);
        if (!param)
            return;
        // An annihilation has a single list, so a reward door goes in with the others.
        param->DoorIds = WireArray<int32_t>::Empty();
        for (const DungeonDoorGimmickModelWrapper& door : doorGimmicks)
            param->DoorIds.push_back(door.doorId);
        gimmickModel.SetParam(param);
    }
}

std::vector<Ptr<GimmickModel>> DungeonPartInstallDataGeneratedAutoGimmickConstructor::CreateGimmicks(
    const DungeonPartInstallData& installData, const Ptr<DungeonPartData>& partData, Engine::SubtractiveRandom& random,
    const Ptr<DungeonGenerateAutoVisualPresetData>& visualPresetData) const {
    std::vector<Ptr<GimmickModel>> placed;
    for (const Ptr<GimmickModel>& local : CreateUseGimmickListInPart(installData, partData, random, visualPresetData)) {
        const Ptr<GimmickModel> copy = local->Clone<GimmickModel>();
        copy->MapId = static_cast<uint64_t>(installData.AreaId);
        copy->AreaId = installData.AreaId;
        // Template copies have only had their place in the part's space until now. The same
        // position and angle go to all of an area's gimmicks, which keeps their arrangement within
        // the part.
        GimmickModelExtensions::UpdateAreaTransform(*copy, installData.Position, installData.AngleY);
        placed.push_back(copy);
    }
    return placed;
}

} // namespace Velk
