#pragma once

#include "data/dungeons/DungeonEnums.h"
#include "ingame/gimmicks/GimmickSetting.h"
#include "ingame/gimmicks/InteractiveObject.h"

namespace Engine {
class Collider;
}

namespace Velk {

class AdditionalGimmickBehaviour;
class DoorGimmickObject;
class EnemyGroupState;
class SimpleAnimationController;
class SoundHolder;

VELK_ENUM(DoorStatus, Open = 0, Close = 1);

/// A gate between two rooms: the setting of its record.
class DoorGimmickSetting : public GimmickSettingOf<DoorGimmickParamModel, GimmickType::Door> {
public:
    static constexpr const char* PREFAB_NAME_FORMAT = "DG{0:D4}_door{1:D2}_{2}{3:D2}_{4:D2}";
    static constexpr const char* RED_WALL_PREFAB_NAME = "DG0000_redwall01_B01_00";

    void SetGimmickModel(const Ptr<GimmickModel>& model) override;
    const Handle<DoorGimmickObject>& DoorObject() const { return m_DoorGimmickObject; }

    static std::string GetPrefabName(const GimmickModel& model);
    /// The template of a door that the floor builds itself.
    static std::string CreatePrefabName(int32_t visualId, int32_t doorFormId, DungeonDoorType type, int32_t typeVal,
                                        int32_t variationNo, DungeonPartCategory partCategory);

private:
    VELK_REFLECT(DoorGimmickSetting);

    Handle<DoorGimmickObject> m_DoorGimmickObject;
};

/// A door that opens while the controlled character stands in its trigger, and closes when it leaves. It can be
/// one-way, and other gimmicks can take it over.
class DoorGimmickObject : public ContactWhileInteractionObject {
public:
    static constexpr const char* OPEN_ANIM_NAME = "open";
    static constexpr const char* CLOSE_ANIM_NAME = "close";

    /// A sound of the door: none at 0 or below; a closing one may wait for the end of its clip.
    struct SeInfo {
        int32_t no = 0;
        bool playAfterAnim = false;
    };

    bool IsOpen() const { return m_IsOpen; }
    bool IsInitialized() const { return m_IsInitialized; }
    bool CanOpen() const { return m_CanOpen; }
    void SetGimmickSetting(const Handle<DoorGimmickSetting>& setting) { m_Setting = setting; }

    void Open(bool isNotPlaySe = false);
    /// Takes the door away from the player's movement, then closes it.
    void Close(bool isNotPlaySe = false);
    void CloseBySelf(bool isNotPlaySe = false) { CloseInternal(isNotPlaySe); }
    /// The player's movement no longer opens or closes the door.
    void GetControl();
    void SetEnableOpen(bool canOpen) { m_CanOpen = canOpen; }
    void ChangeMarkColor();
    void ResetDoorModelLayer();
    void ChangeDoorModelLayerObstacles();

    bool CanInteractByParam(const Handle<Character>& character) override;
    void BeginInteraction(const Handle<Character>& character, bool isRemoteExecute) override;
    void EndInteraction(const Handle<Character>& character, bool isRemoteExecute) override;

    /// Raised with Open on every opening, and with Close on every request to close.
    Action<DoorStatus> onUpdateStatus;

private:
    VELK_REFLECT(DoorGimmickObject);
    void WhenStarted() override;
    void WhenEnabled() override;
    Routine Setup();
    void CloseInternal(bool isNotPlaySe);
    bool IsInFrontOf(const Handle<Character>& character) const;
    void SetWallCollider(bool forward);
    void SetPassedCheckTrigger(bool enabled);
    void SetOvertakeLayer(int layer);
    static void PlaySe(const SeInfo& se, bool isNotPlaySe);

    Handle<SimpleAnimationController> m_AnimationController;
    Handle<Engine::Collider> m_PassedCheckTrigger;
    Handle<Engine::Collider> m_WallCollider;
    std::vector<Handle<SceneObject>> m_OvertakeObjects;
    Handle<AdditionalGimmickBehaviour> m_MarkColorChanger;
    SeInfo m_OpenSe;
    SeInfo m_CloseSe;
    bool m_IsWallColliderInFrontOf = true;

    bool m_IsOpen = false;
    bool m_IsInitialized = false;
    int32_t m_ExistingPlayerCount = 0;
    bool m_IsPlayerEnterFromFront = false;
    bool m_CanOpen = true;
    Handle<DoorGimmickSetting> m_Setting;
    Ptr<SoundHolder> m_OpenSoundHolder;
    Ptr<SoundHolder> m_CloseSoundHolder;
};

/// Shuts a list of doors and obstacles of the quest floor as it starts, and opens them again once one enemy group
/// has been wiped out.
class AnnihilationTriggerGimmickSetting
    : public GimmickSettingOf<AnnihilationTriggerGimmickParamModel, GimmickType::AnnihilationTrigger> {
    VELK_REFLECT(AnnihilationTriggerGimmickSetting);
};

class AnnihilationTriggerGimmickObject : public Component {
public:
    VELK_MEMBER_ENUM(State, Init = 0, Ready = 1, Progress = 2, Finish = 3);

    State CurrentState() const { return m_State; }
    const std::vector<Handle<DoorGimmickObject>>& Doors() const { return m_Doors; }

private:
    VELK_REFLECT(AnnihilationTriggerGimmickObject);
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    Routine Run();
    void OnDeadEnemyGroup(const Ptr<EnemyGroupState>& group);

    std::vector<Handle<DoorGimmickObject>> m_Doors;
    std::vector<Handle<GimmickSetting>> m_GimmickList;
    State m_State = State::Init;
    Handle<AnnihilationTriggerGimmickSetting> m_Setting;
};

} // namespace Velk
