#pragma once

#include "data/RecordsFwd.h"
#include "ingame/pause/InGamePauseMenuType.h"

namespace Velk {

class DungeonReviveInfo;
class EntireMapParameter;
class DefaultDropItem;
class IDropItemGetter;
class QuestDropItem;
struct QuestDetailResponse;

/// What the pause menu last showed in the running quest; the quest manager keeps it until the next quest starts.
class InGamePauseTempData final : public Object {
public:
    InGamePauseMenuType OpenedMenu = InGamePauseMenuType::Map;
    bool IsSkillView = true;
    /// -1 is none.
    int32_t SkillViewSelectUnitNo = -1;
};

/// The pause menu's model, built once per opening from the quest manager's state.
class InGamePause final : public Object {
public:
    InGamePause(Ptr<QuestStageModel> quest, Ptr<QuestOtherDataModel> otherData,
                std::vector<Ptr<UserPartyUnitModel>> party, Ptr<DungeonReviveInfo> reviveInfo,
                Ptr<InGamePauseTempData> tempData, Ptr<EntireMapParameter> entireMap = nullptr);

    /// `entireMap` is the map of the area being played, none where the menu shows no map.
    static Ptr<InGamePause> Create(Ptr<EntireMapParameter> entireMap = nullptr);

    const Ptr<InGamePauseTempData>& TempData() const { return m_TempData; }
    bool IsLockFreeWalkReturn() const { return m_IsLockFreeWalkReturn; }
    const Ptr<QuestStageModel>& QuestModel() const { return m_Quest; }
    const Ptr<QuestOtherDataModel>& QuestOtherData() const { return m_QuestOtherData; }
    const std::vector<Ptr<UserPartyUnitModel>>& CurrentParty() const { return m_CurrentParty; }
    /// The items and mount monsters obtained so far: none outside fields and dungeons.
    const IDropItemGetter& ObtainItem() const;
    const Ptr<DungeonReviveInfo>& ReviveInfo() const { return m_ReviveInfo; }
    const Ptr<EntireMapParameter>& EntireMap() const { return m_EntireMap; }
    const std::vector<Ptr<BreederMissionModel>>& BreederMissions() const { return m_BreederMissions; }
    void SetBreederMissions(std::vector<Ptr<BreederMissionModel>> missions);

    /// A free-walk quest that is not a shrine.
    bool IsFreeWalkQuest() const;
    bool IsFreeWalkField() const;
    bool IsRankingQuest() const;
    bool IsBreederMissionCached() const { return m_IsBreederMissionCached; }
    bool IsActiveBreederMission() const;

    /// The cached detail of the running quest.
    Ptr<QuestDetailResponse> TryGetDetail() const;
    /// Caches the detail of the running quest, unless one is cached already.
    void CacheDetail(const Ptr<QuestDetailResponse>& detail);
    int32_t QuestId() const;

private:
    Ptr<InGamePauseTempData> m_TempData;
    bool m_IsLockFreeWalkReturn = false;
    Ptr<QuestStageModel> m_Quest;
    Ptr<QuestOtherDataModel> m_QuestOtherData;
    std::vector<Ptr<UserPartyUnitModel>> m_CurrentParty;
    Ptr<QuestDropItem> m_QuestDropItem;
    Ptr<DefaultDropItem> m_DefaultDropItem;
    std::map<int32_t, Ptr<QuestDetailResponse>> m_Details;
    std::vector<Ptr<BreederMissionModel>> m_BreederMissions;
    bool m_IsBreederMissionCached = false;
    Ptr<DungeonReviveInfo> m_ReviveInfo;
    Ptr<EntireMapParameter> m_EntireMap;
};

} // namespace Velk
