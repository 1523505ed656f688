#pragma once

#include "data/RecordsFwd.h"
#include "data/maps/MapEnums.h"
#include "data/quests/QuestEnums.h"

namespace Velk {

class DungeonGenerateInfoData;

/// How the home town is entered.
VELK_ENUM(HomeSceneStartType, Normal = 0, CurrentRankQuestSelect = 1, RankingQuestTop = 2);

/// Where the next map change goes: a dungeon floor, the home town, or the map a warp names.
class MapTransitionInfo final : public Object {
public:
    MapTransitionInfo() = default;
    /// To the map of that type and id, as a warp gimmick leaves its map; a town's makes `IsTown`.
    MapTransitionInfo(Velk::MapType mapType, uint64_t mapId, MapTransitionType transitionType, bool doTransition,
                      bool playBGM)
        : TransitionType(transitionType), DoTransition(doTransition), PlayBGM(playBGM),
          IsTown(mapType == Velk::MapType::Town), MapId(mapId) {}
    MapTransitionInfo(int32_t dungeonId, bool isDungeonNextFloor, int32_t nextFloor, MapTransitionType transitionType)
        : DungeonId(dungeonId), IsDungeonNextFloor(isDungeonNextFloor), NextFloor(nextFloor),
          TransitionType(transitionType) {}

    static Ptr<MapTransitionInfo> CreateHome(HomeSceneStartType startType);
    /// Home starts its music, unless it opens on the ranking quests' top.
    static bool ShouldPlayBgmToHome(HomeSceneStartType startType);

    bool IsHome() const { return m_IsHome; }
    /// A change into a quest's stage.
    bool IsQuest() const { return static_cast<bool>(QuestStage); }
    /// A change into a dungeon by its id.
    bool IsDungeon() const { return DungeonId > 0; }
    /// The stage's type; `Field` without a stage.
    QuestStageType StageType() const;
    HomeSceneStartType HomeStartType() const { return m_HomeStartType; }

    int32_t DungeonId = 0;
    bool IsDungeonNextFloor = false;
    int32_t NextFloor = 0;
    MapTransitionType TransitionType = MapTransitionType::Tips;
    /// The quest stage the change goes to; none outside a quest.
    Ptr<QuestStageModel> QuestStage;
    /// The quest's dungeon is first entered across its entering map.
    bool IsRequiredEnteringAcross = false;
    /// Whether the leave performance runs at all.
    bool DoTransition = true;
    /// Whether the next map's set-up starts its music.
    bool PlayBGM = true;
    /// Extra data of the quest stage's units, handed to the party set-up.
    std::vector<Ptr<UnitAdditionalDataModel>> UnitAdditionalDataModels;
    /// The target is a town.
    bool IsTown = false;
    /// The farm a town change goes to; empty for any other town.
    std::string UserFarmId;
    /// The change goes straight on to a next quest after the current one.
    bool IsNextQuest = false;
    /// Set when a dungeon floor moves to its next layout: the set-up builds that layout.
    Ptr<DungeonGenerateInfoData> NextLayoutInfo;
    /// The map a warp gimmick goes to; 0 for any other change. The in-game flow does not read it.
    uint64_t MapId = 0;

private:
    bool m_IsHome = false;
    HomeSceneStartType m_HomeStartType = HomeSceneStartType::Normal;
};

} // namespace Velk
