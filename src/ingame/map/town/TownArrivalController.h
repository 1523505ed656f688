#pragma once

#include "data/GameEnums.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Routine.h"
#include "ingame/map/town/TownPerformanceSettings.h"
#include "presentation/animation/RootMotionHandler.h"

namespace Nivora::Sound {
class SoundPlayback;
}

namespace Velk {

class Character;
class CharacterAnimationClipPlayer;

namespace TownArrivalPerformance {

/// The clips of one arrival.
struct AnimationSet {
    /// The town cuts of the run-in, in order.
    std::vector<Ptr<AnimationClip>> cameraHomeStart;
    std::vector<Ptr<AnimationClip>> cameraFarmLandscape;
    Ptr<AnimationClip> cameraRideOff;
    Ptr<AnimationClip> charaRideOff;
    Ptr<AnimationClip> monsterRideOff;
};

/// What the dismount does once the game clock reaches `at`.
struct RideOffStep {
    VELK_MEMBER_ENUM(Kind, CannotSkip = 0, Terminate = 1, Voice = 2);
    double at = 0;
    Kind kind = Kind::CannotSkip;
    int32_t voiceId = 0;

    bool operator==(const RideOffStep&) const = default;
};

/// Plays the run-in under the town's camera cuts and the dismount on the end node, then blends back to the follow
/// camera. Its state says how far it got and whether a tap may still cut it short.
class PerformanceController final : public Object, public IDisposable {
public:
    VELK_MEMBER_ENUM(State, Init = 0, HomeBuddyCamera = 1, FarmCamera = 2, RideOff = 3, RideOffCannotSkip = 4,
                     RequestTernimated = 5, Finished = 6);

    /// An action due at a time of the game clock.
    struct TimeAction {
        double timeAt = 0;
        Action<> action;
    };

    /// The mount types 1 to 4 play their own dismount sound.
    static Ptr<Nivora::Sound::SoundPlayback> PlaySE(MountType mountType);
    /// What the dismount that starts at `t0` does when: the end of the skip window a second before the camera clip
    /// ends, the self-ending fade when the setting asks for one, and the player's voices; in time order.
    static std::vector<RideOffStep> RideOffSchedule(const TownArrivalSettingData::TownTypeSetting& setting, double t0,
                                                    float cameraLength);

    PerformanceController(TownArrivalSettingData::TownTypeSetting townSetting, AnimationSet animationSet,
                          Ptr<TownArrivalSettingData> settingData, Handle<Transform> start, Handle<Transform> end);

    /// `unit` is the rider on its mount of the run-in, and may be none; `release` gives the mount monster back.
    void SetupCharacter(Handle<Character> player, Handle<Character> moumon, Handle<Character> unit, MountType mountType,
                        Action<> release);
    /// Both characters keep animating off screen and stand on the end node; the cuts' anchor is made.
    void Ready();
    /// Runs the whole performance in a routine of the in-game manager.
    void Start();
    bool CanInteractSkip() const { return m_State < State::RideOffCannotSkip; }
    bool RequestedTernimate() const { return m_State == State::RequestTernimated; }
    bool IsRunning() const { return m_State != State::Finished; }
    State CurrentState() const { return m_State; }
    /// The fade of a skip or end: the skip fade until the dismount starts, then the dismount's.
    float FinishFadeTime() const { return m_FinishFadeTime; }
    /// Jumps to the end: the characters posed as the dismount leaves them, the camera behind the player.
    void EndImmediate();
    /// Gives the characters back and forgets them.
    void Release();
    void Dispose() override { Release(); }

    static void ResetCharacterPosition(const Handle<Character>& character, const Handle<Transform>& node);
    static void ResetCameraPosition(const Handle<Character>& target);
    static void SetUpdateWhenOffscreen(const Handle<SceneObject>& root, bool update);

private:
    Routine WholeRoutine();
    Routine PlayHomeBuddyCameraRoutine();
    Routine PlayRideOffRoutine();
    void RunDueActions(std::vector<TimeAction>& actions) const;
    void PlayVoice(int32_t voiceId) const;

    TownArrivalSettingData::TownTypeSetting m_TownSetting;
    AnimationSet m_AnimationSet;
    Ptr<TownArrivalSettingData> m_ArrivalSettingData;
    Handle<Character> m_Player;
    Handle<Character> m_Moumon;
    Handle<Character> m_Unit;
    Action<> m_ReleaseMoumon;
    MountType m_MountType = MountType::None;
    Handle<Transform> m_ArrivalStartPositionNode;
    Handle<Transform> m_ArrivalEndPositionNode;
    Ptr<CharacterAnimationClipPlayer> m_PlayerAnimationPlayer;
    Ptr<CharacterAnimationClipPlayer> m_MoumonAnimationPlayer;
    Ptr<Nivora::Sound::SoundPlayback> m_RideOffSePlayback;
    RoutineHandle m_Routine;
    Ptr<IgnoreRootMotion> m_IgnoreRootMotion = Make<IgnoreRootMotion>(IgnoreRootMotion::Keeps::Nothing);
    State m_State = State::Init;
    Handle<Transform> m_OriginNode;
    float m_FinishFadeTime = 0;
};

} // namespace TownArrivalPerformance
} // namespace Velk
