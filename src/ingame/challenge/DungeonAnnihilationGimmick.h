#pragma once

#include "ingame/gimmicks/GimmickSetting.h"

namespace Velk {

/// The room of an annihilation mission: its doors shut while its enemies live.
class DungeonAnnihilationGimmickObject : public Component {
public:
    /// Opens the room's doors and marks its area open.
    void OpenRoom() { VELK_PENDING("DungeonAnnihilationGimmickObject::OpenRoom"); }
    /// Shuts the room's doors for its fight.
    void CloseRoom() { VELK_PENDING("DungeonAnnihilationGimmickObject::CloseRoom"); }

    /// An enemy of the room was defeated.
    Action<> onDeadEnemy;
    /// The room's mission has started: its doors are shut and its enemies come.
    Action<> onStartMission;
    /// Raised once, when the room is cleared.
    Action<> onAnnihilate;
    /// The boss defeat performance of a boss room has ended.
    Action<> onFinishBossDefeatPerformance;
    /// The room's clear waits for its boss defeat performance.
    bool IsShowBossDefeatPerformance = false;

private:
    VELK_REFLECT(DungeonAnnihilationGimmickObject);
};

/// The setting of an annihilation room, beside its object on the same template.
class DungeonAnnihilationGimmickSetting : public GimmickSetting {
public:
    Handle<DungeonAnnihilationGimmickObject> Room() const {
        return GetSceneObject() ? GetSceneObject()->GetComponent<DungeonAnnihilationGimmickObject>() : nullptr;
    }

private:
    VELK_REFLECT(DungeonAnnihilationGimmickSetting);
};

} // namespace Velk
