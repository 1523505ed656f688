#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace Engine {
class AnimationClip;
class Collider;
} // namespace Engine

namespace Velk {

class Character;
class SimpleAnimationController;

/// The entrance building of a quest's entering map.
class DungeonEntrance : public Component {
public:
    static constexpr const char* ANIM_NAME_OPEN = "open";

    int32_t m_PointId = 0;
    Handle<SimpleAnimationController> m_AnimationController;
    /// Where the character starts and faces; the camera clips play relative to it.
    Handle<Transform> m_OriginNode;
    /// Blocks the doorway until the entrance opens.
    Handle<Engine::Collider> m_SwtCollider;

private:
    VELK_REFLECT(DungeonEntrance);
};

/// The camera clips and the timed events of an entering performance.
class DungeonEnteringSettingData : public Asset {
public:
    VELK_MEMBER_ENUM(Event, DoorOpen = 0, StartEnterDungeon = 1);
    struct CameraAnimationSequenceEvent {
        Event evtType = Event::DoorOpen;
        /// Seconds from the start of the performance.
        float time = 0;
    };

    std::vector<Ptr<Engine::AnimationClip>> m_CameraAnimations;
    std::vector<CameraAnimationSequenceEvent> m_SequenceEvents;

private:
    VELK_REFLECT(DungeonEnteringSettingData);
};

/// The crossing of a quest's entering map into its dungeon, played once per quest: the camera moves about the
/// entrance, the entrance opens, the character walks in and the screen goes black.
namespace DungeonEnteringPerformance {

/// The building's sound: a temple's, a ruin's.
inline constexpr int32_t TEMPLE_SE_ID = 3010016;
inline constexpr int32_t RUIN_SE_ID = 3010015;

/// The setting's asset name for the building type: "entering_map_001" for a temple.
std::string SettingAssetName(int32_t buildingType);
Routine Run();
/// Whether the quest's entering performance has played already.
bool IsPlayedEnteringPerformance(int32_t questId);
void SetPlayedEnteringPerformance(int32_t questId);

} // namespace DungeonEnteringPerformance

/// The timed events of the walk out of a floor.
class DungeonProceedNextFloorSettingData : public Asset {
public:
    static constexpr const char* PATH = "Map/TransitionPerformance/DungeonProceedNextFloorSettingData";
    VELK_MEMBER_ENUM(Event, ProceedNextFloor = 0, Finish = 1, CameraReset = 2, Blackout = 3);
    struct SequenceEvent {
        Event evtType = Event::ProceedNextFloor;
        float time = 0;
    };

    std::vector<SequenceEvent> m_SequenceEvents;
    /// Degrees.
    float m_CameraResetAngleThreshold = 5;

private:
    VELK_REFLECT(DungeonProceedNextFloorSettingData);
};

class DungeonPartObjectSwitchBehaviour;
class DungeonTransroomTransitionSetting;

/// While the next-floor request is under way: in a transition room the character walks towards its destination, the
/// camera turns to face the way and the screen goes black.
class DungeonProceedNextFloorPerformance final : public Object {
public:
    /// Takes the transition setting of the part the player stays in, and switches its objects off.
    DungeonProceedNextFloorPerformance();
    bool CanPerformance() const;
    Routine Run();
    /// Pauses the game, plays the performance when it can, then sets `done`.
    static Routine RunAndReport(std::shared_ptr<bool> done);

private:
    Routine RunEvents(Ptr<DungeonProceedNextFloorSettingData> setting, Handle<Character> character);

    Handle<DungeonTransroomTransitionSetting> m_TransitionSetting;
    Handle<DungeonPartObjectSwitchBehaviour> m_ObjectSwitcher;
};

} // namespace Velk
