#pragma once

#include "actors/players/PlayerManager.h"
#include "ingame/gimmicks/GimmickSetting.h"
#include "ingame/gimmicks/InteractiveObject.h"

namespace Engine {
class BoxCollider;
}

namespace Nivora {
class LockHandle;
}

namespace Velk {

class DungeonWarpInFloorGimmickObject;
class MapTransitionInfo;
class WarpGimmickObject;

/// A warp to another start point of the same dungeon floor, chiefly into and out of reward rooms.
class DungeonWarpInFloorGimmickSetting
    : public GimmickSettingOf<DungeonWarpInFloorGimmickParamModel, GimmickType::DungeonWarpInFloor> {
public:
    void SetGimmickModel(const Ptr<GimmickModel>& model) override;

private:
    VELK_REFLECT(DungeonWarpInFloorGimmickSetting);

    Handle<DungeonWarpInFloorGimmickObject> m_GimmickObject;
    Handle<Engine::BoxCollider> m_BoxCollider;
};

class DungeonWarpInFloorGimmickObject : public ActionableGimmickObject {
public:
    static constexpr const char* DUNGEON_CHALLENGE_WARP = "ef_system_bonuszone_warp";
    static constexpr int32_t SE_WARP_ENTER = 3010025;
    static constexpr int32_t SE_WARP_EXIT = 3010026;
    static constexpr const char* DESTINATION_MISSING = "ワープ先が見つかりませんでした。warpId: {0}";

    void SetGimmickSetting(const Handle<DungeonWarpInFloorGimmickSetting>& setting);
    /// In a reward room, or in the passage to one: the warp plays the bonus zone's effect.
    bool IsChallengeWarp() const;

    bool RequireConfirmationToInteract() const override { return true; }
    void Confirm(const std::function<void(bool)>& answer) override;
    void ExecuteAction(const Handle<Character>& player) override;
    std::string GetActionName() const override { return m_ActionName; }
    Velk::GimmickIconType GetGimmickIconType() const override { return GimmickIconType::Treasure; }
    bool Sync() const override { return false; }

private:
    VELK_REFLECT(DungeonWarpInFloorGimmickObject);
    Routine WarpRoutine(WarpPoint point);
    std::string ConfirmMessage() const;

    Handle<DungeonWarpInFloorGimmickSetting> m_GimmickSetting;
    std::string m_ActionName;
};

/// The way on to the floor's next floor.
class DungeonFloorWarpGimmickSetting
    : public GimmickSettingOf<DungeonFloorWarpGimmickParamModel, GimmickType::DungeonFloorWarp> {
public:
    void SetGimmickModel(const Ptr<GimmickModel>& model) override;
    /// The edge of the cubic trigger.
    float Scale() const;
    void SetScale(float scale);

private:
    VELK_REFLECT(DungeonFloorWarpGimmickSetting);

    Handle<Engine::BoxCollider> m_BoxCollider;
};

class DungeonFloorWarpGimmickObject : public ActionableGimmickObject {
public:
    bool RequireConfirmationToInteract() const override { return true; }
    void Confirm(const std::function<void(bool)>& answer) override;
    void ExecuteAction(const Handle<Character>& player) override;
    std::string GetActionName() const override;
    Velk::GimmickIconType GetGimmickIconType() const override { return GimmickIconType::NextFloor; }
    bool Sync() const override { return false; }
    bool IsDungeonFloorWarp() const override { return true; }
    bool IsConfirming() const { return m_IsConfirm; }

private:
    VELK_REFLECT(DungeonFloorWarpGimmickObject);

    mutable std::string m_ActionName;
    bool m_IsConfirm = false;
};

/// A way off the current map to a field map.
class WarpGimmickSetting : public GimmickSettingOf<WarpGimmickParamModel, GimmickType::Warp> {
public:
    /// Sizes the trigger box from the record, standing on the ground, and gives itself to the object.
    void SetGimmickModel(const Ptr<GimmickModel>& model) override;

private:
    VELK_REFLECT(WarpGimmickSetting);

    Handle<WarpGimmickObject> m_WarpGimmickObject;
    Handle<Engine::BoxCollider> m_BoxCollider;
};

class WarpGimmickObject : public ActionableGimmickObject {
public:
    void SetGimmickSetting(const Handle<WarpGimmickSetting>& setting) { m_GimmickSetting = setting; }
    /// To the field map of the record, with its transition, the leave performance and music; none without a setting.
    Ptr<MapTransitionInfo> CreateTransition() const;
    /// Leaves the map for good: the warp does not act again.
    void ExecuteAction(const Handle<Character>& player) override;
    /// "Back to Home" in a town, "Move" elsewhere.
    std::string GetActionName() const override;
    Velk::GimmickIconType GetGimmickIconType() const override { return GimmickIconType::NextFloor; }

private:
    VELK_REFLECT(WarpGimmickObject);

    Handle<WarpGimmickSetting> m_GimmickSetting;
};

} // namespace Velk
