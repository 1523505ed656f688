#pragma once

#include "ingame/challenge/UIDungeonMissionBase.h"

namespace Velk {

class UIInstance;

/// The mission HUDs that the map's gimmicks asked for, at most one per mission type, and what they share.
class UIDungeonMissionController final : public Object {
public:
    struct DungeonUIInstanceSet {
        Handle<UIDungeonMissionBase> ui;
        Ptr<UIInstance> uiInstance;
    };

    UIDungeonMissionController();

    bool ContainsMissionType(UIDungeonMissionBase::Type type) const;
    void RegisterMissionUI(const Handle<UIDungeonMissionBase>& ui, Ptr<UIInstance> uiInstance);
    /// The first registered HUD of that type, taken out of the list.
    std::optional<DungeonUIInstanceSet> RemoveMissionUIInstance(UIDungeonMissionBase::Type type);
    /// Runs the first registered HUD of that type; nothing without one.
    void StartMissionUI(UIDungeonMissionBase::Type type, Ptr<DungeonChallengeMissionViewer> viewer);
    void SetEnableCompleteUI(bool enable) { m_CommonParam->IsEnableCompleteUI = enable; }
    /// Disposes every running HUD; done after each map set-up, before they are rebuilt for the new map.
    void AbortUI();

    const std::vector<DungeonUIInstanceSet>& MissionUIList() const { return m_DungeonMissionUIList; }

private:
    static constexpr std::size_t MISSION_TYPE_COUNT = 3;

    std::vector<DungeonUIInstanceSet> m_DungeonMissionUIList;
    Ptr<DungeonMissionCommonParameter> m_CommonParam = Make<DungeonMissionCommonParameter>();
};

} // namespace Velk
