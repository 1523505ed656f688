#pragma once

#include "assets/AssetPathCategory.h"
#include "engine/math/Vector3.h"
#include "episode/Episode.h"
#include "episode/EpisodeCommandBase.h"
#include "presentation/animation/RootMotionHandler.h"

namespace Velk {

class LookAtNearCharacterSettingData;
class MotionCharacter3dEpisodeCommand;
enum class Gender : int32_t;

/// The turn that faces a walk's direction from where the target faces now: signed by the side, 0 without a
/// direction.
float EpisodeTravelTurn(Vector3 forward, Vector3 start, Vector3 end);

/// Walks a human in a straight line at constant speed, turning it to face the way within the first tenth of a second;
/// at the end it goes to idle, or to a talk clip, unless another motion has started meanwhile.
class MoveAvaterEpisodeCommand final : public EpisodeCommandBase {
public:
    int32_t CharaId = 0;
    int32_t UniqueCharacterId = 0;
    Vector3 StartPosition;
    Vector3 MovedPosition;
    float Time = 0;
    bool IsImmediateExecute = false;
    Velk::Gender Gender = {};
    Episode::MotionType MotionType = Episode::MotionType::None;
    int32_t ClipNumber = 0;
    MountType MountType = {};
    CharacterBodyShape BodyShape = {};
    bool IsRide = false;
    std::string MonsterId;
    bool PlayMotionOnComplete = false;
    int32_t CompleteMotionClipNumber = 0;
    int32_t Personality = 0;
    bool UnavailableFacialChange = false;
    bool IsInvalidCompleteTransition = false;

    bool GetImmediateFlag() const override { return IsImmediateExecute; }

protected:
    Routine DoLoad(Ptr<EpisodeResource> resource) override;
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(MoveAvaterEpisodeCommand);
    void EndMotion(const Ptr<ExecuteParameter>& parameter, bool force);
    /// Puts the member at the end of the walk.
    void PositionFix(const Handle<Character>& member) const;
    /// Turns the member at once to face the way of the walk.
    void RotateFix(const Handle<Character>& member) const;

    Ptr<MotionCharacter3dEpisodeCommand> m_CompleteMotionCommand;
    std::optional<int64_t> m_MountMonsterId;
};

/// Walks a monster as the human walk does, to idle at the end.
class MoveMonsterEpisodeCommand final : public EpisodeCommandBase {
public:
    int32_t MonsterId = 0;
    int32_t UniqueMonster = 0;
    Vector3 StartPosition;
    Vector3 MovedPosition;
    float Time = 0;
    bool IsImmediateExecute = false;
    Episode::MotionType MotionType = Episode::MotionType::None;
    int32_t ClipNumber = 0;
    int32_t MotionId = 0;

    bool GetImmediateFlag() const override { return IsImmediateExecute; }

protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(MoveMonsterEpisodeCommand);
    void PositionFix(const Handle<Character>& member) const;
    void RotateFix(const Handle<Character>& member) const;
};

/// Slides a prop from a start to an end, turning it to face the way.
class MovePropEpisodeCommand final : public EpisodeCommandBase {
public:
    int32_t PropId = 0;
    int32_t UniquePropId = 0;
    Vector3 StartPosition;
    Vector3 MovedPosition;
    float Time = 0;
    bool IsImmediateExecute = false;

    bool GetImmediateFlag() const override { return IsImmediateExecute; }
    static Routine MoveCharacter(Handle<SceneObject> prop, float time, Vector3 movedPosition, Vector3 startPosition,
                                 Action<> onComplete);
    static Routine RotateCharacter(Handle<SceneObject> prop, float time, float yaw, Action<> onComplete);

protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(MovePropEpisodeCommand);
    void PositionFix(const Handle<SceneObject>& prop) const;
    void RotateFix(const Handle<SceneObject>& prop) const;
};

/// Turns a human to a world yaw, the short way, with a turning clip of its talk set unless it rides or is told not
/// to play one.
class RotateAvaterEpisodeCommand final : public EpisodeCommandBase {
public:
    static constexpr int32_t cwClipId_90 = 19;
    static constexpr int32_t cwClipId_180 = 20;
    static constexpr int32_t ccwClipId_90 = 21;
    static constexpr int32_t ccwClipId_180 = 22;
    static constexpr const char* START_KEY_STRING_PARAM = "RotateAvaterEpisodeCommand_AngleStart";
    static constexpr const char* END_KEY_STRING_PARAM = "RotateAvaterEpisodeCommand_AngleEnd";

    int32_t CharaId = 0;
    int32_t UniqueCharacterId = 0;
    float Rotation = 0;
    float Time = 0;
    bool IsImmediateExecute = false;
    bool IsRide = false;
    std::string MonsterId;
    int32_t Personality = 0;
    CharacterBodyShape BodyType = {};
    bool UnavailableMotion = false;

    bool GetImmediateFlag() const override { return IsImmediateExecute; }
    /// In [-180, 180).
    static float AdjustAngle(float yaw);
    /// The yaws of a turn with a clip, both brought into [-180, 180) and the target moved a whole turn where that is
    /// the shorter way.
    static std::pair<float, float> ClipTurn(float from, float to);
    /// The clip number of the turning set for a yaw difference.
    static int32_t ClipIdOf(float difference);
    AssetPath::AssetPathData GetClipPath(float difference) const;

protected:
    Routine DoLoad(Ptr<EpisodeResource> resource) override;
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(RotateAvaterEpisodeCommand);
    Ptr<IgnoreRootMotion> m_IgnoreRootMotion;
};

/// Turns a monster to a world yaw, the short way.
class RotateMonsterEpisodeCommand final : public EpisodeCommandBase {
public:
    int32_t MonsterId = 0;
    int32_t UniqueMonster = 0;
    float Rotation = 0;
    float Time = 0;
    bool IsImmediateExecute = false;

    bool GetImmediateFlag() const override { return IsImmediateExecute; }

protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(RotateMonsterEpisodeCommand);
};

/// What a human's head and eyes follow: another member, the camera or nothing.
class LookAtCharacterEpisodeCommand final : public EpisodeCommandBase {
public:
    static constexpr const char* SETTING_PATH = "LookAt/EpisodeLookAtNearCharacterSettingData";

    int32_t CharacterId = 0;
    int32_t UniqueCharacterId = 0;
    bool IsAllCharacter = false;
    int32_t TargetCharacterId = 0;
    int32_t UniqueTargetCharacterId = 0;
    std::string TargetMonsterId;
    float MonsterYOffset = 0;
    bool IsTargetNull = false;
    bool IsMonster = false;
    bool IsTargetCamera = false;
    bool IsRide = false;
    std::string MonsterId;
    bool IsRideTarget = false;
    std::string TargetMountMonsterId;

protected:
    Routine DoLoad(Ptr<EpisodeResource> resource) override;
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;
    Routine DoExit(Ptr<ExitParameter> parameter) override;

private:
    VELK_REFLECT(LookAtCharacterEpisodeCommand);
    void LookatCharacter(const ExecuteParameter& parameter);
    void SetupLookAtCharacter(const Handle<Character>& looker, const Ptr<Object>& target) const;

    Ptr<LookAtNearCharacterSettingData> m_SettingData;
};

} // namespace Velk
