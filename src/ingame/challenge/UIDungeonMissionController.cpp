/*
 * Keeps the registered mission HUDs and finds them by their mission type. Registration hands every
 * HUD the same common parameter, so a later SetEnableCompleteUI reaches them all. The lookups skip
 * entries whose HUD handle is null and act on the first match.
 */
#include "ingame/challenge/UIDungeonMissionController.h"

#include "app/sceneui/UIInstance.h"
#include "ingame/challenge/DungeonChallengeMissionViewer.h"

namespace Velk {

UIDungeonMissionController::UIDungeonMissionController() {
    m_DungeonMissionUIList.reserve(MISSION_TYPE_COUNT);
}

bool UIDungeonMissionController::ContainsMissionType(UIDungeonMissionBase::Type type) const {
    return std::ranges::any_of(m_DungeonMissionUIList, [type](const DungeonUIInstanceSet& set) {
        return set.ui && set.ui->MissionType() == type;
    });
}

// Duplicates are not rejected here; a caller that wants one HUD per type asks ContainsMissionType
// first, since StartMissionUI would never reach a second one.
void UIDungeonMissionController::RegisterMissionUI(const Handle<UIDungeonMissionBase>& ui, Ptr<UIInstance> uiInstance) {
    if (!ui)
        return;
    ui->RegisterCommonParam(m_CommonParam);
    m_DungeonMissionUIList.push_back({ui, std::move(uiInstance)});
}

std::optional<UIDungeonMissionController::DungeonUIInstanceSet> UIDungeonMissionController::RemoveMissionUIInstance(
    UIDungeonMissionBase::Type type) {
    const auto found = std::ranges::find_if(m_DungeonMissionUIList, [type](const DungeonUIInstanceSet& set) {
        return set.ui && set.ui->MissionType() == type;
    });
    if (found == m_DungeonMissionUIList.end())
        return std::nullopt;
    // Copied before the erase, which invalidates the iterator.
    DungeonUIInstanceSet removed = *found;
    m_DungeonMissionUIList.erase(found);
    return removed;
}

void UIDungeonMissionController::StartMissionUI(UIDungeonMissionBase::Type type,
                                                Ptr<DungeonChallengeMissionViewer> viewer) {
    for (const DungeonUIInstanceSet& set : m_DungeonMissionUIList)
        if (set.ui && set.ui->MissionType() == type) {
            // The viewer is moved away, so the loop must end here.
            set.ui->Run(std::move(viewer));
            return;
        }
}

void UIDungeonMissionController::AbortUI() {
    // A HUD disposed here may be destroyed with its layout; the list is walked over a copy.
    const std::vector<DungeonUIInstanceSet> sets = m_DungeonMissionUIList;
    // Idle HUDs are skipped, and the disposed ones stay registered for another start.
    for (const DungeonUIInstanceSet& set : sets)
        if (set.ui && set.ui->IsRunning())
            set.ui->Dispose();
}

} // namespace Velk
